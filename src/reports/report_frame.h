// The frame around every report: the HTML page head and end, the report tables, the footer, the
// heading naming the part of the event a report covers, and the file shell that opens a report,
// writes its head and (when it ends) its footer.
#pragma once

#include <string>
#include <string_view>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// The HTML colours and fonts of reports ("RMT"/"Printer"; colours are read at start-up).
struct ReportStyle {
  std::string table_colour, row_colour, column_colour, background;
  std::string ranks_font, normal_font;
  int ranks_size = 11, normal_size = 11;
};
ReportStyle GetReportStyle(Workspace& ws);

// The notice at the end of every footer.
inline constexpr std::string_view kFooterNotice = "SwissTeams - Swiss teams scoring";

// <!DOCTYPE ...> to the <BODY> tag; with `refresh` the page reloads itself every 5 seconds.
void PrintHTMHeader(Workspace& ws, ReportWriter& out, std::string_view title, bool refresh);
// HTML only: <TABLE STYLE="font-family:..;font-size:..pt"> with the ranks or the normal font.
void OpenHTMLTable(Workspace& ws, ReportWriter& out, bool ranks);
// "(printed hh:mm:ss dd/mm/yyyy SwissTeams v.. notice)" as a level-4 heading.
void PrintFooter(Workspace& ws, ReportWriter& out);
// "</BODY></HTML>".
void EndHTML(ReportWriter& out);
// The text of PrintHeader: which session and section a report covers. `section` is the position
// of the section's primary component in SectionSlots (0 = none given), `session` 0 = not given.
std::string HeaderText(Workspace& ws, int session, int section, bool both);
// HTML: a level-3 heading; text: an empty line, the text and another empty line.
void PrintHeader(Workspace& ws, ReportWriter& out, int session, int section, bool both);

// Opens the report file and writes its head: HTML the page head (title, refresh) and, with
// headings, the event heading as level 2; text the event heading line. Appending (the later parts
// of Club Print) writes no head.
void OpenReport(Workspace& ws, ReportWriter& out, const std::string& path, std::string_view title,
                bool refresh, bool headings, bool append = false);
// With headings the footer, then in HTML the page end; closes the file.
void CloseReport(Workspace& ws, ReportWriter& out, bool headings);

}  // namespace swiss
