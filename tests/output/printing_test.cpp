// Printing a text file in its four modes, the printer-settings screen and the viewer's find box.
#include <gtest/gtest.h>

#include <filesystem>

#include "output/find_box.h"
#include "output/print_text.h"
#include "output/printer_settings_screen.h"
#include "output/text_files.h"
#include "reports/report_files.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::TestWorkspace;

TEST(PrintTXTFile, PdfModeWritesThePdfBesideTheTextAndOpensIt) {
  TestWorkspace tw;
  std::string txt = tw.ws().startup.ReportsFolder + "Ranks12.txt";
  WriteWholeFile(txt, "RANKINGS\r\n");
  // PDF mode writes a .pdf with the text file's name beside it, uses the size given, and opens
  // only that file.
  EXPECT_TRUE(PrintTXTFile(tw.ws(), txt, PrintMode::kPdf, "Courier New", 11, 2));
  std::string pdf = tw.ws().startup.ReportsFolder + "Ranks12.pdf";
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(ReadWholeFile(pdf).find("/F1 11 Tf"), std::string::npos);
  EXPECT_EQ(tw.ui().opened(), std::vector<std::string>{pdf});

  // Screen mode opens the text file itself.
  EXPECT_TRUE(PrintTXTFile(tw.ws(), txt, PrintMode::kScreen, "Courier New", 11, 2));
  EXPECT_EQ(tw.ui().opened().back(), txt);
  // A missing text file returns false with the same message the PDF writer gives.
  EXPECT_FALSE(PrintTXTFile(tw.ws(), tw.ws().startup.ReportsFolder + "none.txt", PrintMode::kPdf,
                            "Courier New", 11, 2));
  EXPECT_EQ(tw.ui().LastMessage(), tw.ws().startup.ReportsFolder + "none.txt File does not exist");
}

TEST(PrinterSettings, OpensOnTheA4ValuesAndStoresWhatTheReportsRead) {
  TestWorkspace tw;
  PrinterSettingsScreen screen(tw.ws());
  // On a first load, Form_Load shows the A4 defaults.
  screen.Form_Load();
  EXPECT_EQ(screen.rows[0].caption, "Ranks");
  EXPECT_EQ(screen.rows[0].size, 11);
  EXPECT_EQ(screen.rows[0].orientation, 1);
  EXPECT_EQ(screen.rows[3].key, "Table");
  EXPECT_EQ(screen.rows[3].size, 8);
  EXPECT_EQ(screen.cboCheckPerPage, 5);
  EXPECT_EQ(screen.cboAssignsPerPage, 20);
  // cboLeftMargin is an index into MarginList; index 5 is later stored as the text "0.5".
  EXPECT_EQ(PrinterSettingsScreen::MarginList()[static_cast<size_t>(screen.cboLeftMargin)], "0.1");

  screen.rows[0].font = "Lucida Console";
  screen.rows[0].size = 14;
  screen.rows[0].orientation = 0;
  screen.cboLeftMargin = 5;
  // ColourText turns red, green and blue values into the "#RRGGBB" hex text.
  screen.htm_bgd = PrinterSettingsScreen::ColourText(255, 8, 160);
  // Return saves every field and closes the screen. SetPrintValues then reads the saved font and
  // size for the Ranks report.
  screen.cmdReturn_Click();
  EXPECT_TRUE(screen.closed);
  PrintValues pv = SetPrintValues(tw.ws(), ReportKind::kRanks);
  EXPECT_EQ(pv.font, "Lucida Console");
  EXPECT_EQ(pv.size, 14);
  EXPECT_EQ(pv.orientation, 1);
  // Settings go under "RMT", "Printer". The background colour is also copied into the workspace
  // startup state.
  EXPECT_EQ(tw.settings().Get("RMT", "Printer", "LeftMargin"), "0.5");
  EXPECT_EQ(tw.settings().Get("RMT", "Printer", "HTMBgd"), "#FF08A0");
  EXPECT_EQ(tw.ws().startup.HTMBackgroundColour, "#FF08A0");

  // A new screen loads the values that were just saved.
  PrinterSettingsScreen again(tw.ws());
  again.Form_Load();
  EXPECT_EQ(again.rows[0].size, 14);
  EXPECT_EQ(again.cboLeftMargin, 5);
}

