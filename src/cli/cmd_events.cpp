// "events" and "event show|delete|merge|combine": the event list and its buttons on the command
// line, driven through the same screen model as the desktop program.
#include <fmt/format.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/safe_text.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "cli/event_command.h"
#include "store/data_files.h"
#include "store/event_list_screen.h"
#include "store/lifecycle.h"
#include "store/undo.h"

namespace swiss::cli {
namespace {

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
      out << name << '=' << fmt::format("{}", field) << '\n';
    } else if constexpr (std::is_integral_v<T>) {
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
  if (!ReadEventRecord(ctx.ws, slot, *rec) || rec->SlotNumber == 0) return Missing(ctx, slot);
  VisitFields(*rec, ScalarPrinter{ctx.out});
  return kExitOk;
}

// Loads the event list and selects the slots' rows; false (with a message) when one is missing.
bool SelectSlots(CliContext& ctx, EventListScreen& screen, const std::vector<int>& slots) {
  screen.Form_Load();
  for (int slot : slots) {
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
  screen.cmdDeleteEvent_Click();
  return screen.RowOfSlot(slot) < 0 ? kExitOk : kExitRefused;
}

int Undo(CliContext& ctx, int slot) {
  return UndoLastChange(ctx.ws, slot) ? kExitOk : kExitRefused;
}

int CombineSlots(CliContext& ctx, const std::vector<int>& slots, int kind) {
  EventListScreen screen(ctx.ws);
  if (!SelectSlots(ctx, screen, slots)) return kExitRefused;
  if (kind == kKindMultiSection) {
    screen.cmdCombineSections_Click();
  } else {
    screen.cmdCombineSessions_Click();
  }
  if (screen.combined_slot() == 0) return kExitRefused;
  ctx.out << screen.combined_slot() << '\n';
  return kExitOk;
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
  events->callback([&chosen] { chosen = ListEvents; });

  CLI::App* event = EventCommand(root);
  auto* show = event->add_subcommand("show", "Print every scalar field of the slot's event record");
  show->add_option("SLOT", slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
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
      chosen = [kind](CliContext& ctx) { return CombineSlots(ctx, slots, kind); };
    });
  }
}

const RegisterCommands kRegister(10, Register);

}  // namespace
}  // namespace swiss::cli
