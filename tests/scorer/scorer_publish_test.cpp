// The scorer session screen publishing while play goes on: the scrolling page, the live ranking
// upload to a real FTP server (Debian's python3-pyftpdlib on 127.0.0.1), and names copied from
// the scorers' tables into the player database.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "members/member_file.h"
#include "net/net_services.h"
#include "scorer/scorer_screen.h"
#include "scorer_fixture.h"
#include "support/server_process.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;

constexpr const char* kUser = "scorer";
constexpr const char* kPassword = "Live-Pa55";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ScorerPublishTest : public ScorerTest {
 protected:
  void SetUp() override {
    BuildAndDraw({.tables = {2}, .rounds = {3}});
    ws.settings.Save("RMT", "Bridgemate", "BMFile", "/nowhere/scorer-control-publish-test");
  }
  std::string Slot() { return std::to_string(ws.CurrentEvent); }
  std::string TextRanks() { return ws.startup.ReportsFolder + "Ranks" + Slot() + ".txt"; }

  // Names of every player in the player database, "First Surname #number".
  std::vector<std::string> Members() {
    std::vector<std::string> out;
    ForEachMember(ws.startup.MembersFilePath, [&](int, const MemberRecord& m) {
      if (m.InUse()) {
        out.push_back(Trim(m.FirstName.Get()) + " " + Trim(m.Surname.Get()) + " #" +
                      Trim(m.NBONo.Get()));
      }
      return true;
    });
    return out;
  }
};

// The scrolling ranking is written into the scroll folder and opened; while its timer runs a new
// request does not write it again; the timer stops when it fires.
TEST_F(ScorerPublishTest, ScrollingRankingIsWrittenOnceUntilItsTimerFires) {
  const fs::path scroll = fs::path(ws.startup.DataFolder) / "screen";
  fs::create_directories(scroll);
  ws.settings.Save("RMT", "Bridgemate", "ScrollFolder", scroll.string());
  ws.settings.Save("RMT", "Printer", "ScrollTimeS", "7");
  ScorerScreen s(ws);
  s.Form_Load();
  s.optDisplay_Click(2);
  s.cmdRanks_Click();
  const fs::path page = scroll / ("Ranks" + Slot() + ".htm");
  ASSERT_TRUE(fs::exists(page)) << ui.LastMessage();
  EXPECT_NE(ReadAll(page).find("var pages = ['<pre>"), std::string::npos);
  ASSERT_FALSE(ui.opened().empty());
  EXPECT_EQ(ui.opened().back(), page.string());
  EXPECT_EQ(s.tmrScroll_interval, 7000);
  EXPECT_EQ(s.tmrResults_interval, 0);  // not receiving: nothing to restore

  fs::remove(page);
  s.cmdRanks_Click();
  EXPECT_FALSE(fs::exists(page));
  s.tmrScroll_Timer();
  EXPECT_EQ(s.tmrScroll_interval, 0);
  s.cmdRanks_Click();
  EXPECT_TRUE(fs::exists(page));

  // The display choice is kept for the next opening.
  s.cmdReturn_Click();
  ScorerScreen again(ws);
  again.Form_Load();
  EXPECT_TRUE(again.optScroll);
  EXPECT_FALSE(again.optNotepad || again.optHTM);
}

TEST_F(ScorerPublishTest, MatchesAfterEachBatchOpensTheScrollingMatchScores) {
  ScorerScreen s(ws);
  s.Form_Load();
  s.chkMatchesCycle_Click(true);
  const std::string page = ws.startup.ReportsFolder + "MatchScores" + Slot() + ".htm";
  ASSERT_FALSE(ui.opened().empty()) << ui.LastMessage();
  EXPECT_EQ(ui.opened().back(), page);
  EXPECT_NE(ReadAll(page).find("var nSpeed = 20;"), std::string::npos);
}

class ScorerUploadTest : public ScorerPublishTest {
 protected:
  testing::TempDir dir;
  fs::path root = dir.path() / "root";
  std::unique_ptr<testing::ServerProcess> server;

