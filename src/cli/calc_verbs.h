// The "calc" command's verbs (entry, imps, legal, compare, vp, ...). Each verb registers itself;
// "calc --stdin" runs many verb lines in one process, so verbs parse their own arguments cheaply.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss::cli {

// Writes the answer line(s) to out and returns an exit code (0 ok, 1 refused, 2 usage).
using CalcVerb = int (*)(Workspace& ws, const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

struct RegisterCalcVerb {
  RegisterCalcVerb(const char* name, const char* usage, CalcVerb verb);
};

// Runs one verb line (words already split). Unknown verb: usage error.
int RunCalcVerb(Workspace& ws, const std::vector<std::string>& words, std::ostream& out,
                std::ostream& err);

}  // namespace swiss::cli
