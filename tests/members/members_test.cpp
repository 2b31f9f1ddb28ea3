// Member file operations: room for new players, deletion, the checks before a save, renumbering,
// change of player number, the structure check, and the lookup index kept in step with writes.
#include "members/members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "members/member_fixture.h"
#include "members/member_index.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;
using testing::AddPlayers;
using testing::MakePlayer;
using testing::PlayerSpec;

class MembersTest : public ::testing::Test {
 protected:
  testing::TestWorkspace tw;
  Workspace& ws = tw.ws();
  // Path reads the current member file path from the workspace each time, so a test that changes
  // it is followed.
  std::string Path() { return ws.startup.MembersFilePath; }
};

TEST(Clean, StripsNulsLeadingZerosAndBlanks) {
  struct Case {
    std::string in, out;
  };
  // Leading zeros are dropped, trailing zeros are kept and an all-zero number becomes empty. In
  // the 5-byte case the NUL among the zeros and the trailing blank are removed as well, leaving
  // "7".
  const Case cases[] = {{"00012345", "12345"},
                        {"000", ""},
                        {"", ""},
                        {"12300", "12300"},
                        {std::string("0\0"
                                     "07 ",
                                     5),
                         "7"},
                        {" 0012", "0012"}};  // a blank before the zeros keeps them
  for (const auto& c : cases) EXPECT_EQ(Clean(c.in), c.out) << c.in;
}

TEST(CodeTables, GradeBandsAndCounties) {
  // Grades 1 to 16 have band names and anything outside gives "None". An unknown band name maps
  // back to 0. CountyName expands known codes and returns any other text unchanged.
  EXPECT_EQ(GradeBand(1), "Ace-S");
  EXPECT_EQ(GradeBand(16), "Two");
  EXPECT_EQ(GradeBand(0), "None");
  EXPECT_EQ(GradeBand(17), "None");
  EXPECT_EQ(GradeBandCode("Queen"), 6);
  EXPECT_EQ(GradeBandCode("None"), 0);
  EXPECT_EQ(GradeBandCode("Joker"), 0);
  EXPECT_EQ(CountyName("MER"), "Merseyside/Cheshire");
  EXPECT_EQ(CountyName("HIW"), "Hants & I.O.W.");
  EXPECT_EQ(CountyName("Rutland"), "Rutland");
}

TEST_F(MembersTest, AddingToAnEmptyFileGivesPlayerOne) {
  MemberRecord rec = MakePlayer({"Ann", "Able", "12", ""});
  EXPECT_EQ(AddMember(ws, rec), 1);
  EXPECT_EQ(MemberFileCount(Path()), 1);
  // One record makes the file 297 bytes, the record length.
  EXPECT_EQ(fs::file_size(Path()), 297u);
  MemberRecord back = GetMember(ws, 1);
  EXPECT_TRUE(back.InUse());
  EXPECT_EQ(back.PID, 1);
  EXPECT_EQ(back.FirstName.Get(), "Ann");
}

TEST_F(MembersTest, FreeRecordReusesTheFirstFreeRecord) {
  std::vector<PlayerSpec> players;
  for (int i = 1; i <= 10; ++i) players.push_back({"P", "S" + std::to_string(i), "", ""});
  AddPlayers(ws, players);
  // Deleting only sets Deleted to "Y", so the next AddMember reuses record 5 and the file keeps
  // ten records.
  DeleteMember(ws, 5);
  MemberRecord deleted = GetMember(ws, 5);
  EXPECT_EQ(deleted.Deleted.Get(), "Y");
  EXPECT_EQ(deleted.Surname.Get(), "S5");  // everything else stays
  EXPECT_EQ(deleted.PID, 5);
  MemberRecord rec = MakePlayer({"New", "Player", "", ""});
  EXPECT_EQ(AddMember(ws, rec), 5);
  EXPECT_EQ(MemberFileCount(Path()), 10);
}

