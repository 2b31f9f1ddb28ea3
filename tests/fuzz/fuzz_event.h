// What the fuzz targets share: a temporary folder, the services of a run, one program-wide
// workspace, and a small played event built once per process by the command line's own "demo"
// (without its dealt hands, whose double-dummy analysis would take most of a short run): two
// section components in slots 1 and 2 under the control event in slot 3.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/console_ui.h"
#include "app/settings_store.h"
#include "app/startup.h"
#include "app/workspace.h"
#include "cli/cli_app.h"

namespace swiss::fuzz {

inline constexpr int kControlSlot = 3;
inline constexpr int kEventSlots = 3;

inline std::vector<std::string>& Folders() {
  static std::vector<std::string> folders;
  return folders;
}

// A folder of its own (in memory where /dev/shm exists, so file work costs little), removed
// when the fuzzer ends (it ends by exit()).
inline std::string MakeFolder(const char* what) {
  std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = base + "/swissteams-fuzz-" + what + "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) std::abort();
  if (Folders().empty()) {
    std::atexit([] {
      std::error_code ec;
      for (const std::string& f : Folders()) std::filesystem::remove_all(f, ec);
    });
  }
  Folders().push_back(buf.data());
  return buf.data();
}

inline void WriteBytes(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Messages dropped, not kept: a list growing with every input would make the fuzzer's leak
// check scan the whole heap after each one.
class QuietUi : public ConsoleUi {
 public:
  using ConsoleUi::ConsoleUi;
  void Message(const std::string&, const std::string&) override {}
};

// The services one run needs: messages swallowed, every question answered Yes. An empty
// settings path keeps the settings in memory.
struct Services {
  std::ostringstream sink;
  std::istringstream no_input;
  QuietUi ui{sink, no_input, false};
  SettingsStore settings;
  FixedClock clock{DateTime{2026, 12, 13, 19, 30, 0}};
  explicit Services(const std::string& settings_path) : settings(settings_path) {
    ui.SetPreset(ConsoleUi::Preset::kYes);
  }
};

struct FuzzEvent {
  std::string folder;
  std::string settings_path;
  StartupState startup;  // as CommonInitialise left it on the folder
};

// The event, built on first use.
inline const FuzzEvent& Event() {
  static const FuzzEvent event = [] {
    FuzzEvent e;
    std::string root = MakeFolder("event");
    e.folder = root + "/data";
    e.settings_path = root + "/settings.ini";
    setenv("SWISSTEAMS_CONFIG", e.settings_path.c_str(), 1);
    std::ostringstream out, err;
    std::istringstream in;
    int rc = cli::RunCli({"--data", e.folder, "demo", "--teams", "8", "--rounds", "3", "--boards",
                          "4", "--seed", "7", "--no-hands"},
                         out, err, in, false);
    if (rc != 0) {
      std::cerr << "fuzz event: demo failed: " << err.str();
      std::abort();
    }
    Services s(e.settings_path);
    Workspace ws(s.ui, s.settings, s.clock);
    StartupOptions options;
    options.data_folder = e.folder;
    if (!CommonInitialise(ws, options)) std::abort();
    e.startup = ws.startup;
    return e;
  }();
  return event;
}

// One program-wide workspace on the event's folder, as in the program: its tables are sized for
// the largest event, too costly to build afresh for every input. Each input resets what it
// changes.
struct Shared {
  Services services{Event().settings_path};
  Workspace ws{services.ui, services.settings, services.clock};
  Shared() { ws.startup = Event().startup; }
};

inline Shared& SharedWorkspace() {
  static Shared shared;
  shared.services.sink.str("");
  return shared;
}

}  // namespace swiss::fuzz
