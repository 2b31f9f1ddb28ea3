// The direct-credit file: its name, its blocks byte for byte against a golden file, removing an
// event, and the certificates for players credited by hand.
#include "support/test_paths.h"
#include "masterpoints/dc_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "masterpoints/masterpoints_screen.h"
#include "masterpoints/mp_fixture.h"
#include "members/member_fixture.h"
#include "setup/names.h"

namespace swiss::testing {
namespace {

// The file is read in binary, so line endings are compared byte for byte against the golden file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Ten teams: team 1 first, teams 2 and 3 sharing second. Team 1: a membership number that is
// not in the player database and a visitor without one; team 2 a member; team 3 a number.
class DCFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s_.Build({10, 8, 3, {100, 90, 90, 80}, {"W"}});
    EventRecord& c = s_.control();
    c.EventDate = "05/03/2026";
    c.EventName = "Club Teams, Spring";
    // Bob Baker is put in the player database with number 2001, so team 2's "Bob Baker" matches a
    // member, while team 1's "1001" matches no one.
    AddPlayers(s_.ws(), {{"Bob", "Baker", "2001", ""}});
    Name(1, {"1001", "Ann Archer"});
    Name(2, {"Bob Baker"});
    Name(3, {"3001"});
    CombineNames(s_.ws());
    path_ = MasterpointFolder(s_.ws()) + "/PS001234-0001ADemo.csv";
    EnsureMasterpointFiles(s_.ws());
  }
  void Name(int team, const std::vector<std::string>& players) {
    // Every PropsTeam entry of the team gets the names, at player positions 1 upward, in the order
    // given.
    for (const PropsTeam& t : PropsTeams(s_.ws())) {
      if (t.team != team) continue;
      for (size_t p = 0; p < players.size(); ++p) {
        s_.ws().image.Names(t.slot).PlayerName(t.team_slot, static_cast<int>(p) + 1) = players[p];
      }
    }
  }

  Scenario s_;
  std::string path_;
};

TEST_F(DCFileTest, BlocksAndTotalsMatchTheGoldenFile) {
  AwardCounts first = AppendEventAwards(s_.ws(), path_);
  // Three players carry a number (1001, Bob Baker's 2001 and 3001) and are sent; Ann Archer has
  // none, so she is printed.
  EXPECT_EQ(first.sent, 3);
  EXPECT_EQ(first.printed, 1);
  // A blue-pointed special-scale event: green of 5.5 is also gold.
  EventRecord& c = s_.control();
  c.EventDate = "06/03/2026";
  c.EventName = "Blue Pairs";
  c.MPScaleCode = "SP";
  c.SPScale(1) = SPScaleRow{2, 5.5f, 3};
  c.MatchWonLocalAward = 12;
  c.BluePointed = -1;
  AppendEventAwards(s_.ws(), path_);
  // Totals are appended only after both event blocks, and from then on DCFinalised reports the
  // file as finished.
  AppendDCTotals(path_);
  EXPECT_EQ(ReadFile(path_),
            ReadFile(swiss::testing::FixturesDir() + "/masterpoints/dc_file.csv"));
  EXPECT_TRUE(DCFinalised(path_));
  const std::vector<DCEvent> events = ReadDCEvents(path_);
  ASSERT_EQ(events.size(), 2u);
  // The comma in the event name is stored as a semicolon.
  EXPECT_EQ(events[0].name, "Club Teams; Spring");
  // rev_date holds the event's day/month/year date reversed to year, month, day, as digits only.
  EXPECT_EQ(events[1].rev_date, "20260306");
}

TEST_F(DCFileTest, RemovingAnEventDropsItsWholeBlock) {
  AppendEventAwards(s_.ws(), path_);
  const std::string one_block = ReadFile(path_);
  s_.control().EventName = "Second";
  AppendEventAwards(s_.ws(), path_);
  s_.control().EventName = "Third";
  AppendEventAwards(s_.ws(), path_);
  // Index 1 is removed twice: after the first removal the third block moves up to position 1, so
  // the two calls leave only the first block.
  RemoveDCEvent(s_.ws(), path_, 1);
  RemoveDCEvent(s_.ws(), path_, 1);
  EXPECT_EQ(ReadFile(path_), one_block);
  // The temporary file used while the file is rewritten must be gone afterwards.
  EXPECT_FALSE(std::filesystem::exists(MasterpointFolder(s_.ws()) + "/TempMPFile.csv"));
}

