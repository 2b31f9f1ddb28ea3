// Member lists in and out: CSV headings of other club systems, messy real-world files (quotes,
// byte-order mark, mixed encodings, blank lines), duplicates and their report, refusals, the
// player-number column, the report-only mode, and the XML round trip.
#include "members/member_exchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "members/member_file.h"
#include "members/member_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;
using testing::AddPlayers;

// Reads a whole file into a string so tests can compare files byte for byte.
std::string ReadFile(const std::string& path) { return ReadWholeFile(path); }

// One workspace per test. Player reads the record at a given player number from the member file,
// and Report reads the import report that ImportCSV writes.
class MemberExchangeTest : public ::testing::Test {
 protected:
  testing::TestWorkspace tw;
  Workspace& ws = tw.ws();
  std::string Path() { return ws.startup.MembersFilePath; }
  MemberRecord Player(int pid) { return ReadMemberAt(Path(), pid); }
  std::string Report() { return ReadFile(MemberImportReportPath(ws)); }
};

TEST_F(MemberExchangeTest, EveryHeadingVariantFillsItsField) {
  struct Case {
    const char* heading;
    const char* row;
  };
  // Number, first name, surname, post code under each accepted spelling (case and blanks ignored).
  const Case cases[] = {
      {"NBONO,FIRSTNAME,SURNAME,POSTCODE", "0042,Ann,Able,AB1 2CD"},
      {"hra, Forename ,s,pc", "42,Ann,Able,AB1 2CD"},
      {"WBU No,Christian,Surname,Post Code", "42,Ann,Able,AB1 2CD"},
      {"nbo,F,SurName,POST CODE", "42,Ann,Able,AB1 2CD"},
      {"CBF,First Name,S,PostCode", "42,Ann,Able,AB1 2CD"},
      {"UNO,FIRSTNAME,SURNAME,PC,Colour", "42,Ann,Able,AB1 2CD,blue"},  // other headings ignored
  };
  for (const Case& c : cases) {
    testing::TestWorkspace fresh;
    const std::string csv = std::string(c.heading) + "\r\n" + c.row + "\r\n";
    // The number "0042" is stored as "42", and the extra "Colour" column is ignored.
    MemberImportResult r = ImportCSV(fresh.ws(), csv);
    ASSERT_TRUE(r.imported) << c.heading;
    EXPECT_EQ(r.added, 1) << c.heading;
    MemberRecord rec = ReadMemberAt(fresh.ws().startup.MembersFilePath, 1);
    EXPECT_EQ(rec.NBONo.Get(), "42") << c.heading;
    EXPECT_EQ(rec.FirstName.Get(), "Ann") << c.heading;
    EXPECT_EQ(rec.Surname.Get(), "Able") << c.heading;
    EXPECT_EQ(rec.PostCode.Get(), "AB1 2CD") << c.heading;
    EXPECT_TRUE(rec.InUse());
  }
}

TEST_F(MemberExchangeTest, OtherColumnsTakeTheirValues) {
  // Two lines come before the heading. House and notes are quoted, and the notes use doubled
  // quotes for one quote.
  const std::string csv =
      "Version,7\nexported by ClubSys\n"
      "F,S,TAG,HOUSE,TELH,TELM,E,CM,EMAILLIST,HANDICAP,STL,MPRANK,PARTNER,NOTES\n"
      "Ann,Able,AA,\"1, High St\",0123,0777,ann@x.org,Member,2,-3.5,c,17000,Bob,\"say "
      "\"\"hi\"\"\"\n"
      "Bob,Baker,,,,,,N,never,,X,abc,,\n";
  ASSERT_TRUE(ImportCSV(ws, csv).imported);
  MemberRecord a = Player(1), b = Player(2);
  EXPECT_EQ(a.Tag.Get(), "AA");
  EXPECT_EQ(a.House.Get(), "1, High St");
  EXPECT_EQ(a.TelH.Get(), "0123");
  EXPECT_EQ(a.TelM.Get(), "0777");
  EXPECT_EQ(a.Email.Get(), "ann@x.org");
  // "Member" is stored as "Y" and "N" stays "N". EMAILLIST "never" gives 1. Strat "c" is
  // upper-cased, and "X" falls back to "A".
  EXPECT_EQ(a.ClubMember.Get(), "Y");
  EXPECT_EQ(a.EmailResults, 2);
  EXPECT_FLOAT_EQ(a.Handicap, -3.5f);
  EXPECT_EQ(a.Strat.Get(), "C");
  EXPECT_GT(a.MPRank, 0);
  EXPECT_EQ(a.Partner.Get(), "Bob");
  EXPECT_EQ(a.Notes.Get(), "say \"hi\"");
  EXPECT_EQ(b.ClubMember.Get(), "N");
  EXPECT_EQ(b.EmailResults, 1);
  EXPECT_EQ(b.Strat.Get(), "A");
}