TEST_F(MembersTest, UnsavedPlaceholderStaysFreeAndIsReused) {
  AddPlayers(ws, {{"A", "One", "", ""}});
  // With no free record, FreeRecord appends a placeholder, record 2, that holds its own PID but is
  // not in use. A second call finds the same record, so the file does not grow.
  EXPECT_EQ(FreeRecord(ws), 2);
  EXPECT_EQ(MemberFileCount(Path()), 2);
  MemberRecord placeholder = GetMember(ws, 2);
  EXPECT_FALSE(placeholder.InUse());
  EXPECT_EQ(placeholder.PID, 2);
  EXPECT_EQ(FreeRecord(ws), 2);
  EXPECT_EQ(MemberFileCount(Path()), 2);
}

TEST_F(MembersTest, FullFileRefusesANewPlayer) {
  // When the file is full of in-use records, FreeRecord and AddMember both return -1 and the file
  // is left unchanged.
  testing::WriteLargeMemberFile(Path(), kMaxMemberRecords);
  EXPECT_EQ(FreeRecord(ws), -1);
  MemberRecord rec = MakePlayer({"No", "Room", "", ""});
  EXPECT_EQ(AddMember(ws, rec), -1);
  EXPECT_EQ(MemberFileCount(Path()), kMaxMemberRecords);
}

TEST_F(MembersTest, ValidDetailsReportsTheFirstConflict) {
  AddPlayers(ws, {{"Ann", "Able", "111", "AA"},
                  {"Bob", "Baker", "88888888", "BB"},
                  {"Cy", "Cole", "333", "cc"}});
  // number and tag are the details being saved, and pid is the player being saved (0 for a new
  // one). code is the expected result (0 no clash, 1 number clash, 3 tag clash), and other is the
  // PID of the clashing player.
  struct Case {
    std::string number, tag;
    int pid;
    int code;
    int other;
  };
  const Case cases[] = {
      {"111", "", 0, 1, 1},       // number of player 1
      {"000111", "", 0, 1, 1},    // compared after Clean
      {"111", "", 1, 0, 0},       // the player's own record is skipped
      {"88888888", "", 0, 0, 0},  // the placeholder number is ignored
      {"", "CC", 0, 3, 3},        // tags compare case-insensitively
      {"999", "BB", 0, 3, 2},     // a tag conflict
      {"333", "AA", 0, 3, 1},     // file order decides: record 1 has the tag
      {"", "", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number + "/" + c.tag);
    DetailsCheck check = ValidDetails(ws, "Zed", "Zulu", c.tag, c.number, c.pid);
    EXPECT_EQ(check.code, c.code);
    EXPECT_EQ(check.pid, c.other);
  }
  // The check also returns the clashing player's names, which the screen uses in its message.
  DetailsCheck named = ValidDetails(ws, "Zed", "Zulu", "", "111", 0);
  EXPECT_EQ(named.first_name, "Ann");
  EXPECT_EQ(named.surname, "Able");
}

TEST_F(MembersTest, ValidDetailsNeedsBothNames) {
  // A first name that is only a blank counts as missing, so the check returns -1 and shows a
  // message.
  EXPECT_EQ(ValidDetails(ws, " ", "Smith", "", "", 0).code, -1);
  EXPECT_EQ(tw.ui().LastMessage(), "Please supply Surname and Firstname");
}

TEST_F(MembersTest, DuplicatedNameLooksAtOtherInUsePlayers) {
  AddPlayers(ws, {{"John", "Smith", "", ""}, {"Jane", "Smith", "", ""}});
  // Names are compared after trimming and regardless of case. The pid argument leaves that
  // player's own record out, so John (1) alone is no duplicate. A second in-use John makes one,
  // and deleting him removes it.
  EXPECT_TRUE(DuplicatedName(ws, " john ", "SMITH", 0));
  EXPECT_FALSE(DuplicatedName(ws, "John", "Smith", 1));
  AddPlayers(ws, {{"John", "Smith", "", ""}});
  EXPECT_TRUE(DuplicatedName(ws, "John", "Smith", 1));
  DeleteMember(ws, 3);
  EXPECT_FALSE(DuplicatedName(ws, "John", "Smith", 1));
}

