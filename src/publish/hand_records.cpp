// Hand-record diagrams in text, HTML and the scorer vendor's XML hand set.
#include "publish/hand_records.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "app/error.h"
#include "app/text.h"
#include "publish/xml_layout.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/room_support.h"
#include "scoring/imps.h"
#include "scoring/score_tables.h"

namespace swiss {
namespace {

constexpr std::array<const char*, 4> kHandNames = {"North", "East", "South", "West"};
constexpr int kColumn = 16;  // where North's and South's suits start, and East's column

// This gives, for example, "S AKQ", or "H -" for a void.
std::string SuitLine(const Deal& deal, int hand, int suit) {
  return std::string(1, kSuitLetters[static_cast<size_t>(suit)]) + " " + deal.Holding(hand, suit);
}

// Pad only lengthens; a longer text is left whole and pushes the next column right.
std::string Pad(std::string s, size_t width) {
  if (s.size() < width) s.resize(width, ' ');
  return s;
}

// The tricks table: one row per declarer, one column per strain.
std::vector<std::string> TricksLines(const DoubleDummy& dd) {
  std::vector<std::string> lines;
  std::string head = "   ";
  for (const char* s : kDDStrains) head += fmt::format("{:>3}", s);
  lines.push_back(head);
  for (int hand : {0, 2, 1, 3}) {
    std::string row = std::string(" ") + kHandLetters[static_cast<size_t>(hand)] + " ";
    for (size_t s = 0; s < 5; ++s)
      row += fmt::format("{:>3}", dd.tricks[s][static_cast<size_t>(hand)]);
    lines.push_back(row);
  }
  return lines;
}

// "Par 4S N, NS 420"; the score is the side's that gains it.
std::string ParLine(const DoubleDummy& dd) {
  // A positive score is North-South's and a negative one East-West's, shown without its sign: -620
  // gives ", EW 620".
  if (dd.par_score == 0) return "Par " + dd.par_contract + ", 0";
  return "Par " + dd.par_contract + ", " + (dd.par_score > 0 ? "NS " : "EW ") +
         std::to_string(dd.par_score > 0 ? dd.par_score : -dd.par_score);
}

// Hearts and diamonds are set in red, and each suit ends in a line break.
std::string HtmlHand(const Deal& deal, int hand) {
  static constexpr std::array<const char*, 4> kSymbols = {
      "&spades;", "<font color=red>&hearts;</font>", "<font color=red>&diams;</font>", "&clubs;"};
  std::string s;
  for (int suit = 0; suit < 4; ++suit) {
    s += std::string(kSymbols[static_cast<size_t>(suit)]) + " " + deal.Holding(hand, suit) + "<br>";
  }
  return s;
}

}  // namespace

std::string DealerText(int board) {
  // DealerOf cycles N, E, S, W from board 1, so board 5 is dealt by North.
  return std::string("Dealer ") + kHandNames[static_cast<size_t>(DealerOf(board))];
}

// North and South are indented to column 16, West starts each middle line and East begins at
// column 32. Without tricks a board has 14 lines; with them it has 21.
std::vector<std::string> DealDiagramLines(int board, const Deal& deal, const DoubleDummy* dd) {
  std::vector<std::string> lines;
  lines.push_back(Pad("Board " + std::to_string(board), kColumn) + DealerText(board));
  lines.push_back(Pad("", kColumn) + std::string(Vulnerability(board).long_text));
  // Four North lines come first, then four lines pairing West's and East's holdings in the same
  // suit, then four South lines.
  for (int suit = 0; suit < 4; ++suit) lines.push_back(Pad("", kColumn) + SuitLine(deal, 0, suit));
  for (int suit = 0; suit < 4; ++suit) {
    lines.push_back(Pad(SuitLine(deal, 3, suit), 2 * kColumn) + SuitLine(deal, 1, suit));
  }
  for (int suit = 0; suit < 4; ++suit) lines.push_back(Pad("", kColumn) + SuitLine(deal, 2, suit));
  if (dd != nullptr) {
    lines.push_back("");
    for (const auto& l : TricksLines(*dd)) lines.push_back(l);
    lines.push_back(ParLine(*dd));
  }
  return lines;
}

// Has skips boards outside first..last and boards dropped as incomplete.
void PrintDealTXT(ReportWriter& out, const DealTable& deals, const DoubleDummyTable& dd) {
  for (int b = deals.first; b <= deals.last; ++b) {
    if (!deals.Has(b)) continue;
    auto it = dd.find(b);
    // A board missing from dd prints its diagram without tricks and par.
    for (const auto& l :
         DealDiagramLines(b, deals.Board(b), it == dd.end() ? nullptr : &it->second)) {
      out.Line(TrimRight(l));
    }
    out.Line();
    out.SoftBreak();
  }
}

void PrintDealHTM(ReportWriter& out, const DealTable& deals, const DoubleDummyTable& dd) {
  for (int b = deals.first; b <= deals.last; ++b) {
    if (!deals.Has(b)) continue;
    const Deal& deal = deals.Board(b);
    // Each board is a 3x3 table, displayed inline so that several sit side by side. North is top
    // middle, West and East fill the middle row, and South is bottom middle with the tricks and
    // par to its right.
    out.Line("<TABLE BORDER=1 CELLPADDING=4 STYLE=\"display:inline-table;margin:4px\">");
    out.Line(fmt::format("<TR><TD><B>Board {}</B><br>{}<br>{}</TD><TD>{}</TD><TD></TD></TR>", b,
                         DealerText(b), Vulnerability(b).long_text, HtmlHand(deal, 0)));
    out.Line(fmt::format("<TR><TD>{}</TD><TD></TD><TD>{}</TD></TR>", HtmlHand(deal, 3),
                         HtmlHand(deal, 1)));
    std::string extra;
    auto it = dd.find(b);
    if (it != dd.end()) {
      extra = "<TABLE><TR><TH></TH>";
      for (const char* s : kDDStrains) extra += std::string("<TH>") + s + "</TH>";
      extra += "</TR>";
      for (int hand : {0, 2, 1, 3}) {
        extra += std::string("<TR><TH>") + kHandLetters[static_cast<size_t>(hand)] + "</TH>";
        for (size_t s = 0; s < 5; ++s) {
          extra +=
              "<TD>" + std::to_string(it->second.tricks[s][static_cast<size_t>(hand)]) + "</TD>";
        }
        extra += "</TR>";
      }
      extra += "</TABLE>" + ParLine(it->second);
    }
    out.Line(fmt::format("<TR><TD></TD><TD>{}</TD><TD>{}</TD></TR>", HtmlHand(deal, 2), extra));
    out.Line("</TABLE>");
  }
}

// Only the headline and the boards vary; the other fields of the set are fixed values. The start
// and end are the table's range even when some boards in it are absent and left out.
std::string PrintDealXML(const DealTable& deals, const std::string& headline) {
  pugi::xml_document doc;
  auto set = doc.append_child("HANDSET");
  set.append_attribute("HANDSET_ID") = "Red";
  auto add = [](pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).text() = value.c_str();
  };
  add(set, "HEADLINE", headline);
  add(set, "STATUS", "Complete");
  add(set, "DUPLICATES", "1");
  add(set, "START_BOARD_NUMBER", std::to_string(deals.first));
  add(set, "END_BOARD_NUMBER", std::to_string(deals.last));
  add(set, "NEXT_BOARD", std::to_string(deals.first));
  add(set, "PRINTOUTS", "0");
  add(set, "CRYPTO_KEY", "0");
  add(set, "CHECKSUM", "0");
  auto legend = set.append_child("LEGEND");
  add(legend, "LINE", headline);
  for (int b = deals.first; b <= deals.last; ++b) {
    if (!deals.Has(b)) continue;
    auto board = set.append_child("BOARD");
    add(board, "BOARD_NUMBER", std::to_string(b));
    add(board, "DEALER", std::string(1, kHandLetters[static_cast<size_t>(DealerOf(b))]));
    add(board, "VULNERABILITY", std::string(Vulnerability(b).short_text));
    for (int hand = 0; hand < 4; ++hand) {
      auto h = board.append_child("HAND");
      h.append_attribute("SEAT") = kHandNames[static_cast<size_t>(hand)];
      for (int suit = 0; suit < 4; ++suit) {
        static constexpr std::array<const char*, 4> kSuitNames = {"SPADES", "HEARTS", "DIAMONDS",
                                                                  "CLUBS"};
        // Holdings go out as they are stored, with "-" for a void.
        add(h, kSuitNames[static_cast<size_t>(suit)], deals.Board(b).Holding(hand, suit));
      }
    }
  }
  XmlLayoutRules rules;
  rules.spaced_attributes = {"HANDSET"};
  return WriteXmlLayout(doc, rules);
}