TEST(PrinterSettings, DefaultAndRestoreButtons) {
  TestWorkspace tw;
  PrinterSettingsScreen screen(tw.ws());
  screen.Form_Load();
  // Each paper button sets its own set of sizes, orientations and per-page counts.
  screen.cmdDefaults_Click(PaperDefaults::kFanFold);
  EXPECT_EQ(screen.rows[0].size, 14);
  EXPECT_EQ(screen.rows[0].orientation, 0);
  EXPECT_EQ(screen.cboCheckPerPage, 6);
  screen.cmdDefaults_Click(PaperDefaults::kA3);
  EXPECT_EQ(screen.rows[8].size, 12);
  screen.cmdDefaults_Click(PaperDefaults::kA4);
  EXPECT_EQ(screen.rows[8].size, 11);
  EXPECT_EQ(screen.cboCheckPerPage, 5);

  screen.normal_font = {"Times", 14};
  // The restore buttons ask first, and answering No leaves the fonts as they were.
  tw.ui().Expect("Restore the default Font values?", kAnswerNo);
  screen.cmdRestoreFonts_Click();
  EXPECT_EQ(screen.normal_font.name, "Times");
  tw.ui().Expect("Restore the default Font values?", kAnswerYes);
  screen.cmdRestoreFonts_Click();
  EXPECT_EQ(screen.normal_font.name, "Arial");
  EXPECT_EQ(screen.normal_font.size, 10);

  screen.move_card = "#000000";
  tw.ui().Expect("Restore the default HTM Color values?", kAnswerYes);
  screen.cmdRestoreColors_Click();
  EXPECT_EQ(screen.move_card, "#96F5FF");
  screen.scroll_speed = 3;
  // No answer is queued here, and the scroll speed still resets to 20.
  screen.cmdRestoreScroll_Click();
  EXPECT_EQ(screen.scroll_speed, 20);
}

TEST(FindBox, FindNextReplaceAndReplaceAll) {
  TestWorkspace tw;
  StringFindTarget text("Team Smith v team Smithson; TEAM smith");
  FindBox box(tw.ui(), text);
  box.txtFind = "smith";
  box.chkWholeWord = true;
  // A whole-word, case-insensitive search finds "Smith" at 5. The next finds skip "Smithson" and
  // land on "smith" at 33.
  box.cmdFind_Click();
  EXPECT_EQ(text.sel_start, 5);
  EXPECT_EQ(box.cmdFind_caption, "&Find Next");
  EXPECT_TRUE(box.cmdReplace_enabled);
  box.cmdFind_Click();
  EXPECT_EQ(text.sel_start, 33);  // "Smithson" is not the whole word
  // When nothing more is found, a message is shown, the caption goes back to "&Find" and Replace
  // is disabled.
  box.cmdFind_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Text not found");
  EXPECT_EQ(box.cmdFind_caption, "&Find");
  EXPECT_FALSE(box.cmdReplace_enabled);

  box.chkMatchCase = true;
  box.txtFind = "Smith";
  box.cmdFind_Click();
  // The first Replace click only reveals the field; a second click replaces the current match at
  // 5.
  box.cmdReplace_Click();  // reveals the replacement field only
  EXPECT_TRUE(box.replace_visible);
  EXPECT_EQ(box.cmdReplace_caption, "&Replace");
  EXPECT_EQ(text.text, "Team Smith v team Smithson; TEAM smith");
  box.txtReplace = "Jones";
  box.cmdReplace_Click();
  EXPECT_EQ(text.text, "Team Jones v team Smithson; TEAM smith");

  box.chkWholeWord = false;
  box.chkMatchCase = false;
  box.txtFind = "team";
  box.txtReplace = "Squad";
  // Without whole word or case, "team" occurs 3 times, including inside "TEAM". The message
  // reports that count.
  box.cmdReplaceAll_Click();
  EXPECT_EQ(text.text, "Squad Jones v Squad Smithson; Squad smith");
  EXPECT_EQ(tw.ui().LastMessage(),
            "The specified region has been searched. \n3 replacements have been made.");

  box.txtFind.clear();
  // An empty search text leaves the text unchanged.
  box.cmdReplaceAll_Click();
  EXPECT_EQ(text.text, "Squad Jones v Squad Smithson; Squad smith");
}

}  // namespace
}  // namespace swiss
