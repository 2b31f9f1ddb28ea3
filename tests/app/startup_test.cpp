// CommonInitialise: the shared start-up state, the data-file reset rule and its messages.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/data_files.h"
#include "store/lifecycle.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;
using testing::TestWorkspace;

// Reads in binary mode so the "\r\n" endings of files such as the version file reach the
// comparison unchanged.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets a fresh workspace; data is initialised after t because members are built in
// declaration order, so t must stay declared first.
class StartupTest : public ::testing::Test {
 protected:
  TestWorkspace t{false};
  std::string data = t.data_folder();

  // Runs the shared start-up against the fixture's folder with the given command arguments; a
  // false result means start-up stopped, as when the missing-parameter warning is answered No.
  bool Initialise(std::vector<std::string> args = {}) {
    StartupOptions options;
    options.data_folder = data;
    options.arguments = std::move(args);
    return CommonInitialise(t.ws(), options);
  }
  // Creates or overwrites the file with one byte, so that it exists for the data-file checks.
  void Touch(const std::string& path) { std::ofstream(path) << "x"; }
};

// A first start on an empty folder must be silent: it fills in default paths, creates the empty
// player database and the subfolders, and writes the version file.
TEST_F(StartupTest, FreshFolderGetsDefaultsFoldersAndFilesWithoutMessages) {
  ASSERT_TRUE(Initialise());
  const auto& st = t.ws().startup;
  EXPECT_TRUE(t.ui().messages().empty());
  EXPECT_EQ(st.DataFolder, data);
  EXPECT_EQ(st.EventsFilePath, data + "/STEvents.dat");
  EXPECT_EQ(st.NamesFilePath, data + "/STNames.dat");
  EXPECT_EQ(st.MembersFilePath, data + "/STMembers.dat");
  EXPECT_EQ(t.settings().Get(data, "Members", "MembersFile"), data + "/STMembers.dat");
  ASSERT_TRUE(fs::exists(st.MembersFilePath));
  EXPECT_EQ(fs::file_size(st.MembersFilePath), 0u);
  for (const char* sub : {"Reports", "Backups", "Databases", "BridgeWebs"}) {
    EXPECT_TRUE(fs::is_directory(data + "/" + sub)) << sub;
  }
  EXPECT_EQ(st.ReportsFolder, data + "/Reports/");
  // The version file holds the version text followed by CRLF.
  EXPECT_EQ(ReadFile(data + "/STVersion.txt"), st.VersionText + "\r\n");
  EXPECT_EQ(st.XMLFolder, data + "/P2P/");
  // The log name carries the date from the workspace clock, which the test workspace supplies.
  EXPECT_EQ(st.ScorerLogPath, data + "/Reports/BMLog2026-12-13.txt");
  // The table holds the 26 letters followed by one empty entry.
  ASSERT_EQ(st.LetterTable.size(), 27u);
  EXPECT_EQ(st.LetterTable[0], "A");
  EXPECT_EQ(st.LetterTable[25], "Z");
  EXPECT_EQ(st.LetterTable[26], "");
  EXPECT_EQ(st.MoveCardColour, "#96F5FF");
  EXPECT_EQ(st.BridgeUnitName, "Bridgemate");
  EXPECT_EQ(fs::path(st.MemberListPath).filename(), "cn_h8uxo3vd5k.csv");
}

// Values saved under the "RMT" and "ST" settings groups override the defaults; the XML folder gets
// a trailing slash added.
TEST_F(StartupTest, SettingsChooseColoursBodyAndXmlFolder) {
  t.settings().Save("RMT", "Printer", "HTMRow", "#102030");
  t.settings().Save("RMT", "Members", "NBO", "SBU");
  t.settings().Save("RMT", "Bridgemate", "BridgeUnit", "BridgePad");
  t.settings().Save("ST", "XMLFolder", "InitDirX", "/somewhere/xml");
  ASSERT_TRUE(Initialise());
  const auto& st = t.ws().startup;
  EXPECT_EQ(st.HTMRowColour, "#102030");
  EXPECT_EQ(st.NationalBodyCode, "SBU");
  // With a national body code set, the member list file name is built from that code.
  EXPECT_EQ(fs::path(st.MemberListPath).filename(), "SBUMembersList.csv");
  EXPECT_EQ(st.BridgeUnitName, "BridgePad");
  EXPECT_EQ(st.XMLFolder, "/somewhere/xml/");
}

// A chosen events file that exists is kept, and files with no saved choice still take their
// default names.
TEST_F(StartupTest, ExistingChosenDataFilesAreKept) {
  fs::create_directories(data + "/other");
  const std::string events = data + "/other/E.dat";
  Touch(events);
  t.settings().Save(data, "ChangeData", "EventsFile", events);
  ASSERT_TRUE(Initialise());
  EXPECT_TRUE(t.ui().messages().empty());
  EXPECT_EQ(t.ws().startup.EventsFilePath, events);
  EXPECT_EQ(t.ws().startup.BoardsFilePath, data + "/STBoards.dat");
}