std::string SessionDealFile(Workspace& ws, int session) {
  SessionScope scope(ws, session);
  const bool multi = ws.Current().EventKind == kKindMultiSession;
  // Components are scanned in order, and the first one with a hand-record file wins. In a
  // multi-session event, only components whose PartNumber equals the session count.
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    int slot = ComponentAt(ws, i);
    // A component index with no event slot (0) is skipped.
    if (slot == 0) continue;
    const EventRecord& c = ws.image.Event(slot);
    if (multi && c.PartNumber != session) continue;
    std::string name = c.HandRecordFile.Get();
    if (!name.empty()) return name;
  }
  return {};
}

std::optional<SessionHands> LoadSessionHands(Workspace& ws, int session) {
  std::string name = SessionDealFile(ws, session);
  // A missing file gives a warning, not an error. Errors from reading and solving are not caught
  // here and reach the caller.
  if (name.empty()) {
    ws.ui.Message("Warning: No Hand Records imported for Session " + std::to_string(session) + "?");
    return std::nullopt;
  }
  SessionHands hands;
  // First and last of 0 keep the file's own range.
  hands.deals = SetDeal(ws, name, 0, 0);
  hands.dd = SolveDeals(hands.deals);
  return hands;
}

std::string ParImpsText(int score, const DoubleDummy& dd) {
  // Unscored results and scores beyond ±7600 give no text; otherwise the text is the signed IMPs
  // of the difference from par, such as "+3".
  if (score == kUnscored || score > 7600 || score < -7600) return {};
  return fmt::format("{:+d}", Imps(score - dd.par_score));
}

