/*
 * Returns the fixtures folder and command-line program path, both fixed at build time by macros.
 */
#include "support/test_paths.h"

namespace swiss::testing {

std::string FixturesDir() { return SWISSTEAMS_FIXTURES; }
std::string CliPath() { return SWISSTEAMS_CLI; }

}  // namespace swiss::testing
