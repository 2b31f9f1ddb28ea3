/*
 * Drives the table-scorer session screen; every button and timer handler runs inside Guard, which
 * hands its body to RunHandler under this form's name. Form_Load fills the lists from the settings
 * and the current event, then either calls BMInitialise, which leaves only Create enabled, or
 * resumes receiving when the receiver is still on for this event. Creating the database, or
 * resuming, calls BMStartReceiving, which arms the two polling intervals; the timer handlers do
 * nothing while their interval is zero, so polling is stopped or suspended by zeroing the
 * intervals. Received results and player numbers land in the shared receiving state, and Refresh
 * rebuilds the lists from it.
 */
#include "scorer/scorer_screen.h"

#include <algorithm>
#include <filesystem>

#include "app/handler_error.h"
#include "app/scorer_log.h"
#include "app/text.h"
#include "app/ui.h"
#include "movement/round_status.h"
#include "reports/match_score_report.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"
#include "reports/travellers_report.h"
#include "scorer/control_program.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_players.h"
#include "scorer/scorer_receiver.h"
#include "setup/names.h"
#include "setup/seating.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;

// Builds a round list with an optional leading item; RoundList("All Rounds", 3) gives "All
// Rounds", "Round 1", "Round 2", "Round 3", so with a leading item index i means round i, and
// without one index i means round i + 1.
std::vector<std::string> RoundList(const char* first, int n) {
  std::vector<std::string> v;
  if (first) v.emplace_back(first);
  for (int r = 1; r <= n; ++r) v.push_back("Round " + std::to_string(r));
  return v;
}

// All handlers share this one ScorerState in the workspace, so the database path and chosen
// session outlive this screen object.
ScorerState& State(Workspace& ws) { return ws.Module<ScorerState>(); }

}  // namespace

template <class F>
void ScorerScreen::Guard(const char* procedure, F&& f) {
  RunHandler(ws_.ui, procedure, kForm, std::forward<F>(f));
}