// Two of the chosen files are missing, yet only one message appears, and it names N.dat; one
// missing file is enough to reset all four.
TEST_F(StartupTest, OneMissingDataFileResetsAllFourAndSaysSo) {
  fs::create_directories(data + "/other");
  Touch(data + "/other/E.dat");
  Touch(data + "/other/C.dat");
  t.settings().Save(data, "ChangeData", "EventsFile", data + "/other/E.dat");
  t.settings().Save(data, "ChangeData", "BoardsFile", data + "/gone/B.dat");
  t.settings().Save(data, "ChangeData", "ContractsFile", data + "/other/C.dat");
  t.settings().Save(data, "ChangeData", "NamesFile", data + "/gone/N.dat");
  ASSERT_TRUE(Initialise());

  ASSERT_EQ(t.ui().messages().size(), 1u);
  EXPECT_EQ(
      t.ui().LastMessage(),
      "Data File " + data +
          "/gone/N.dat no longer exists. \r\n\r\n"
          "All Data Files will be reset to their default names in " +
          data +
          "\r\nYou can change them by using Change Data Files button (Administration screen)");
  const auto& st = t.ws().startup;
  // After the reset, all four ChangeData settings must hold the new default paths.
  const std::pair<const char*, std::string> expected[] = {{"EventsFile", st.EventsFilePath},
                                                          {"BoardsFile", st.BoardsFilePath},
                                                          {"ContractsFile", st.ContractsFilePath},
                                                          {"NamesFile", st.NamesFilePath}};
  EXPECT_EQ(st.EventsFilePath, data + "/STEvents.dat");
  EXPECT_EQ(st.ContractsFilePath, data + "/STContracts.dat");
  for (const auto& [key, path] : expected) {
    EXPECT_EQ(t.settings().Get(data, "ChangeData", key), path) << key;
  }

  // The next start finds the defaults and says nothing.
  t.ui().ClearMessages();
  // Because the defaults now exist, a second start has nothing to report.
  ASSERT_TRUE(Initialise());
  EXPECT_TRUE(t.ui().messages().empty());
}

// A player database that no longer exists is replaced by the default path, saved to settings, and
// the default file is created.
TEST_F(StartupTest, MissingPlayerDatabaseIsResetToAnEmptyDefault) {
  t.settings().Save(data, "Members", "MembersFile", "/no/such/M.dat");
  ASSERT_TRUE(Initialise());
  const std::string def = data + "/STMembers.dat";
  EXPECT_EQ(t.ui().LastMessage(),
            "Player Database /no/such/M.dat no longer exists. \r\n\r\n"
            "It will be reset to the default " +
                def + "\r\nYou can change it using Change Database on Player Database screen");
  EXPECT_EQ(t.ws().startup.MembersFilePath, def);
  EXPECT_EQ(t.settings().Get(data, "Members", "MembersFile"), def);
  EXPECT_TRUE(fs::exists(def));
}

// The save is interrupted at its apply step; the next start-up must complete it, so the event
// record then reads back with the new name.
TEST_F(StartupTest, SaveCutShortBeforeItsRecordsIsCompletedAtTheNextStart) {
  ASSERT_TRUE(Initialise());
  ASSERT_TRUE(CreateEvent(t.ws()));
  t.ws().Current().EventName = "Club Teams";
  // Throwing at the kApply step makes BackupEvent fail partway, as a power cut would.
  SetSaveFaultHook(t.ws(), [](const SaveStep& step) {
    if (step.kind == SaveStep::Kind::kApply) throw std::runtime_error("power cut");
  });
  EXPECT_FALSE(BackupEvent(t.ws(), 1));
  // Clears the hook so the restarted start-up is not interrupted as well.
  SetSaveFaultHook(t.ws(), {});

  // The new workspace shares only the UI, settings and clock, so it has to recover the event from
  // the files on disk.
  Workspace restarted(t.ui(), t.settings(), t.clock());
  StartupOptions options;
  options.data_folder = data;
  ASSERT_TRUE(CommonInitialise(restarted, options));
  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(restarted, 1, rec));
  EXPECT_EQ(rec.EventName.Get(), "Club Teams");
}

// The bos= argument moves the reports folder and the scorer log under bos/<event name in lower
// case>/Data; creating that folder is confirmed with Yes.
TEST_F(StartupTest, BosModeMovesTheReportsFolder) {
  const std::string bos = t.dir().str() + "/bos";
  t.ui().Expect("Folder " + bos + "/club teams/Data does not exist - Create it now ?", kAnswerYes);
  ASSERT_TRUE(Initialise({"event=Club Teams", "session=2", "bos=" + bos}));
  const auto& st = t.ws().startup;
  EXPECT_TRUE(st.BOSMode);
  EXPECT_EQ(st.ReportsFolder, bos + "/club teams/Data/");
  EXPECT_TRUE(fs::is_directory(st.ReportsFolder));
  EXPECT_EQ(st.ScorerLogPath, bos + "/club teams/Data/BMLog2026-12-13.txt");
}

// Giving only two of the three parameters raises the warning; answering No makes start-up return
// false.
TEST_F(StartupTest, NoToTheMissingParameterWarningEndsTheProgram) {
  t.ui().Expect("Warning: Missing Parameter (one of Event=,Session=,Bos=).  Continue?", kAnswerNo);
  EXPECT_FALSE(Initialise({"event=x", "session=1"}));
}

}  // namespace
}  // namespace swiss