  void SetUp() override {
    ScorerPublishTest::SetUp();
    fs::create_directories(root / "live");
    server = std::make_unique<testing::ServerProcess>(
        "ftp_server.py", std::vector<std::string>{root.string(), kUser, kPassword});
  }
  void Fill(ScorerScreen& s, const std::string& password) {
    s.txtHostName = "127.0.0.1:" + std::to_string(server->port());
    s.txtUserName = kUser;
    s.txtPassword = password;
    s.txtWebPage = "live/ranks.htm";
  }
};

// Test Upload sends the ranking page; the text ranking is left as it was; the fields are kept,
// the password in the password store and not in the settings file.
TEST_F(ScorerUploadTest, TestUploadSendsThePageAndKeepsTheTextRanking) {
  SWISS_REQUIRE_SERVER(*server);
  ScorerScreen s(ws);
  s.Form_Load();
  Fill(s, kPassword);
  s.cmdTestUpload_Click();
  const std::string uploaded = ReadAll(root / "live" / "ranks.htm");
  EXPECT_NE(uploaded.find("<SCRIPT Language=\"JavaScript\">"), std::string::npos) << ui.LastMessage();
  ASSERT_EQ(s.lstLog.size(), 2u);
  EXPECT_EQ(s.lstLog[0], "Connected");
  EXPECT_EQ(s.lstLog[1].rfind("CL: Uploaded in ", 0), 0u);
  EXPECT_EQ(s.lstLog[1].substr(s.lstLog[1].size() - 9), " seconds.");
  const std::string text = ReadAll(TextRanks());
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find("<SCRIPT"), std::string::npos);

  EXPECT_EQ(ws.settings.Get("RMT", "Bridgemate", "WebPage"), "live/ranks.htm");
  EXPECT_FALSE(ws.settings.Has("RMT", "Bridgemate", "Password"));
  EXPECT_EQ(ReadAll(ws.settings.path()).find(kPassword), std::string::npos);
  ScorerScreen again(ws);
  again.Form_Load();
  EXPECT_EQ(again.txtPassword, kPassword);
  EXPECT_EQ(again.txtUserName, kUser);
}

// A refused upload goes to the log in lines of at most 80 characters, without the password, and
// the text ranking is put back.
TEST_F(ScorerUploadTest, RefusedUploadIsLoggedAndTheTextRankingPutBack) {
  SWISS_REQUIRE_SERVER(*server);
  ScorerScreen s(ws);
  s.Form_Load();
  Fill(s, "wrong-secret");
  s.cmdTestUpload_Click();
  EXPECT_FALSE(fs::exists(root / "live" / "ranks.htm"));
  ASSERT_FALSE(s.lstLog.empty());
  std::string joined;
  for (const std::string& line : s.lstLog) {
    EXPECT_LE(line.size(), 80u);
    joined += line;
  }
  EXPECT_EQ(joined.rfind("InternetConnect error code: ", 0), 0u) << joined;
  EXPECT_EQ(joined.find("wrong-secret"), std::string::npos);
  EXPECT_EQ(ReadAll(TextRanks()).find("<SCRIPT"), std::string::npos);
  EXPECT_TRUE(s.displays_enabled);
}

// With "Web Update" on, each batch of results that was processed uploads the ranking.
TEST_F(ScorerUploadTest, WebUpdateUploadsAfterEachBatch) {
  SWISS_REQUIRE_SERVER(*server);
  ScorerScreen s(ws);
  s.Form_Load();
  Fill(s, kPassword);
  s.chkWebUpdate_Click(true);
  s.cmdCreate_Click();
  {
    const EventRecord& sec = ws.image.Event(Component(1));
    ScorerDb db = ScorerDb::Open(DbPath());
    Recordset rs = db.OpenTable("ReceivedData");
    rs.AddNew();
    const std::pair<const char*, DbValue> values[] = {
        {"Section", 1},       {"Table", 1},       {"Round", 1},        {"Board", 1},
        {"PairNS", sec.Assigns(1, 1, 1)},         {"PairEW", sec.Assigns(1, 1, 2)},
        {"NS/EW", "N"},       {"Contract", "4 S"}, {"Result", "="},    {"Processed", false},
        {"Erased", false}};
    for (const auto& [c, v] : values) rs.Set(c, v);
    rs.Update();
  }
  s.tmrResults_Timer();
  EXPECT_TRUE(fs::exists(root / "live" / "ranks.htm")) << ui.LastMessage();
  EXPECT_EQ(s.tmrResults_interval, 3000);
  // The tick is remembered while the program runs.
  ScorerScreen again(ws);
  again.Form_Load();
  EXPECT_TRUE(again.chkWebUpdate);
}

