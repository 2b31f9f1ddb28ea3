/*
 * Turns ReceivedData rows into score cells of the current event and reports on them.
 * ReadReceivedData and ProcessedResultsList read rows through RowOf. BMProcessResults finds each
 * row's component, table and stored board with Locate and StoredBoard, then writes the cell with
 * WriteCell. It collects the touched boards and matches and ends with Rescore; the caller saves,
 * and only then calls MarkResultsProcessed. ResultsList::Count keeps counts per table and round.
 * BMShowAnomalies scans the travellers of section 1's session for unusual results.
 */
#include "scorer/scorer_results.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/scorer_log.h"
#include "app/text.h"
#include "app/ui.h"
#include "entry/table_boards.h"
#include "reports/travellers_report.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"
#include "scoring/adjustments.h"
#include "scoring/match_scoring.h"
#include "scoring/score_codes.h"
#include "scoring/score_tables.h"
#include "scoring/table_score.h"

namespace swiss {
namespace {

// Remarks are upper-cased here because RemarksScore and NotPlayed compare against upper-case
// prefixes.
ReceivedResult RowOf(const Recordset& rs) {
  auto num = [&](const char* c) { return static_cast<int>(rs.Get(c).AsInt()); };
  ReceivedResult r;
  r.id = rs.Get("ID").AsInt();
  r.section = num("Section");
  r.table = num("Table");
  r.round = num("Round");
  r.board = num("Board");
  r.pair_ns = num("PairNS");
  r.pair_ew = num("PairEW");
  r.nsew = rs.Get("NS/EW").AsText();
  r.contract = rs.Get("Contract").AsText();
  r.result = rs.Get("Result").AsText();
  r.lead = rs.Get("LeadCard").AsText();
  r.remarks = ToUpper(rs.Get("Remarks").AsText());
  r.erased = rs.Get("Erased").AsBool();
  return r;
}

// Where a result belongs in the event: the component (position in SectionSlots and slot), the
// table and the stored board.
struct Target {
  int position = 0, slot = 0, table = 0, stored = 0;
};

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The stored board of board `played` at a table in a round (0 when the table does not play it).
int StoredBoard(const EventRecord& control, const EventRecord& sec, int table, int round,
                int played) {
  const TableBoards tb = BoardsOfTable(control, sec, table, round);
  if (!tb.HasMatch()) return 0;
  // The offset from the table's first played board picks the stored board. Example: with
  // played_first 5 and count 3, board 7 gives k = 2 and Stored(2), while board 8 gives k = 3 and
  // so 0.
  const int k = played - tb.played_first;
  return k >= 0 && k < tb.count ? tb.Stored(k) : 0;
}

// Finds the component and table of a result; false when none fits its teams and board.
bool Locate(Workspace& ws, const ReceivedResult& r, Target& t) {
  EventRecord& control = ws.Current();
  // A round outside 1..kMaxRounds is refused before any section is looked at.
  if (!InRange(r.round, 1, kMaxRounds)) return false;
  const int count = std::min<int>(control.SectionSlotCount, kMaxComponents);
  int ns = r.pair_ns, ew = r.pair_ew;
  auto try_table = [&](int position, int table) {
    const int slot = control.SectionSlots(position);
    if (!InRange(slot, 1, kMaxSlots) || !InRange(table, 1, kMaxTables)) return false;
    const EventRecord& sec = ws.image.Event(slot);
    const int stored = StoredBoard(control, sec, table, r.round, r.board);
    if (!InRange(stored, 1, kMaxBoards)) return false;
    const BoardCell& cell = ws.image.Boards(slot).Cell(stored, table);
    // The teams stored for that board and table must equal the row's NS and EW numbers; otherwise
    // the row is refused.
    if (cell.NSTeam != ns || cell.EWTeam != ew) return false;
    t = {position, slot, table, stored};
    return true;
  };
  // Outside Australian mode, the row's section is taken directly as the position in SectionSlots
  // and its table as the table.
  if (!IsTrue(control.Australian)) return InRange(r.section, 1, count) && try_table(r.section, r.table);
  // In AustralianMulti mode, pair numbers are mapped to teams through TeamOfPair when they are in
  // range and the map is filled. Otherwise they are kept as they are.
  if (IsTrue(control.AustralianMulti)) {
    const ScorerState& links = ws.Module<ScorerState>();
    auto team = [&](int pair) {
      return InRange(pair, 1, kMaxTeams) && !links.TeamOfPair.empty() ? links.TeamOfPair[pair] : pair;
    };
    ns = team(ns);
    ew = team(ew);
  }
  // Searches every component and table for a round assignment with exactly these NS and EW teams.
  // The first seat match decides, and its board check alone gives the answer.
  for (int i = 1; i <= count; ++i) {
    const EventRecord& sec = ws.image.Event(control.SectionSlots(i));
    for (int j = 1; j <= kMaxTables; ++j) {
      if (sec.Assigns(j, r.round, 1) == ns && sec.Assigns(j, r.round, 2) == ew) {
        return try_table(i, j);
      }
    }
  }
  return false;
}

// Falls back to the number itself when the section or its slot is out of range.
std::string SectionName(Workspace& ws, int section) {
  const EventRecord& control = ws.Current();
  if (!InRange(section, 1, std::min<int>(control.SectionSlotCount, kMaxComponents))) {
    return std::to_string(section);
  }
  const int slot = control.SectionSlots(section);
  return InRange(slot, 1, kMaxSlots) ? Trim(ws.image.Event(slot).SectionName.Get())
                                     : std::to_string(section);
}

std::string AnomalyText(Workspace& ws, const ReceivedResult& r) {
  return "Error: Section " + SectionName(ws, r.section) + " Table " + std::to_string(r.table) +
         ", " + "NS" + std::to_string(r.pair_ns) + "-" + "EW" + std::to_string(r.pair_ew) + ", " +
         " Round " + std::to_string(r.round) + ", " + " Board " + std::to_string(r.board) + ", " +
         r.contract + r.result + " by " + r.nsew + "Remarks = " + r.remarks;
}

std::string LogText(Workspace& ws, const ReceivedResult& r) {
  return SectionName(ws, r.section) + " Table " + std::to_string(r.table) + ", " +
         std::to_string(r.pair_ns) + "-" + std::to_string(r.pair_ew) + ", " + " Round " +
         std::to_string(r.round) + ", " + " Board " + std::to_string(r.board) + ", " +
         Trim(r.contract) + Trim(r.result) + " by " + r.nsew + Trim(r.remarks);
}

// A not-played row is consumed but writes no cell.
bool NotPlayed(const ReceivedResult& r) {
  const std::string contract = Trim(r.contract);
  return StartsWith(r.remarks, "NOT PLAYED") || contract == "N P" || contract == "L P";
}

// Writes the row into its cell; false when the score could not be computed (the cell then holds
// the unscored marker with the contract as given).
bool WriteCell(Workspace& ws, const ReceivedResult& r, const Target& t, int& score) {
  ScoreCell& cell = ws.image.Contracts(t.slot).Cell(t.stored, t.table);
  BoardCell& board = ws.image.Boards(t.slot).Cell(t.stored, t.table);
  // An erased row gives kUnscored and remarks may give a special score. When this value is not 0,
  // the cell is cleared to hold only that Score and its result code is reset.
  const int special = r.erased ? kUnscored : RemarksScore(r.remarks);
  if (special != 0) {
    cell = ScoreCell{};
    cell.Score = static_cast<int16_t>(special);
    board.ResultCode = 0;
    score = special;
    return true;
  }
  const TableScore ts = CalculateScore(r.board, r.contract, r.nsew, r.result);
  cell.Score = static_cast<int16_t>(ts.score);
  cell.ContractCode = EncodeContract(r.contract);
  cell.Declarer = r.nsew.substr(0, 1);
  cell.LeadCode = EncodeLead(r.lead);
  // A passed-out board stores result code 0.
  board.ResultCode = Trim(r.contract) == "PASS" ? 0 : EncodeResult(r.result);
  score = ts.score;
  // The contract, declarer and lead codes stay written even when the score could not be computed.
  return ts.score != kUnscored;
}

// Maps a position to the odd position of its pair. Example: 4 becomes 3, and 3 stays 3.
int Primary(int position) { return position % 2 == 1 ? position : position - 1; }

// Rescores the touched boards, then the touched matches, as the score card does after an entry.
void Rescore(Workspace& ws, const std::set<int>& boards,
             const std::set<std::tuple<int, int, int>>& matches) {
  // Boards are rescored before matches. Each match first has both teams' round VPs zeroed and then
  // gets SetMatchVPs.
  for (int b : boards) SetBoardIMPs(ws, b);
  MatchTables& m = ws.Module<MatchTables>();
  EventRecord& control = ws.Current();
  for (const auto& [position, table, round] : matches) {
    const EventRecord& sec = ws.image.Event(control.SectionSlots(position));
    for (int kind : {1, 2}) {
      const int team = sec.Assigns(table, round, kind);
      if (InRange(team, 1, kMaxTeams)) m.RoundVPs(round, team) = 0;
    }
    SetMatchVPs(ws, position, table, round);
  }
}

}  // namespace

void ResultsList::Count(const ReceivedResult& r) {
  // The row for a (section, table) is created on its first count.
  ResultsListRow& row = rows[{r.section, r.table}];
  const int step = r.erased ? -1 : 1;
  // Rounds outside 1..kMaxRounds count only toward the total.
  if (InRange(r.round, 1, kMaxRounds)) row.per_round[static_cast<size_t>(r.round)] += step;
  row.total += step;
}

int RemarksScore(const std::string& remarks) {
  if (StartsWith(remarks, "ARB")) return kAverageArtificial;
  // Needs "0%-" at characters 1 to 3, "0%" at 5 and 6, and digits at 0 and 4. Example: "60%-40%"
  // gives kFirstArtificial + 6000 + 40.
  if (remarks.size() >= 7 && remarks.compare(1, 3, "0%-") == 0 && remarks.compare(5, 2, "0%") == 0 &&
      std::isdigit(static_cast<unsigned char>(remarks[0])) &&
      std::isdigit(static_cast<unsigned char>(remarks[4]))) {
    return kFirstArtificial + 1000 * (remarks[0] - '0') + 10 * (remarks[4] - '0');
  }
  return 0;
}

std::vector<ReceivedResult> ReadReceivedData(const std::string& db_path, bool all, int up_to_round) {
  ScorerDb db = ScorerDb::Open(db_path);
  // Lock waits are kept short because a locked read is retried on the next tick.
  db.SetBusyTimeout(200);  // a lock is retried on the next tick, not waited for
  const std::string limit = " LIMIT " + std::to_string(kMaxResultsRead);
  // With all, the Processed flag and the round limit are both ignored. Either query returns at
  // most kMaxResultsRead rows, oldest ID first.
  Recordset rs = all ? db.OpenQuery("SELECT * FROM ReceivedData ORDER BY ID ASC" + limit)
                     : db.OpenQuery(
                           "SELECT * FROM ReceivedData WHERE Round <= ?1 AND Processed = 0 "
                           "ORDER BY ID ASC" + limit,
                           {up_to_round});
  std::vector<ReceivedResult> rows;
  rows.reserve(rs.RecordCount());
  for (; !rs.AtEnd(); rs.MoveNext()) rows.push_back(RowOf(rs));
  return rows;
}

void MarkResultsProcessed(const std::string& db_path, const std::vector<int64_t>& ids) {
  if (ids.empty()) return;
  ScorerDb db = ScorerDb::Open(db_path);
  db.SetBusyTimeout(200);
  // All the updates are committed together at the end.
  ScorerTransaction tx(db);
  for (int64_t id : ids) db.Execute("UPDATE ReceivedData SET Processed = 1 WHERE ID = ?1", {id});
  tx.Commit();
}

ResultsList ProcessedResultsList(const std::string& db_path) {
  ScorerDb db = ScorerDb::Open(db_path);
  db.SetBusyTimeout(200);
  ResultsList list;
  // Reading in ID order makes an erasure count down after the result it follows.
  for (Recordset rs = db.OpenQuery("SELECT * FROM ReceivedData WHERE Processed = 1 ORDER BY ID");
       !rs.AtEnd(); rs.MoveNext()) {
    list.Count(RowOf(rs));
  }
  return list;
}

ProcessOutcome BMProcessResults(Workspace& ws, const std::vector<ReceivedResult>& rows, bool ask,
                                ResultsList* list) {
  ProcessOutcome out;
  std::set<int> boards;
  std::set<std::tuple<int, int, int>> matches;
  for (const ReceivedResult& r : rows) {
    Target t;
    // An unlocated row is consumed before the question is asked, so Cancel stops the batch with
    // this row already consumed.
    if (!Locate(ws, r, t)) {
      out.consumed.push_back(r.id);
      out.anomalies.push_back(AnomalyText(ws, r));
      if (ask && ws.ui.OkCancel(out.anomalies.back()) != kAnswerOk) {
        out.cancelled = true;
        break;
      }
      continue;
    }
    out.consumed.push_back(r.id);
    if (NotPlayed(r)) continue;
    // The previous score is read before the write, to detect a replaced result.
    const int previous = ws.image.Contracts(t.slot).Cell(t.stored, t.table).Score;
    int score = 0;
    const bool valid = WriteCell(ws, r, t, score);
    SplitScoreDelete(ws.image.Event(t.slot), t.stored, t.table);
    boards.insert(t.stored);
    // Matches are keyed by the primary position, so both positions of a pair rescore one match.
    matches.insert({Primary(t.position), t.table, r.round});
    out.processed = true;
    out.applied.push_back({r.round, r.section, r.table, r.board, score});
    // Replacing an existing score sets changed and, when there is a list, recolour.
    if (previous != kUnscored) out.changed = true;
    if (list) {
      list->Count(r);
      if (previous != kUnscored) list->recolour = true;
    }
    AppendScorerLog(ws, LogText(ws, r));
    // A score that could not be computed is still written and counted; it is also listed as an
    // anomaly.
    if (!valid) {
      out.anomalies.push_back(AnomalyText(ws, r));
      if (ask && ws.ui.OkCancel(out.anomalies.back()) != kAnswerOk) {
        out.cancelled = true;
        break;
      }
    }
  }
  // Rescore also runs after a Cancel, over whatever was written before it.
  Rescore(ws, boards, matches);
  return out;
}

namespace {

// Over- (positive) or undertricks of a stored result code; 0 when none.
int OverUnder(int result_code) {
  // Empty text or "=" counts as 0. Numeric text is parsed, so "-3" gives -3.
  const std::string text(ResultText(result_code));
  if (text.empty() || text == "=") return 0;
  return IsNumeric(text) ? std::stoi(text) : 0;
}

std::string BoardHead(const std::string& section, int board) {
  return fmt::format("{:<6} Bd {:>2}", section, board);
}

}  // namespace

std::vector<std::string> BMShowAnomalies(Workspace& ws) {
  std::vector<std::string> out;
  EventRecord& control = ws.Current();
  if (control.SectionSlotCount < 1) return out;
  // Only lines whose section belongs to the same part as section 1 are checked.
  const int session = ws.image.Event(control.SectionSlots(1)).PartNumber;
  static const char* kDenominations[] = {"Clubs", "Diamonds", "Hearts", "Spades", "NT at 2+ level"};
  const TravellerBoards all = SetBoards(ws);
  for (const auto& [board, lines] : all) {
    // Per section: the sides that declared each denomination, and the extreme scores.
    std::map<std::string, std::array<std::array<bool, 2>, 5>> declared;
    std::map<std::string, std::pair<bool, bool>> extremes;
    std::vector<std::string> sections;
    for (const TravellerLine& l : lines) {
      if (ws.image.Event(l.slot).PartNumber != session) continue;
      const int score = l.cell.Score;
      // Unscored cells and special scores whose magnitude is beyond kMaxOrdinaryScore are skipped.
      if (score == kUnscored || std::abs(score) >= kMaxOrdinaryScore + 1) continue;
      if (std::find(sections.begin(), sections.end(), l.section) == sections.end()) {
        sections.push_back(l.section);
      }
      const int q = OverUnder(l.board.ResultCode);
      const std::string pairs = fmt::format("{:<14}", fmt::format(" NS{} - EW{}", l.ns, l.ew));
      // Five or more overtricks, or five or more undertricks on the next line, are listed.
      if (q > 4) out.push_back(BoardHead(l.section, board) + pairs + " " + std::to_string(q) + " overtricks");
      if (q <= -5) out.push_back(BoardHead(l.section, board) + pairs + " " + std::to_string(-q) + " undertricks");
      const std::string contract = Trim(ContractText(l.cell.ContractCode));
      const std::string dec = l.cell.Declarer.Get();
      if (contract.size() >= 2 && !dec.empty() && contract != "PASS") {
        // Example: "3NT" has contract[1] 'N', so the strain is "NT", while "4S" gives "S". A
        // strain found in kStrainTexts gives its denomination index, and 1NT is left out.
        const std::string strain = contract.substr(1, contract[1] == 'N' ? 2 : 1);
        const auto it = std::find(kStrainTexts.begin(), kStrainTexts.end(), strain);
        const bool nt_low = strain == "NT" && contract[0] == '1';
        if (it != kStrainTexts.end() && !nt_low) {
          const bool ns = dec == "N" || dec == "S";
          // Index 0 records an NS declarer and index 1 an EW declarer, per section and
          // denomination.
          declared[l.section][static_cast<size_t>(it - kStrainTexts.begin())][ns ? 0 : 1] = true;
        }
      }
      if (score > 600) extremes[l.section].first = true;
      if (score < -600) extremes[l.section].second = true;
    }
    for (const std::string& s : sections) {
      for (size_t d = 0; d < 5; ++d) {
        // A denomination is listed only when both sides declared it in the same section.
        if (declared[s][d][0] && declared[s][d][1]) {
          out.push_back(BoardHead(s, board) + " Both NS/EW play in " + kDenominations[d]);
        }
      }
      if (extremes[s].first && extremes[s].second) {
        out.push_back(BoardHead(s, board) + " NS & EW Score > 600");
      }
    }
  }
  return out;
}

}  // namespace swiss
