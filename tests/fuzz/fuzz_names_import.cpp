// The names import: any bytes as the CSV file of first name, surname pairs, imported into the
// names screen of a played event (not stored). The event is opened and the screen loaded once;
// each input is imported into a copy of the screen as it was loaded.
#include "fuzz_event.h"
#include "setup/names_screen.h"
#include "store/lifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  using namespace swiss::fuzz;
  static const std::string path = MakeFolder("names") + "/names.csv";
  static const NamesScreen loaded = [] {
    Workspace& ws = SharedWorkspace().ws;
    if (!LoadNewEvent(ws, kControlSlot)) std::abort();
    NamesScreen screen(ws);
    screen.Form_Load();
    return screen;
  }();
  SharedWorkspace();  // clears the messages of the last input
  WriteBytes(path, data, size);
  NamesScreen screen(loaded);
  screen.ImportNamesFrom(path);
  return 0;
}
