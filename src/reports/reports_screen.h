// The report screen (frmReports) without its widgets: the report chosen, the options each report
// shows, round, session, section and team lists, the "Print To" target, the information grid and
// the buttons. The choices live in the Workspace for as long as the program runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "reports/paginate.h"
#include "reports/report_run.h"

namespace swiss {

// One tick box of the options frame.
struct ReportOption {
  std::string name;     // control name, e.g. "chkRKBoardsPlayed"
  std::string caption;  // as shown
  bool visible = false;
  bool value = false;
};

// What the screen remembers between openings (never written to the settings store).
struct ReportsScreenMemory {
  bool saved = false;
  ReportKind kind = ReportKind::kRanks;
  PrintTo target = PrintTo::kNotepad;
  std::vector<bool> values;
  int round = 0;
  int section = 0;
  int low_board = 0;
  int high_board = kMaxBoards - 1;
  bool ximp_pairs = false;
};

class ReportsScreen {
 public:
  ReportsScreen(Workspace& ws, const LinesPerPage& lines) : ws_(ws), lines_(lines) {}

  void Form_Load();
  // The option buttons of the "Print Menu".
  void opt_Click(ReportKind kind);
  void cmdDisplay_Click();
  void cmdPreview_Click();
  void cmdLinePrint_Click();
  void cmdScroll_Click();
  // "PDF": the report as a PDF file beside its text file.
  void cmdPDF_Click();
  void cmdFindPlayer_Click();
  void cmdInternet_Click();
  void cmdPrinter_Click();
  void cmdReturn_Click();

  // Controls.
  std::string caption;
  ReportKind kind = ReportKind::kRanks;
  std::array<bool, kReportKindCount> kind_enabled{};
  std::vector<ReportOption> options;  // every tick box, shown or hidden
  bool txtNote_visible = false, txtFilter_visible = false, cboTeam_visible = false;
  std::string txtNote, txtFilter, txtPlayer;
  std::vector<std::string> cboRound, cboSession, cboSection, cboTeam;
  int cboRound_index = 0, cboSession_index = 0, cboSection_index = 0, cboTeam_index = 0;
  // The travellers' board range: "From Board" ("All", 1..64) and "To Board" (1..64).
  std::vector<std::string> cboLowBoard, cboHighBoard;
  int cboLowBoard_index = 0, cboHighBoard_index = kMaxBoards - 1;
  bool boards_visible = false;
  bool session_visible = false;
  PrintTo target = PrintTo::kNotepad;
  bool optDataGrid_visible = false;
  bool chkXImps = false;
  bool cmdDisplay_enabled = true;
  std::vector<std::pair<std::string, int>> msfInfo;  // "Number of Rds", ...
  bool closed = false;
  bool open_internet = false;  // "Internet Functions": the internet screen opens over this one
  // Set by "Printer Settings": the view opens the printer-settings screen.
  bool printer_settings_requested = false;
  std::string last_file;  // the file of the last run

  ReportOption& Option(const std::string& name);
  static std::string KindCaption(ReportKind kind);

 private:
  void Run(RunMode mode);
  ReportRun Collect(RunMode mode);

  Workspace& ws_;
  const LinesPerPage& lines_;
};

}  // namespace swiss
