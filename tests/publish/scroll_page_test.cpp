// The scrolling display page as written: the script's data, the text escaped so any report text
// shows as it stands, the scroll folder and the copy over the report. The page's behaviour in a
// real browser is checked end to end (tests/e2e/report_pdf_scroll.sh).
#include "publish/scroll_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "output/text_files.h"
#include "support/external_tools.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::TestWorkspace;
using testing::RunTool;
using testing::ShellQuote;

bool Has(const std::string& page, const std::string& part) {
  return page.find(part) != std::string::npos;
}

TEST(ScrollPage, TextIsEscapedForTheScriptAndThePage) {
  struct Case {
    std::string line;
    std::string written;
  } cases[] = {
      {"O'Neill's Four", "O\\'Neill\\'s Four"},
      {"a\\b", "a\\\\b"},
      {"<ALL> & </SCRIPT>", "&lt;ALL&gt; &amp; &lt;/SCRIPT&gt;"},
      {"Caf\xC3\xA9", "Caf\\u00E9"},
      {"x\ry", "xy"},
  };
  for (const auto& c : cases) {
    std::string page = ScrollPageHtml({c.line}, ScrollSettings{}, true);
    EXPECT_TRUE(Has(page, "<font color=\"black\">" + c.written + "</font>")) << c.line;
  }
}

TEST(ScrollPage, ScriptDataFromTheSettingsAndTheText) {
  ScrollSettings s{30, 3, 5};
  std::string page = ScrollPageHtml({"  short  ", "a much longer line", ""}, s, true);
  for (const char* part :
       {"var linelens = [19];", "var nSpeed = 30;", "var nScroll = 3;", "var nWaitS = 500;",
        "var nWaitE = 500;", "short  \\na much", "<BODY onLoad=\"beginscroll()\">",
        "<PRE id=\"Frame1x\"> Error Loading Text"}) {
    EXPECT_TRUE(Has(page, part)) << part;
  }
  EXPECT_EQ(page.rfind("<SCRIPT Language=\"JavaScript\">", 0), 0u);
  EXPECT_FALSE(Has(page, "Refresh"));
  EXPECT_TRUE(Has(ScrollPageHtml({"one line"}, s, false),
                  "<meta http-equiv=\"Refresh\" content=\"25\" /> "));
  EXPECT_TRUE(Has(ScrollPageHtml({"one line"}, s, false), "var linelens = [9];"));
}

TEST(ScrollPage, WrittenToTheScrollFolderAndCopiedOverTheReport) {
  TestWorkspace tw;
  Workspace& ws = tw.ws();
  std::string report = ws.startup.ReportsFolder + "Ranks3.htm";
  WriteWholeFile(report, "RANKINGS\r\n1  Team A\r\n");
  std::string page = WriteJavaScript(ws, report, true);
  EXPECT_EQ(page, ws.startup.ReportsFolder + "ScrollFile.htm");
  EXPECT_EQ(ReadWholeFile(report), ReadWholeFile(page));
  EXPECT_TRUE(tw.ui().messages().empty());

  std::string folder = tw.dir().str() + "/big-screen";
  std::filesystem::create_directories(folder);
  ws.settings.Save("RMT", "Bridgemate", "ScrollFolder", folder);
  WriteWholeFile(report, "RANKINGS\r\n");
  EXPECT_EQ(WriteJavaScript(ws, report, true), folder + "/ScrollFile.htm");

  std::filesystem::remove_all(folder);
  WriteWholeFile(report, "RANKINGS\r\n");
  EXPECT_EQ(WriteJavaScript(ws, report, true), ws.startup.ReportsFolder + "ScrollFile.htm");
  EXPECT_EQ(tw.ui().LastMessage(),
            "Designated ScrollFile Location no longer exists\nRestored to default");
  EXPECT_EQ(ws.settings.Get("RMT", "Bridgemate", "ScrollFolder", "unset"), "");
}

}  // namespace
}  // namespace swiss

namespace swiss {
namespace {

// The QR code of the live results address, drawn by a real browser and read by a real scanner.
TEST(ScrollPage, LiveResultsAddressIsAQrCodeThatScans) {
  SWISS_REQUIRE_TOOLS("chromium", "zbarimg");
  testing::TempDir dir;
  const std::string url = "http://192.168.1.20:8080/";
  std::string page = ScrollPageHtml({"RANKINGS after Round 2", "1  Smith"}, ScrollSettings{},
                                    false, url);
  EXPECT_TRUE(Has(page, "Live results<br>" + url));
  const std::string html = dir.str() + "/scroll.htm", png = dir.str() + "/scroll.png";
  WriteWholeFile(html, page);
  testing::ToolResult shot = RunTool(
      "timeout 60 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
      "--disable-background-networking --disable-component-update --disable-sync "
      "--user-data-dir=" + ShellQuote(dir.str() + "/profile") +
      " --window-size=800,600 --screenshot=" + ShellQuote(png) + " " +
      ShellQuote("file://" + html) + " 2>/dev/null");
  ASSERT_EQ(shot.status, 0);
  testing::ToolResult scan = RunTool("zbarimg --quiet --raw " + ShellQuote(png));
  EXPECT_EQ(scan.status, 0);
  EXPECT_EQ(scan.out, url + "\n");
}

TEST(ScrollPage, NoQrCodeWithoutLiveResults) {
  EXPECT_FALSE(Has(ScrollPageHtml({"x"}, ScrollSettings{}, true), "<svg"));
}

}  // namespace
}  // namespace swiss