std::string PrintHandRecords(Workspace& ws, int session, HandRecordFormat format, bool with_dd) {
  try {
    std::string name = SessionDealFile(ws, session);
    if (name.empty()) {
      ws.ui.Message("Warning: No Hand Records imported for Session " + std::to_string(session) +
                    "?");
      return {};
    }
    DealTable deals = SetDeal(ws, name, 0, 0);
    DoubleDummyTable dd;
    // The deals are solved only when asked; without solving, dd stays empty and each board prints
    // its diagram alone.
    if (with_dd) dd = SolveDeals(deals);
    if (format == HandRecordFormat::kXml) {
      // The XML hand set is written in one piece and needs no ReportWriter.
      std::string path = ReportPath(ws, "HandRecords", ws.CurrentEvent, ".xml");
      WriteTextFile(
          path, PrintDealXML(deals, Trim(ws.EventHeading) + " Session " + std::to_string(session)));
      return path;
    }
    // Text and HTML share the writer; only the header, headings and diagram layout differ.
    ReportWriter out(format == HandRecordFormat::kHtml ? ReportFormat::kHtml : ReportFormat::kText);
    std::string path = ReportPath(ws, "HandRecords", ws.CurrentEvent,
                                  format == HandRecordFormat::kHtml ? ".htm" : ".txt");
    out.Open(path);
    std::string title = "Hand Records Session " + std::to_string(session);
    if (out.html()) {
      PrintHTMHeader(ws, out, "Hand Records", false);
      out.Heading(2, Trim(ws.EventHeading));
      out.Heading(3, title);
      PrintDealHTM(out, deals, dd);
      EndHTML(out);
    } else {
      out.Line(Trim(ws.EventHeading));
      out.Line(title);
      out.Line();
      PrintDealTXT(out, deals, dd);
    }
    out.Close();
    return path;
  } catch (...) {
    ReportCurrentError(ws.ui, "PrintDeal_Click", "modDeals");
    return {};
  }
}

}  // namespace swiss
