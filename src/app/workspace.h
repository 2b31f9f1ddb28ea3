// The program's process-wide state in one object: start-up state, the in-memory event image, the
// current event, the services (Ui, settings, clock) and each module's computed tables.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "app/clock.h"
#include "app/settings_store.h"
#include "app/startup_state.h"
#include "app/ui.h"
#include "store/event_image.h"

namespace swiss {

class Workspace {
 public:
  Workspace(Ui& ui, SettingsStore& settings, const Clock& clock)
      : ui(ui), settings(settings), clock(clock) {}
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  Ui& ui;
  SettingsStore& settings;
  const Clock& clock;

  StartupState startup;
  EventImage image;
  int CurrentEvent = 0;    // slot the screens work on; 0 = none
  int CurrentSession = 0;  // session chosen on the scoring screens; 0 = all
  std::string EventTitle;
  std::string EventHeading;

  // The current event's record (CurrentEvent must be set).
  EventRecord& Current() { return image.Event(CurrentEvent); }

  // A module's computed tables (one struct per module, default-constructible), created on first
  // use so that large team-by-team tables cost nothing until a module needs them.
  template <class T>
  T& Module() {
    auto key = std::type_index(typeid(T));
    auto it = modules_.find(key);
    if (it == modules_.end()) {
      it = modules_.emplace(key, std::shared_ptr<void>(std::make_shared<T>())).first;
    }
    return *static_cast<T*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> modules_;
};

}  // namespace swiss
