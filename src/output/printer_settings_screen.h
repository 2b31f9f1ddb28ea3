// The printer-settings screen ("Set Printer Properties") without its widgets: per report type the
// printer font, size and orientation; entries per printed page; the left margin; the fonts and
// colours of the HTML reports; the font of the text editor; the scrolling display; the printer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// Paper the default buttons set the rows for.
enum class PaperDefaults { kA4, kA3, kFanFold };

// One report type's row.
struct PrinterRow {
  std::string caption;  // button caption, e.g. "Match Scores"
  std::string key;      // key word, e.g. "Match"
  std::string font = "Courier New";
  int size = 10;
  int orientation = 0;  // list index: 0 "Portrait", 1 "Landscape"
};

// A font as the font buttons set it.
struct FontChoice {
  std::string name;
  int size = 10;
};

inline constexpr int kPrinterRowCount = 9;

class PrinterSettingsScreen {
 public:
  explicit PrinterSettingsScreen(Workspace& ws) : ws_(ws) {}

  void Form_Load();
  // "Set A4 Defaults", "Set A3 Defaults", "Set Fan-Fold Paper Defaults  (14.5 x 11 )".
  void cmdDefaults_Click(PaperDefaults paper);
  void cmdRestoreFonts_Click();
  void cmdRestoreColors_Click();
  void cmdRestoreScroll_Click();
  // "Return to Display Reports": stores everything.
  void cmdReturn_Click();

  // "#RRGGBB" for a colour chosen in the colour dialog.
  static std::string ColourText(int red, int green, int blue);
  // Lists of the screen's combo boxes.
  static std::vector<std::string> MarginList();        // "0", "0.1" ... "1.0"
  static std::vector<std::string> PerPageList(int n);  // "Auto", "1" ... n
  static std::vector<std::string> ScrollList(int from, int to, int step);

  std::array<PrinterRow, kPrinterRowCount> rows;
  int cboCheckPerPage = 5;     // 0 = automatic paging
  int cboAssignsPerPage = 20;  // 0 = automatic paging
  int cboLeftMargin = 1;       // index into MarginList
  FontChoice ranks_font{"Arial", 11}, normal_font{"Arial", 11}, notepad_font{"Courier New", 10};
  // "HTM Table Title", "HTM Table Header", "HTM Table Row", "HTM Background", movement cards.
  std::string htm_table = "#FFFFFF", htm_col = "#FFFFFF", htm_row = "#FFFFFF", htm_bgd = "#FFFFFF",
              move_card = "#96F5FF";
  int scroll_lines = 2, scroll_speed = 20, scroll_wait = 20, scroll_time = 20;
  std::vector<std::string> printers;
  int printer_index = -1;
  bool closed = false;

 private:
  void Load();
  Workspace& ws_;
};

}  // namespace swiss
