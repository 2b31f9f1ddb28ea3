/*
 * Runs the score-entry card: the scorer picks a session, section, table and round, and the card
 * lists that match's boards with contract, score and IMPs, plus NS and EW summary rows with IMPs,
 * VPs and adjustments. Typed text goes from txtScore_KeyPress to ProcessEntry, which picks out
 * commands, split results, plain numbers or coded contracts. WriteCell then stores them in the
 * section's contracts and boards records, recomputes the board and saves only the touched records,
 * restoring the old cell if the save fails. previous_ remembers the last entry for Repeat.
 * in_entry_ keeps the adjustment panel's change callback from saving in the middle of an entry.
 */
#include "entry/scores_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "admin/settings_catalogue.h"
#include "app/console_ui.h"
#include "app/error.h"
#include "app/handler_error.h"
#include "app/scripted_ui.h"
#include "app/text.h"
#include "output/flex_viewer.h"
#include "scoring/adjustments.h"
#include "scoring/contract_entry.h"
#include "scoring/match_scoring.h"
#include "scoring/rounding.h"
#include "scoring/score_codes.h"
#include "scoring/score_tables.h"
#include "scoring/table_score.h"
#include "store/data_files.h"
#include "store/lifecycle.h"
#include "store/undo.h"

namespace swiss {
namespace {

constexpr const char* kForm = "frmScores";
// cmdReturn_Click saves the check boxes under these names; Form_Load reads them through the
// settings catalogue.
constexpr const char* kApp = "RMT";
constexpr const char* kSection = "Scoring";

constexpr const char* kInvalidContract = "Invalid contract details";
constexpr const char* kIllegalScore = "Illegal Score";
constexpr const char* kNonNumeric = "Non-Numeric score";
// Used when the save fails; the entry is kept in the editor through keep_entry_.
constexpr const char* kNotSaved =
    "The score was not saved. It is still in the cell: press Enter to try again.";

// A value as the grids show it: rounded half away at `places`, without trailing zeros.
std::string NumberText(double value, int places) {
  // E.g. 2.50 gives "2.5" and 3.00 gives "3"; a value that rounds to zero from below can print as
  // "-0.00", which ends as "-0" and is returned as "0".
  std::string s = fmt::format("{:.{}f}", RoundHalfAway(value, places), places);
  // Trailing zeros are stripped only after a decimal point, so at 0 places "100" keeps its zeros.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

// Removes spaces only, e.g. "4H=S AC" becomes "4H=SAC".
std::string Blankless(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != ' ') out += c;
  }
  return out;
}

// PP/QQ: two digits, "/", two digits.
bool IsArtificialEntry(const std::string& e) {
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  // E.g. "60/40" matches; "6/40" and "60/4" do not.
  return e.size() == 5 && digit(e[0]) && digit(e[1]) && e[2] == '/' && digit(e[3]) && digit(e[4]);
}

// A remembered entry's score, held to the int16 range so that a refused huge number repeats as
// an illegal score rather than overflowing.
int StoredScoreOf(const std::string& text) {
  // Text with no number gives 0; e.g. "99999" is held at 32767.
  double v = std::strtod(text.c_str(), nullptr);
  return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

// The single-key commands an empty cell takes; '.', '*' and '/' are mapped onto R, N and P before
// this check.
bool IsCommand(char c) { return std::string_view("RNPDWSA").find(c) != std::string_view::npos; }

}  // namespace

// The adjustment panel's change callback saves the whole event and redraws the card, except while
// an entry is being processed.
ScoresScreen::ScoresScreen(Workspace& ws) : adjust(ws), ws_(ws) {
  adjust.on_changed = [this] {
    if (in_entry_) return;  // the entry in progress saves and redraws itself
    Save();
    Redraw(0);
  };
}

template <class F>
bool ScoresScreen::Guard(const char* procedure, F&& f) {
  // After a failed handler, in_entry_ is reset so that later adjustment changes save again.
  if (RunHandler(ws_.ui, procedure, kForm, f)) return true;
  in_entry_ = false;
  return false;
}

// The slot of the chosen section entry; 0 when the entry is out of range, which callers treat as
// no section.
int ScoresScreen::slot() const {
  auto& control = const_cast<Workspace&>(ws_).Current();
  int s = section();
  if (s < 1 || s > control.SectionSlotCount || s > kMaxComponents) return 0;
  return control.SectionSlots(s);
}

// The table number chosen in the list, or 0 when no valid index is selected.
int ScoresScreen::table() const {
  return table_index >= 0 && table_index < static_cast<int>(cboTable.size()) ? cboTable[table_index]
                                                                             : 0;
}

// The round number chosen in the list, or 0 when no valid index is selected.
int ScoresScreen::round() const {
  return round_index >= 0 && round_index < static_cast<int>(cboRound.size()) ? cboRound[round_index]
                                                                             : 0;
}

// Returns true only when at least one section entry exists and no fault occurred.
bool ScoresScreen::Form_Load() {
  bool loaded = false;
  Guard("Form_Load", [&] {
    auto& s = ws_.settings;
    chkNoTrailZeros = s.GetInt(setting::kNoTrailZeros) != 0;
    chkAutoBoard = s.GetInt(setting::kAutoBoard) != 0;
    chkOmitVulCheck = s.GetInt(setting::kOmitVulCheck) != 0;
    chkUSStyle = s.GetInt(setting::kUsStyle) != 0;
    InitialiseScores();

    EventRecord& control = Control();
    adjust.SetScale(control.ScoringMethod, control.VPScale);
    australian = IsTrue(control.Australian);
    cboAustralian.clear();
    for (int t = 1; t <= control.TeamSlots; ++t) cboAustralian.push_back(t);

    auto& memory = ws_.Module<ScoresMemory>();
    cboSession.clear();
    session_enabled = control.EventKind == kKindMultiSession;
    if (session_enabled) {
      for (int p = 1; p <= control.PartCount; ++p) cboSession.push_back(std::to_string(p));
      // The std::max keeps the range valid when PartCount is 0; SetSession then makes the
      // remembered session current.
      session_index = std::clamp(memory.session_index, 0, std::max(0, control.PartCount - 1));
      SetSession(ws_, session_index + 1);
    } else {
      // A single-part event shows only its own part number, and the list stays disabled.
      cboSession.push_back(std::to_string(control.PartNumber));
      session_index = 0;
    }
    FillSections();
    // Leaves the lambda with loaded still false.
    if (cboSection.empty()) return;
    section_index = std::clamp(memory.section_index, 0, static_cast<int>(cboSection.size()) - 1);
    FillTablesAndRounds();
    loaded = true;
  });
  return loaded;
}

// One entry per SectionSlots entry, with an empty name for an out-of-range slot, so that list
// positions match section().
void ScoresScreen::FillSections() {
  EventRecord& control = Control();
  cboSection.clear();
  int count = std::min<int>(control.SectionSlotCount, kMaxComponents);
  for (int j = 1; j <= count; ++j) {
    int s = control.SectionSlots(j);
    cboSection.push_back(s >= 1 && s <= kMaxSlots ? ws_.image.Event(s).SectionName.Get() : "");
  }
}

void ScoresScreen::FillTablesAndRounds() {
  int old_table = table(), old_round = round();
  const EventRecord& sec = Section();
  int tables = sec.TeamSlots;
  // Australian events get one extra table for every two section entries, e.g. 4 entries add 2.
  if (australian) tables += Control().SectionSlotCount / 2;
  tables = std::clamp(tables, 0, kMaxTables);
  cboTable.clear();
  for (int t = 1; t <= tables; ++t) cboTable.push_back(t);
  cboRound.clear();
  // Rounds are clipped to 1..kMaxRounds.
  for (int r = std::max(1, int{sec.FirstRound}); r <= std::min(kMaxRounds, int{sec.LastRound});
       ++r) {
    cboRound.push_back(r);
  }
  // The old value's index if it is still listed, otherwise the first item, or -1 for an empty
  // list; e.g. old table 5 with tables 1..4 gives index 0.
  auto keep = [](const std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? (list.empty() ? -1 : 0) : static_cast<int>(it - list.begin());
  };
  table_index = keep(cboTable, old_table);
  round_index = keep(cboRound, old_round);
  // Clearing previous_ makes a Repeat on the new card refuse rather than copy an entry from
  // another section.
  previous_ = {};
  UpdateTable(table(), round());
  row = FirstUnscoredRow();
}

void ScoresScreen::cboSession_Click(int index) {
  Guard("cboSession_Click", [&] {
    if (!session_enabled || index < 0 || index >= static_cast<int>(cboSession.size())) return;
    session_index = index;
    SetSession(ws_, index + 1);
    FillSections();
    // Without sections the card is emptied and no section is selected.
    if (cboSection.empty()) {
      section_index = -1;
      card.clear();
      return;
    }
    section_index = std::clamp(section_index, 0, static_cast<int>(cboSection.size()) - 1);
    FillTablesAndRounds();
  });
}

void ScoresScreen::cboSection_Click(int index) {
  Guard("cboSection_Click", [&] {
    if (index < 0 || index >= static_cast<int>(cboSection.size())) return;
    section_index = index;
    FillTablesAndRounds();
  });
}

// Shared by the table list, the N/P commands, AutoNextTable and the Australian team list.
void ScoresScreen::ChooseTable(int index) {
  if (index < 0 || index >= static_cast<int>(cboTable.size())) return;
  table_index = index;
  previous_ = {};
  UpdateTable(table(), round());
  row = FirstUnscoredRow();
  txtScore.clear();
  editor_visible = true;
}

void ScoresScreen::cboTable_Click(int index) {
  Guard("cboTable_Click", [&] { ChooseTable(index); });
}

void ScoresScreen::cboRound_Click(int index) {
  Guard("cboRound_Click", [&] {
    if (index < 0 || index >= static_cast<int>(cboRound.size())) return;
    round_index = index;
    UpdateTable(table(), round());
    row = FirstUnscoredRow();
    txtScore.clear();
    editor_visible = true;
  });
}

// Maps a team number to its table in the current round and selects that section and table.
void ScoresScreen::cboAustralian_Click(int team) {
  Guard("cboAustralian_Click", [&] {
    EventRecord& control = Control();
    int r = round();
    if (r < 1) return;
    auto select = [&](int section_pos, int t) {
      if (section_pos - 1 != section_index) {
        section_index = section_pos - 1;
        FillTablesAndRounds();
      }
      auto it = std::find(cboTable.begin(), cboTable.end(), t);
      if (it == cboTable.end()) return false;
      ChooseTable(static_cast<int>(it - cboTable.begin()));
      // Set after ChooseTable, whose DrawCard stores the home team here, so the typed team wins.
      australian_team = team;
      return true;
    };
    int bound = control.TeamSlots - control.SectionSlotCount;
    if (team > bound) {
      int e = team - bound;
      // Teams above bound map three to a pair of entries: e = 1..3 uses entry 2, and e = 4..6 uses
      // entry 4; e.g. e = 5 picks the second table from that section's TripleFirstTable for the
      // round.
      int pos = 2 * ((e + 2) / 3);
      if (pos >= 1 && pos <= control.SectionSlotCount) {
        int s = control.SectionSlots(pos);
        int first = s >= 1 && s <= kMaxSlots ? ws_.image.Event(s).TripleFirstTable(r) : 0;
        if (first > 0 && select(pos, first + (e - 1) % 3)) return;
      }
    }
    // Otherwise looks in every section for a table where the team is the home team.
    for (int j = 1; j <= std::min<int>(control.SectionSlotCount, kMaxComponents); ++j) {
      int s = control.SectionSlots(j);
      if (s < 1 || s > kMaxSlots) continue;
      const EventRecord& sec = ws_.image.Event(s);
      for (int t = 1; t <= std::min<int>(sec.TeamSlots, kMaxTables); ++t) {
        if (sec.Assigns(t, r, 1) == team && select(j, t)) return;
      }
    }
    ws_.ui.Message("Table unused");
  });
}

// Recomputes the IMPs of every board of the match before drawing, but only when both teams are
// assigned.
void ScoresScreen::UpdateTable(int table, int round) {
  Guard("UpdateTable", [&] {
    EventRecord& control = Control();
    const EventRecord& sec = Section();
    if (table >= 1 && round >= 1 && sec.Assigns(table, round, 1) > 0 &&
        sec.Assigns(table, round, 2) > 0) {
      TableBoards tb = BoardsOfTable(control, sec, table, round);
      for (int k = 0; tb.HasMatch() && k < tb.count; ++k) {
        int b = tb.Stored(k);
        if (b >= 1 && b <= kMaxBoards) SetBoardIMPs(ws_, b);
      }
    }
    DrawCard(table, round);
  });
}

// Recomputes only the changed board before drawing again.
void ScoresScreen::Redraw(int changed_board) {
  if (changed_board >= 1 && changed_board <= kMaxBoards) SetBoardIMPs(ws_, changed_board);
  DrawCard(table(), round());
}

void ScoresScreen::DrawCard(int table, int round) {
  EventRecord& control = Control();
  // Scoring method 1 heads the two result columns "Pts" instead of "Imp".
  bool pab = control.ScoringMethod == 1;
  card_columns = {"Bd",
                  "Vul",
                  "Contract",
                  "D",
                  "Lead",
                  "NS+",
                  "NS-",
                  pab ? "NSPts" : "NSImp",
                  pab ? "EWPts" : "EWImp",
                  "Score"};
  card.clear();
  summary[0] = {"NS", "", "", "", ""};
  summary[1] = {"EW", "", "", "", ""};
  int s = slot();
  // With no section, table or round, the card stays empty and the summary shows only its labels.
  if (s == 0 || table < 1 || table > kMaxTables || round < 1 || round > kMaxRounds) return;
  EventRecord& sec = ws_.image.Event(s);
  int h = sec.Assigns(table, round, 1), a = sec.Assigns(table, round, 2);
  if (h > 0) summary[0][1] = std::to_string(h);
  if (a > 0) summary[1][1] = std::to_string(a);

  MatchTables& m = ws_.Module<MatchTables>();
  if (h > 0 && a > 0) {
    const BoardsRecord& boards = ws_.image.Boards(s);
    const ContractsRecord& contracts = ws_.image.Contracts(s);
    const BoardImpsTable& imps = m.BoardImps(s);
    TableBoards tb = BoardsOfTable(control, sec, table, round);
    for (int k = 0; tb.HasMatch() && k < tb.count; ++k) {
      CardRow r;
      r.stored = tb.Stored(k);
      r.played = tb.Played(k);
      if (r.stored < 1 || r.stored > kMaxBoards) continue;
      auto& c = r.cells;
      c[kColBd] = std::to_string(r.played);
      c[kColVul] = std::string(Vulnerability(r.played).short_text);
      const ScoreCell& cell = contracts.Cell(r.stored, table);
      const BoardCell& bcell = boards.Cell(r.stored, table);
      // Code 0 marks a score typed without a contract, so the contract, declarer and lead cells
      // stay blank.
      if (cell.ContractCode != 0) {
        c[kColContract] =
            Trim(ContractText(cell.ContractCode)) + std::string(ResultText(bcell.ResultCode));
        c[kColD] = cell.Declarer.Get();
        c[kColLead] = Trim(LeadText(cell.LeadCode));
      }
      int score = cell.Score;
      if (score == kUnscored) {
      } else if (IsArtificialScore(score)) {
        // A split result shows as percentages, e.g. 60% and 40% for "60/40".
        c[kColNSPlus] = std::to_string(ArtificialNSPercent(score)) + "%";
        c[kColNSMinus] = std::to_string(ArtificialEWPercent(score)) + "%";
      } else if (IsWeightedScore(score)) {
        c[kColNSPlus] = "Artf";
        c[kColNSMinus] = "Score";
      } else if (score > 0) {
        c[kColNSPlus] = std::to_string(score);
      } else if (score == 0) {
        c[kColNSPlus] = "Pass";
        c[kColNSMinus] = "Out";
      } else {
        // A negative score shows as a positive figure under NS-, e.g. -100 shows 100.
        c[kColNSMinus] = std::to_string(-score);
      }
      const ImpPair& p = imps(r.stored, table);
      if (!p.NotPlayed()) {
        // "A" marks a board whose NS team is not the match's home team, as after an arrow switch.
        std::string arrow = bcell.NSTeam != h ? "A" : "";
        c[kColImp1] = arrow + NumberText(p.home, 2);
        c[kColImp2] = arrow + NumberText(p.away, 2);
      }
      card.push_back(std::move(r));
    }
  }

  // The match: always scored through its primary section, which holds the adjustments.
  int primary = IsMirror() ? section() - 1 : section();
  int pslot = Control().SectionSlots(primary);
  const EventRecord& psec = ws_.image.Event(pslot);
  int ph = psec.Assigns(table, round, 1), pa = psec.Assigns(table, round, 2);
  // Both teams' VPs for the round are cleared before SetMatchVPs recomputes the match from the
  // primary section.
  if (h > 0) m.RoundVPs(round, h) = 0;
  if (a > 0) m.RoundVPs(round, a) = 0;
  MatchValues v = SetMatchVPs(ws_, primary, table, round);
  float nsadj = 0, ewadj = 0;
  // The first in-use adjustment for this table and round is used.
  for (int i = 1; i <= kMatchAdjustEntries; ++i) {
    const MatchAdjust& adj = psec.MatchAdjusts(i);
    if (IsTrue(adj.InUse) && adj.Table == table && adj.Round == round) {
      nsadj = adj.NSAdjust;
      ewadj = adj.EWAdjust;
      break;
    }
  }
  auto fill = [&](SummaryRow& out, int team) {
    if (team <= 0) return;
    out[2] = NumberText(m.RoundImps(round, team), 2);
    // When the primary section has no home team, any team other than its away team counts as home.
    bool is_home = team == ph || (ph == 0 && team != pa);
    out[3] = NumberText(is_home ? v.home : v.away, 2);
    float adj = is_home ? nsadj : ewadj;
    if (adj != 0) out[4] = NumberText(adj, 2);
  };
  fill(summary[0], h);
  fill(summary[1], a);
  // In a mirror whose home team differs from the primary's, the match values are swapped so that
  // they follow this card's NS and EW.
  bool mirror_home = IsMirror() && h != ph;
  adjust.SetTable(s, table, round);
  adjust.SetMatchValues(mirror_home ? v.away : v.home, mirror_home ? v.home : v.away);
  // Adjustments can be changed only on the primary section's card.
  adjustments_visible = !IsMirror();
  if (adjustments_visible) adjust.ShowAdjust();
  if (australian) australian_team = h;
}

// A 1-based card row, or 0 when the played board is not on the card.
int ScoresScreen::RowOfBoard(int played) const {
  for (size_t i = 0; i < card.size(); ++i) {
    if (card[i].played == played) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Falls back to row 1 when every board is scored or no section is chosen.
int ScoresScreen::FirstUnscoredRow() const {
  int s = slot();
  if (s == 0) return 1;
  const ContractsRecord& contracts = const_cast<Workspace&>(ws_).image.Contracts(s);
  for (size_t i = 0; i < card.size(); ++i) {
    if (contracts.Cell(card[i].stored, table()).Score == kUnscored) return static_cast<int>(i) + 1;
  }
  return 1;
}

// touched_only saves just the records that were marked as touched, as WriteCell does; otherwise
// the whole event is saved.
bool ScoresScreen::Save(bool touched_only) {
  bool saved = touched_only ? BackupTouched(ws_, ws_.CurrentEvent)
                            : BackupEvent(ws_, ws_.CurrentEvent);
  // Saving puts the whole session list back; keep showing the chosen session.
  if (session_enabled && session_index >= 0) SetSession(ws_, session_index + 1);
  return saved;
}

// Returns true when the key was used or the handler faulted; an unused key is left for the caller
// to add to the text.
bool ScoresScreen::txtScore_KeyPress(int edit_row, int key) {
  bool used = false;
  bool handled = Guard("txtScore_KeyPress", [&] {
    row = edit_row;
    const CardRow* r = edit_row >= 1 && edit_row <= static_cast<int>(card.size())
                           ? &card[static_cast<size_t>(edit_row - 1)]
                           : nullptr;
    bool accept = false;
    std::string text = Trim(txtScore);
    // A sign typed after a number ends the entry, e.g. "100" then '-' stores -100 and "420" then
    // '+' stores 420.
    if (!text.empty() && IsNumeric(text) && (key == '-' || key == '+')) {
      if (key == '-') txtScore = "-" + text;
      accept = true;
    } else if (text.empty()) {
      int k = key < 128 ? std::toupper(key) : key;
      // Enter on an empty cell repeats only on an unscored board; on a scored board it just moves
      // to the next row.
      if (k == kKeyEnter && r &&
          ws_.image.Contracts(slot()).Cell(r->stored, table()).Score == kUnscored) {
        k = 'R';
      } else if (k == '.') {
        k = 'R';
      } else if (k == '*') {
        k = 'N';
      } else if (k == '/') {
        k = 'P';
      }
      if (k < 128 && IsCommand(static_cast<char>(k))) {
        txtScore = std::string(1, static_cast<char>(k));
        accept = true;
      } else if (k == kKeyEnter) {
        accept = true;
      }
    } else if (key == kKeyEnter) {
      accept = true;
    }
    if (!accept) return;
    used = true;
    last_error.clear();
    std::string entry = ToUpper(Trim(txtScore));
    // Without a valid card row, only N and P are acted on.
    if (!r && entry != "N" && entry != "P") {
      txtScore.clear();
      return;
    }
    if (entry == "N" || entry == "P") {
      txtScore.clear();
      int n = static_cast<int>(cboTable.size());
      // Wraps around, e.g. with 4 tables P at index 0 gives ((0 - 1) % 4 + 4) % 4 = 3.
      if (n > 0) ChooseTable(((table_index + (entry == "N" ? 1 : -1)) % n + n) % n);
      return;
    }
    in_entry_ = true;
    keep_entry_ = false;
    bool ok = ProcessEntry(*r);
    in_entry_ = false;
    // WriteCell sets keep_entry_ after a failed save, so the text stays for another Enter.
    if (!keep_entry_) txtScore.clear();
    if (!ok) return;
    // When AutoNextTable moved to another table or reported all tables scored, the row is not
    // advanced.
    if (chkAutoBoard && AutoNextTable()) return;
    NextRow();
  });
  // After a fault, as after a refusal, the next entry starts from an empty cell.
  if (!handled) {
    txtScore.clear();
    if (last_error.empty()) last_error = "Error";
  }
  return used || !handled;
}

// Feeds the text key by key as if typed. Keys that are not used are added to the cell up to
// kMaxEntryLength, and the feed stops at the first refusal. A closing Enter is sent unless the
// last key completed an entry; e.g. "420+" ends with the '+', while "4H=S" gets the Enter.
bool ScoresScreen::TypeEntry(std::string_view keys) {
  bool used = false;
  last_error.clear();
  for (char c : keys) {
    used = txtScore_KeyPress(row, static_cast<unsigned char>(c));
    if (!used && txtScore.size() < kMaxEntryLength) txtScore += c;
    if (!last_error.empty()) return false;
  }
  if (!used) txtScore_KeyPress(row, kKeyEnter);
  return last_error.empty();
}

void ScoresScreen::NextRow() {
  int n = static_cast<int>(card.size());
  // Wraps from the last row to row 1.
  row = n == 0 ? 1 : row % n + 1;
  editor_visible = true;
}

void ScoresScreen::txtScore_KeyDown(int key) {
  int n = static_cast<int>(card.size());
  // Escape only hides the editor; Up and Down wrap around the card and drop the typed text.
  if (key == kKeyEscape) {
    editor_visible = false;
    return;
  }
  if (n == 0) return;
  if (key == kKeyDown) {
    row = row % n + 1;
  } else if (key == kKeyUp) {
    row = row <= 1 ? n : row - 1;
  } else {
    return;
  }
  txtScore.clear();
  editor_visible = true;
}

// Always returns false, so callers can return its result directly.
bool ScoresScreen::Refuse(const std::string& text) {
  last_error = text;
  ws_.ui.Beep();
  ws_.ui.Message(text);
  return false;
}

// Checks in order: empty, A, S, W, D, R, a PP/QQ split, a number, then a coded contract starting
// with a digit; anything else is refused.
bool ScoresScreen::ProcessEntry(const CardRow& r) {
  std::string entry = ToUpper(Trim(txtScore));
  if (entry.empty()) return true;
  if (entry == "A") {
    ArrowSwitch(r);
    return true;
  }
  if (entry == "S") {
    adjust.ShowWeightedScore(r.stored);
    return true;
  }
  if (entry == "W") return StoreWeighted(r);
  if (entry == "D") return DeleteResult(r);
  if (entry == "R") {
    // Nothing has been entered yet, or previous_ was cleared by a change of card.
    if (previous_.score.empty()) return Refuse(kInvalidContract);
    if (previous_.weighted) return StoreWeighted(r);
    Entry e{0, previous_.contract, previous_.declarer, previous_.lead, previous_.result};
    // Split results are repeated as they were stored, without a legality check.
    if (!previous_.checked) {
      e.score = std::stoi(previous_.score);
      return WriteCell(r, e);
    }
    if (!IsNumeric(previous_.score)) return Refuse(kNonNumeric);
    // A refused huge number repeats as 32767 and is refused again as an illegal score.
    e.score = StoredScoreOf(previous_.score);
    if (!e.contract.empty()) {
      // A repeated contract is scored for this board: its vulnerability may differ.
      TableScore ts = CalculateScore(r.played, e.contract, e.declarer, e.result);
      if (ts.score == kUnscored) return Refuse(kInvalidContract);
      e.score = ts.score;
    }
    return StoreChecked(r, e);
  }
  if (IsArtificialEntry(entry)) {
    Entry e;
    // E.g. "60/40" stores kFirstArtificial + 6040.
    e.score =
        kFirstArtificial + std::stoi(entry.substr(0, 2)) * 100 + std::stoi(entry.substr(3, 2));
    previous_ = {std::to_string(e.score), false, false, "", "", "", ""};
    return WriteCell(r, e);
  }
  if (IsNumeric(entry)) {
    // strtod, not stod: a number too large for a double is just an illegal score.
    double value = std::strtod(entry.c_str(), nullptr);
    // Remembered before the checks, so a refused number can be repeated and refused again.
    previous_ = {entry, true, false, "", "", "", ""};
    // With "no trailing zeros" a typed 42 stores 420, and 42.5 stores 425; without it, 42.5 is
    // refused as not whole.
    if (chkNoTrailZeros) value *= 10;
    if (std::fabs(value) > kMaxOrdinaryScore || value != std::floor(value)) {
      return Refuse(kIllegalScore);
    }
    return StoreChecked(r, Entry{static_cast<int>(value), "", "", "", ""});
  }
  std::string packed = Blankless(entry);
  // A coded contract needs at least three characters once spaces are removed, the first a digit.
  if (packed.size() > 2 && std::isdigit(static_cast<unsigned char>(packed[0]))) {
    DecodedEntry d = DecodeContract(packed, chkUSStyle);
    TableScore ts = CalculateScore(r.played, d.contract, d.declarer, d.result);
    if (ts.score == kUnscored) return Refuse(kInvalidContract);
    Entry e{ts.score, d.contract, d.declarer, d.lead, d.result};
    // The contract parts are kept so that Repeat rescores the contract for the next board's
    // vulnerability.
    previous_ = {std::to_string(ts.score), true, false, d.contract, d.declarer, d.lead, d.result};
    return StoreChecked(r, e);
  }
  return Refuse(kInvalidContract);
}

bool ScoresScreen::StoreChecked(const CardRow& r, const Entry& e) {
  // Both the size limit and Legal (whose vulnerability check can be turned off) must pass;
  // previous_.score becomes the stored value only after a successful write.
  if (std::abs(e.score) > kMaxOrdinaryScore) return Refuse(kIllegalScore);
  if (!Legal(e.score, r.played, chkOmitVulCheck)) return Refuse(kIllegalScore);
  if (!WriteCell(r, e)) return false;
  previous_.score = std::to_string(e.score);
  return true;
}

bool ScoresScreen::WriteCell(const CardRow& r, const Entry& e) {
  int s = slot(), t = table();
  ScoreCell& cell = ws_.image.Contracts(s).Cell(r.stored, t);
  // The old cell, result code and splits are kept so that a failed save can put them back.
  const ScoreCell old_cell = cell;
  const uint8_t old_result = ws_.image.Boards(s).Cell(r.stored, t).ResultCode;
  const auto old_splits = ws_.image.Event(s).SplitSlots;
  cell.Score = static_cast<int16_t>(e.score);
  cell.ContractCode = EncodeContract(e.contract);
  cell.Declarer = e.declarer;
  cell.LeadCode = EncodeLead(e.lead);
  ws_.image.Boards(s).Cell(r.stored, t).ResultCode = EncodeResult(e.result);
  // Any score other than a weighted one releases the board's weighted score.
  if (!IsWeightedScore(e.score)) adjust.ReleaseWeightedScore(r.stored);
  // Only this section's records change, so only they are encoded and saved.
  MarkTouched(ws_, DataFile::kContracts, s);
  MarkTouched(ws_, DataFile::kBoards, s);
  // The events record is marked only when the splits changed.
  if (ws_.image.Event(s).SplitSlots != old_splits) MarkTouched(ws_, DataFile::kEvents, s);
  // Redrawn before saving so that the card and IMPs reflect the new score.
  Redraw(r.stored);
  if (Save(true)) return true;
  // The card shows what is stored; the typed entry waits in the editor for another try.
  cell = old_cell;
  ws_.image.Boards(s).Cell(r.stored, t).ResultCode = old_result;
  ws_.image.Event(s).SplitSlots = old_splits;
  Redraw(r.stored);
  // The typed text stays in the editor and the card shows the stored state again.
  keep_entry_ = true;
  return Refuse(kNotSaved);
}

// The adjustment panel stores the weighted score and returns its code, which is written as the
// cell's score; previous_ changes only if the write succeeds.
bool ScoresScreen::StoreWeighted(const CardRow& r) {
  SplitScoreResult res = adjust.StoreWeightedScore(r.stored);
  if (!res.stored) return Refuse(res.error);
  MarkTouched(ws_, DataFile::kEvents, slot());
  if (!WriteCell(r, Entry{std::stoi(res.code), "", "", "", ""})) return false;
  previous_ = {res.code, false, true, "", "", "", ""};
  return true;
}

void ScoresScreen::ArrowSwitch(const CardRow& r) {
  // The second button is the default.
  if (ws_.ui.YesNo("Pls confirm Arrowswitch", DefaultButton::kSecond) != kAnswerYes) return;
  BoardCell& cell = ws_.image.Boards(slot()).Cell(r.stored, table());
  std::swap(cell.NSTeam, cell.EWTeam);
  Redraw(r.stored);
  // Saves the whole event, not only touched records.
  Save();
}

bool ScoresScreen::DeleteResult(const CardRow& r) {
  // Writes kUnscored with no contract, declarer, lead or result.
  return WriteCell(r, Entry{kUnscored, "", "", "", ""});  // the previous entry stays as it was
}

// Scans tables from the current one onward, wrapping round, for a board with both teams and no
// score. Returns false when the current table is still open or the move is declined. Returns true
// after moving, or after reporting that every table is scored, which keeps the row where it is.
bool ScoresScreen::AutoNextTable() {
  const EventRecord& control = Control();
  const EventRecord& sec = Section();
  const BoardsRecord& boards = ws_.image.Boards(slot());
  const ContractsRecord& contracts = ws_.image.Contracts(slot());
  int n = static_cast<int>(cboTable.size()), rd = round();
  for (int i = 0; i < n; ++i) {
    int index = (table_index + i) % n;
    int t = cboTable[static_cast<size_t>(index)];
    TableBoards tb = BoardsOfTable(control, sec, t, rd);
    bool open = false;
    for (int k = 0; tb.HasMatch() && k < tb.count && !open; ++k) {
      int b = tb.Stored(k);
      if (b < 1 || b > kMaxBoards) continue;
      const BoardCell& c = boards.Cell(b, t);
      open = c.NSTeam > 0 && c.EWTeam > 0 && contracts.Cell(b, t).Score == kUnscored;
    }
    if (!open) continue;
    if (index == table_index) return false;
    if (ws_.ui.YesNo("Move to next unscored Table?") == kAnswerYes) {
      ChooseTable(index);
      return true;
    }
    return false;
  }
  ws_.ui.Message("All Tables in Section " + sec.SectionName.Get() + " scored for Round " +
                 std::to_string(rd));
  return true;
}

void ScoresScreen::cmdClear_Click() {
  Guard("cmdClear_Click", [&] {
    if (ws_.ui.YesNo("Pls confirm you want to clear all the displayed scores?",
                     DefaultButton::kSecond, "Quit") != kAnswerYes) {
      return;
    }
    int s = slot(), t = table(), rd = round();
    if (s == 0 || t < 1 || rd < 1) return;
    // An undo snapshot is taken before the table's boards are reset.
    SaveUndoSnapshot(ws_, ws_.CurrentEvent,
                     "Clear Scores of Table " + std::to_string(t) + " Round " + std::to_string(rd));
    TableBoards tb = BoardsOfTable(Control(), Section(), t, rd);
    for (int k = 0; tb.HasMatch() && k < tb.count; ++k) {
      int b = tb.Stored(k);
      if (b < 1 || b > kMaxBoards) continue;
      // Each board is reset to unscored with no contract, and any weighted score it held is
      // released.
      ws_.image.Contracts(s).Cell(b, t) = ScoreCell{0, {}, 0, kUnscored};
      ws_.image.Boards(s).Cell(b, t).ResultCode = 0;
      adjust.ReleaseWeightedScore(b);
    }
    UpdateTable(t, rd);
    Save();
    row = 1;
    txtScore.clear();
  });
}

void ScoresScreen::cmdPrint_Click() {
  Guard("cmdPrint_Click", [&] {
    ScreenGrid grid{card_columns, {}};
    for (const CardRow& r : card) grid.rows.emplace_back(r.cells.begin(), r.cells.end());
    const std::string session =
        session_index >= 0 && session_index < static_cast<int>(cboSession.size())
            ? cboSession[session_index]
            : "1";
    const std::string section_name =
        section_index >= 0 && section_index < static_cast<int>(cboSection.size())
            ? Trim(cboSection[section_index])
            : "";
    // Australian events print the team shown in the Australian list instead of the table number.
    const int shown_table = australian ? australian_team : table();
    GridToFlex(ws_, grid,
               "Session " + session + " Section " + section_name + " Round " +
                   std::to_string(round()) + " Table " + std::to_string(shown_table),
               "Board");
  });
}

void ScoresScreen::cboNSAdjust_Click() {
  Guard("cboNSAdjust_Click", [&] { adjust.cboNSAdjust_Click(); });
}

void ScoresScreen::cboEWAdjust_Click() {
  Guard("cboEWAdjust_Click", [&] { adjust.cboEWAdjust_Click(); });
}

void ScoresScreen::cmdReturn_Click() {
  Guard("cmdReturn_Click", [&] {
    auto& s = ws_.settings;
    s.SaveInt(kApp, kSection, "NoTrailZeros", chkNoTrailZeros ? 1 : 0);
    s.SaveInt(kApp, kSection, "AutoBoard", chkAutoBoard ? 1 : 0);
    s.SaveInt(kApp, kSection, "OmitVulCheck", chkOmitVulCheck ? 1 : 0);
    s.SaveInt(kApp, kSection, "USStyle", chkUSStyle ? 1 : 0);
    auto& memory = ws_.Module<ScoresMemory>();
    // std::max stores 0 for an unselected list (-1), so Form_Load's clamp gets a valid start.
    memory.session_index = std::max(0, session_index);
    memory.section_index = std::max(0, section_index);
    // SetSession narrows the session list, so the full list is restored before leaving.
    if (session_enabled) RestoreFullSessionList(ws_);
    returned = true;
  });
}

}  // namespace swiss
