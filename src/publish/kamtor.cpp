// The results-exchange document, element by element, and its players report.
#include "publish/kamtor.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <tuple>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/event_codes.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "entry/table_boards.h"
#include "publish/event_date.h"
#include "publish/xml_layout.h"
#include "reports/ranking.h"
#include "reports/report_text.h"
#include "reports/room_support.h"
#include "reports/totals.h"
#include "reports/travellers_report.h"
#include "scoring/match_tables.h"
#include "scoring/rounding.h"
#include "scoring/score_tables.h"
#include "setup/names.h"
#include "setup/seating.h"
#include "setup/team_props.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

using pugi::xml_node;

// Rounds half away from zero to two places. The comparison turns -0.0 into 0, so -0.004 prints
// "0.00", not "-0.00".
std::string Two(double v) {
  double r = RoundHalfAway(v, 2);
  if (r == 0) r = 0;
  return fmt::format("{:.2f}", r);
}

// An empty value writes no element at all, so optional elements are left out just by passing "".
void Add(xml_node parent, const char* name, const std::string& value) {
  if (!value.empty()) parent.append_child(name).text() = value.c_str();
}

// A session number above PartCount asks for the whole event as results only; AllSessions treats
// that and 0 as covering every session.
bool ResultsOnly(const EventRecord& ev, int session) { return session > ev.PartCount; }
bool AllSessions(const EventRecord& ev, int session) {
  return session == 0 || ResultsOnly(ev, session);
}

// The event code as the national body numbers it ("#00").
std::string CodeText(const EventRecord& ev) {
  // Numeric codes are padded to two digits: "7" gives "07". A non-numeric code is used as it is,
  // and an empty one falls back to EventCode.
  std::string code = ev.EventCodeText.Get();
  if (code.empty()) return fmt::format("{:02d}", ev.EventCode);
  return IsNumeric(code) ? fmt::format("{:02d}", std::stoi(code)) : code;
}

std::string CodeDescription(Workspace& ws, const EventRecord& ev) {
  // Returns "" when the country has no code list or the code is not in it. The names entry is
  // preferred; displays is used when the name is blank.
  const EventCodeList* list = EventCodesForCountry(ws.Module<EventCodeTables>(), ev.Country.Get());
  if (list == nullptr) return {};
  int i = FindEventCode(*list, ev.EventCodeText.Get());
  if (i < 0) return {};
  auto at = static_cast<size_t>(i);
  if (at < list->names.size() && !list->names[at].empty()) return list->names[at];
  return at < list->displays.size() ? list->displays[at] : std::string();
}

// Everything the element writers share.
struct Build {
  // The fields are filled in order: CrossImpPass sets complete, pairs and cross; the session loop
  // sets later_session and carry_round; Player fills report, listed and unmatched.
  Workspace& ws;
  const KamtorRequest& rq;
  bool complete = false;  // the seating line-up is complete
  bool later_session = false;
  int carry_round = 0;  // carry-forward: cumulative VPs after this round
  std::vector<std::string> report;
  std::set<std::pair<int, int>> listed;  // (team, member) already in the report
  int unmatched = 0;
  // Cross-IMPs per (slot, stored board, table), from the cross-IMP totals.
  std::map<std::tuple<int, int, int>, ImpPair> cross;
  // Pairs per team from the cross-IMP totals: (team, i, j) -> boards, IMPs.
  std::map<std::tuple<int, int, int>, std::pair<int, float>> pairs;
};

