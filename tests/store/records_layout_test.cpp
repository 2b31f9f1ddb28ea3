// Pins the byte layout of the four stored records: every field's offset and size.
#include <gtest/gtest.h>

#include "store/record_codec.h"

namespace swiss {
namespace {

// One row of the expected layout: the field's name, its byte offset from the start of the record,
// and its size in bytes.
struct Expected {
  const char* name;
  size_t offset;
  size_t size;
};

// Compares the layout field by field in declaration order, so a field that is renamed, moved,
// resized or reordered fails with its own name in the trace. The final check requires the last
// field to end exactly at the record length, so the record has no gap or overrun at its tail.
void CheckLayout(const std::vector<FieldLayout>& actual, const std::vector<Expected>& expected,
                 size_t record_length) {
  // ASSERT rather than EXPECT, because the loop below indexes `actual` by the expected count and
  // would read past a shorter vector.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(actual[i].name, expected[i].name);
    EXPECT_EQ(actual[i].offset, expected[i].offset);
    EXPECT_EQ(actual[i].size, expected[i].size);
  }
  // For the event record this is Reserve: 31830 + 937 = 32767, which must equal
  // kEventRecordLength.
  EXPECT_EQ(actual.back().offset + actual.back().size, record_length);
}

// The offsets run back to back, each being the previous offset plus its size (AdjustVPs 0 + 400
// puts American at 400). A change to any field's size shifts every later row.
TEST(RecordLayout, EventRecordFieldsSitAtTheirOffsets) {
  CheckLayout(RecordLayout<EventRecord>(),
              {{"AdjustVPs", 0, 400},          {"American", 400, 2},
               {"RoundDrawScope", 402, 20},    {"AustralianMulti", 422, 2},
               {"Australian", 424, 2},         {"ScorerUpdateRound", 426, 1},
               {"BoardSet", 427, 1},           {"BridgeWebsClub", 428, 30},
               {"BridgeWebsCode", 458, 20},    {"CarryForward", 478, 400},
               {"Category", 878, 400},         {"ClubNumber", 1278, 6},
               {"ClubName", 1284, 30},         {"SectionSlots", 1314, 72},
               {"ContactEmail", 1386, 60},     {"ContactName", 1446, 30},
               {"ContactPhone", 1476, 30},     {"Country", 1506, 30},
               {"HandRecordFile", 1536, 50},   {"DirectorName", 1586, 30},
               {"HRLowestAwardA", 1616, 4},    {"HRLowestAwardB", 1620, 4},
               {"HRLowestAwardC", 1624, 4},    {"HRLowestAwardD", 1628, 4},
               {"HRTopAwardA", 1632, 4},       {"HRTopAwardB", 1636, 4},
               {"HRTopAwardC", 1640, 4},       {"HRTopAwardD", 1644, 4},
               {"HRPercentA", 1648, 2},        {"HRPercentB", 1650, 2},
               {"HRPercentC", 1652, 2},        {"HRPercentD", 1654, 2},
               {"EventCode", 1656, 1},         {"Spare1", 1657, 2},
               {"EventDate", 1659, 10},        {"EventName", 1669, 40},
               {"SlotNumber", 1709, 2},        {"DeductGreenAwards", 1711, 2},
               {"MatchDrawnGreenAward", 1713, 4}, {"MatchWonGreenAward", 1717, 4},
               {"SPRoundUp", 1721, 2},         {"SPScale", 1723, 200},
               {"HighBoard", 1923, 1},         {"LastRound", 1924, 1},
               {"MatchIMPs", 1925, 4000},      {"LastAssignedRound", 5925, 1},
               {"MatchDrawnLocalAward", 5926, 2}, {"LowestLocalAward", 5928, 2},
               {"TopLocalAward", 5930, 2},     {"MatchWonLocalAward", 5932, 2},
               {"FirstBoard", 5934, 1},        {"FirstRound", 5935, 1},
               {"FirstTable", 5936, 2},        {"FirstTeam", 5938, 2},
               {"LongTriple", 5940, 2},        {"MatchAdjusts", 5942, 260},
               {"ResultsMode", 6202, 1},       {"BoardGroup", 6203, 128},
               {"MaxPlayers", 6331, 1},        {"MissingTeams", 6332, 400},
               {"Assigns", 6732, 12000},       {"EventKind", 18732, 1},
               {"BluePointed", 18733, 2},      {"ChangeToGreenAfterMatch", 18735, 1},
               {"ClubFactor", 18736, 1},       {"MPEventType", 18737, 1},
               {"Spare2", 18738, 1},           {"MPNumTables", 18739, 2},
               {"MPScaleCode", 18741, 2},      {"MPWinAward", 18743, 1},
               {"LRTExempt", 18744, 100},      {"RanksNote", 18844, 100},
               {"SessionBoards", 18944, 1},    {"BoardTablesScored", 18945, 128},
               {"NumberOfAwards", 19073, 2},   {"RoundCount", 19075, 1},
               {"SectionSlotCount", 19076, 1}, {"PartCount", 19077, 1},
               {"TeamSlots", 19078, 2},        {"TeamCount", 19080, 2},
               {"Lineups", 19082, 8000},       {"Prizes", 27082, 40},
               {"ScorerName", 27122, 30},      {"ScoringMethod", 27152, 1},
               {"SectionName", 27153, 30},     {"TripleStyle", 27183, 1},
               {"PartNumber", 27184, 2},       {"ShortSet", 27186, 1},
               {"SitterTeams", 27187, 120},    {"SitterValues", 27307, 120},
               {"SplitSlots", 27427, 220},     {"StratLevel", 27647, 100},
               {"StratsFixed", 27747, 2},      {"Stratified", 27749, 2},
               {"TripleLowBoard", 27751, 1},   {"Triple3LowBoard", 27752, 1},
               {"TeamNamesEnabled", 27753, 2}, {"Spare3", 27755, 2},
               {"TripleFirstTable", 27757, 40}, {"TripleKind", 27797, 20},
               {"BridgeWebsDone", 27817, 2},   {"Spare4", 27819, 2},
               {"P2PDone", 27821, 2},          {"MatchScoreX100", 27823, 4000},
               {"VPScale", 31823, 1},          {"EventCodeText", 31824, 6},
               {"Reserve", 31830, 937}},
              kEventRecordLength);
}

// Each sub-record's field sizes add up to its length, and the arrays in the event record hold
// whole numbers of them. MatchAdjust is 2+2+1+4+4 = 13 bytes, and MatchAdjusts' 260 bytes are 20
// of them. SplitSlots' 220 bytes are 5 SplitSlots of 44, and each SplitSlot's 40-byte Entries are
// 5 SplitEntries of 8.
TEST(RecordLayout, SubRecordsHaveTheirSizes) {
  CheckLayout(RecordLayout<SPScaleRow>(), {{"LowPlace", 0, 2}, {"Top", 2, 4}, {"Decrement", 6, 4}},
              10);
  CheckLayout(RecordLayout<MatchAdjust>(),
              {{"InUse", 0, 2}, {"Table", 2, 2}, {"Round", 4, 1}, {"NSAdjust", 5, 4},
               {"EWAdjust", 9, 4}},
              13);
  CheckLayout(RecordLayout<Prize>(), {{"PrizeCategory", 0, 1}, {"Places", 1, 1}}, 2);
  CheckLayout(RecordLayout<SplitSlot>(),
              {{"InUse", 0, 2}, {"Board", 2, 1}, {"Table", 3, 1}, {"Entries", 4, 40}}, 44);
  CheckLayout(RecordLayout<SplitEntry>(),
              {{"Weight", 0, 1}, {"Spare", 1, 1}, {"Score", 2, 2}, {"Side", 4, 4}}, 8);
  // At 5 bytes a cell, a 32000-byte Cells array holds 6400 cells.
  CheckLayout(RecordLayout<BoardCell>(), {{"NSTeam", 0, 2}, {"EWTeam", 2, 2}, {"ResultCode", 4, 1}},
              5);
  CheckLayout(RecordLayout<ScoreCell>(),
              {{"ContractCode", 0, 1}, {"Declarer", 1, 1}, {"LeadCode", 2, 1}, {"Score", 3, 2}}, 5);
}

// The boards and contracts records are a single Cells array each. The names record's three fields
// add up to 2200 + 24800 + 4267 = 31267 bytes, which must equal kNamesRecordLength.
TEST(RecordLayout, BoardsContractsAndNamesRecords) {
  CheckLayout(RecordLayout<BoardsRecord>(), {{"Cells", 0, 32000}}, kBoardsRecordLength);
  CheckLayout(RecordLayout<ContractsRecord>(), {{"Cells", 0, 32000}}, kContractsRecordLength);
  CheckLayout(RecordLayout<NamesRecord>(),
              {{"TeamName", 0, 2200}, {"PlayerName", 2200, 24800}, {"NamesReserve", 27000, 4267}},
              kNamesRecordLength);
}

// Assigns holds 16-bit elements at element (table−1) + (round−1)×100 + (kind−1)×2000. For (3,2,2)
// that is 2 + 100 + 2000 = 2102, so the bytes are 6732 + 2×2102 = 10936 and 10937, low byte first.
TEST(RecordCodec, AssignsTable3Round2Kind2SitsAtBytes10936) {
  EventRecord ev;
  ev.Assigns(3, 2, 2) = 0x1234;
  auto bytes = EncodeRecord(ev, kEventRecordLength);
  EXPECT_EQ(bytes[10936], 0x34);
  EXPECT_EQ(bytes[10937], 0x12);
}

// A cell's index is (board−1)×100 + (table−1), at 5 bytes each. Board 2, table 3 gives 102 × 5 =
// 510.
TEST(RecordCodec, BoardCellForBoardAndTable) {
  BoardsRecord br;
  br.Cell(2, 3) = BoardCell{-2, 7, 9};  // board 2, table 3
  auto bytes = EncodeRecord(br, kBoardsRecordLength);
  size_t at = ((2 - 1) * 100 + (3 - 1)) * 5;
  // NSTeam −2 is stored in two's complement, low byte first, as 0xFE 0xFF. Byte at+2 is EWTeam's
  // low byte, and byte at+4 is ResultCode.
  EXPECT_EQ(bytes[at], 0xFE);
  EXPECT_EQ(bytes[at + 1], 0xFF);
  EXPECT_EQ(bytes[at + 2], 7);
  EXPECT_EQ(bytes[at + 4], 9);
}

// EventName is 40 bytes, so a 45-character value keeps only its first 40. ClubName starts at 1284.
// "Caf" fills bytes 0–2, the two-byte UTF-8 é becomes the single byte 0xE9 at 3, the space is at
// 4, the three-byte € becomes 0x80 at 5, and blanks pad from 6.
TEST(RecordCodec, TextIsBlankPaddedCutAndWindows1252) {
  EventRecord ev;
  ev.EventName = std::string(45, 'x');
  EXPECT_EQ(ev.EventName.Get(), std::string(40, 'x'));
  ev.ClubName = "Caf\xc3\xa9 \xe2\x82\xac";  // "Café €" in UTF-8
  auto bytes = EncodeRecord(ev, kEventRecordLength);
  EXPECT_EQ(bytes[1284 + 3], 0xE9);
  EXPECT_EQ(bytes[1284 + 5], 0x80);
  EXPECT_EQ(bytes[1284 + 6], ' ');
  EventRecord back;
  DecodeRecord(back, bytes.data());
  EXPECT_EQ(back.ClubName.Get(), "Caf\xc3\xa9 \xe2\x82\xac");
}

// The pattern i×7+3 gives bytes that vary across every field, so any field that decodes or encodes
// lossily changes the output.
TEST(RecordCodec, RoundTripKeepsEveryByte) {
  std::vector<uint8_t> bytes(kEventRecordLength);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  EventRecord ev;
  DecodeRecord(ev, bytes.data());
  EXPECT_EQ(EncodeRecord(ev, kEventRecordLength), bytes);
  // (100,20,3) is element 99 + 1900 + 4000 = 5999, the last of Assigns' 6000. The edits check that
  // writes through the typed accessors survive a second encode and decode.
  ev.Assigns(100, 20, 3) = -1;
  ev.AdjustVPs(1) = 2.5f;
  ev.MatchAdjusts(20).EWAdjust = -1.25f;
  // Compare as bytes: the patterned floats include NaNs, which never compare equal.
  EventRecord again;
  auto b2 = EncodeRecord(ev, kEventRecordLength);
  DecodeRecord(again, b2.data());
  EXPECT_EQ(EncodeRecord(again, kEventRecordLength), b2);
  EXPECT_EQ(again.Assigns(100, 20, 3), -1);
  EXPECT_EQ(again.AdjustVPs(1), 2.5f);
}

}  // namespace
}  // namespace swiss