void ScorerScreen::Form_Load() {
  Guard("Form_Load", [&] {
    EventRecord& ev = ws_.Current();
    caption = ws_.EventTitle;
    SettingsStore& s = ws_.settings;
    // A stored unit name that is not in cboUnit falls back to index 0, so BridgeUnitName always
    // holds one of the three listed names.
    const std::string unit = s.Get("RMT", "Bridgemate", "BridgeUnit", "Bridgemate");
    const auto it = std::find(cboUnit.begin(), cboUnit.end(), unit);
    unit_index = it == cboUnit.end() ? 0 : static_cast<int>(it - cboUnit.begin());
    ws_.startup.BridgeUnitName = cboUnit[static_cast<size_t>(unit_index)];
    txtBMFile = BCSProgramPath(ws_);
    const std::string scroll = s.Get("RMT", "Bridgemate", "ScrollFolder", "");
    txtScrollFolder = scroll.empty() ? ws_.startup.ReportsFolder : scroll;
    optHTM = s.GetBool("RMT", "Bridgemate", "optHTM", false);
    // optNotepad is simply the opposite of the saved optHTM, so exactly one of the two display
    // buttons starts ticked.
    optScroll = false;  // the scrolling page comes with its own piece of work
    optNotepad = !optHTM;
    chkWebUpdate = ws_.Module<ScorerScreenMemory>().web_update;
    CombineNames(ws_);
    cboSession.clear();
    // At least one session entry is listed, even when the event records zero parts.
    for (int p = 1; p <= std::max<int>(ev.PartCount, 1); ++p) cboSession.push_back(std::to_string(p));
    session_enabled = ev.EventKind == kKindMultiSession;
    session_index = 0;
    if (session_enabled) {
      const int last = ev.LastAssignedRound;
      // Preselects the session whose section covers the last assigned round, e.g. a section with
      // rounds 5 to 8 and part 2 makes round 6 pick index 1; the clamp keeps a stray part number
      // inside the list, and with no match the index stays 0.
      for (int i = 1; i <= std::min<int>(ev.SectionSlotCount, kMaxComponents); ++i) {
        const EventRecord& c = ws_.image.Event(ev.SectionSlots(i));
        if (c.FirstRound <= last && last <= c.LastRound) {
          session_index = std::clamp<int>(c.PartNumber - 1, 0, static_cast<int>(cboSession.size()) - 1);
          break;
        }
      }
    }
    // Must follow the session choice, because FillSections filters the section pairs by
    // ChosenSession.
    FillSections();
    const int n = ev.RoundCount;
    cboUpdateRound = RoundList(nullptr, n);
    cboMissingRound = RoundList("All Rounds", n);
    cboReceiveRound = RoundList("End of Play", n);
    const int last = ev.LastAssignedRound;
    // The update list has no leading item, so round r sits at index r - 1; the missing list starts
    // with "All Rounds", so round r sits at index r. Any round outside 1..n falls back to the
    // first entry.
    update_round_index = last >= 1 && last <= n ? last - 1 : 0;
    missing_round_index = last >= 1 && last <= n ? last : 0;
    receive_round_index = 0;
    // Every opening resets receiving to end of play, matching receive_round_index 0.
    Receiving(ws_).receive_round = kAllRoundsReceived;
    // Resumes only when the receiver is on for this same event and a database path is known;
    // otherwise the screen starts from the inactive state, which also stops a receiver left
    // running for another event.
    if (Receiving(ws_).receiving && Receiving(ws_).slot == ws_.CurrentEvent &&
        !State(ws_).ScorerDatabasePath.empty()) {
      // Back on the screen while receiving: carry on where it was.
      if (State(ws_).session >= 1) session_index = State(ws_).session - 1;
      cmdCreate_enabled = false;
      cmdLaunch_enabled = cmdReadAll_enabled = cmdReadNumbers_enabled = cmdWriteNames_enabled = true;
      txtDatabase = State(ws_).ScorerDatabasePath;
      BMStartReceiving();
    } else {
      BMInitialise();
    }
  });
}

// Rebuilds the section choice as "All" followed by one "primary/mirror" entry per pair of
// consecutive slots (1 and 2, 3 and 4, and so on), and always resets the choice to "All".
void ScorerScreen::FillSections() {
  EventRecord& ev = ws_.Current();
  cboSection = {"All"};
  const int session = ChosenSession();
  const int count = std::min<int>(ev.SectionSlotCount, kMaxComponents);
  // The full list of a multi-session event: the screen may have narrowed it already.
  const int full = ws_.image.FullSessionOwner == ws_.CurrentEvent ? ws_.image.FullSessionSlotCount : 0;
  // Uses the saved full session list when this event owns it, so every pair stays listable after
  // the slots were narrowed to one session.
  auto slot_at = [&](int i) {
    return full > 0 ? static_cast<int>(ws_.image.FullSessionSlots(i)) : static_cast<int>(ev.SectionSlots(i));
  };
  // The loop needs both slots of a pair; with 5 slots only pairs 1/2 and 3/4 are listed and slot 5
  // is left out.
  for (int i = 1; i + 1 <= (full > 0 ? full : count); i += 2) {
    const EventRecord& a = ws_.image.Event(slot_at(i));
    const EventRecord& b = ws_.image.Event(slot_at(i + 1));
    // Filters on the first slot's part only; session 0 (no session chosen) keeps every pair.
    if (session >= 1 && a.PartNumber != session) continue;
    cboSection.push_back(Trim(a.SectionName.Get()) + "/" + Trim(b.SectionName.Get()));
  }
  section_index = 0;
}

