// A Workspace on a fresh temporary data folder with its own settings file and a fixed clock, so
// tests never touch the user's real data or settings.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/clock.h"
#include "app/scripted_ui.h"
#include "app/settings_store.h"
#include "app/workspace.h"

namespace swiss::testing {

// A temporary folder removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

class TestWorkspace {
 public:
  // initialise: run CommonInitialise on the temporary data folder.
  explicit TestWorkspace(bool initialise = true);

  Workspace& ws() { return *ws_; }
  ScriptedUi& ui() { return ui_; }
  SettingsStore& settings() { return *settings_; }
  FixedClock& clock() { return clock_; }
  std::string data_folder() const { return (dir_.path() / "data").string(); }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  ScriptedUi ui_;
  FixedClock clock_{DateTime{2026, 12, 13, 19, 30, 0}};
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Workspace> ws_;
};

}  // namespace swiss::testing
