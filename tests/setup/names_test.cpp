// Name rules: splitting and capitalising, decoding an entry from each source, the record behind
// an entry, the national-list maps and the combined name tables.
#include "setup/names.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "members/member_index.h"
#include "members/members.h"
#include "setup/names_fixture.h"

namespace swiss {
namespace {

// Each row gives a raw name and the first-name and surname parts it must split into, and all three
// calls must agree on them. A single letter stays with the first name ("John A Smith" gives "John
// A" and "Smith"), but "Mary Anne Smith" puts "Anne" with the surname.
TEST(NameRules, SplitNameAndProperCelt) {
  struct Split {
    std::string name, first, surname;
  };
  // "  A   B  C " checks that runs of spaces are collapsed and the ends trimmed before splitting.
  // A one-word name is all surname, and an empty name gives two empty parts.
  const Split splits[] = {{"John A Smith", "John A", "Smith"},
                          {"Mary Anne Smith", "Mary", "Anne Smith"},
                          {"  A   B  C ", "A B", "C"},
                          {"Smith", "", "Smith"},
                          {"J R R Tolkien", "J R R", "Tolkien"},
                          {"A B", "A", "B"},
                          {"", "", ""}};
  for (const auto& s : splits) {
    // The raw name is streamed into the failure message so a failing row names its own input.
    EXPECT_EQ(SplitName(s.name), std::make_pair(s.first, s.surname)) << s.name;
    EXPECT_EQ(FirstNamePart(s.name), s.first);
    EXPECT_EQ(SurnamePart(s.name), s.surname);
  }
  struct Proper {
    std::string in, out;
  };
  // The expected results show that a letter after "Mc", an apostrophe or a hyphen is capitalised.
  // A bare "MC" still becomes "Mc", upper-case accented letters are lowered like plain ones, and
  // digits and punctuation pass through unchanged.
  const Proper propers[] = {{"mcdonald", "McDonald"},
                            {"john o'neill", "John O'Neill"},
                            {"anne smith-jones", "Anne Smith-Jones"},
                            {"MC", "Mc"},
                            {"x", "X"},
                            {"", ""},
                            {"JEAN d'arc", "Jean D'Arc"},
                            {"ÉLODIE MÜLLER", "Élodie Müller"},
                            {"12345...???", "12345...???"}};
  for (const auto& p : propers) EXPECT_EQ(ProperCelt(p.in), p.out) << p.in;
}

// The test class joins gtest's Test to NamesFixture, so each test gets the fixture's workspace
// through ws() and its helpers such as WriteNationalList.
class NamesTest : public ::testing::Test, protected testing::NamesFixture {};

TEST_F(NamesTest, DecodeNameFromEachSource) {
  // The national list holds "number,first,surname" lines. 111 is put there as "Wrong Name" so the
  // "111" row can show that the player database is read first.
  WriteNationalList("555,dora,DELL\n111,Wrong,Name\n");
  struct Case {
    std::string text, display, number;
  };
  const Case cases[] = {
      {"2", "Bob Baker", ""},                // player number: stored by name
      {"3", "3...???", ""},                  // a free record is no player
      {"0222", "Bob Baker", "222"},          // membership number in the player database
      {"111", "Ann Able", "111"},            // the player database comes before the national list
      {"bb", "Bob Baker", ""},               // tag
      {"john o'neill", "John O'Neill", ""},  // a name as typed
      {"000", "000...???", ""},
      {"98765432101", "9876543210...???", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    // With these two flags the next test shows a national-list name displayed proper-cased and no
    // player record added.
    DecodedName d = DecodeName(ws(), c.text, true, false);
    EXPECT_EQ(d.display, c.display) << c.text;
    EXPECT_EQ(d.number, c.number) << c.text;
  }
}

TEST_F(NamesTest, NationalListOnlyNumberIsAddedWhenAsked) {
  WriteNationalList("555,dora,DELL\n");
  DecodedName d = DecodeName(ws(), "555", true, false);
  EXPECT_EQ(d.display, "Dora Dell");
  EXPECT_EQ(d.number, "555");
  // With this flag pair the national-list number is decoded but no player record is made for it.
  EXPECT_FALSE(MemberLookup(ws()).PlayerByNumber("555").has_value());

  d = DecodeName(ws(), "555", false, true);
  EXPECT_EQ(d.display, "dora DELL");
  // The other flag pair keeps the list's own case, "dora DELL", and stores the player, so a later
  // lookup by 555 finds a record.
  auto pid = MemberLookup(ws()).PlayerByNumber("555");
  ASSERT_TRUE(pid.has_value());
  EXPECT_EQ(*pid, 3);  // the free record is reused
  MemberRecord rec = GetMember(ws(), 3);
  EXPECT_EQ(rec.FirstName.Get(), "dora");
  EXPECT_EQ(rec.NBONo.Get(), "555");
}

TEST_F(NamesTest, PidCheckDisabledLooksNumbersUpAsMembershipNumbers) {
  // With chkNBOInput on, a plain number is read as a membership number, not a player record
  // number. So "2" is unknown while "222" finds Bob Baker.
  ws().settings.SaveBool("ST", "Names", "chkNBOInput", true);
  EXPECT_EQ(DecodeName(ws(), "2", true, false).display, "2...???");
  EXPECT_EQ(DecodeName(ws(), "222", true, false).display, "Bob Baker");
}

TEST_F(NamesTest, AcblClubsLookInTheScorerNamesDatabase) {
  // With the national body set to ACBL and the scorer database folder set to the test directory,
  // numbers are looked up in BMPlayerDB.mdb there. The first lookup runs before that file exists.
  ws().settings.Save("RMT", "Members", "NBO", "ACBL");
  const std::string folder = tw.dir().str();
  ws().settings.Save("RFCM", "Settings", "BMPlayerDBLocation", folder);
  EXPECT_EQ(DecodeName(ws(), "7777", true, true).display, "7777...???");  // no file yet

  // The file is built with SQLite under the expected name, holding one PlayerNameDatabase row
  // whose ID is 7777.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder + "/BMPlayerDB.mdb").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE PlayerNameDatabase (ID INTEGER, Name TEXT);"
                         "INSERT INTO PlayerNameDatabase VALUES (7777, 'Eve Anne East');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // The found name is stored as a new player and split like "Mary Anne Smith": "Eve Anne East"
  // becomes first name "Eve" and surname "Anne East".
  DecodedName d = DecodeName(ws(), "7777", true, true);
  EXPECT_EQ(d.display, "Eve Anne East");
  EXPECT_EQ(d.number, "7777");
  MemberRecord rec = GetMember(ws(), *MemberLookup(ws()).PlayerByNumber("7777"));
  EXPECT_EQ(rec.FirstName.Get(), "Eve");
  EXPECT_EQ(rec.Surname.Get(), "Anne East");
}

// DecodeNumber trims " 222 " before the lookup. An unknown number comes back as typed, and a name
// comes back proper-cased.
TEST_F(NamesTest, DecodeNumberShowsStoredEntries) {
  WriteNationalList("555,dora,DELL\n");
  EXPECT_EQ(DecodeNumber(ws(), " 222 "), "Bob Baker");
  EXPECT_EQ(DecodeNumber(ws(), "555"), "Dora Dell");
  EXPECT_EQ(DecodeNumber(ws(), "999"), "999");
  EXPECT_EQ(DecodeNumber(ws(), "bob baker"), "Bob Baker");
  // With chkConvertPC set to 0 the name is only trimmed, so "bob baker " keeps its lower case.
  ws().settings.SaveInt("RMT", "Names", "chkConvertPC", 0);
  EXPECT_EQ(DecodeNumber(ws(), "bob baker "), "bob baker");
}

// A known number gives its player's record. An unknown number gives record 0 with the number kept
// in NBONo, and "cy COLE" finds record 4.
TEST_F(NamesTest, GetNameDetailsFindsTheRecordBehindAnEntry) {
  EXPECT_EQ(GetNameDetails(ws(), "222").PID, 2);
  MemberRecord unknown = GetNameDetails(ws(), "999");
  EXPECT_EQ(unknown.PID, 0);
  EXPECT_EQ(unknown.NBONo.Get(), "999");
  EXPECT_EQ(unknown.Surname.Get(), "");
  EXPECT_EQ(GetNameDetails(ws(), "cy COLE").PID, 4);
  // An unknown name gives record 0 with the name split as SplitName would split it.
  MemberRecord visitor = GetNameDetails(ws(), "Vic A Visitor");
  EXPECT_EQ(visitor.PID, 0);
  EXPECT_EQ(visitor.FirstName.Get(), "Vic A");
  EXPECT_EQ(visitor.Surname.Get(), "Visitor");
  EXPECT_EQ(GetNameDetails(ws(), "  ").PID, 0);
}

TEST_F(NamesTest, NationalListKeepsTheFirstOfADuplicateAndSkipsShortLines) {
  // The list has a line with extra fields, a line with no commas, a second 555 line and a 666 line
  // with only two fields. Only the first 555 line is loaded, its extra fields are dropped, and 666
  // is skipped.
  WriteNationalList("555,Dora,Dell,extra,more\nbad line\n555,Other,Person\n666,Fay\n");
  // SetDictNBOList fills the national-list maps that Names(ws()) returns and marks them valid.
  SetDictNBOList(ws());
  NamesTables& t = Names(ws());
  EXPECT_TRUE(t.nbo_valid);
  EXPECT_EQ(t.nbo_first.at("555"), "Dora");
  EXPECT_EQ(t.nbo_surname.at("555"), "Dell");
  EXPECT_EQ(t.nbo_first.count("666"), 0u);
}

TEST_F(NamesTest, CombineNamesFillsTheEventTables) {
  MakeEvent(2, 4);
  Record().TeamName(1) = "Aces";
  Record().PlayerName(1, 1) = "222";
  // The entry is nine bytes with a NUL inside, to check that CombineNames strips the NUL and
  // writes the cleaned entry back.
  Record().PlayerName(1, 2) = std::string("Ann\0 Able", 9);
  Record().PlayerName(2, 1) = "dora dell";
  CombineNames(ws());
  NamesTables& t = Names(ws());
  // The event tables are indexed (player, team), the reverse of the names record's (team, player).
  // So EventPlayerEntry(2, 1) is team 1's second player, "Ann Able".
  EXPECT_EQ(t.EventTeamCount, 2);
  EXPECT_EQ(t.EventTeamName(1), "Aces");
  EXPECT_EQ(t.EventPlayerEntry(1, 1), "222");
  // A numeric entry is also stored as a float number, while a name entry such as "Ann Able" stores
  // 0.
  EXPECT_EQ(t.EventPlayerNumber(1, 1), 222.0f);
  EXPECT_EQ(t.EventPlayerName(1, 1), "Bob Baker");
  EXPECT_EQ(t.EventPlayerEntry(2, 1), "Ann Able");
  EXPECT_EQ(Record().PlayerName(1, 2).Get(), "Ann Able");  // rewritten without the NUL
  EXPECT_EQ(t.EventPlayerNumber(2, 1), 0.0f);
  EXPECT_EQ(t.EventPlayerName(1, 2), "Dora Dell");
}

TEST_F(NamesTest, CombineNamesTakesSessionOneOfAMultiSessionEvent) {
  // The control's second section is event 3, marked as session 2. Its team is expected not to be
  // counted, so the count stays 2 and team 1's name comes from session one.
  MakeEvent(2, 4);
  EventRecord& control = ws().image.Event(1);
  control.EventKind = kKindMultiSession;
  control.SectionSlotCount = 2;
  control.SectionSlots(2) = 3;
  EventRecord& session2 = ws().image.Event(3);
  session2.TeamSlots = 2;
  session2.PartNumber = 2;
  ws().image.Names(3).TeamName(1) = "Session two";
  Record().TeamName(1) = "Session one";
  CombineNames(ws());
  EXPECT_EQ(Names(ws()).EventTeamCount, 2);
  EXPECT_EQ(Names(ws()).EventTeamName(1), "Session one");
}

// A damaged data set whose control lists itself as a section: its team slots count a whole event,
// but a names record holds one section's.
TEST_F(NamesTest, CombineNamesReadsNoTeamPastTheNamesRecord) {
  // The control is listed as its own second section and claims kMaxTeamSlots + 32 team slots. The
  // expected count is 2 from the real section plus kMaxTeamSlots from the control, so the extra 32
  // must not be read.
  MakeEvent(2, 4);
  EventRecord& control = ws().image.Event(1);
  control.SectionSlotCount = 2;
  control.SectionSlots(2) = 1;
  control.TeamSlots = kMaxTeamSlots + 32;
  CombineNames(ws());
  EXPECT_EQ(Names(ws()).EventTeamCount, 2 + kMaxTeamSlots);
}

}  // namespace
}  // namespace swiss