void ScorerScreen::BMInitialise() {
  cmdCreate_enabled = true;
  cmdLaunch_enabled = cmdReadAll_enabled = cmdReadNumbers_enabled = cmdWriteNames_enabled = false;
  // Zeroed intervals make both timer handlers return at once, which stops polling.
  tmrResults_interval = tmrNumbers_interval = 0;
  if (Receiving(ws_).receiving) BMStopReceiving(ws_);
  lblStatus = "Inactive";
  session_enabled = ws_.Current().EventKind == kKindMultiSession;
  State(ws_).session = 0;
  Refresh();
}

void ScorerScreen::BMStartReceiving() {
  // Calls the workspace-level receiver start, not this member, which would otherwise call itself.
  swiss::BMStartReceiving(ws_);
  lblStatus = "Active";
  // The intervals are set before the two immediate ticks because each timer handler returns early
  // while its interval is zero.
  tmrResults_interval = kResultsIntervalMs;
  tmrNumbers_interval = kNumbersIntervalMs;
  tmrResults_Timer();
  tmrNumbers_Timer();
  Refresh();
}

void ScorerScreen::cboUnit_Click(int index) {
  if (index < 0 || index >= static_cast<int>(cboUnit.size())) return;
  unit_index = index;
  ws_.startup.BridgeUnitName = cboUnit[static_cast<size_t>(index)];
  ws_.settings.Save("RMT", "Bridgemate", "BridgeUnit", ws_.startup.BridgeUnitName);
}

void ScorerScreen::cboSession_Click(int index) {
  session_index = index;
  FillSections();
}

void ScorerScreen::cboReceiveRound_Click(int index) {
  receive_round_index = index;
  // Index 0 is "End of Play", meaning all rounds; index r is round r.
  Receiving(ws_).receive_round = index <= 0 ? kAllRoundsReceived : index;
}

void ScorerScreen::cmdCreate_Click() {
  Guard("cmdCreate_Click", [&] {
    const int session = ChosenSession();
    // ChosenSession is 0 when the session box is disabled. On failure the screen stays as it was,
    // with Create still enabled.
    if (!CreateScorerDatabase(ws_, session, section_index)) return;
    if (session_enabled) session_enabled = false;  // the session is fixed from now on
    txtDatabase = State(ws_).ScorerDatabasePath;
    cmdCreate_enabled = false;
    cmdLaunch_enabled = cmdReadAll_enabled = cmdReadNumbers_enabled = cmdWriteNames_enabled = true;
    tab = 0;
    BMStartReceiving();
  });
}

void ScorerScreen::cmdUpdate_Click() {
  Guard("cmdUpdate_Click", [&] {
    // Converts the list index to a round number: index 0 is round 1.
    if (!UpdateScorerMovement(ws_, update_round_index + 1, ChosenSession(), section_index)) return;
    txtDatabase = State(ws_).ScorerDatabasePath;
    cmdCreate_enabled = false;
  });
}

void ScorerScreen::cmdLaunch_Click() {
  Guard("cmdLaunch_Click", [&] { LaunchBCS(ws_, true); });
}