TEST(DCFileNameTest, ClubNumberSerialAndFirstWord) {
  // The club number is padded to six digits and the serial to four, followed by the first word of
  // the club name.
  EXPECT_EQ(DCFileName("1234", 7, "Demo Bridge Club"), "PS001234-0007ADemo.csv");
  EXPECT_EQ(DCFileName("1234", 7, "Solo"), "PS001234-0007ASolo.csv");
  // A club name cannot lead the file out of the masterpoint folder.
  EXPECT_EQ(DCFileName("12/4", 1, "../x y"), "PS0012_4-0001A___x.csv");
}

TEST_F(DCFileTest, SettingTheFileNameNeedsTheClubDetails) {
  MasterpointsScreen screen(s_.ws());
  screen.Form_Load(false);
  // A missing club name and a missing club number are each refused with their own message, checked
  // in that order.
  EXPECT_FALSE(screen.CreateDCFile(false));
  EXPECT_EQ(s_.ui().messages().back(), "Please set Club Name for Direct Credit File");
  screen.txtClubName = "Demo Club";
  EXPECT_FALSE(screen.CreateDCFile(false));
  EXPECT_EQ(s_.ui().messages().back(), "Please set Club HRA Number for Direct Credit File");
  screen.txtClubNo = "1234";
  ASSERT_TRUE(screen.CreateDCFile(false));
  EXPECT_EQ(screen.txtDCFileName, "PS001234-0001ADemo.csv");
  // Once the name is set, adding is enabled and setting it again is disabled.
  EXPECT_TRUE(screen.add_enabled);
  EXPECT_FALSE(screen.set_enabled);
}

TEST_F(DCFileTest, CertificatesForPlayersWithoutANumber) {
  const std::string path = CertificatesPath(s_.ws());
  CertificateOptions o;
  o.club_name = "Demo Club";
  int next = WriteMasterPoints(s_.ws(), o, path);
  EXPECT_EQ(next, 0);  // screen certificates carry no numbers
  const std::string text = ReadFile(path);
  EXPECT_NE(text.find("Ann Archer"), std::string::npos);
  EXPECT_EQ(text.find("Bob Baker"), std::string::npos);
  EXPECT_NE(text.find("Local Points    40"), std::string::npos);
  EXPECT_NE(text.find("Valid for THREE years only"), std::string::npos);
  o.printer = true;
  o.members_too = true;
  o.next_number = 41;
  next = WriteMasterPoints(s_.ws(), o, path);
  EXPECT_EQ(next, 45);  // four named players: 1001, Ann Archer, Bob Baker, 3001
  const std::string printed = ReadFile(path);
  // The first printed certificate carries number 41, padded to six digits.
  EXPECT_NE(printed.find("  HARROWMERE MPsPS000041"), std::string::npos);
  // The right-hand certificate of a pair starts at column 40.
  std::istringstream lines(printed);
  std::string line;
  std::getline(lines, line);
  // Each certificate's top border is 34 underscores; the right-hand one starts at index 39, which
  // is column 40 counted from 1.
  EXPECT_EQ(line.substr(0, 34), std::string(34, '_'));
  EXPECT_EQ(line.substr(39, 34), std::string(34, '_'));
}

TEST_F(DCFileTest, PrintedCertificatesComeInFixedPagesWithTheLongLinesSmall) {
  MasterpointsScreen screen(s_.ws());
  const TextPrintJob job = screen.CertificatePrintJob();
  EXPECT_EQ(job.page_lines, 72);
  ASSERT_EQ(job.page_line_sizes.size(), 72u);
  const std::pair<int, int> sizes[] = {{0, 12}, {5, 12}, {6, 6},  {10, 6},
                                       {11, 12}, {17, 12}, {18, 6}, {71, 12}};
  for (auto [line, size] : sizes) EXPECT_EQ(job.page_line_sizes[line], size) << line;
  EXPECT_EQ(job.size, 12);
  EXPECT_EQ(job.orientation, 1);
}

}  // namespace
}  // namespace swiss::testing