TEST_F(MembersTest, RenumberingKeepsEveryPlayerInSurnameOrderAndDropsFreeRecords) {
  AddPlayers(ws, {{"Zoe", "Young", "1", ""},
                  {"Al", "Brown", "2", ""},
                  {"Gone", "Away", "3", ""},
                  {"Bea", "Adams", "4", ""},
                  {"Al", "adams", "5", ""}});
  DeleteMember(ws, 3);
  // Free record 3 is dropped. The rest sort on surname regardless of case and then on first name:
  // adams Al (5), Adams Bea (4), Brown (2), Young (1), which gives old_pids 5, 4, 2, 1.
  RenumberResult result = RenumberOnSurname(ws);
  EXPECT_EQ(result.old_pids, (std::vector<int>{5, 4, 2, 1}));
  EXPECT_EQ(result.backup_path, ws.startup.BackupsFolder + "Members2026-12-13-1930.dat");
  // The backup is the old file with all five records, deleted one included: 5 × 297 bytes.
  EXPECT_EQ(fs::file_size(result.backup_path), 5u * 297);
  ASSERT_EQ(MemberFileCount(Path()), 4);
  const char* numbers[] = {"5", "4", "2", "1"};
  for (int k = 1; k <= 4; ++k) {
    MemberRecord rec = GetMember(ws, k);
    EXPECT_TRUE(rec.InUse());
    EXPECT_EQ(rec.PID, k);
    EXPECT_EQ(rec.NBONo.Get(), numbers[k - 1]);
  }
  EXPECT_TRUE(ValidMemberFile(Path()));
  // The temporary file used for the rewrite is removed from the reports folder.
  EXPECT_FALSE(fs::exists(ws.startup.ReportsFolder + "TempFile.dat"));
  // The index follows the new numbers.
  EXPECT_EQ(MemberLookup(ws).PlayerByNumber("1"), 4);
}

TEST_F(MembersTest, ChangingANumberOntoAnOccupiedOneOverwritesIt) {
  AddPlayers(ws, {{"Ann", "Able", "11", ""}, {"Bob", "Baker", "22", ""}});
  // Moving player 1 onto 2 overwrites Bob. Record 1 is left free with its PID, and Bob's number 22
  // leaves the index.
  ChangePlayerNumber(ws, 1, 2);
  MemberRecord moved = GetMember(ws, 2);
  EXPECT_TRUE(moved.InUse());
  EXPECT_EQ(moved.PID, 2);
  EXPECT_EQ(moved.FirstName.Get(), "Ann");
  MemberRecord old = GetMember(ws, 1);
  EXPECT_FALSE(old.InUse());
  EXPECT_EQ(old.PID, 1);
  EXPECT_FALSE(MemberLookup(ws).PlayerByNumber("22").has_value());
  EXPECT_EQ(MemberLookup(ws).PlayerByNumber("11"), 2);
}

TEST_F(MembersTest, ChangingToANumberPastTheEndKeepsTheFileValid) {
  AddPlayers(ws, {{"Ann", "Able", "11", ""}});
  // Moving past the end pads records 2 to 4 as free records with their own PIDs, so the structure
  // check still passes and FreeRecord finds record 1 first.
  ChangePlayerNumber(ws, 1, 5);
  EXPECT_EQ(MemberFileCount(Path()), 5);
  EXPECT_TRUE(ValidMemberFile(Path()));
  EXPECT_TRUE(GetMember(ws, 5).InUse());
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(GetMember(ws, n).InUse());
  EXPECT_EQ(FreeRecord(ws), 1);
}

TEST_F(MembersTest, StructureCheckRefusesARecordWithAnotherNumber) {
  AddPlayers(ws, {{"A", "One", "", ""}, {"B", "Two", "", ""}, {"C", "Three", "", ""}});
  EXPECT_TRUE(ValidMemberFile(Path()));
  MemberRecord rec = GetMember(ws, 3);
  // The check needs each record's PID to equal its position, so 7 at record 3 fails. A file that
  // does not exist passes.
  rec.PID = 7;
  WriteMemberAt(Path(), 3, rec);
  EXPECT_FALSE(ValidMemberFile(Path()));
  EXPECT_TRUE(ValidMemberFile(Path() + ".missing"));
}

TEST_F(MembersTest, ServiceOperationsSayTheyAreNotSetUp) {
  // With the service not set up, ReadGrade returns the error text and UpdatePlayer aborts and
  // shows the same text.
  EXPECT_EQ(ReadGrade(ws, "123").error, kMemberServiceNotSetUp);
  EXPECT_EQ(UpdatePlayer(ws, 1), UpdateOutcome::kAborted);
  EXPECT_EQ(tw.ui().LastMessage(), kMemberServiceNotSetUp);
}