// A file may hold any number of digits where a whole number is expected: held to the range of
// whole numbers, never cast past it.
TEST_F(MemberExchangeTest, NumbersWithMoreDigitsThanAnyWholeNumber) {
  // A 22-digit number fills EMAILLIST and MPRANK, positive and negative.
  const std::string big = "5555555555555555555555";
  const std::string csv = "F,S,EMAILLIST,MPRANK\n"
                          "Ann,Able," + big + "," + big + "\n"
                          "Bob,Baker,-" + big + ",-" + big + "\n"
                          "Cy,Cole,2,2147483647\n";
  ASSERT_TRUE(ImportCSV(ws, csv).imported);
  // EmailResults is held to 2 above and 0 below. The huge rank reads the same as the largest
  // 32-bit int, 2147483647.
  EXPECT_EQ(Player(1).EmailResults, 2);
  EXPECT_EQ(Player(2).EmailResults, 0);
  EXPECT_EQ(Player(1).MPRank, Player(3).MPRank);

  // As a player number the same digits are refused outright, and the message names kMemberLimit.
  EXPECT_FALSE(ImportCSV(ws, "PID,F,S\n" + big + ",Di,Dale\n").imported);
  EXPECT_EQ(tw.ui().LastMessage(), "The file has an invalid PID > " + std::to_string(kMemberLimit));
}

TEST_F(MemberExchangeTest, MessyFilesImportTheSameNames) {
  // é, ß and ø in a UTF-8 file with a byte-order mark and CR LF, and in a Windows-1252 file with
  // LF, blank lines and a quoted comma; both give the same Windows-1252 records.
  const std::string utf8 =
      "\xEF\xBB\xBF"
      "FIRSTNAME,SURNAME,HOUSE\r\n\r\nRen\xC3\xA9,Stra\xC3\x9F"
      "e,\"Flat 2, The Mews\"\r\nS\xC3\xB8ren,Lund,\r\n";
  const std::string cp1252 =
      "FIRSTNAME,SURNAME,HOUSE\n\nRen\xE9,Stra\xDF"
      "e,\"Flat 2, The Mews\"\n,,\nS\xF8ren,Lund,\n\n";
  // Each file is imported into a fresh workspace so both start from an empty database.
  for (const std::string& csv : {utf8, cp1252}) {
    testing::TestWorkspace fresh;
    MemberImportResult r = ImportCSV(fresh.ws(), csv);
    ASSERT_TRUE(r.imported);
    EXPECT_EQ(r.added, 2);
    const std::string path = fresh.ws().startup.MembersFilePath;
    MemberRecord a = ReadMemberAt(path, 1), b = ReadMemberAt(path, 2);
    // Get returns UTF-8, while Raw holds the single-byte Windows-1252 form that is stored.
    EXPECT_EQ(a.FirstName.Get(), "Ren\xC3\xA9");
    EXPECT_EQ(a.FirstName.Raw().substr(0, 4), "Ren\xE9");
    EXPECT_EQ(a.Surname.Raw().substr(0, 6),
              "Stra\xDF"
              "e");
    EXPECT_EQ(a.House.Get(), "Flat 2, The Mews");
    EXPECT_EQ(b.FirstName.Raw().substr(0, 5), "S\xF8ren");
  }
}

