/*
 * Describes the scorer database as an ordered list of TableDef, each a table name with its
 * FieldDef columns. Small helpers make one field per type, and Add applies a helper to a run of
 * names in order, so column order follows the order of the calls. BuildTables assembles the tables
 * once for ScorerTables. ScorerTable looks up a table by name without regard to case.
 */
#include "scorer/scorer_schema.h"

#include "app/text.h"

namespace swiss {
namespace {

FieldDef Bool(const char* name) { return {name, FieldType::kBoolean}; }
FieldDef Int(const char* name) { return {name, FieldType::kInteger}; }
FieldDef Long(const char* name) { return {name, FieldType::kLong}; }
// The same as Long but with size 0 and its fourth member set true. It is used for the ID columns
// of Clients and ReceivedData.
FieldDef AutoLong(const char* name) { return {name, FieldType::kLong, 0, true}; }
FieldDef Date(const char* name) { return {name, FieldType::kDate}; }
// Text; `empty_ok` allows the zero-length text.
FieldDef Text(const char* name, int size, bool empty_ok) {
  // Text columns are never built with the fourth member set.
  return {name, FieldType::kText, size, false, empty_ok};
}

void Add(std::vector<FieldDef>& to, FieldDef (*make)(const char*),
         std::initializer_list<const char*> names) {
  // Every name in the run gets the same type, in the order given.
  for (const char* n : names) to.push_back(make(n));
}

std::vector<FieldDef> SettingsFields() {
  // Boolean and integer runs alternate, so each setting's type follows from which Add call lists
  // it.
  std::vector<FieldDef> f;
  Add(f, Bool, {"ShowResults", "ShowOwnResult", "RepeatResults"});
  Add(f, Int, {"MaximumResults"});
  Add(f, Bool, {"ShowPercentage", "GroupSections"});
  Add(f, Int, {"ScorePoints", "EnterResultsMethod"});
  Add(f, Bool, {"ShowPairNumbers", "IntermediateResults"});
  Add(f, Int, {"AutopoweroffTime", "VerificationTime", "ShowContract"});
  Add(f, Bool, {"LeadCard", "MemberNumbers", "MemberNumbersNoBlankEntry", "BoardOrderVerification",
                "HandRecordValidation", "AutoShutDownBPC"});
  // The only text setting, with kDefaultTextSize and the zero-length text not allowed.
  f.push_back({"BM2PINcode", FieldType::kText, kDefaultTextSize, false, false});
  Add(f, Bool, {"BM2ConfirmNP", "BM2RemainingBoards", "BM2NextSeatings", "BM2ScoreRecap",
                "BM2AutoShowScoreRecap", "BM2ScoreCorrection", "BM2AutoBoardNumber",
                "BM2FirstBoardManually"});
  Add(f, Int, {"BM2ResultsOverview", "BM2ShowPlayerNames", "BM2Ranking"});
  Add(f, Bool, {"BM2GameSummary"});
  Add(f, Int, {"BM2SummaryPoints", "BM2PairNumberEntry"});
  Add(f, Bool, {"BM2ResetFunctionKey", "BM2RecordBidding", "BM2RecordPlay",
                "BM2ValidateRecording", "BM2ShowHands"});
  Add(f, Int, {"BM2NumberValidation", "BM2NameSource"});
  Add(f, Bool, {"BM2ViewHandRecord", "BM2EnterHandRecord"});
  Add(f, Int, {"BM2EnterHandRecordWhen"});
  Add(f, Bool, {"BM2TextBasedNumber", "BM2NumberEntryEachRound", "BM2NumberEntryPreloadValues"});
  return f;
}

// BiddingData and PlayData differ only in the name of the call or card column.
std::vector<FieldDef> AuctionFields(const char* call) {
  // Example: AuctionFields("Bid") gives ID, Section, Table, Round, Board, Counter, Direction, Bid,
  // DateLog, TimeLog and Erased.
  std::vector<FieldDef> f = {Long("ID")};
  Add(f, Int, {"Section", "Table", "Round", "Board", "Counter"});
  f.push_back(Text("Direction", 2, true));
  f.push_back(Text(call, 10, true));
  Add(f, Date, {"DateLog", "TimeLog"});
  f.push_back(Bool("Erased"));
  return f;
}

std::vector<FieldDef> HandRecordFields() {
  std::vector<FieldDef> f = {Int("Section"), Int("Board")};
  // Gives 16 text columns of size 13, seat first and suit second, from NorthSpades to WestClubs.
  for (const char* seat : {"North", "East", "South", "West"}) {
    for (const char* suit : {"Spades", "Hearts", "Diamonds", "Clubs"}) {
      f.push_back({std::string(seat) + suit, FieldType::kText, 13, false, true});
    }
  }
  return f;
}

std::vector<TableDef> BuildTables() {
  std::vector<TableDef> t;
  t.push_back({"Clients", {AutoLong("ID"), Text("Computer", 255, false)}});
  t.push_back({"Section",
               {Int("ID"), Text("Letter", 3, false), Int("Tables"), Text("Description", 255, false),
                Int("MissingPair"), Int("EWMoveBeforePlay"), Int("Session"), Int("Winners"),
                Int("ScoringType")}});
  t.push_back({"Tables",
               {Int("Section"), Int("Table"), Int("ComputerID"), Int("Status"), Int("LogOnOff"),
                Int("CurrentRound"), Int("CurrentBoard"), Int("UpdateFromRound"), Int("Group")}});
  t.push_back({"RoundData",
               {Int("Section"), Int("Table"), Int("Round"), Int("NSPair"), Int("EWPair"),
                Int("LowBoard"), Int("HighBoard"), Text("CustomBoards", 255, true)}});
  {
    // ReceivedData's columns include every name that RowOf reads, among them "NS/EW", "LeadCard"
    // and "Erased".
    std::vector<FieldDef> f = {AutoLong("ID")};
    Add(f, Int, {"Section", "Table", "Round", "Board", "PairNS", "PairEW", "Declarer"});
    f.push_back(Text("NS/EW", 2, true));
    f.push_back(Text("Contract", 10, true));
    f.push_back(Text("Result", 10, true));
    f.push_back(Text("LeadCard", 10, true));
    f.push_back(Text("Remarks", 255, true));
    Add(f, Date, {"DateLog", "TimeLog"});
    // Only Processed is read or set by the results code; the numbered flags are just created.
    Add(f, Bool, {"Processed", "Processed1", "Processed2", "Processed3", "Processed4", "Erased"});
    t.push_back({"ReceivedData", std::move(f)});
  }
  t.push_back({"PlayerNumbers",
               {Int("Section"), Int("Table"), Text("Direction", 2, true), Text("Number", 16, true),
                Date("TimeLog"), Bool("Processed"), Int("Round"), Text("Name", 18, true),
                Bool("Updated")}});
  t.push_back({"PlayerNames", {Long("ID"), Text("Name", 18, true), Text("strID", 18, true)}});
  t.push_back({"Settings", SettingsFields()});
  t.push_back({"BiddingData", AuctionFields("Bid")});
  t.push_back({"PlayData", AuctionFields("Card")});
  t.push_back({"HandRecord", HandRecordFields()});
  return t;
}

}  // namespace

const std::vector<TableDef>& ScorerTables() {
  // Built on the first call. The returned reference stays valid for the rest of the run.
  static const std::vector<TableDef> tables = BuildTables();
  return tables;
}

const TableDef* ScorerTable(std::string_view name) {
  for (const TableDef& t : ScorerTables()) {
    // A linear scan comparing upper-cased names. It returns the first match, or nullptr when no
    // table has the name.
    if (ToUpper(t.name) == ToUpper(name)) return &t;
  }
  return nullptr;
}

}  // namespace swiss