void Player(Build& b, xml_node parent, int team, int member) {
  NamesTables& names = Names(b.ws);
  std::string entry = names.EventPlayerEntry(member, team);
  std::string name = names.EventPlayerName(member, team);
  // Club and national numbers and county are used only when the player matched a member (PID > 0).
  MemberRecord m = GetNameDetails(b.ws, entry);
  xml_node p = parent.append_child("PLAYER");
  p.append_attribute("RATEABLE") = "Y";
  Add(p, "PLAYER_NAME", name);
  if (m.PID > 0) Add(p, "CLUB_ID_NUMBER", std::to_string(m.PID));
  std::string nbo = m.PID > 0 ? m.NBONo.Get() : std::string();
  // Only an all-digit national number is written. Anything else, including an empty one, marks the
  // player UNMATCHED in the report.
  bool numeric = !nbo.empty() && nbo.find_first_not_of("0123456789") == std::string::npos;
  if (numeric) Add(p, "NATIONAL_ID_NUMBER", nbo);
  // A player written twice (all sessions and one session, or in two pairs) is listed once.
  if (!b.listed.insert({team, member}).second) return;
  if (!numeric) ++b.unmatched;
  std::string county = m.PID > 0 ? m.County.Get() : std::string();
  // Report columns: name padded to 27, number right-aligned in 9 (or "UNMATCHED"), six blanks,
  // then county padded to 20.
  b.report.push_back(" " + Left(name, 27) + (numeric ? Right(nbo, 9) : "UNMATCHED") + Blanks(6) +
                     Left(county + " ", 20));
}

void Team(Build& b, xml_node participants, int team) {
  const RankingTables& rt = b.ws.Module<RankingTables>();
  NamesTables& names = Names(b.ws);
  xml_node t = participants.append_child("TEAM");
  t.append_attribute("TEAM_ID") = team;
  if (b.rq.version12) t.append_attribute("TEAM_NAME") = names.EventTeamName(team).c_str();
  if (b.rq.version12 && b.rq.category_label) {
    std::string cat = TeamProps(b.ws).TeamCategory(team).Get();
    if (!cat.empty()) {
      xml_node label = t.append_child("LABEL");
      Add(label, "NAME", "Category");
      Add(label, "VALUE", cat);
    }
  }
  if (rt.TeamAdjust(team) != 0) Add(t, "ADJUSTMENT", Two(rt.TeamAdjust(team)));
  Add(t, "TOTAL_SCORE", Two(rt.TeamScore(team)));
  // carry_round is the round just before the session starts, so this is the VP total brought into
  // it.
  if (b.later_session) Add(t, "CARRY_FORWARD", Two(rt.CumulativeVPs(b.carry_round, team)));
  Add(t, "WINS_OR_DRAWS", std::to_string(rt.MatchWins(team) + rt.MatchDraws(team)));
  int place = rt.TeamPlace(team);
  // A place shared by two or more teams gets "=": two teams tied third both show "=3".
  if (place > 0) Add(t, "PLACE", (rt.PlaceSize(place) >= 2 ? "=" : "") + std::to_string(place));
  // Pairs are written only with a complete line-up and ResultsMode 0; otherwise players are listed
  // flat, without pair scores.
  bool by_pairs = b.complete && b.ws.Current().ResultsMode == 0;
  if (!by_pairs) {
    for (int m = 1; m <= kMaxPlayers; ++m) {
      if (!names.EventPlayerName(m, team).empty()) Player(b, t, team, m);
    }
    return;
  }
  for (int i = 1; i <= kMaxPlayers; ++i) {
    for (int j = i + 1; j <= kMaxPlayers; ++j) {
      // CrossImpPass stores both seatings of a pair under (i, j) with i < j, which is why only
      // that order is looked up.
      auto it = b.pairs.find({team, i, j});
      if (it == b.pairs.end() || it->second.first <= 0) continue;
      xml_node pair = t.append_child("PAIR");
      Add(pair, "PAIR_NUMBER", fmt::format("{}-{}-{}", team, i, j));
      Add(pair, "BOARDS_PLAYED", std::to_string(it->second.first));
      Add(pair, "PAIR_IMPS", Two(it->second.second));
      Player(b, pair, team, i);
      Player(b, pair, team, j);
    }
  }
}

// The teams of the event, in number order.
std::set<int> TeamsTakingPart(Workspace& ws) {
  std::set<int> teams;
  for (int t = 1; t <= ws.Current().TeamCount && t <= kMaxTeams; ++t) teams.insert(t);
  return teams;
}

void Participants(Build& b, xml_node session) {
  xml_node p = session.append_child("PARTICIPANTS");
  const int count = b.ws.Current().TeamCount;
  for (int team : TeamsTakingPart(b.ws)) {
    // The set already holds only 1..TeamCount; this test keeps Team from being called outside that
    // range.
    if (team >= 1 && team <= count) Team(b, p, team);
  }
}