TEST_F(MemberExchangeTest, DuplicatesAreReported) {
  AddPlayers(ws, {{"Ann", "Able", "123", "AA"}});
  const std::string csv =
      "NBONO,FIRSTNAME,SURNAME,TAG\n"
      "123,Other,Person,\n"       // line 2: number held in the database: the database wins
      "555,Ann,Able,\n"           // line 3: same name: added with a warning
      "556,Cy,Cole,aa\n"          // line 4: same tag: added with a warning
      "556,Di,Dale,\n"            // line 5: number of an earlier line: not added
      "88888888,Ed,Eve,\n"        // line 6: the placeholder number is never a duplicate
      "88888888,Flo,Fay,\n"       // line 7
      ",Gus,\n"                   // line 8: no surname
      ",\xC5\x81ukasz,Nowak,\n";  // line 9: a letter Windows-1252 does not have
  MemberImportResult r = ImportCSV(ws, csv);
  ASSERT_TRUE(r.imported);
  EXPECT_EQ(r.added, 5);
  EXPECT_EQ(r.updated, 0);
  EXPECT_EQ(r.skipped, 3);
  EXPECT_EQ(Report(),
            "2:  Not Added. NBO No 123 duplicated\r\n"
            "3:  Warning. 'Ann Able' already exists in the Player Database\r\n"
            "4:  Warning. Tag aa duplicated\r\n"
            "5:  Not Added. NBO No 556 duplicated\r\n"
            "8:  Error - Missing FirstName or Surname on Line 8\r\n"
            "9:  Warning. '?ukasz Nowak' has characters with no Windows-1252 form, stored as '?': "
            "\xC5\x81\r\n"
            "5 entry(s) added to Player Database, 0 updated, 3 skipped\r\n");
  EXPECT_EQ(Player(1).FirstName.Get(), "Ann");  // untouched
  // New players take the next free numbers in file order after Ann (1), so the line-9 player lands
  // at 6.
  EXPECT_EQ(Player(6).FirstName.Get(), "?ukasz");
}

// Every refused file leaves the member file byte-identical to `before`. Messages are cleared per
// case so each list holds only that case's messages.
TEST_F(MemberExchangeTest, RefusedFilesChangeNothing) {
  AddPlayers(ws, {{"Ann", "Able", "1", ""}});
  const std::string before = ReadFile(Path());
  struct Case {
    std::string csv;
    std::vector<std::string> messages;
  };
  const std::string valid =
      "Valid Header Tags (FIRSTNAME, SURNAME mandatory) are:\r\nNBONO, FIRSTNAME, SURNAME, TAG, "
      "HOUSE, POSTCODE, TELH, TELM, EMAIL, MEMBER, EMAILLIST, HCP, STRAT, MPRANK, PARTNER, NOTES, "
      "PID";
  const Case cases[] = {
      {"", {"Header Line is mandatory."}},
      {"\r\n\r\n", {"Header Line is mandatory."}},
      {"NAME\nAnn Able\n", {"Heading Tag for FIRSTNAME,SURNAME are mandatory", valid}},
      {"FIRSTNAME,SURNAME\n", {"Import File has no Member Entries?"}},
      {"PID,FIRSTNAME,SURNAME\n4,Bo,Bell\n,Cy,Cole\n",
       {"Either omit PID Header or specify the PID for every player\r\nInvalid PID on Line 3 Cy "
        "Cole"}},
      {"PID,FIRSTNAME,SURNAME\n350001,Bo,Bell\n", {"The file has an invalid PID > 350000"}},
  };
  for (const Case& c : cases) {
    tw.ui().ClearMessages();
    EXPECT_FALSE(ImportCSV(ws, c.csv).imported) << c.csv;
    EXPECT_EQ(tw.ui().messages(), c.messages) << c.csv;
    EXPECT_EQ(ReadFile(Path()), before) << c.csv;
  }
}

