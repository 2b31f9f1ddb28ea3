// Printed hand records: each board's diagram (North above, West and East side by side, South
// below) headed by board, dealer and vulnerability, optionally with the double-dummy tricks table
// and par. Written as text or HTML into a report, or as the table scorers' XML hand set.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "publish/deals.h"
#include "publish/double_dummy.h"
#include "reports/report_writer.h"

namespace swiss {

using DoubleDummyTable = std::map<int, DoubleDummy>;

// The text diagram of one board, line by line (no line ends).
std::vector<std::string> DealDiagramLines(int board, const Deal& deal, const DoubleDummy* dd);
// "Dealer North" etc.
std::string DealerText(int board);

// Every board of first..last with a deal, one diagram after another (`dd` may be empty).
void PrintDealTXT(ReportWriter& out, const DealTable& deals, const DoubleDummyTable& dd);
void PrintDealHTM(ReportWriter& out, const DealTable& deals, const DoubleDummyTable& dd);
// The XML hand set as text (ISO-8859-1, line layout).
std::string PrintDealXML(const DealTable& deals, const std::string& headline);

enum class HandRecordFormat { kText, kHtml, kXml };

// Reads the hand-record file attached to `session` of the current event and writes its hand
// records to the reports folder ("HandRecords" + slot + ".txt"/".htm"/".xml"); returns the path.
// Refuses (message, empty path) when no file is attached. Errors are shown and give "".
std::string PrintHandRecords(Workspace& ws, int session, HandRecordFormat format, bool dd);

// A session's deals and their double-dummy analysis, for the travellers.
struct SessionHands {
  DealTable deals;
  DoubleDummyTable dd;
  bool Has(int board) const { return deals.Has(board); }
  const DoubleDummy* Analysis(int board) const {
    auto it = dd.find(board);
    return it == dd.end() ? nullptr : &it->second;
  }
};
// Reads the session's attached file and analyses it; nullopt (and the warning "Warning: No Hand
// Records imported for Session n?") when none is attached. Throws on an unreadable file.
std::optional<SessionHands> LoadSessionHands(Workspace& ws, int session);
// The NS score against par in IMPs ("+3", "-11"); "" for a score that is not a played result.
std::string ParImpsText(int score, const DoubleDummy& dd);

// The attached hand-record file name of a session of the current event ("" = none).
std::string SessionDealFile(Workspace& ws, int session);

}  // namespace swiss
