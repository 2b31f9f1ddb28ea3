// "deals FILE [--first N] [--last N] [--dd]": one line per board of a hand-record file,
//   BOARD|N|E|S|W, each hand S.H.D.C; --dd adds |20 trick digits (N, S, E, W by NT, S, H, D, C,
//   hexadecimal)|par score from North-South's side.
// "handrecords SLOT --session S [--format text|html|xml] [--dd] [--attach FILE]": writes the
//   session's printed hand records and prints the path; --attach first attaches a hand-record
//   file to the session, as the hand-record screen does.
#include <ostream>
#include <string>

#include "app/error.h"
#include "cli/cli_app.h"
#include "publish/deals.h"
#include "publish/double_dummy.h"
#include "publish/hand_records.h"
#include "publish/hand_records_screen.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// A zero first or last leaves the board range read from the file unchanged.
struct DealsArgs {
  std::string file;
  int first = 0;
  int last = 0;
  bool dd = false;
};

int Deals(CliContext& ctx, const DealsArgs& a) {
  try {
    std::vector<int> incomplete;
    DealTable t = ReadDealFile(a.file, 0, 0, &incomplete);
    // Only a non-zero option overrides, e.g. --first 5 on a file of boards 1 to 32 prints boards 5
    // to 32.
    if (a.first != 0) t.first = a.first;
    if (a.last != 0) t.last = a.last;
    for (int b : incomplete) {
      // Incomplete boards are reported only when they fall inside the range being printed.
      if (b >= t.first && b <= t.last) ctx.ws.ui.Message(IncompleteDealText(b));
    }
    std::map<int, DoubleDummy> dd;
    // Solving runs only with --dd.
    if (a.dd) dd = SolveDeals(t);
    int shown = 0;
    for (int b = t.first; b <= t.last; ++b) {
      // Boards missing from the file are skipped without a line.
      if (!t.Has(b)) continue;
      ctx.out << b;
      for (int hand = 0; hand < 4; ++hand) ctx.out << '|' << HandText(t.Board(b), hand);
      if (a.dd) ctx.out << '|' << TricksDigits(dd[b]) << '|' << dd[b].par_score;
      ctx.out << '\n';
      ++shown;
    }
    // Nothing printed, e.g. a range lying wholly beyond the file's boards, counts as refused.
    if (shown == 0) {
      ctx.ws.ui.Message("No deals found in " + a.file);
      return kExitRefused;
    }
    return kExitOk;
  } catch (const AppError& e) {
    ctx.ws.ui.Message(e.what());
    return kExitRefused;
  }
}

struct HandRecordArgs {
  int slot = 0;
  int session = 0;
  std::string format = "text";
  bool dd = false;
  std::string attach;
};

int HandRecords(CliContext& ctx, const HandRecordArgs& a) {
  Workspace& ws = ctx.ws;
  // Makes the slot's event the current one; ws.Current() below depends on it.
  if (!LoadNewEvent(ws, a.slot)) return kExitRefused;
  const EventRecord& ev = ws.Current();
  // Slot number 0 or an event that is only created counts as not existing.
  if (ev.SlotNumber == 0 || ev.EventKind == kKindCreated) {
    ws.ui.Message("Event " + std::to_string(a.slot) + " does not exist");
    return kExitRefused;
  }
  // Only multi-session events have more than one session, e.g. PartCount 3 allows 1..3; CLI11 has
  // checked only against kMaxSessions, so this narrows the range to the event.
  int sessions = ev.EventKind == kKindMultiSession ? ev.PartCount : 1;
  if (a.session > sessions) {
    ctx.err << "handrecords: --session must be 1.." << sessions << '\n';
    return kExitUsage;
  }
  if (!a.attach.empty()) {
    HandRecordsScreen screen(ws);
    screen.Form_Load();
    // The screen indexes sessions from 0, while --session counts from 1.
    screen.current = a.session - 1;
    if (!screen.ImportDealFile(a.attach)) return kExitRefused;
    screen.cmdOK_Click();
    // The attachment counts only if OK leaves the screen for the event details; any other exit is
    // refused.
    if (screen.leave != HandRecordsScreen::Leave::kEventDetails) return kExitRefused;
  }
  HandRecordFormat format = a.format == "html"  ? HandRecordFormat::kHtml
                            : a.format == "xml" ? HandRecordFormat::kXml
                                                : HandRecordFormat::kText;
  // Counts messages beforehand: any message raised while printing turns the result into
  // kExitRefused, although the path is still printed.
  size_t shown = ctx.ui.messages().size();
  std::string path = PrintHandRecords(ws, a.session, format, a.dd);
  if (path.empty()) return kExitRefused;
  ctx.out << path << '\n';
  return ctx.ui.messages().size() == shown ? kExitOk : kExitRefused;
}

void Register(CLI::App& root, Action& chosen) {
  static DealsArgs deals_args;
  // Cleared on every registration so a second run in the same process starts from defaults.
  deals_args = DealsArgs{};
  auto* deals = root.add_subcommand("deals", "Read a hand-record file (PBN, DUP, DLM or BRI)");
  deals->add_option("FILE", deals_args.file, "Hand-record file")->required();
  deals->add_option("--first", deals_args.first, "First board")
      ->check(CLI::Range(1, kMaxDealBoards));
  deals->add_option("--last", deals_args.last, "Last board")->check(CLI::Range(1, kMaxDealBoards));
  deals->add_flag("--dd", deals_args.dd, "Add the double-dummy tricks and the par score");
  deals->callback([&chosen] { chosen = [](CliContext& ctx) { return Deals(ctx, deals_args); }; });

  static HandRecordArgs hr_args;
  hr_args = HandRecordArgs{};
  auto* hr = root.add_subcommand("handrecords", "Write a session's printed hand records");
  hr->add_option("SLOT", hr_args.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  hr->add_option("--session", hr_args.session, "Session")
      ->required()
      ->check(CLI::Range(1, kMaxSessions));
  hr->add_option("--format", hr_args.format, "text, html or xml (the scorers' hand set)")
      ->check(CLI::IsMember({"text", "html", "xml"}));
  hr->add_flag("--dd", hr_args.dd, "Add the double-dummy tricks table and par");
  hr->add_option("--attach", hr_args.attach, "Attach this hand-record file to the session first");
  hr->callback([&chosen] { chosen = [](CliContext& ctx) { return HandRecords(ctx, hr_args); }; });
}

// Order 75 sets where these commands are listed in --help.
const RegisterCommands kRegister(75, Register);

}  // namespace
}  // namespace swiss::cli