// PID 2 overwrites Bob and counts as updated. PID 5 is new, and the gap at 3–4 stays free while
// the file still checks as valid.
TEST_F(MemberExchangeTest, PlayerNumbersPlaceEachLine) {
  AddPlayers(ws, {{"Ann", "Able", "1", ""}, {"Bob", "Baker", "2", ""}});
  const std::string csv = "PID,FIRSTNAME,SURNAME,NBONO\n2,Robert,Baker,2\n5,Cy,Cole,3\n";
  MemberImportResult r = ImportCSV(ws, csv);
  ASSERT_TRUE(r.imported);
  EXPECT_EQ(r.updated, 1);  // player 2: the file wins
  EXPECT_EQ(r.added, 1);
  EXPECT_EQ(Player(1).FirstName.Get(), "Ann");  // players the file does not name stay
  EXPECT_EQ(Player(2).FirstName.Get(), "Robert");
  EXPECT_EQ(Player(5).Surname.Get(), "Cole");
  EXPECT_FALSE(Player(4).InUse());
  EXPECT_TRUE(ValidMemberFile(Path()));
}

TEST_F(MemberExchangeTest, AnOverwrittenPlayerGivesUpItsKeys) {
  AddPlayers(ws, {{"Ann", "Able", "1", ""}, {"Bob", "Baker", "2", "BB"}});
  const std::string csv =
      "PID,FIRSTNAME,SURNAME,NBONO,TAG\n"
      "2,Robert,Baker,7,RB\n"  // player 2 takes a new name, number and tag
      "3,Bob,Baker,2,bb\n"     // so player 2's old ones are free again
      "4,Rob,Roe,7,\n";        // but its new number is not
  MemberImportResult r = ImportCSV(ws, csv);
  ASSERT_TRUE(r.imported);
  EXPECT_EQ(Report(),
            "4:  Not Added. NBO No 7 duplicated\r\n"
            "1 entry(s) added to Player Database, 1 updated, 1 skipped\r\n");
  EXPECT_EQ(Player(3).FirstName.Get(), "Bob");
  EXPECT_FALSE(Player(4).InUse());
}

TEST_F(MemberExchangeTest, ReportOnlyCountsButWritesNothing) {
  AddPlayers(ws, {{"Ann", "Able", "1", ""}});
  const std::string before = ReadFile(Path());
  const std::string csv = "NBONO,FIRSTNAME,SURNAME\n1,Ann,Able\n2,Bob,Baker\n";
  // Report-only mode counts as the real import does: Ann's number 1 is already held (skipped) and
  // Bob is added. The file stays unchanged.
  MemberImportResult dry = ImportCSV(ws, csv, {.report_only = true});
  ASSERT_TRUE(dry.imported);
  EXPECT_EQ(ReadFile(Path()), before);
  // 50 characters cover the 49-character note plus its carriage return.
  EXPECT_EQ(Report().substr(0, 50), "Report only - the Player Database has not changed\r");
  MemberImportResult real = ImportCSV(ws, csv);
  EXPECT_EQ(std::tie(dry.added, dry.updated, dry.skipped),
            std::tie(real.added, real.updated, real.skipped));
  EXPECT_EQ(real.added, 1);
  EXPECT_EQ(real.skipped, 1);
}

// Every field with a value, a free record between players, and texts Windows-1252 holds.
std::vector<MemberRecord> FullPlayers() {
  // Player a has a value in every field, with UTF-8 names that have Windows-1252 forms and a house
  // holding <, > and &. Player b has only a name.
  MemberRecord a;
  InitialiseMember(a);
  a.County = "Kent";
  a.NBONo = "123";
  a.Email = "a@b.org";
  a.EmailResults = 2;
  a.FirstName = "Ren\xC3\xA9";
  a.Grade = 5;
  a.Handicap = -2.5f;
  a.House = "1 <High> & Low St";
  a.ClubMember = "Y";
  a.MPRank = 12;
  a.Notes = "note";
  a.Partner = "S\xC3\xB8ren";
  a.PostCode = "AB1 2CD";
  a.Strat = "B";
  a.Surname =
      "Stra\xC3\x9F"
      "e";
  a.Tag = "RS";
  a.TelH = "0123";
  a.TelM = "0777";
  MemberRecord b;
  InitialiseMember(b);
  b.FirstName = "Bob";
  b.Surname = "Baker";
  return {a, b};
}