std::string PairNumber(Workspace& ws, int slot, int team, int table, int board, int seat1,
                       int seat2) {
  SeatTable& seats = Seating(ws).SeatPlayers(slot);
  // A member number of 0 in either seat gives "", so the pair-number element is left out.
  int a = seats(seat1, table, board), c = seats(seat2, table, board);
  if (a == 0 || c == 0) return {};
  return fmt::format("{}-{}-{}", team, a, c);
}

void TravellerLine(Build& b, xml_node board, int slot, int stored, int table, bool own) {
  const ScoreCell& cell = b.ws.image.Contracts(slot).Cell(stored, table);
  const BoardCell& bc = b.ws.image.Boards(slot).Cell(stored, table);
  // Unscored cells write no traveller line at all.
  if (cell.Score == kUnscored) return;
  xml_node line = board.append_child("TRAVELLER_LINE");
  // Directions and pair numbers need the full seating, so without it a line has only the contract
  // details and score.
  if (b.complete) {
    Add(line, "DIRECTION", own ? "NS" : "EW");
    Add(line, "NS_PAIR_NUMBER", PairNumber(b.ws, slot, bc.NSTeam, table, stored, 1, 2));
    Add(line, "EW_PAIR_NUMBER", PairNumber(b.ws, slot, bc.EWTeam, table, stored, 3, 4));
  }
  int s = cell.Score;
  // Scores within ±7600 with a contract code get contract details. Scores of 10000 and over take
  // the four characters after the first digit plus "A": 10500 gives "0500A". Other scores write no
  // SCORE.
  if (s >= -7600 && s <= 7600 && cell.ContractCode != 0) {
    Add(line, "CONTRACT", Trim(ContractText(cell.ContractCode)));
    Add(line, "PLAYED_BY", cell.Declarer.Get());
    Add(line, "LEAD", Trim(LeadText(cell.LeadCode)));
    int tricks = 0;
    if (cell.ContractCode >= 2 && cell.ContractCode < kContractCodeCount) {
      int r = bc.ResultCode;
      // Base tricks come from the contract code: code 12 gives (10 % 35) / 5 + 7 = 9. A result
      // code of 1..13 subtracts itself, 15..20 adds r − 14, and any other code adds nothing.
      tricks = (cell.ContractCode - 2) % 35 / 5 + 7 +
               (r >= 1 && r <= 13    ? -r
                : r >= 15 && r <= 20 ? r - 14
                                     : 0);
    }
    Add(line, "TRICKS", std::to_string(tricks));
    Add(line, "SCORE", std::to_string(s));
  } else if (s >= 10000) {
    Add(line, "SCORE", std::to_string(s).substr(1, 4) + "A");
  }
  if (b.complete) {
    auto it = b.cross.find({slot, stored, table});
    if (it != b.cross.end() && !it->second.NotPlayed()) {
      Add(line, "NS_CROSS_IMP_POINTS", Two(it->second.home));
      Add(line, "EW_CROSS_IMP_POINTS", Two(it->second.away));
    }
  }
}

