// The four per-slot records of the event data files, field for field in file order.
// Field names are the ones every part of the program uses. VisitFields lists each record's fields
// once, in file order; the codec, the layout check and "event show" all walk that one list.
#pragma once

#include <cstdint>

#include "store/fixed.h"

namespace swiss {

// Slots run 1..250, so any of them fits in a byte-wide SectionSlots entry.
inline constexpr int kMaxSlots = 250;
// Matches the 100 team-slot entries of TeamName, PlayerName and Lineups.
inline constexpr int kMaxTeamSlots = 100;  // team slots and tables of one component
inline constexpr int kMaxTables = 100;
// This is the round dimension of LineupGrid. MatchIMPs, Assigns and MatchScoreX100 write the same
// 20 as a literal.
inline constexpr int kMaxRounds = 20;
inline constexpr int kMaxBoards = 64;
// SectionSlots has this many entries.
inline constexpr int kMaxComponents = 72;
inline constexpr int kMaxSessions = 12;
inline constexpr int kMaxPlayers = 8;
inline constexpr int kMaxTeams = 500;

inline constexpr int kEventRecordLength = 32767;
// EncodeRecord zero-fills the whole length before it writes the fields, so a record's encoded
// fields must fit inside its length. Fields are packed with no padding: 100 × 64 board cells of 2
// + 2 + 1 bytes come to exactly 32000, and contract cells of 1 + 1 + 1 + 2 bytes also come to
// 32000.
inline constexpr int kBoardsRecordLength = 32000;
inline constexpr int kContractsRecordLength = 32000;
// Counting N bytes for each FixedText<N>: 100 × 22 + 100 × 8 × 31 + 4267 = 2200 + 24800 + 4267 =
// 31267.
inline constexpr int kNamesRecordLength = 31267;

// EventKind values.
inline constexpr int kKindComponent = 1;
// Events of these two kinds list their components in SectionSlots. EventSlots follows that list
// only for these kinds.
inline constexpr int kKindMultiSection = 9;
inline constexpr int kKindMultiSession = 10;
// SetCreationValues marks a new slot with this kind, and SetMovementSetUpValues later sets
// kKindComponent.
inline constexpr int kKindCreated = 99;

// SetMovementSetUpValues fills every MatchIMPs and MatchScoreX100 entry with these two markers.
inline constexpr int16_t kNoMatchImps = 29999;   // MatchIMPs: none entered
inline constexpr int16_t kNoMatchScore = 99;     // MatchScoreX100: none
inline constexpr int16_t kUnscored = 1;          // ScoreCell::Score: board not scored
inline constexpr float kNoImps = 29999.0f;       // BoardImps: no comparison

// On file a row takes 2 + 4 + 4 = 10 bytes. The codec writes field by field, so any padding the
// struct has in memory is never stored.
struct SPScaleRow {
  int16_t LowPlace = 0;
  float Top = 0;
  float Decrement = 0;
  bool operator==(const SPScaleRow&) const = default;
};

// Takes 2 + 2 + 1 + 4 + 4 = 13 bytes on file, so each later entry of MatchAdjusts starts 13 bytes
// after the one before.
struct MatchAdjust {
  int16_t InUse = 0;
  int16_t Table = 0;
  uint8_t Round = 0;
  float NSAdjust = 0;
  float EWAdjust = 0;
  bool operator==(const MatchAdjust&) const = default;
};

// Squad member (1..8) in seat 1..4 (N, S, E, W) for round 1..20.
using LineupGrid = Arr2<uint8_t, 4, kMaxRounds>;

// Two bytes on file: one byte of category text and the places count.
struct Prize {
  FixedText<1> PrizeCategory;
  uint8_t Places = 0;
  bool operator==(const Prize&) const = default;
};

// 1 + 1 + 2 + 4 = 8 bytes on file. Spare is written and read like any other field.
struct SplitEntry {
  uint8_t Weight = 0;
  uint8_t Spare = 0;
  int16_t Score = 0;
  FixedText<4> Side;
  bool operator==(const SplitEntry&) const = default;
};

// 2 + 1 + 1 + 5 × 8 = 44 bytes. Entries is not an array of plain numbers, so the codec walks it
// entry by entry through VisitFields.
struct SplitSlot {
  int16_t InUse = 0;
  uint8_t Board = 0;
  uint8_t Table = 0;
  Arr<SplitEntry, 5> Entries;
  bool operator==(const SplitSlot&) const = default;
};

// A member reaches the file only through its call in VisitFields(EventRecord&). A member left out
// of that list is neither written nor read, and a decoded record keeps whatever value it already
// held there.
struct EventRecord {
  Arr<float, 100> AdjustVPs;
  int16_t American = 0;
  Arr<uint8_t, 20> RoundDrawScope;
  int16_t AustralianMulti = 0;
  int16_t Australian = 0;
  uint8_t ScorerUpdateRound = 0;
  uint8_t BoardSet = 0;
  FixedText<30> BridgeWebsClub;
  FixedText<20> BridgeWebsCode;
  Arr<float, 100> CarryForward;
  Arr<FixedText<4>, 100> Category;
  FixedText<6> ClubNumber;
  FixedText<30> ClubName;
  // Entries 1..SectionSlotCount are in use. In a newly created event, entry 1 is the event's own
  // slot.
  Arr<uint8_t, 72> SectionSlots;
  FixedText<60> ContactEmail;
  FixedText<30> ContactName;
  FixedText<30> ContactPhone;
  FixedText<30> Country;
  FixedText<50> HandRecordFile;
  FixedText<30> DirectorName;
  float HRLowestAwardA = 0, HRLowestAwardB = 0, HRLowestAwardC = 0, HRLowestAwardD = 0;
  float HRTopAwardA = 0, HRTopAwardB = 0, HRTopAwardC = 0, HRTopAwardD = 0;
  int16_t HRPercentA = 0, HRPercentB = 0, HRPercentC = 0, HRPercentD = 0;
  uint8_t EventCode = 0;
  int16_t Spare1 = 0;
  FixedText<10> EventDate;
  FixedText<40> EventName;
  int16_t SlotNumber = 0;
  int16_t DeductGreenAwards = 0;
  float MatchDrawnGreenAward = 0;
  float MatchWonGreenAward = 0;
  int16_t SPRoundUp = 0;
  Arr<SPScaleRow, 20> SPScale;
  uint8_t HighBoard = 0;
  uint8_t LastRound = 0;
  // 100 × 20 two-byte values, 4000 bytes in all, copied as one block on a little-endian machine.
  Arr2<int16_t, 100, 20> MatchIMPs;  // (table, round)
  uint8_t LastAssignedRound = 0;
  int16_t MatchDrawnLocalAward = 0;
  int16_t LowestLocalAward = 0;
  int16_t TopLocalAward = 0;
  int16_t MatchWonLocalAward = 0;
  uint8_t FirstBoard = 0;
  uint8_t FirstRound = 0;
  int16_t FirstTable = 0;
  int16_t FirstTeam = 0;
  int16_t LongTriple = 0;
  Arr<MatchAdjust, 20> MatchAdjusts;
  uint8_t ResultsMode = 0;
  Arr<int16_t, 64> BoardGroup;
  uint8_t MaxPlayers = 0;
  Arr<int16_t, 200> MissingTeams;
  // 100 × 20 × 3 two-byte values, 12000 bytes. SetMovementSetUpValues clears every one of them.
  Arr3<int16_t, 100, 20, 3> Assigns;  // (table, round, kind): 1 NS team, 2 EW team, 3 first board
  uint8_t EventKind = 0;
  int16_t BluePointed = 0;
  uint8_t ChangeToGreenAfterMatch = 0;
  uint8_t ClubFactor = 0;
  uint8_t MPEventType = 0;
  uint8_t Spare2 = 0;
  int16_t MPNumTables = 0;
  FixedText<2> MPScaleCode;
  uint8_t MPWinAward = 0;
  Arr<uint8_t, 100> LRTExempt;
  FixedText<100> RanksNote;
  uint8_t SessionBoards = 0;
  Arr<int16_t, 64> BoardTablesScored;
  int16_t NumberOfAwards = 0;
  uint8_t RoundCount = 0;
  // Counts the used entries of SectionSlots. EventSlots reads at most kMaxComponents of them,
  // because this byte can reach 255.
  uint8_t SectionSlotCount = 0;
  uint8_t PartCount = 0;
  int16_t TeamSlots = 0;
  int16_t TeamCount = 0;
  // One seating grid per team slot: 100 × 80 = 8000 bytes.
  Arr<LineupGrid, 100> Lineups;
  Arr<Prize, 20> Prizes;
  FixedText<30> ScorerName;
  uint8_t ScoringMethod = 0;
  FixedText<30> SectionName;
  uint8_t TripleStyle = 0;
  int16_t PartNumber = 0;
  uint8_t ShortSet = 0;
  Arr<int16_t, 60> SitterTeams;
  Arr<int16_t, 60> SitterValues;
  Arr<SplitSlot, 5> SplitSlots;
  Arr<FixedText<1>, 100> StratLevel;
  int16_t StratsFixed = 0;
  int16_t Stratified = 0;
  uint8_t TripleLowBoard = 0;
  uint8_t Triple3LowBoard = 0;
  int16_t TeamNamesEnabled = 0;
  int16_t Spare3 = 0;
  Arr<int16_t, 20> TripleFirstTable;
  Arr<uint8_t, 20> TripleKind;
  int16_t BridgeWebsDone = 0;
  int16_t Spare4 = 0;
  int16_t P2PDone = 0;
  Arr2<int16_t, 100, 20> MatchScoreX100;  // (table, round)
  uint8_t VPScale = 0;
  FixedText<6> EventCodeText;
  // Written as one 937-byte block. It is zero in a new record because SetCreationValues resets the
  // whole record.
  Arr<uint8_t, 937> Reserve;

