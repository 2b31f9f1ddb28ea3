// The one escaping of data texts (names, titles, notes) written into HTML files, so that a team
// called "Smith & Co <b>" shows as typed and can never add markup to a page.
#pragma once

#include <string>
#include <string_view>

namespace swiss {

// "&" "<" ">" and '"' as character references; everything else unchanged.
std::string EscapeHtml(std::string_view text);

}  // namespace swiss