void Matches(Build& b, xml_node session) {
  Workspace& ws = b.ws;
  const EventRecord& control = ws.Current();
  MatchTables& mt = ws.Module<MatchTables>();
  // Components go in pairs: the slot at pos is the room read as NS, and the next slot, when
  // present, is its mirror room, written as EW.
  for (int pos = 1, n = ComponentCount(ws); pos <= n; pos += 2) {
    int slot = ComponentAt(ws, pos);
    int mirror = pos + 1 <= n ? ComponentAt(ws, pos + 1) : 0;
    if (slot == 0) continue;
    const EventRecord& sec = ws.image.Event(slot);
    // Rounds stop at the earliest of the section's last round, the last assigned round of the
    // event and the array limit.
    int last = std::min<int>({sec.LastRound, control.LastAssignedRound, kMaxRounds});
    for (int r = std::max<int>(sec.FirstRound, 1); r <= last; ++r) {
      for (int t = 1; t <= sec.TeamSlots && t <= kMaxTables; ++t) {
        int home = sec.Assigns(t, r, 1), away = sec.Assigns(t, r, 2);
        if (home == 0 || away == 0) continue;
        // The stored board index (array row) and the played board number can differ; START and END
        // use the played numbers of the first and last board.
        TableBoards tb = BoardsOfTable(control, sec, t, r);
        if (!tb.HasMatch()) continue;
        xml_node m = session.append_child("MATCH");
        Add(m, "ROUND_NUMBER", std::to_string(r));
        Add(m, "TEAM", std::to_string(home));
        Add(m, "OPPOSING_TEAM", std::to_string(away));
        Add(m, "START_BOARD_NUMBER", std::to_string(tb.Played(0)));
        Add(m, "END_BOARD_NUMBER", std::to_string(tb.Played(tb.count - 1)));
        Add(m, "TEAM_SCORE", Two(mt.RoundVPs(r, home)));
        Add(m, "OPPOSING_TEAM_SCORE", Two(mt.RoundVPs(r, away)));
        BoardImpsTable& imps = mt.BoardImps(slot);
        for (int k = 0; k < tb.count; ++k) {
          int stored = tb.Stored(k);
          if (stored < 1 || stored > kMaxBoards) continue;
          xml_node board = m.append_child("BOARD");
          Add(board, "BOARD_NUMBER", std::to_string(tb.Played(k)));
          const ImpPair& p = imps(stored, t);
          // Only the home side's IMPs are written for each board.
          if (!p.NotPlayed()) Add(board, "IMPS", Two(p.home));
          TravellerLine(b, board, slot, stored, t, true);
          if (mirror != 0) {
            // The mirror room's table number comes from the round's room pairing, not from t.
            TravellerLine(b, board, mirror, stored, OtherRoomTable(sec, r, t), false);
          }
        }
      }
    }
  }
}

// The cross-IMP pass: whether the line-up is complete, each pair's boards and cross-IMPs and each
// table's cross-IMPs, kept before the normal totals replace the tables.
void CrossImpPass(Build& b) {
  Workspace& ws = b.ws;
  ButlerMode butler(ws);
  CrossImpLists lists(ws);
  // These totals are computed in cross-IMP form. Their pair and table results are copied out here,
  // because the later GetTotals call in KamtorDocument replaces the tables.
  GetTotals(ws, 1, 0, false, true);
  const RankingTables& rt = ws.Module<RankingTables>();
  b.complete = rt.SeatingComplete;
  MatchTables& mt = ws.Module<MatchTables>();
  for (int team : TeamsTakingPart(ws)) {
    if (team < 1 || team > kMaxTeams) continue;
    for (int i = 1; i <= kMaxPlayers; ++i) {
      for (int j = i + 1; j <= kMaxPlayers; ++j) {
        // The two seat orders of a pair are added, so (2, 5) and (5, 2) give one PAIR entry.
        int boards = rt.PairBoards(i, j, team) + rt.PairBoards(j, i, team);
        if (boards > 0) {
          b.pairs[{team, i, j}] = {boards, rt.PairIMPs(i, j, team) + rt.PairIMPs(j, i, team)};
        }
      }
    }
  }
  for (int pos = 1, n = ComponentCount(ws); pos <= n; ++pos) {
    int slot = ComponentAt(ws, pos);
    if (slot == 0) continue;
    const EventRecord& sec = ws.image.Event(slot);
    BoardImpsTable& cross = mt.CrossImps(slot);
    for (int board = 1; board <= kMaxBoards; ++board) {
      for (int t = 1; t <= sec.TeamSlots && t <= kMaxTables; ++t) {
        const ImpPair& p = cross(board, t);
        // Cells that are unplayed or zero on both sides are not kept, so TravellerLine writes no
        // cross-IMPs for them.
        if (!p.NotPlayed() && (p.home != 0 || p.away != 0)) b.cross[{slot, board, t}] = p;
      }
    }
  }
}

// Report labels are padded to 19 columns so the values line up.
std::string Header(const std::string& label) { return Left(label, 19); }

}  // namespace

