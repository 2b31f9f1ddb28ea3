// The scrolling display page as written: the script's data, the text escaped so any report text
// shows as it stands, the scroll folder and the copy over the report. The page's behaviour in a
// real browser is checked end to end (tests/e2e/report_pdf_scroll.sh).
#include "publish/scroll_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "output/text_files.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::TestWorkspace;

bool Has(const std::string& page, const std::string& part) {
  // True when part appears anywhere in page.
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
    // Each text line comes out wrapped in a black font element.
    std::string page = ScrollPageHtml({c.line}, ScrollSettings{}, true);
    EXPECT_TRUE(Has(page, "<font color=\"black\">" + c.written + "</font>")) << c.line;
  }
}

TEST(ScrollPage, ScriptDataFromTheSettingsAndTheText) {
  ScrollSettings s{30, 3, 5};
  // linelens is the longest line plus one: "a much longer line" is 18 characters, giving 19, and
  // "one line" gives 9. Leading spaces are trimmed, trailing spaces are kept, and the lines are
  // joined with an escaped \n.
  std::string page = ScrollPageHtml({"  short  ", "a much longer line", ""}, s, true);
  for (const char* part :
       {"var linelens = [19];", "var nSpeed = 30;", "var nScroll = 3;", "var nWaitS = 500;",
        "var nWaitE = 500;", "short  \\na much", "<BODY onLoad=\"beginscroll()\">",
        "<PRE id=\"Frame1x\"> Error Loading Text"}) {
    EXPECT_TRUE(Has(page, part)) << part;
  }
  // rfind at position 0 checks that the page starts with the script tag.
  EXPECT_EQ(page.rfind("<SCRIPT Language=\"JavaScript\">", 0), 0u);
  // With the third argument true there is no refresh meta; false adds a refresh every 25 seconds.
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
  // The page is also copied over the report, so both files hold the same bytes.
  EXPECT_EQ(ReadWholeFile(report), ReadWholeFile(page));
  EXPECT_TRUE(tw.ui().messages().empty());

  std::string folder = tw.dir().str() + "/big-screen";
  std::filesystem::create_directories(folder);
  ws.settings.Save("RMT", "Bridgemate", "ScrollFolder", folder);
  WriteWholeFile(report, "RANKINGS\r\n");
  EXPECT_EQ(WriteJavaScript(ws, report, true), folder + "/ScrollFile.htm");

  // Once the configured folder is removed, the page goes back to the reports folder, the user is
  // told, and the setting is cleared to empty.
  std::filesystem::remove_all(folder);
  WriteWholeFile(report, "RANKINGS\r\n");
  EXPECT_EQ(WriteJavaScript(ws, report, true), ws.startup.ReportsFolder + "ScrollFile.htm");
  EXPECT_EQ(tw.ui().LastMessage(),
            "Designated ScrollFile Location no longer exists\nRestored to default");
  EXPECT_EQ(ws.settings.Get("RMT", "Bridgemate", "ScrollFolder", "unset"), "");
}

}  // namespace
}  // namespace swiss
