// The names import: any bytes as the CSV file of first name, surname pairs, imported into the
// names screen of a played event (not stored, so every run starts from the same event).
#include <fstream>

#include "fuzz_event.h"
#include "setup/names_screen.h"
#include "store/lifecycle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  using namespace swiss::fuzz;
  const FuzzEvent& event = Event();
  static const std::string path = MakeFolder("names") + "/names.csv";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  static Services s(event.settings_path);
  static Workspace ws(s.ui, s.settings, s.clock);
  s.sink.str("");
  ws.startup = event.startup;
  if (!LoadNewEvent(ws, kControlSlot)) std::abort();
  NamesScreen screen(ws);
  screen.Form_Load();
  screen.ImportNamesFrom(path);
  return 0;
}
