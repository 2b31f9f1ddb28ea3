// Who makes the program: its name and the support address the menus show and fault reports go
// to by default (settings can name another).
#pragma once

namespace swiss {

inline constexpr const char* kProductName = "SwissTeams";
inline constexpr const char* kSupportAddress = "scoring@harrowmere.org";

}  // namespace swiss
