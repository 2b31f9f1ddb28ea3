// The carry-forward import of the properties screen: any bytes as the results XML file whose team
// totals become carry-forward values. The event is opened and the screen loaded once; each input
// is read into a copy of the screen as it was loaded, through the button's own handler.
#include "fuzz_event.h"
#include "setup/props_screen.h"
#include "store/lifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  using namespace swiss::fuzz;
  static const std::string path = MakeFolder("carry") + "/results.xml";
  static const PropertiesScreen loaded = [] {
    Workspace& ws = SharedWorkspace().ws;
    if (!LoadNewEvent(ws, kControlSlot)) std::abort();
    PropertiesScreen screen(ws);
    screen.Form_Load();
    return screen;
  }();
  Shared& shared = SharedWorkspace();
  WriteBytes(path, data, size);
  PropertiesScreen screen(loaded);
  shared.services.ui.QueueInput(path);  // the file chosen
  screen.cmdCarryForward_Click();
  return 0;
}
