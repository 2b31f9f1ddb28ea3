#pragma once
// The program-wide error text for the exception being handled, for callers that log or return it
// instead of showing it.

#include <string>

namespace swiss {

std::string CurrentErrorText(const std::string& procedure, const std::string& module,
                             bool is_form = false);

}  // namespace swiss