TEST_F(MemberExchangeTest, XmlRoundTripGivesTheSameRecords) {
  std::vector<MemberRecord> players = FullPlayers();
  // The free record at player number 2 sits between players 1 and 3. The export counts only the
  // two players, and after import number 2 is still free.
  MemberRecord free = PlaceholderMember(2);
  players[0].PID = 1;
  players[0].Deleted = "N";
  players[1].PID = 3;
  players[1].Deleted = "N";
  WriteMembers(Path(), {{1, players[0]}, {2, free}, {3, players[1]}});
  const std::string xml = ws.startup.ReportsFolder + "members.xml";
  EXPECT_EQ(ExportMembersXml(ws, xml, {"1234", "Club & Co"}), 2);
  const std::string text = ReadFile(xml);
  // The first 43 characters must be exactly the declaration, with the iso-8859-1 encoding.
  EXPECT_EQ(text.substr(0, 43), "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>");

  testing::TestWorkspace other;
  MemberImportResult r = ImportMemberXml(other.ws(), text);
  ASSERT_TRUE(r.imported);
  EXPECT_EQ(r.added, 2);
  const std::string path = other.ws().startup.MembersFilePath;
  // The round trip must give the records back equal field for field, numbers and names included.
  EXPECT_EQ(ReadMemberAt(path, 1), players[0]);
  EXPECT_FALSE(ReadMemberAt(path, 2).InUse());
  EXPECT_EQ(ReadMemberAt(path, 3), players[1]);
}

// Unparsable XML, a wrong root element and a member with no child nodes are each refused with
// their own last message.
TEST_F(MemberExchangeTest, BadXmlIsRefused) {
  struct Case {
    std::string xml, message;
  };
  const Case cases[] = {
      {"<MEMBERLIST><MEMBER>", "XML File Load failed"},
      {"<PLAYERS/>", "Unexpected XML format"},
      {"<MEMBERLIST><MEMBER/></MEMBERLIST>", "Unexpected XML format - Member has no child nodes"},
  };
  for (const Case& c : cases) {
    tw.ui().ClearMessages();
    EXPECT_FALSE(ImportMemberXml(ws, c.xml).imported);
    EXPECT_EQ(tw.ui().LastMessage(), c.message);
  }
}

TEST_F(MemberExchangeTest, CsvExportQuotesEveryValue) {
  std::vector<MemberRecord> players = FullPlayers();
  players[0].Notes = "say \"hi\", ok";
  // The players go in through AddMember, so the export sees them as stored records.
  for (auto& p : players) AddMember(ws, p);
  const std::string csv = ws.startup.ReportsFolder + "PlayerDB.csv";
  EXPECT_EQ(ExportMembersCsv(ws, csv), 2);
  const std::string text = ReadFile(csv);
  // The first line is the heading; the first player's data starts after the first CR LF.
  const std::string second_line = text.substr(text.find("\r\n") + 2);
  const std::string start =
      "\"123\",\"Ren\xE9\",\"Stra\xDF"
      "e\",\"RS\",\"1 <High> & Low St\",";
  EXPECT_EQ(second_line.substr(0, start.size()), start);
  // A value holding quotes and a comma is quoted, with each inner quote doubled.
  EXPECT_NE(text.find("\"say \"\"hi\"\", ok\""), std::string::npos);
  // What the export writes, the import reads back.
  testing::TestWorkspace other;
  // The exported text, heading included, is fed straight back to ImportCSV.
  MemberImportResult r = ImportCSV(other.ws(), text);
  ASSERT_TRUE(r.imported);
  MemberRecord back = ReadMemberAt(other.ws().startup.MembersFilePath, 1);
  players[0].County = "";  // the CSV has no county column
  players[0].Grade = 0;    // nor a grade
  EXPECT_EQ(back, players[0]);
}

}  // namespace
}  // namespace swiss