// Rows whose id is not a number are left out; the names are split into first name and surname.
TEST_F(ScorerPublishTest, ScorerNamesTableIsCopiedIntoThePlayerDatabase) {
  ScorerScreen s(ws);
  s.Form_Load();
  s.cmdImportNames_Click();
  EXPECT_EQ(ui.LastMessage(), "There is no scorer database yet: create it first.");
  s.cmdCreate_Click();
  {
    ScorerDb db = ScorerDb::Open(DbPath());
    db.Execute("DELETE FROM PlayerNames");
    Recordset rs = db.OpenTable("PlayerNames");
    for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{
             {1234, "Ann O'Hara"}, {0, "Nobody Here"}, {5678, "John A Smith"}}) {
      rs.AddNew();
      if (id != 0) rs.Set("ID", id);  // a row without an id
      rs.Set("Name", name);
      rs.Set("strID", std::to_string(id));
      rs.Update();
    }
  }
  ASSERT_TRUE(s.BMImportPlayerNames(ws.startup.BackupsFolder + "MembersTest"))
      << ui.LastMessage();
  EXPECT_EQ(Members(), (std::vector<std::string>{"Ann O'Hara #1234", "John A Smith #5678"}));
  EXPECT_EQ(s.lstLog.back(), "Imported BCS Player Names Table");
}

TEST_F(ScorerPublishTest, NationalNamesDatabaseIsCopiedAfterConfirmation) {
  const fs::path folder = fs::path(ws.startup.DataFolder) / "Quillon";
  ws.settings.Save("RFCM", "Settings", "BMPlayerDBLocation", folder.string());
  const std::string names = (folder / "BMPlayerDB.mdb").string();
  ScorerScreen s(ws);
  s.Form_Load();
  EXPECT_EQ(s.cmdImportBMPlayerDB_caption,
            "Copy " + ws.startup.NationalBodyCode + " BCS-Database to Scorer Database");
  s.cmdImportBMPlayerDB_Click();
  EXPECT_EQ(ui.LastMessage(), names + " does not exist?\r\nIt is automatically created by the "
                                      "BCS program installation.");

  fs::create_directories(folder);
  ScorerDb::Create(names);
  {
    ScorerDb db = ScorerDb::Open(names);
    db.CreateTable({"PlayerNameDatabase",
                    {{"ID", FieldType::kLong}, {"Name", FieldType::kText, 30}}});
    Recordset rs = db.OpenTable("PlayerNameDatabase");
    rs.AddNew();
    rs.Set("ID", 4321);
    rs.Set("Name", "Mary Anne Jones");
    rs.Update();
  }
  const std::string backup = ws.startup.BackupsFolder + "Members2026-12-13-1930";
  const std::string question = "Import " + ws.startup.NationalBodyCode +
                               " Database into Scorer's Player Database?\r\nThe current Scorer "
                               "Player Database  will be preserved in " + backup;
  ui.Expect(question, kAnswerNo);
  s.cmdImportBMPlayerDB_Click();
  EXPECT_TRUE(Members().empty());
  ui.Expect(question, kAnswerYes);
  s.cmdImportBMPlayerDB_Click();
  EXPECT_EQ(Members(), std::vector<std::string>{"Mary Anne Jones #4321"}) << ui.LastMessage();
  EXPECT_EQ(s.lstLog.back(), "Imported BMPlayerDB.mdb");
}

}  // namespace
}  // namespace swiss