int KamtorSessionCount(const EventRecord& ev, int session) {
  // A single-session request always counts 1.
  if (!AllSessions(ev, session)) return 1;
  int b = ev.RoundCount * ev.BoardSet;
  // The count comes from the total boards: 7 rounds × 8 boards = 56 gives 2, and 12 × 8 = 96 gives
  // 3 unless PartCount is 4 or more, when PartCount is used.
  int n = b <= 35   ? 1
          : b <= 71 ? 2
          : b <= 99 ? (ev.PartCount >= 4 ? ev.PartCount : 3)
                    : (ev.PartCount >= 5 ? ev.PartCount : 4);
  // The whole of a multi-session event as results only counts its own "All" session too.
  if (ev.EventKind == kKindMultiSession && ResultsOnly(ev, session)) ++n;
  return n;
}

std::string KamtorFileName(Workspace& ws, int session) {
  const EventRecord& ev = ws.Current();
  // The Scottish name is built from club number, event date, code and description; other countries
  // use the date stem and event number.
  if (ev.Country.Get() == "Scotland") {
    EventDateParts d = ParseEventDate(ev);
    std::string name =
        fmt::format("STXML-{}-{}-{:02d}-{:02d}-{}-{}.xml", ev.ClubNumber.Get(), d.year, d.month,
                    d.day, ev.EventCodeText.Get(), CodeDescription(ws, ev));
    // The club number's "/" and anything in the downloaded description that would leave the
    // folder become "-".
    std::replace(name.begin(), name.end(), '/', '-');
    std::replace(name.begin(), name.end(), '\\', '-');
    return ws.startup.XMLFolder + name;
  }
  std::string name = "ST" + DateStem(ev) + "-" + std::to_string(ws.CurrentEvent);
  // Only one session of a multi-session event gets a suffix: event 5, session 2 gives
  // "ST<stem>-5-S2.xml".
  if (session >= 1 && session <= ev.PartCount && ev.EventKind == kKindMultiSession) {
    name += "-S" + std::to_string(session);
  }
  return ws.startup.XMLFolder + name + ".xml";
}

