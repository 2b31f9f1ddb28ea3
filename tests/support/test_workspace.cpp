/*
 * Sets up throwaway test environments. TempDir makes a folder with a random unique name and
 * deletes it when destroyed. TestWorkspace points a settings file inside that folder, a scripted
 * UI and a fixed clock at a Workspace.
 */
#include "support/test_workspace.h"

#include <random>

#include <gtest/gtest.h>

#include "admin/settings_catalogue.h"
#include "app/startup.h"

namespace swiss::testing {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device rd;
  std::mt19937_64 gen(rd());
  // If a folder with the random name already exists, create_directory returns false and a new name
  // is tried.
  for (;;) {
    path_ = fs::temp_directory_path() / ("swissteams-test-" + std::to_string(gen()));
    if (fs::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

TestWorkspace::TestWorkspace(bool initialise) {
  // The settings store is created before ws_ because the Workspace takes a reference to it.
  settings_ = std::make_unique<SettingsStore>((dir_.path() / "settings.ini").string());
  // Every read the tests drive must find its default in the catalogue.
  ReportUncataloguedReads(*settings_, [](const std::string& what) { ADD_FAILURE() << what; });
  ws_ = std::make_unique<Workspace>(ui_, *settings_, clock_);
  if (initialise) {
    StartupOptions options;
    options.data_folder = data_folder();
    CommonInitialise(*ws_, options);
  }
}

}  // namespace swiss::testing