TEST_F(MembersTest, FaultsAreShownInTheProgramWideForm) {
  // A folder that does not exist makes the write fail. The fault appears as a message beginning
  // "Error " that names the procedure and module.
  ws.startup.MembersFilePath = tw.dir().str() + "/no/such/folder/Members.dat";
  MemberRecord rec = MakePlayer({"A", "B", "", ""});
  rec.PID = 1;
  SaveMember(ws, rec);
  EXPECT_TRUE(StartsWith(tw.ui().LastMessage(), "Error "));
  EXPECT_NE(tw.ui().LastMessage().find("in procedure SaveMember of Module modMembers"),
            std::string::npos);
}

// The index kept in step with writes must equal one built afresh from the file.
TEST_F(MembersTest, IndexKeptInStepMatchesAFreshBuild) {
  // The fixed seed repeats the same 400 steps on every run. The names differ only in case, and
  // numbers 0 to 5 and tags T0 to T2 collide often, so the keys are shared and moved many times.
  std::mt19937 rng(20261213);
  const char* firsts[] = {"Ann", "ann", "Bob", "Cy"};
  const char* surnames[] = {"Able", "Baker", "BAKER"};
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 400; ++step) {
    // Ops 0 and 1 add a player (half of the steps), op 2 deletes a record and op 3 changes the
    // number and tag of an in-use record.
    int op = pick(4);
    if (op <= 1) {
      MemberRecord rec = MakePlayer({firsts[pick(4)], surnames[pick(3)], std::to_string(pick(6)),
                                     pick(2) ? "T" + std::to_string(pick(3)) : ""});
      AddMember(ws, rec);
    } else if (op == 2) {
      // std::max keeps the modulus at least 1, because pick(0) on an empty file would take rng() %
      // 0.
      DeleteMember(ws, 1 + pick(std::max(1, MemberFileCount(Path()))));
    } else {
      int n = 1 + pick(std::max(1, MemberFileCount(Path())));
      MemberRecord rec = GetMember(ws, n);
      // Only in-use records are edited; a free record is skipped without counting as a change.
      if (!rec.InUse()) continue;
      rec.NBONo = std::to_string(pick(6));
      rec.Tag = "T" + std::to_string(pick(3));
      SaveMember(ws, rec);
    }
  }
  const MemberIndex& live = MemberLookup(ws);
  MemberIndex fresh;
  fresh.Build(Path());
  ASSERT_EQ(live.count(), fresh.count());
  // Keys 0 to 7 cover every number used (0 to 5) and two never used, so misses are compared as
  // well as hits.
  for (int k = 0; k < 8; ++k) {
    std::string key = std::to_string(k);
    EXPECT_EQ(live.NameByNumber(key), fresh.NameByNumber(key)) << key;
    EXPECT_EQ(live.PlayerByNumber(key), fresh.PlayerByNumber(key)) << key;
    EXPECT_EQ(live.NameByTag("T" + key), fresh.NameByTag("T" + key)) << key;
  }
  for (auto f : firsts) {
    for (auto s : surnames) {
      std::string name = std::string(f) + " " + s;
      EXPECT_EQ(live.PlayerByName(name), fresh.PlayerByName(name)) << name;
    }
  }
  EXPECT_FALSE(fresh.NameByNumber("").has_value());
}