  bool operator==(const EventRecord&) const = default;
};

// 5 bytes on file (2 + 2 + 1). SetMovementSetUpValues resets every cell to all zeros.
struct BoardCell {
  int16_t NSTeam = 0;
  int16_t EWTeam = 0;
  uint8_t ResultCode = 0;
  bool operator==(const BoardCell&) const = default;
};

// Cells [board 1..64 x table 1..100]; table varies fastest.
struct BoardsRecord {
  // Cells is indexed (table, board), while Cell takes (board, table). For example, Cell(3, 7)
  // returns Cells(7, 3), which is board 3 at table 7.
  Arr2<BoardCell, kMaxTables, kMaxBoards> Cells;
  BoardCell& Cell(int board, int table) { return Cells(table, board); }
  const BoardCell& Cell(int board, int table) const { return Cells(table, board); }
  bool operator==(const BoardsRecord&) const = default;
};

// 5 bytes on file (1 + 1 + 1 + 2). Score is set to kUnscored in every cell when a movement is set
// up.
struct ScoreCell {
  uint8_t ContractCode = 0;
  FixedText<1> Declarer;
  uint8_t LeadCode = 0;
  int16_t Score = 0;
  bool operator==(const ScoreCell&) const = default;
};

struct ContractsRecord {
  Arr2<ScoreCell, kMaxTables, kMaxBoards> Cells;
  ScoreCell& Cell(int board, int table) { return Cells(table, board); }
  const ScoreCell& Cell(int board, int table) const { return Cells(table, board); }
  bool operator==(const ContractsRecord&) const = default;
};

// TeamName and the first index of PlayerName run over team slots 1..100. The second index of
// PlayerName is the player, 1..8.
struct NamesRecord {
  Arr<FixedText<22>, 100> TeamName;                       // (team slot)
  Arr2<FixedText<31>, 100, kMaxPlayers> PlayerName;      // (team slot, player)
  Arr<uint8_t, 4267> NamesReserve;
  bool operator==(const NamesRecord&) const = default;
};

// ---- Field lists, in file order ----

template <class V> void VisitFields(SPScaleRow& r, V&& v) {
  // Each call names a field and passes it by reference. The codec encodes in call order and
  // RecordLayout takes its offsets from that order, so the order of the calls is the file layout.
  v("LowPlace", r.LowPlace); v("Top", r.Top); v("Decrement", r.Decrement);
}
template <class V> void VisitFields(MatchAdjust& r, V&& v) {
  // Round is one byte placed between wider fields, so on file Round sits at offset 4 and NSAdjust
  // at offset 5.
  v("InUse", r.InUse); v("Table", r.Table); v("Round", r.Round);
  v("NSAdjust", r.NSAdjust); v("EWAdjust", r.EWAdjust);
}
template <class V> void VisitFields(Prize& r, V&& v) {
  v("PrizeCategory", r.PrizeCategory); v("Places", r.Places);
}
template <class V> void VisitFields(SplitEntry& r, V&& v) {
  v("Weight", r.Weight); v("Spare", r.Spare); v("Score", r.Score); v("Side", r.Side);
}
template <class V> void VisitFields(SplitSlot& r, V&& v) {
  // Entries is passed as one field, and the codec recurses into each SplitEntry.
  v("InUse", r.InUse); v("Board", r.Board); v("Table", r.Table); v("Entries", r.Entries);
}
template <class V> void VisitFields(BoardCell& r, V&& v) {
  v("NSTeam", r.NSTeam); v("EWTeam", r.EWTeam); v("ResultCode", r.ResultCode);
}
template <class V> void VisitFields(ScoreCell& r, V&& v) {
  v("ContractCode", r.ContractCode); v("Declarer", r.Declarer); v("LeadCode", r.LeadCode);
  v("Score", r.Score);
}
// The whole cell array is one field, so RecordLayout reports a single 32000-byte entry.
template <class V> void VisitFields(BoardsRecord& r, V&& v) { v("Cells", r.Cells); }
template <class V> void VisitFields(ContractsRecord& r, V&& v) { v("Cells", r.Cells); }
template <class V> void VisitFields(NamesRecord& r, V&& v) {
  // On file, TeamName starts at offset 0, PlayerName at 2200 and NamesReserve at 2200 + 24800 =
  // 27000.
  v("TeamName", r.TeamName); v("PlayerName", r.PlayerName); v("NamesReserve", r.NamesReserve);
}

// clang-format off
template <class V> void VisitFields(EventRecord& r, V&& v) {
  // AdjustVPs comes first, at offset 0, and takes 100 × 4 = 400 bytes. So American starts at
  // offset 400 and RoundDrawScope at 402.
  v("AdjustVPs", r.AdjustVPs); v("American", r.American); v("RoundDrawScope", r.RoundDrawScope);
  v("AustralianMulti", r.AustralianMulti); v("Australian", r.Australian);
  v("ScorerUpdateRound", r.ScorerUpdateRound); v("BoardSet", r.BoardSet);
  v("BridgeWebsClub", r.BridgeWebsClub); v("BridgeWebsCode", r.BridgeWebsCode);
  v("CarryForward", r.CarryForward); v("Category", r.Category); v("ClubNumber", r.ClubNumber);
  v("ClubName", r.ClubName); v("SectionSlots", r.SectionSlots);
  v("ContactEmail", r.ContactEmail); v("ContactName", r.ContactName);
  v("ContactPhone", r.ContactPhone); v("Country", r.Country);
  v("HandRecordFile", r.HandRecordFile); v("DirectorName", r.DirectorName);
  v("HRLowestAwardA", r.HRLowestAwardA); v("HRLowestAwardB", r.HRLowestAwardB);
  v("HRLowestAwardC", r.HRLowestAwardC); v("HRLowestAwardD", r.HRLowestAwardD);
  v("HRTopAwardA", r.HRTopAwardA); v("HRTopAwardB", r.HRTopAwardB);
  v("HRTopAwardC", r.HRTopAwardC); v("HRTopAwardD", r.HRTopAwardD);
  v("HRPercentA", r.HRPercentA); v("HRPercentB", r.HRPercentB);
  v("HRPercentC", r.HRPercentC); v("HRPercentD", r.HRPercentD);
  v("EventCode", r.EventCode); v("Spare1", r.Spare1); v("EventDate", r.EventDate);
  v("EventName", r.EventName); v("SlotNumber", r.SlotNumber);
  v("DeductGreenAwards", r.DeductGreenAwards); v("MatchDrawnGreenAward", r.MatchDrawnGreenAward);
  v("MatchWonGreenAward", r.MatchWonGreenAward); v("SPRoundUp", r.SPRoundUp);
  v("SPScale", r.SPScale); v("HighBoard", r.HighBoard); v("LastRound", r.LastRound);
  v("MatchIMPs", r.MatchIMPs); v("LastAssignedRound", r.LastAssignedRound);
  v("MatchDrawnLocalAward", r.MatchDrawnLocalAward); v("LowestLocalAward", r.LowestLocalAward);
  v("TopLocalAward", r.TopLocalAward); v("MatchWonLocalAward", r.MatchWonLocalAward);
  v("FirstBoard", r.FirstBoard); v("FirstRound", r.FirstRound); v("FirstTable", r.FirstTable);
  v("FirstTeam", r.FirstTeam); v("LongTriple", r.LongTriple); v("MatchAdjusts", r.MatchAdjusts);
  v("ResultsMode", r.ResultsMode); v("BoardGroup", r.BoardGroup); v("MaxPlayers", r.MaxPlayers);
  v("MissingTeams", r.MissingTeams); v("Assigns", r.Assigns); v("EventKind", r.EventKind);
  v("BluePointed", r.BluePointed); v("ChangeToGreenAfterMatch", r.ChangeToGreenAfterMatch);
  v("ClubFactor", r.ClubFactor); v("MPEventType", r.MPEventType); v("Spare2", r.Spare2);
  v("MPNumTables", r.MPNumTables); v("MPScaleCode", r.MPScaleCode);
  v("MPWinAward", r.MPWinAward); v("LRTExempt", r.LRTExempt); v("RanksNote", r.RanksNote);
  v("SessionBoards", r.SessionBoards); v("BoardTablesScored", r.BoardTablesScored);
  v("NumberOfAwards", r.NumberOfAwards); v("RoundCount", r.RoundCount);
  v("SectionSlotCount", r.SectionSlotCount); v("PartCount", r.PartCount);
  v("TeamSlots", r.TeamSlots); v("TeamCount", r.TeamCount); v("Lineups", r.Lineups);
  v("Prizes", r.Prizes); v("ScorerName", r.ScorerName); v("ScoringMethod", r.ScoringMethod);
  v("SectionName", r.SectionName); v("TripleStyle", r.TripleStyle);
  v("PartNumber", r.PartNumber); v("ShortSet", r.ShortSet); v("SitterTeams", r.SitterTeams);
  v("SitterValues", r.SitterValues); v("SplitSlots", r.SplitSlots);
  v("StratLevel", r.StratLevel); v("StratsFixed", r.StratsFixed); v("Stratified", r.Stratified);
  v("TripleLowBoard", r.TripleLowBoard); v("Triple3LowBoard", r.Triple3LowBoard);
  v("TeamNamesEnabled", r.TeamNamesEnabled); v("Spare3", r.Spare3);
  v("TripleFirstTable", r.TripleFirstTable); v("TripleKind", r.TripleKind);
  v("BridgeWebsDone", r.BridgeWebsDone); v("Spare4", r.Spare4); v("P2PDone", r.P2PDone);
  v("MatchScoreX100", r.MatchScoreX100); v("VPScale", r.VPScale);
  v("EventCodeText", r.EventCodeText); v("Reserve", r.Reserve);
}
// clang-format on

}  // namespace swiss