std::string KamtorDocument(Workspace& ws, const KamtorRequest& rq, KamtorReport* report) {
  Build b{ws, rq, false, false, 0, {}, {}, 0, {}, {}};
  EventRecord& ev = ws.Current();
  const std::string country = ev.Country.Get();
  const bool all = AllSessions(ev, rq.session);
  const bool results_only = ResultsOnly(ev, rq.session);
  CombineNames(ws);
  SetArrayCategory(ws);
  SetAllPlayers(ws);
  // The name and category set-up runs first. The cross-IMP pass must run before the totals below,
  // because those totals overwrite what it reads.
  CrossImpPass(b);
  if (!b.complete) {
    ws.ui.Message(
        "Warning - Results will not be graded as the full Seating Lineup has not been set!");
  }
  GetTotals(ws, 1, 0, false, true);
  // These whole-event ranks feed the "All" session written before the session loop; later_session
  // is still false there, so it gets no carry-forward.
  GetRanks(ws, 1, ev.TeamCount);

  pugi::xml_document doc;
  const char* version = rq.version12 ? "1.2" : "1.1";
  // The DTD host comes from settings. Version 1.2 selects kamtor_v1_2.dtd and 1.1 selects
  // kamtor_v1_1.dtd.
  doc.append_child(pugi::node_doctype)
      .set_value(fmt::format("KAMTOR SYSTEM \"{}/kamtor/kamtor_v1_{}.dtd\"",
                             ws.settings.Get(setting::kDtdHost),
                             rq.version12 ? 2 : 1)
                     .c_str());
  xml_node root = doc.append_child("KAMTOR");
  root.append_attribute("Version") = version;
  root.append_child(pugi::node_comment)
      .set_value(("ST Event " + std::to_string(ws.CurrentEvent)).c_str());
  xml_node club = root.append_child("CLUB");
  Add(club, "CLUB_NAME", ev.ClubName.Get());
  Add(club, "CLUB_ID_NUMBER", ev.ClubNumber.Get());
  xml_node event = root.append_child("EVENT");
  event.append_attribute("EVENT_TYPE") = "SWISS_TEAMS";
  const char* method = ev.ScoringMethod == 0 ? "IMPS" : "PAB";
  if (rq.version12) {
    Add(event, "BOARD_SCORING_METHOD", method);
    Add(event, "MATCH_SCORING_METHOD", ev.ScoringMethod == 0 ? "VPS" : "PAB");
    if (rq.section_label || rq.category_label) {
      xml_node labels = event.append_child("LABELS");
      if (rq.section_label) Add(labels, "NAME", "Section");
      if (rq.category_label) Add(labels, "NAME", "Category");
    }
  }
  std::string session_text = all ? "All" : std::to_string(rq.session);
  std::string description = country == "Scotland" ? CodeDescription(ws, ev)
                                                  : ev.EventName.Get() + " Session " + session_text;
  Add(event, "PROGRAM_NAME", "SwissTeams");
  Add(event, "PROGRAM_VERSION", ws.startup.VersionText);
  Add(event, "EVENT_DESCRIPTION", description);
  Add(event, "DATE", ev.EventDate.Get());
  Add(event, "MASTER_POINT_SCALE", ev.MPScaleCode.Get());
  Add(event, "SESSION_COUNT", std::to_string(KamtorSessionCount(ev, rq.session)));
  Add(event, "SECTION_COUNT", std::to_string(ev.SectionSlotCount));
  if (!rq.version12) Add(event, "SCORING_METHOD", "VPS");
  Add(event, "BOARDS_PLAYED", std::to_string(ev.RoundCount * ev.BoardSet));
  Add(event, "TEAM_PAIRING_AVAILABLE", b.complete && ev.ResultsMode == 0 ? "Y" : "N");
  if (b.complete) Add(event, "PAIRWISE_SCORING_METHOD", "CROSS_IMPS");
  // A results-only request always uses charge rate "02" instead of the event's code.
  if (country == "England") Add(event, "P2P_CHARGE_RATE", results_only ? "02" : CodeText(ev));
  if (country == "Australia" || country == "Cyprus" || country == "Scotland") {
    Add(event, "EVENT_IDENTIFIER", CodeText(ev));
  }
  Add(event, "MPS_AWARDED_FLAG", ev.MPScaleCode.Get() == "No" ? "N" : "Y");
  xml_node contact = event.append_child("CONTACT");
  Add(contact, "FULL_NAME", ev.ContactName.Get());
  Add(contact, "TELEPHONE", ev.ContactPhone.Get());
  Add(contact, "EMAIL", ev.ContactEmail.Get());

  const bool multi = ev.EventKind == kKindMultiSession;
  // The combined "All" session is written for a whole multi-session event or a results-only
  // request, before any numbered session.
  if ((all && multi) || results_only) {
    xml_node s = event.append_child("SESSION");
    s.append_attribute("SESSION_ID") = "All";
    if (results_only) Add(s, "P2P_CHARGE_RATE", "02");
    Participants(b, s);
  }
  std::vector<int> sessions = all ? ReportSessions(ws, 0) : std::vector<int>{rq.session};
  for (int session : sessions) {
    SessionScope scope(ws, session);
    // A multi-session event recomputes totals and ranks over the rounds this session's components
    // cover, so each SESSION shows that session's scores.
    if (multi) {
      int first = 0, last = 0;
      for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
        const EventRecord& c = ws.image.Event(ComponentAt(ws, i));
        if (first == 0 || c.FirstRound < first) first = c.FirstRound;
        last = std::max<int>(last, c.LastRound);
      }
      b.later_session = session > 1;
      // With a session starting at round 5, carry_round is 4; it is at least 1.
      b.carry_round = std::max(first - 1, 1);
      GetTotals(ws, first, std::min<int>(last, ev.LastAssignedRound), false, true);
      GetRanks(ws, 1, ev.TeamCount);
    }
    xml_node s = event.append_child("SESSION");
    // Session numbers below 1 are written as session 1.
    s.append_attribute("SESSION_ID") = std::max(session, 1);
    Participants(b, s);
    Matches(b, s);
  }

  if (report != nullptr) {
    std::vector<std::string> lines = {
        Header("CLUB NAME") + ev.ClubName.Get(),
        Header("CLUB NUMBER") + ev.ClubNumber.Get(),
        Header("EVENT NAME") + description,
        Header("EVENT DATE") + ev.EventDate.Get(),
    };
    if (country == "England") lines.push_back(Header("DPV RATE") + CodeText(ev));
    if (country == "Scotland") {
      lines.push_back(Header("EVENT IDENTIFIER") + CodeDescription(ws, ev) + " " + CodeText(ev));
    }
    if (country == "Cyprus" || country == "Australia") {
      lines.push_back(Header("EVENT IDENTIFIER") + CodeText(ev));
    }
    lines.push_back(Header("MASTERPOINT SCALE") + ev.MPScaleCode.Get());
    lines.push_back(Header("STRATIFIED") + (ev.Stratified ? "Yes" : "No"));
    lines.push_back(Header("SESSION COUNT") + std::to_string(KamtorSessionCount(ev, rq.session)));
    lines.push_back("No Masterpoints Awarded");
    lines.push_back("");
    // Player lines follow the header block in the order Player first met each player.
    lines.insert(lines.end(), b.report.begin(), b.report.end());
    report->lines = lines;
    report->unmatched = b.unmatched;
  }
  XmlLayoutRules rules;
  rules.blank_before = {"TEAM"};
  rules.blank_after = {"!--", "CLUB", "CONTACT"};
  rules.spaced_attributes = {"TEAM"};
  // Version 1.2 also puts a blank line before each closing TEAM tag.
  if (rq.version12) rules.blank_before_close = {"TEAM"};
  return WriteXmlLayout(doc, rules);
}