// A table built in one go finds what one filled key by key finds, with keys repeated, probes
// running past the last slot, and more keys than the builder was told to expect.
TEST(KeyTableTest, BuiltInOneGoMatchesKeyByKey) {
  // Each case gives the number of keys added and the number the builder is told to expect. The
  // case {60, 2} gives far more keys than expected.
  struct Case {
    size_t keys, expected;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {12, 12}, {13, 13}, {300, 300}, {5000, 5000}, {60, 2}};
  std::mt19937 rng(20261214);
  for (const Case& c : cases) {
    std::vector<std::string> keys;
    for (size_t i = 0; i < c.keys; ++i) {
      // Keys are 0 to 5 letters drawn from A to C, so repeats and the empty key are frequent.
      std::string key(rng() % 6, 'A');
      for (char& ch : key) ch = static_cast<char>('A' + rng() % 3);
      keys.push_back(key);
    }
    KeyTable one_go, key_by_key;
    {
      // Next gives the place where a key's bytes are copied, and Add then gives the key's length
      // and its value i + 1.
      KeyTable::Builder builder(one_go, c.expected, c.expected * 2);
      for (size_t i = 0; i < keys.size(); ++i) {
        std::copy(keys[i].begin(), keys[i].end(), builder.Next());
        builder.Add(keys[i].size(), static_cast<int>(i) + 1);
      }
      // The builder's block closes right after Finish, before one_go is read.
      builder.Finish();
    }
    // The reference table keeps the first value given for each key in first and counts repeats in
    // count.
    for (size_t i = 0; i < keys.size(); ++i) {
      KeyTable::Holder& h = key_by_key.Slot(keys[i]);
      if (h.count == 0) h.first = static_cast<int>(i) + 1;
      ++h.count;
    }
    // A copy must find the same holders as the table it came from.
    const KeyTable copy = one_go;
    // Every string of 0 to 6 letters over A to D is looked up (4^length of each length), so keys
    // that are too long or contain D check misses as well as hits.
    for (int length = 0; length <= 6; ++length) {
      for (int k = 0; k < 1 << (2 * length); ++k) {
        std::string key(static_cast<size_t>(length), 'A');
        int code = k;
        for (char& ch : key) {
          ch = static_cast<char>('A' + code % 4);  // 'D' is never held
          code /= 4;
        }
        const KeyTable::Holder* want = key_by_key.Find(key);
        const KeyTable* tables[] = {&one_go, &copy};
        for (const KeyTable* table : tables) {
          const KeyTable::Holder* got = table->Find(key);
          // Both tables must agree on found or missing before the fields are compared.
          ASSERT_EQ(got == nullptr, want == nullptr) << c.keys << " " << key;
          if (want == nullptr) continue;
          EXPECT_EQ(got->first, want->first) << c.keys << " " << key;
          EXPECT_EQ(got->count, want->count) << c.keys << " " << key;
        }
      }
    }
  }
}

