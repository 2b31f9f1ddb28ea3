// "events" and "event show|delete|merge|combine": the event list and its buttons on the command
// line, driven through the same screen model as the desktop program.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/error.h"
#include "app/safe_text.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "cli/event_command.h"
#include "store/data_files.h"
#include "store/data_set_lock.h"
#include "store/event_exchange.h"
#include "store/event_list_screen.h"
#include "store/lifecycle.h"
#include "store/undo.h"

namespace swiss::cli {
namespace {

// Turns the event-list commands into actions on the EventListScreen model. Each action loads the
// list, selects rows by slot and presses the same button the desktop screen has. Success is judged
// by what the screen leaves behind: a removed row or a nonzero combined slot. Import and export
// copy events between this data set and a folder through DataSetReader and PlanAddEvents. Export
// first takes a lock on the other folder. Register binds the positional arguments to statics that
// are reset on every run, and each callback stores a lambda that reads them after parsing.
int Missing(CliContext& ctx, int slot) {
  ctx.ws.ui.Message("Event " + std::to_string(slot) + " does not exist");
  return kExitRefused;
}

int ListEvents(CliContext& ctx) {
  EventListScreen screen(ctx.ws);
  screen.Form_Load();
  for (const auto& row : screen.rows()) {
    std::string line;
    for (int c = 1; c <= EventListScreen::kVisibleColumnCount; ++c) {
      if (c > 1) line += '|';
      // Columns are 1-based here but the cells are 0-based. Each cell is trimmed, then passed
      // through ListingField before the cells are joined with '|'.
      line += ListingField(Trim(row.cells[static_cast<size_t>(c - 1)]));
    }
    ctx.out << line << '\n';
  }
  return kExitOk;
}

// One line "Name=value" per scalar field, in record order: numbers as they read back exactly,
// texts trimmed; arrays and sub-records are left out.
struct ScalarPrinter {
  std::ostream& out;
  template <class T>
  void operator()(const char* name, T& field) {
    if constexpr (std::is_same_v<T, float>) {
      // fmt's "{}" gives the shortest text that parses back to the same float.
      out << name << '=' << fmt::format("{}", field) << '\n';
    } else if constexpr (std::is_integral_v<T>) {
      // Cast to int so that char-sized integer fields print as numbers, not as characters.
      out << name << '=' << static_cast<int>(field) << '\n';
    } else if constexpr (requires { field.Get(); }) {
      // The BridgeWebs password is shown only as set or not.
      std::string text = field.Get();
      if (std::string_view(name) == "BridgeWebsCode" && !text.empty()) text = "********";
      out << name << '=' << ListingField(text) << '\n';
    }
  }
};

int ShowEvent(CliContext& ctx, int slot) {
  auto rec = std::make_unique<EventRecord>();
  // A slot that cannot be read, or reads back with SlotNumber 0, is reported as missing.
  if (!ReadEventRecord(ctx.ws, slot, *rec) || rec->SlotNumber == 0) return Missing(ctx, slot);
  VisitFields(*rec, ScalarPrinter{ctx.out});
  return kExitOk;
}

// Loads the event list and selects the slots' rows; false (with a message) when one is missing.
bool SelectSlots(CliContext& ctx, EventListScreen& screen, const std::vector<int>& slots) {
  screen.Form_Load();
  for (int slot : slots) {
    // A negative row means the slot has no row in the list, and the whole selection is abandoned
    // at the first such slot.
    int row = screen.RowOfSlot(slot);
    if (row < 0) {
      Missing(ctx, slot);
      return false;
    }
    screen.SetSelected(row, true);
  }
  return true;
}

int DeleteSlot(CliContext& ctx, int slot) {
  EventListScreen screen(ctx.ws);
  if (!SelectSlots(ctx, screen, {slot})) return kExitRefused;
  // The click may ask for confirmation, so success is judged afterwards: the slot's row must be
  // gone from the list.
  screen.cmdDeleteEvent_Click();
  return screen.RowOfSlot(slot) < 0 ? kExitOk : kExitRefused;
}

int Undo(CliContext& ctx, int slot) {
  return UndoLastChange(ctx.ws, slot) ? kExitOk : kExitRefused;
}

int CombineSlots(CliContext& ctx, const std::vector<int>& slots, int kind) {
  EventListScreen screen(ctx.ws);
  if (!SelectSlots(ctx, screen, slots)) return kExitRefused;
  // Any kind other than kKindMultiSection combines sessions.
  if (kind == kKindMultiSection) {
    screen.cmdCombineSections_Click();
  } else {
    screen.cmdCombineSessions_Click();
  }
  // A combined slot of 0 means no control event was made; the screen has already given its reason.
  if (screen.combined_slot() == 0) return kExitRefused;
  ctx.out << screen.combined_slot() << '\n';
  return kExitOk;
}

// Copies `slots` of `source` into the first free slots of `target`'s data set and prints one line
// per event moved: FROM_SLOT|TO_SLOT|NAME.
int CopyEvents(CliContext& ctx, const DataSetReader& source, Workspace& target,
               const std::vector<int>& slots) {
  // Every requested slot is checked before anything is planned, so one missing slot stops the copy
  // before any event moves.
  const std::vector<int> available = source.SlotsInUse();
  for (int slot : slots) {
    if (std::find(available.begin(), available.end(), slot) == available.end()) {
      return Missing(ctx, slot);
    }
  }
  // The plan gives each source slot a free target slot, based on the target's current slots. An
  // empty result means there are not enough free slots for all of them.
  auto plan = PlanAddEvents(source, slots, DataSetReader::OfWorkspace(target).SlotsInUse());
  if (!plan) {
    ctx.ws.ui.Message("Event List is now full - Number of entries = " + std::to_string(kMaxSlots));
    return kExitRefused;
  }
  try {
    // Any exception from the move is reported through the UI and returned as a save failure; no
    // lines are printed.
    MoveEvents(target, source, *plan);
  } catch (...) {
    ReportCurrentError(ctx.ws.ui, "MoveEvent", "frmImportEvent", true);
    return kExitSaveFailed;
  }
  for (const EventMove& m : *plan) {
    // Names are read from the source after the move, so the source still holds the copied events.
    ctx.out << m.from << '|' << m.to << '|' << ListingField(source.Event(m.from).EventName.Get())
            << '\n';
  }
  return kExitOk;
}

bool RefuseFolder(CliContext& ctx) {
  ctx.ws.ui.Message("Error - Selected Folder must contain files " + DataSetFileList());
  return false;
}

int ImportEvents(CliContext& ctx, const std::string& folder, const std::vector<int>& slots) {
  // The comma operator gives the message first and then returns kExitRefused.
  if (!HasDataSetFiles(folder)) return RefuseFolder(ctx), kExitRefused;
  return CopyEvents(ctx, DataSetReader(DataSetPaths(folder)), ctx.ws, slots);
}

int ExportEvents(CliContext& ctx, const std::string& folder, const std::vector<int>& slots) {
  // A folder without a data set gets a new one; one with only some of the files is refused.
  bool any = false;
  // Any one data file existing marks the folder as an existing data set.
  for (const auto& path : DataSetPaths(folder)) any |= std::filesystem::exists(path);
  if (any && !HasDataSetFiles(folder)) return RefuseFolder(ctx), kExitRefused;
  // Does nothing when the folder already exists.
  std::filesystem::create_directories(folder);
  // The other data set may be open in another copy of the program.
  DataSetLock lock;
  // Waits up to ten seconds for the lock. The lock object lives until the function returns, so it
  // is held for the whole copy.
  if (!lock.Acquire(folder, "swissteams-cli", std::chrono::seconds(10))) {
    ctx.ws.ui.Message(DataSetBusyText(folder, lock.holder()));
    return kExitBusy;
  }
  // The copy reads from this data set and writes into a workspace opened on the other folder.
  auto target = DataSetWorkspace(ctx.ws, folder);
  return CopyEvents(ctx, DataSetReader::OfWorkspace(ctx.ws), *target, slots);
}

void Register(CLI::App& root, Action& chosen) {
  // RunCli may run several times in one process (tests), so the parsed values are reset here.
  static int slot = 0;
  static std::vector<int> slots;
  slot = 0;
  slots.clear();

  auto* events = root.add_subcommand(
      "events",
      "List the events, one line per row of the event list: No|Event Name|Date|Sess|"
      "Sect|Tb|Rd|Bpr|Sc|AtR|Typ|Upl|Components");
  // Bare "events" lists the events; when one of its subcommands is given, that subcommand chooses
  // the action instead.
  events->callback([&chosen, events] {
    if (events->get_subcommands().empty()) chosen = ListEvents;
  });

  static std::string folder;
  folder.clear();
  struct Copier {
    const char* name;
    const char* help;
    int (*run)(CliContext&, const std::string&, const std::vector<int>&);
  };
  // Static, so the callbacks below can refer to the table entries after Register returns.
  static const Copier kCopiers[] = {
      {"import",
       "Add events of another data set (a folder with its four data files) to free slots here; "
       "prints FROM_SLOT|TO_SLOT|NAME per event moved",
       ImportEvents},
      {"export",
       "Add events of this data set to free slots of another one; prints "
       "FROM_SLOT|TO_SLOT|NAME per event moved",
       ExportEvents},
  };
  for (const auto& c : kCopiers) {
    auto* sub = events->add_subcommand(c.name, c.help);
    sub->add_option("DATASET_DIR", folder, "The other data set's folder")->required();
    sub->add_option("SLOT", slots, "Event slots")->required()->check(CLI::Range(1, kMaxSlots));
    auto* run = c.run;
    // Only the function pointer is captured. folder and slots are statics, read when the action
    // runs, so they hold the parsed values.
    sub->callback(
        [&chosen, run] { chosen = [run](CliContext& ctx) { return run(ctx, folder, slots); }; });
  }

  CLI::App* event = EventCommand(root);
  auto* show = event->add_subcommand("show", "Print every scalar field of the slot's event record");
  show->add_option("SLOT", slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  // The lambda reads the static slot at run time; show, delete and undo all share it because only
  // one subcommand runs per call.
  show->callback([&chosen] { chosen = [](CliContext& ctx) { return ShowEvent(ctx, slot); }; });

  auto* del = event->add_subcommand("delete", "Delete Event: free the slot (asks to confirm)");
  del->add_option("SLOT", slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  del->callback([&chosen] { chosen = [](CliContext& ctx) { return DeleteSlot(ctx, slot); }; });

  auto* undo = event->add_subcommand(
      "undo",
      "Undo Last Change: put the event back as it was before its latest redraw, delete, "
      "merge, combine or clearing of scores");
  undo->add_option("SLOT", slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  undo->callback([&chosen] { chosen = [](CliContext& ctx) { return Undo(ctx, slot); }; });

  struct Combiner {
    const char* name;
    const char* help;
    int kind;
  };
  static const Combiner kCombiners[] = {
      {"merge", "Merge Sections: a multi-section control event over the slots; prints its slot",
       kKindMultiSection},
      {"combine", "Combine Sessions: a multi-session control event over the slots; prints its slot",
       kKindMultiSession},
  };
  for (const auto& c : kCombiners) {
    auto* sub = event->add_subcommand(c.name, c.help);
    sub->add_option("SLOT", slots, "Event slots")->required()->check(CLI::Range(1, kMaxSlots));
    const int kind = c.kind;
    sub->callback([&chosen, kind] {
      // kind is copied into the lambda, so each subcommand keeps its own kind after the loop ends.
      chosen = [kind](CliContext& ctx) { return CombineSlots(ctx, slots, kind); };
    });
  }
}

const RegisterCommands kRegister(10, Register);

}  // namespace
}  // namespace swiss::cli
