/*
 * Writes the frame every report file shares. OpenReport opens the writer and, unless it is
 * appending, writes the event heading: a full HTML head and style sheet plus an H2 line, or one
 * plain line in text. PrintHeader adds the session and section line, OpenHTMLTable starts a table
 * in the ranks or the normal font, and CloseReport writes the optional footer, ends the HTML and
 * closes the file. The HTML-only pieces check the writer's mode, so callers can call them in any
 * format.
 */
#include "reports/report_frame.h"

#include <fmt/format.h>

#include "admin/settings_catalogue.h"
#include "app/text.h"
#include "app/version.h"

namespace swiss {

ReportStyle GetReportStyle(Workspace& ws) {
  ReportStyle s;
  s.table_colour = ws.startup.HTMTableColour;
  s.row_colour = ws.startup.HTMRowColour;
  s.column_colour = ws.startup.HTMColColour;
  s.background = ws.startup.HTMBackgroundColour;
  s.ranks_font = ws.settings.Get(setting::kHtmRanksFont);
  s.normal_font = ws.settings.Get(setting::kHtmNormalFont);
  s.ranks_size = ws.settings.GetInt(setting::kHtmRanksFontSize);
  s.normal_size = ws.settings.GetInt(setting::kHtmNormalFontSize);
  return s;
}

void PrintHTMHeader(Workspace& ws, ReportWriter& out, std::string_view title, bool refresh) {
  std::string country;
  // With no current event the country stays empty, which selects iso-8859-1.
  if (ws.CurrentEvent != 0) country = ws.Current().Country.Get();
  const char* charset =
      (country == "China" || country == "Chinese Taipei") ? "gb2312" : "iso-8859-1";
  out.Line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
  out.Line("<html>");
  out.Line("<HEAD>");
  out.Line(fmt::format("<meta http-equiv=\"Content-Type\" content=\"text/html; charset={}\" >",
                       charset));
  // The meta tag makes the page reload every 5 seconds.
  if (refresh) out.Line("<meta http-equiv=\"Refresh\" content=\"5\" /> ");
  out.Line("<TITLE>" + std::string(title) + "</TITLE>");
  out.Line("<STYLE TYPE=\"text/css\">");
  out.Line(
      "H1 {text-align:center;font-family:Arial;font-weight:bold;    font-size:20pt;    "
      "color:#000000}");
  out.Line(
      "H2 {text-align:center;font-family:Arial;font-weight:bold;    font-size:16pt;    "
      "color:#0000A0}");
  out.Line(
      "H3 {text-align:center; font-family:Arial,sans-serif;   font-weight:bold;font-size:10pt;  "
      "color:#0000A0}");
  out.Line(
      "H4 {text-align:center; font-family:Arial,sans-serif;   font-weight:bold;font-size:12pt;}");
  out.Line(
      "TABLE {text-align:center; cellpadding:2; width:90%; font-weight:normal; border:4px ridge; "
      "padding:2px; border-collapse: collapse; background-color:#FFFFFF;}");
  out.Line("TH {border:solid 1px #aaa}");
  out.Line("TD {border:solid 1px #aaa}");
  out.Line("CAPTION { margin-left: inherit; margin-right: inherit;}");
  out.Line("</STYLE>");
  out.Line("</HEAD> ");
  out.Line("<BODY BGCOLOR=\"" + ws.startup.HTMBackgroundColour + "\">");
}

void OpenHTMLTable(Workspace& ws, ReportWriter& out, bool ranks) {
  // Writes nothing in text or CSV mode.
  if (!out.html()) return;
  ReportStyle s = GetReportStyle(ws);
  out.Line(fmt::format("<TABLE STYLE=\"font-family:{};font-size:{}pt\">",
                       ranks ? s.ranks_font : s.normal_font, ranks ? s.ranks_size : s.normal_size));
}

void PrintFooter(Workspace& ws, ReportWriter& out) {
  DateTime now = ws.clock.Now();
  // The time fields are zero-padded to two digits, as in "(printed 09:05:07 ...)".
  std::string text = fmt::format("(printed {:02}:{:02}:{:02} {} SwissTeams {} {})", now.hour,
                                 now.minute, now.second, FormatDate(now), kVersionText,
                                 kFooterNotice);
  out.Heading(4, text);
  if (out.html()) {
    out.Line("<BR>");
  } else {
    out.Line();
  }
}

void EndHTML(ReportWriter& out) {
  if (out.html()) out.Line("</BODY></HTML>");
}

std::string HeaderText(Workspace& ws, int session, int section, bool both) {
  EventRecord& ev = ws.Current();
  bool combined = ev.EventKind == kKindMultiSection || ev.EventKind == kKindMultiSession;
  std::string text;
  // An explicit session wins; a multi-session event with no session gives "Session All " (its
  // trailing space then comes before " Section ..."), and any other event gives its PartNumber.
  if (session != 0) {
    text = "Session " + std::to_string(session);
  } else if (ev.EventKind == kKindMultiSession) {
    text = "Session All ";
  } else {
    text = "Session " + std::to_string(ev.PartNumber);
  }
  // A section is named only when it lies within SectionSlotCount and its slot is set; otherwise
  // combined events read "Section All" and others use their own section name.
  if (section != 0 && section <= ev.SectionSlotCount && ev.SectionSlots(section) != 0) {
    EventRecord& primary = ws.image.Event(ev.SectionSlots(section));
    text += " Section " + primary.SectionName.Get();
    // The bound check keeps the read of the next component in range; with `both` set, sections A
    // and B read "Section A/B".
    if (both && section < kMaxComponents && ev.SectionSlots(section + 1) != 0) {
      text += "/" + ws.image.Event(ev.SectionSlots(section + 1)).SectionName.Get();
    }
  } else if (combined) {
    text += " Section All";
  } else {
    text += " Section " + ev.SectionName.Get();
  }
  return text;
}

void PrintHeader(Workspace& ws, ReportWriter& out, int session, int section, bool both) {
  std::string text = HeaderText(ws, session, section, both);
  if (out.html()) {
    out.Heading(3, text);
    out.Line();
  } else {
    out.Line();
    out.Line(text);
    out.Line();
  }
}

void OpenReport(Workspace& ws, ReportWriter& out, const std::string& path, std::string_view title,
                bool refresh, bool headings, bool append) {
  out.Open(path, append);
  // An appended run continues a file that already has its head, so nothing more is written here.
  if (append) return;
  if (out.html()) {
    PrintHTMHeader(ws, out, title, refresh);
    if (headings) {
      // The H2 heading uses the trimmed event heading, while text mode writes it as stored.
      out.Heading(2, Trim(ws.EventHeading));
      out.Line();
    }
  } else {
    out.Line(ws.EventHeading);
  }
}

void CloseReport(Workspace& ws, ReportWriter& out, bool headings) {
  // The footer follows `headings`, but the HTML end tags are always written before the file
  // closes.
  if (headings) PrintFooter(ws, out);
  EndHTML(out);
  out.Close();
}

}  // namespace swiss