// A build reads each stored text as FixedText::Get reads it and keys it as a write does, whatever
// the bytes: accented letters, NULs, leading zeros, blanks and tabs, letters next to a-z.
TEST_F(MembersTest, BuildReadsStoredBytesAsAWriteKeysThem) {
  // Each field's stored bytes are given directly. Deleted defaults to "N" (in use) and the club
  // flag to "Y".
  struct Raw {
    std::string first, surname, number, tag, deleted = "N", club = "Y";
  };
  const Raw raws[] = {
      {"Zo\xEB",
       "\x8Am\xED"
       "d\xFF\x81",
       "123", "ab"},  // Zoë Šmídÿ and a byte with no letter
      {"\tAnn", "Able ",
       std::string("0\0"
                   "07",
                   4),
       "t1"},                                            // clean number 7
      {"Christopher", "montgomery-SMITH", " 0012", ""},  // a blank before the zeros keeps them
      {"`az{AZ@[", "Wiz`{@[az~", "12345678", "Q"},       // letters next to a-z and A-Z
      {"Ann", "ABLE", "7", "T1", "Y"},                   // free: holds no key
      {"ANN", "able", "007", "T1"},                      // same keys as record 2
      {"", "", "", "", "N", "N"},                        // blank name and no keys
  };
  std::vector<MemberRecord> recs;
  for (const Raw& r : raws) {
    MemberRecord rec;
    InitialiseMember(rec);
    // put fills the field with blanks and then copies the bytes to its start with no text
    // conversion, so the file holds exactly these bytes.
    auto put = [](auto& field, const std::string& bytes) {
      field.bytes.fill(' ');
      std::copy(bytes.begin(), bytes.end(), field.bytes.begin());
    };
    put(rec.FirstName, r.first);
    put(rec.Surname, r.surname);
    put(rec.NBONo, r.number);
    put(rec.Tag, r.tag);
    put(rec.Deleted, r.deleted);
    put(rec.ClubMember, r.club);
    // PIDs 1 to 7 match the positions, so the file is well formed.
    rec.PID = static_cast<int32_t>(recs.size()) + 1;
    recs.push_back(rec);
  }
  std::vector<std::pair<int, MemberRecord>> numbered;
  for (const MemberRecord& rec : recs) numbered.emplace_back(rec.PID, rec);
  WriteMembers(Path(), numbered);

  MemberIndex built;
  built.Build(Path());
  ASSERT_EQ(built.count(), static_cast<int>(recs.size()));
  for (const MemberRecord& rec : recs) {
    const MemberEntry& e = built.Entry(rec.PID);
    EXPECT_EQ(e.first(), rec.FirstName.Get()) << rec.PID;
    EXPECT_EQ(e.surname(), rec.Surname.Get()) << rec.PID;
    EXPECT_EQ(e.number(), rec.NBONo.Get()) << rec.PID;
    // The clean number is Clean applied to the raw bytes, then converted to UTF-8.
    EXPECT_EQ(e.clean_number(), Cp1252ToUtf8(Clean(rec.NBONo.Raw()))) << rec.PID;
    EXPECT_EQ(e.tag(), rec.Tag.Get()) << rec.PID;
    EXPECT_EQ(e.pid(), rec.PID);
    EXPECT_EQ(e.in_use(), rec.InUse()) << rec.PID;
    // Any club byte other than "N" counts as a member.
    EXPECT_EQ(e.club_member(), rec.ClubMember.Raw() != "N") << rec.PID;
  }

  // The same records written one by one keep an index in step through the write path.
  MemberIndex kept;
  // Building from a path that does not exist gives an empty index, and Update then adds each
  // record as a write would.
  kept.Build(Path() + ".none");
  for (const MemberRecord& rec : recs) kept.Update(rec.PID, rec);

  // Each typed query is put to both indexes, which must answer alike, including case variants, a
  // shortened name, a blank and texts held by nobody.
  const std::string typed[] = {"zoë šmídÿ\xC2\x81",
                               "ZOË ŠMÍDŸ\xC2\x81",
                               "zoë šmíd",
                               "ann able",
                               "christopher Montgomery-Smith",
                               "`AZ{az@[ WIZ`{@[AZ~",
                               " ",
                               "",
                               "123",
                               "7",
                               "0012",
                               "12",
                               "12345678",
                               "AB",
                               "T1",
                               "q",
                               "x"};
  struct Expected {
    std::string typed;
    std::optional<int> by_name, by_number, by_tag;
  };
  // Records 2 and 6 share every key and lookups give 2, the first in file order. Free record 5
  // holds no keys. " " finds record 7, whose blank names join to one blank. "0012" keeps its
  // zeros. Tags match regardless of case ("ab", "q").
  const Expected expected[] = {{"ZOË ŠMÍDŸ\xC2\x81", 1, {}, {}},
                               {"ann able", 2, {}, {}},
                               {"christopher montgomery-smith", 3, {}, {}},
                               {"`AZ{az@[ wiz`{@[AZ~", 4, {}, {}},
                               {" ", 7, {}, {}},
                               {"123", {}, 1, {}},
                               {"7", {}, 2, {}},
                               {"0012", {}, 3, {}},
                               {"12345678", {}, 4, {}},
                               {"ab", {}, {}, 1},
                               {"T1", {}, {}, 2},
                               {"q", {}, {}, 4}};
  for (const Expected& x : expected) {
    EXPECT_EQ(built.PlayerByName(x.typed), x.by_name) << x.typed;
    EXPECT_EQ(built.PlayerByNumber(x.typed), x.by_number) << x.typed;
    // A tag lookup returns the holder's name, which must equal that entry's Name().
    EXPECT_EQ(built.NameByTag(x.typed).has_value(), x.by_tag.has_value()) << x.typed;
    if (x.by_tag) {
      EXPECT_EQ(built.NameByTag(x.typed), built.Entry(*x.by_tag).Name());
    }
  }
  for (const std::string& t : typed) {
    EXPECT_EQ(built.PlayerByName(t), kept.PlayerByName(t)) << t;
    EXPECT_EQ(built.PlayerByNumber(t), kept.PlayerByNumber(t)) << t;
    EXPECT_EQ(built.NameByNumber(t), kept.NameByNumber(t)) << t;
    EXPECT_EQ(built.NameByTag(t), kept.NameByTag(t)) << t;
  }
}

}  // namespace
}  // namespace swiss
