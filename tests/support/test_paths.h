// Where the test fixtures and the built command-line program live. Kept out of the test sources'
// compile flags so their objects do not depend on the checkout folder (the compiler cache then
// serves every checkout).
#pragma once

#include <string>

namespace swiss::testing {

std::string FixturesDir();  // tests/fixtures of this checkout
std::string CliPath();      // the built swissteams-cli

}  // namespace swiss::testing