void ScorerScreen::cmdReadAll_Click() {
  Guard("cmdReadAll_Click", [&] {
    if (ws_.ui.YesNo(std::string("Read all results from the Database?") + kCrLf +
                         "(Manually entered results will  be lost)",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    AppendScorerLog(ws_, "Read All Results");
    // The button stays disabled only for the duration of the forced read.
    cmdReadAll_enabled = false;
    const TickOutcome t = ResultsTick(ws_, true, true);
    cmdReadAll_enabled = true;
    if (!t.error.empty()) ws_.ui.Message(t.error);
    // "No results" is shown only when nothing was read, the database was not locked and no error
    // was reported, so a locked read stays silent.
    if (t.read == 0 && !t.locked && t.error.empty()) ws_.ui.Message("No results yet available");
    AfterResults(t.results.processed, t.results.changed);
  });
}

void ScorerScreen::cmdReadNumbers_Click() {
  Guard("cmdReadNumbers_Click", [&] {
    const TickOutcome t = NumbersTick(ws_, true, true);
    if (!t.error.empty()) ws_.ui.Message(t.error);
    Refresh();
  });
}

void ScorerScreen::cmdWriteNames_Click() {
  Guard("cmdWriteNames_Click", [&] {
    const std::string error = BMWriteNamesToBCS(ws_);
    if (!error.empty()) {
      AppendScorerLog(ws_, error);
      ws_.ui.Message(error);
    }
  });
}

void ScorerScreen::cmdRestart_Click() {
  Guard("cmdRestart_Click", [&] {
    AppendScorerLog(ws_, "Restart Request");
    if (ws_.ui.YesNo(std::string("Confirm Restart? ") + kCrLf +
                         "This stops receiving and re-enables the Create Database button" + "?",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    BMInitialise();
    AppendScorerLog(ws_, "Restarted");
  });
}

void ScorerScreen::cmdReturn_Click() {
  Guard("cmdReturn_Click", [&] {
    SettingsStore& s = ws_.settings;
    s.Save("RMT", "Bridgemate", "optNotepad", optNotepad ? "True" : "False");
    s.Save("RMT", "Bridgemate", "optHTM", optHTM ? "True" : "False");
    s.Save("RMT", "Bridgemate", "optScroll", optScroll ? "True" : "False");
    ws_.Module<ScorerScreenMemory>().web_update = chkWebUpdate;
    // Puts back the full section list of a multi-session event before the backup, so the saved
    // event is not narrowed to one session.
    if (ws_.Current().EventKind == kKindMultiSession) RestoreFullSessionList(ws_);
    BackupEvent(ws_, ws_.CurrentEvent);
    // Only polling stops; the receiver stays on, and Form_Load resumes it on the next opening.
    tmrResults_interval = tmrNumbers_interval = 0;
    // Receiving carries on when the screen is opened again.
    AppendScorerLog(ws_, "Stop Receiving");
    returned = true;
  });
}

std::string ScorerScreen::ReportPath(const std::string& name, const char* extension) const {
  // Joins the folder, name, event number and extension as plain text, so ReportsFolder must
  // already end with a separator; "Ranks" for event 3 gives <folder>Ranks3.txt.
  return ws_.startup.ReportsFolder + name + std::to_string(ws_.CurrentEvent) + extension;
}

// Not run through Guard: it catches any fault itself so that the saved timer intervals, the
// session narrowing and the display buttons are restored after an error too.
void ScorerScreen::BMPrintRanks(bool notepad, bool web_table) {
  AppendScorerLog(ws_, "Print Ranks");
  displays_enabled = false;
  const int saved_results = tmrResults_interval, saved_numbers = tmrNumbers_interval;
  tmrResults_interval = tmrNumbers_interval = 0;
  const bool multi = ws_.Current().EventKind == kKindMultiSession;
  try {
    if (multi) RestoreFullSessionList(ws_);
    int round = 0;
    // Picks the latest started round counting down from the last assigned one; if no round has
    // started, round stays 0.
    for (int r = ws_.Current().LastAssignedRound; r >= 1 && round == 0; --r) {
      if (RoundStarted(ws_, r)) round = r;
    }
    RankRequest req;
    req.round = round;
    req.options.next_assigns = chkNextAssigns;
    req.options.boards_played = chkBoardsPlayed;
    req.options.latest_match = chkCurrentMatch;
    req.options.team_order = chkTeamOrder;
    req.options.team_name_only = chkTeamNamesOnly;
    req.options.omit_unfinished = chkOmitUnfinished;
    if (notepad) {
      req.path = ReportPath("Ranks", ".txt");
      req.format = kFormatText;
      if (ReportRanks(ws_, req)) ws_.ui.OpenInViewer(req.path);
    }
    if (web_table) {
      req.path = ReportPath("Ranks", ".htm");
      req.format = kFormatHtml;
      // The web table never carries next assignments, whatever the tick box says; this changes
      // only the request used for the HTML copy.
      req.options.next_assigns = false;
      if (ReportRanks(ws_, req)) ws_.ui.OpenInBrowser(req.path);
    }
  } catch (...) {
    ReportHandlerError(ws_.ui, "BMPrintRanks", kForm, true);
  }
  // Always back to polling, also after a fault.
  const int session = State(ws_).session;
  // Narrows a multi-session event back to its chosen session after RestoreFullSessionList widened
  // it for the ranking.
  if (multi && session >= 1) SetSession(ws_, session);
  tmrResults_interval = saved_results;
  tmrNumbers_interval = saved_numbers;
  displays_enabled = true;
}

// Exactly one of the two formats is produced, chosen by optHTM.
void ScorerScreen::cmdRanks_Click() { BMPrintRanks(!optHTM, optHTM); }

void ScorerScreen::cmdMatches_Click() {
  Guard("cmdMatches_Click", [&] {
    MatchScoresRequest req;
    req.format = optHTM ? kFormatHtml : kFormatText;
    req.path = ReportPath("MatchScores", optHTM ? ".htm" : ".txt");
    if (!ReportMatchScores(ws_, req)) return;
    optHTM ? ws_.ui.OpenInBrowser(req.path) : ws_.ui.OpenInViewer(req.path);
  });
}

void ScorerScreen::cmdTravellers_Click() {
  Guard("cmdTravellers_Click", [&] {
    AppendScorerLog(ws_, "Print Travellers");
    TravellersRequest req;
    req.format = optHTM ? kFormatHtml : kFormatText;
    req.path = ReportPath("Travellers", optHTM ? ".htm" : ".txt");
    if (!ReportTravellers(ws_, req)) return;
    optHTM ? ws_.ui.OpenInBrowser(req.path) : ws_.ui.OpenInViewer(req.path);
  });
}

void ScorerScreen::cmdResetBM_Click() {
  Guard("cmdResetBM_Click", [&] { BMResetBridgemates(ws_); });
}

void ScorerScreen::cmdScrollFolder_Click() {
  Guard("cmdScrollFolder_Click", [&] {
    const auto folder = ws_.ui.ChooseFolder("Select ScrollFile folder", txtScrollFolder);
    if (!folder) return;
    txtScrollFolder = *folder;
    ws_.settings.Save("RMT", "Bridgemate", "ScrollFolder", *folder);
  });
}

void ScorerScreen::tab_Click(int index) {
  tab = index;
  Refresh();
}

void ScorerScreen::tmrResults_Timer() {
  // Also returns while BMPrintRanks has the interval suspended at zero.
  if (tmrResults_interval == 0) return;
  Guard("tmrResults_Timer", [&] {
    const TickOutcome t = ResultsTick(ws_, true);
    if (!t.error.empty()) {
      ws_.ui.Message(t.error);
      return;
    }
    // A processed batch may publish rankings again through AfterResults when chkRanksCycle is
    // ticked.
    if (t.results.processed) AfterResults(true, t.results.changed);
  });
}

void ScorerScreen::tmrNumbers_Timer() {
  // The numbers timer also needs the receiver to be on, unlike the results timer.
  if (tmrNumbers_interval == 0 || !Receiving(ws_).receiving) return;
  Guard("tmrNumbers_Timer", [&] {
    Receiving(ws_).add_visitors = chkAddVisitors;
    const TickOutcome t = NumbersTick(ws_, true);
    if (!t.error.empty()) ws_.ui.Message(t.error);
    // The player list is redrawn only when seats were filled and the player tab is showing.
    if (t.players.seated && tab == 2) ShowPlayers();
  });
}

void ScorerScreen::AfterResults(bool processed, bool changed) {
  // The recolour flag is only ever set here and in ShowResults, never cleared in this file.
  if (changed) results_recolour = true;
  if (processed && chkRanksCycle) BMPrintRanks(!optHTM, optHTM);
  Refresh();
}

void ScorerScreen::Refresh() {
  ShowResults();
  // The results list is always rebuilt; the missing and player lists only when their tab shows.
  if (tab == 1) ShowMissing();
  if (tab == 2) ShowPlayers();
}

void ScorerScreen::ShowResults() {
  // At least one round column is shown, so an event with no rounds still gets R1.
  const int rounds = std::max<int>(ws_.Current().RoundCount, 1);
  results_columns = {"Section", "Table", "Total"};
  for (int r = 1; r <= rounds; ++r) results_columns.push_back("R" + std::to_string(r));
  lvwResults.clear();
  const ResultsList& list = Receiving(ws_).list;
  results_recolour = results_recolour || list.recolour;
  const EventRecord& ev = ws_.Current();
  for (const auto& [key, row] : list.rows) {
    const auto [section, table] = key;
    std::string name = std::to_string(section);
    // Section numbers with no matching slot are shown as the bare number.
    if (section >= 1 && section <= std::min<int>(ev.SectionSlotCount, kMaxComponents)) {
      name = Trim(ws_.image.Event(ev.SectionSlots(section)).SectionName.Get());
    }
    std::vector<std::string> line = {name, std::to_string(table), std::to_string(row.total)};
    for (int r = 1; r <= rounds; ++r) {
      // Rounds past kMaxRounds read the last stored count; a zero count is shown as an empty cell.
      const int n = row.per_round[static_cast<size_t>(std::min(r, kMaxRounds))];
      line.push_back(n == 0 ? "" : std::to_string(n));
    }
    lvwResults.push_back(std::move(line));
  }
}

void ScorerScreen::ShowMissing() {
  BMShowScores(ws_, lvwMissing, missing_round_index, section_index, !optMissingScores);
  // The anomaly list starts with the refused entries kept by the receiver, then the lines from
  // BMShowAnomalies.
  lstAnomalies = Receiving(ws_).refused;
  for (std::string& line : BMShowAnomalies(ws_)) lstAnomalies.push_back(std::move(line));
}

void ScorerScreen::ShowPlayers() {
  lvwPlayers.clear();
  EventRecord& ev = ws_.Current();
  const NamesTables& names = Names(ws_);
  static const char* kSeats[] = {"N", "S", "E", "W"};
  for (int i = 1; i <= std::min<int>(ev.SectionSlotCount, kMaxComponents); ++i) {
    const EventRecord& sec = ws_.image.Event(ev.SectionSlots(i));
    // Shows the line-up of the last assigned round, raised to at least the section's first round
    // (and at least 1) and capped at kMaxRounds.
    const int round = std::clamp<int>(ev.LastAssignedRound, std::max<int>(sec.FirstRound, 1), kMaxRounds);
    for (int t = 1; t <= std::min<int>(sec.TeamSlots, kMaxTables); ++t) {
      for (int seat = kSeatN; seat <= kSeatW; ++seat) {
        // North and South take the team of assignment column 1, East and West that of column 2.
        const int team = sec.Assigns(t, round, seat <= kSeatS ? 1 : 2);
        const LineupGrid* lineup = team >= 1 && team <= kMaxTeams ? TeamLineup(ws_, team) : nullptr;
        const int p = lineup ? (*lineup)(seat, round) : 0;
        // Seats with no line-up, or a player index outside 1..kMaxPlayers, get no row.
        if (p < 1 || p > kMaxPlayers) continue;
        const float number = names.EventPlayerNumber(p, team);
        lvwPlayers.push_back({Trim(sec.SectionName.Get()), std::to_string(t), kSeats[seat - 1],
                              std::to_string(team), names.EventPlayerName(p, team),
                              number >= 1 ? std::to_string(static_cast<int64_t>(number)) : ""});
      }
    }
  }
}

}  // namespace swiss
