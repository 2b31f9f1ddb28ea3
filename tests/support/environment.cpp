// Keeps every test program away from the user's real settings and data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <filesystem>

namespace {

// Before any test runs, points SWISSTEAMS_CONFIG and SWISSTEAMS_DATA into a temporary directory
// named with the process id, so concurrent test programs do not share it. TearDown removes the
// directory and ignores errors.
class IsolatedEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    auto dir = std::filesystem::temp_directory_path() /
               ("swissteams-env-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    setenv("SWISSTEAMS_CONFIG", (dir / "settings.ini").c_str(), 1);
    setenv("SWISSTEAMS_DATA", (dir / "data").c_str(), 1);
    dir_ = dir;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
};

// Registering at static initialisation hands the environment to googletest, which owns it and runs
// SetUp before the first test.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new IsolatedEnvironment);

}  // namespace