std::optional<KamtorFiles> P2PWriteFile(Workspace& ws, const KamtorRequest& rq) {
  try {
    EventRecord& ev = ws.Current();
    // Nothing is written without club name and number, and no session is marked as sent.
    if (ev.ClubName.Blank() || ev.ClubNumber.Blank()) {
      ws.ui.Message("Please set Club Name and Club Number in Event Details");
      return std::nullopt;
    }
    std::filesystem::create_directories(ws.startup.XMLFolder);
    KamtorFiles files;
    files.document = KamtorFileName(ws, rq.session);
    KamtorReport report;
    std::string doc = KamtorDocument(ws, rq, &report);
    WriteTextFile(files.document, doc);
    // The report name has no session suffix, so each session's export replaces the same report
    // file.
    files.report =
        ws.startup.XMLFolder + "ST" + DateStem(ev) + "-" + std::to_string(ws.CurrentEvent) + ".txt";
    std::vector<std::string> lines = {"DPV FILE created in " + files.document, ""};
    if (report.unmatched > 0) {
      lines.push_back("Please resolve " + ws.startup.NationalBodyCode + " numbers for the " +
                      std::to_string(report.unmatched) + " UNMATCHED players before Upload");
      lines.push_back("");
    }
    lines.push_back("Use 'Go To " + ws.startup.NationalBodyCode +
                    " Club WebSite ' command to do the Upload");
    lines.push_back("");
    lines.insert(lines.end(), report.lines.begin(), report.lines.end());
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    // Lines end in CRLF, and the text is converted from UTF-8 to Windows-1252 before writing.
    WriteTextFile(files.report, Utf8ToCp1252(text));
    // The event and every non-empty section slot are marked as sent, then backed up.
    ev.P2PDone = -1;
    for (int i = 1; i <= ev.SectionSlotCount && i <= kMaxComponents; ++i) {
      if (ev.SectionSlots(i) != 0) ws.image.Event(ev.SectionSlots(i)).P2PDone = -1;
    }
    BackupEvent(ws, ws.CurrentEvent);
    return files;
  } catch (...) {
    // Any exception, from file writing or from building the document, is reported and gives
    // nullopt.
    ReportHandlerError(ws.ui, "P2PWriteFile", kP2PModule);
    return std::nullopt;
  }
}

}  // namespace swiss
