/*
 * Builds the live site's HTML pages (ranking, draw, team, board list and single board) from a
 * LiveEvent that caches totals, rankings, travellers and hands. Each page builds its body text and
 * wraps it with Frame, which adds the style, the navigation and a script that fetches the page
 * again on a server "changed" event and replaces any data-part block that differs. Totals
 * recompute the workspace's shared ranking tables only when the requested round differs from the
 * last one, so code that reads those tables after a Ranking call first calls EnsureLiveTotals
 * again. A board's results stay hidden until every one of its lines is scored.
 */
#include "live/live_pages.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "app/text.h"
#include "movement/round_status.h"
#include "output/html_escape.h"
#include "publish/hand_records.h"
#include "reports/ranking.h"
#include "reports/ranking_tables.h"
#include "reports/report_text.h"
#include "reports/score_cell.h"
#include "reports/team_round_info.h"
#include "reports/totals.h"
#include "scoring/match_tables.h"
#include "setup/names.h"

namespace swiss {

namespace {

// Small enough to read on a phone; no outside assets, so the page works without internet.
constexpr const char* kStyle =
    "body{font-family:system-ui,sans-serif;margin:0;padding:0 .5em 1em;color:#111;"
    "background:#fff}header{position:sticky;top:0;background:#fff;padding:.3em 0;"
    "border-bottom:1px solid #ccc}h1{font-size:1.1em;margin:.2em 0}h2{font-size:1.05em}"
    "nav a{margin-right:1em}table{border-collapse:collapse;width:100%}"
    "th,td{padding:.3em .25em;text-align:left;border-bottom:1px solid #eee}"
    "td.n,th.n{text-align:right}tr.you{background:#ffe9a8}.note{color:#555}"
    "input{font-size:1em;padding:.3em;width:12em}button{font-size:1em}"
    "pre{font-size:.85em;overflow-x:auto}";

// Asks the page again when the site says something changed and swaps in the parts that differ,
// so the page stays where the reader scrolled it. Without script the page refreshes itself.
constexpr const char* kScript =
    "(function(){if(!window.EventSource||!window.fetch)return;"
    "var t=null,es=new EventSource('/events');"
    "es.addEventListener('changed',function(){clearTimeout(t);t=setTimeout(up,100);});"
    "function up(){fetch(location.href,{cache:'no-store'}).then(function(r){return r.text();})"
    ".then(function(h){var d=new DOMParser().parseFromString(h,'text/html');"
    "d.querySelectorAll('[data-part]').forEach(function(n){var o=document.getElementById(n.id);"
    "if(o&&o.innerHTML!==n.innerHTML)o.innerHTML=n.innerHTML;});});}})();";

std::string Frame(const std::string& event_title, const std::string& title,
                  const std::string& body) {
  std::string page;
  // The extra 2048 bytes cover the fixed head, style, navigation and script around the body.
  page.reserve(body.size() + 2048);
  page += "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">";
  page += "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">";
  page += "<title>" + EscapeHtml(title) + "</title>";
  page += std::string("<style nonce=\"") + kNonceToken + "\">" + kStyle + "</style>";
  // Without script the page reloads itself every 30 seconds, through the noscript refresh.
  page += "<noscript><meta http-equiv=\"refresh\" content=\"30\"></noscript></head><body>";
  page += "<header><h1>" + EscapeHtml(event_title) + "</h1><nav><a href=\"/\">Ranking</a>";
  page += "<a href=\"/draw\">Draw</a><a href=\"/boards\">Boards</a></nav></header>";
  // Main is the page's only data-part element; the script finds it by id "main" and replaces its
  // contents when the fetched copy differs.
  page += "<main id=\"main\" data-part=\"1\">" + body + "</main>";
  page += std::string("<script nonce=\"") + kNonceToken + "\">" + kScript + "</script>";
  page += "</body></html>";
  return page;
}

// The club and the event's name: the program's full event title is too long for a phone.
std::string Title(LiveEvent& ev) {
  const EventRecord& rec = ev.ws().Current();
  // Each part is trimmed and then the joined text is trimmed too, so an empty club name leaves no
  // leading space.
  return Trim(Trim(rec.ClubName.Get()) + " " + Trim(rec.EventName.Get()));
}

std::string TeamLink(LiveEvent& ev, int team) {
  // A team number of 0 or less gives empty text, so a cell without a team stays blank.
  if (team <= 0) return "";
  return "<a href=\"/team/" + std::to_string(team) + "\">" + std::to_string(team) + " " +
         EscapeHtml(ev.TeamName(team)) + "</a>";
}

std::string Cell(const std::string& html, bool number = false) {
  // Numeric cells get class "n", which the style right-aligns.
  return number ? "<td class=\"n\">" + html + "</td>" : "<td>" + html + "</td>";
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// True when ResultsMode is 0. The team page then shows IMPs and judges a match complete by its
// scored lines; otherwise it judges by CompleteRound.
bool BoardScores(LiveEvent& ev) { return ev.ws().Current().ResultsMode == 0; }

// The lines of a board where the two teams met (both rooms).
std::vector<const TravellerLine*> MatchLines(const std::vector<TravellerLine>& lines, int a,
                                             int b) {
  std::vector<const TravellerLine*> out;
  for (const auto& l : lines) {
    // A line matches with the two teams in either seat direction, so both rooms of the match are
    // found.
    if ((l.ns == a && l.ew == b) || (l.ns == b && l.ew == a)) out.push_back(&l);
  }
  return out;
}

std::string ContractCell(const TravellerLine& l) {
  std::string c = ContractResultText(l.cell, l.board);
  std::string d = DeclarerText(l.cell, nullptr);
  // The declarer is added only when it is non-empty after trimming, and the joined text is escaped
  // once.
  return EscapeHtml(Trim(c) + (Trim(d).empty() ? "" : " " + Trim(d)));
}

}  // namespace

// ---- LiveHands ----

std::shared_ptr<const SessionHands> LiveHands::Get(Workspace& ws, const std::string& name) {
  // The lock is held through the cache check and the whole load, so callers asking at the same
  // time for a name that is not yet cached load it only once.
  std::lock_guard<std::mutex> lock(mu_);
  // An empty name returns null and leaves the cache as it is.
  if (name.empty()) return nullptr;
  // The cache is used only when the name matches and the hands are present; after a failed load,
  // name_ is cleared, so the next call tries again.
  if (name == name_ && hands_) return hands_;
  try {
    auto hands = std::make_shared<SessionHands>();
    // The deals are read and solved into a fresh object, and the cache fields change only after
    // both steps succeed.
    hands->deals = SetDeal(ws, name, 0, 0);
    hands->dd = SolveDeals(hands->deals);
    hands_ = std::move(hands);
    name_ = name;
  } catch (...) {
    // An unreadable file shows no hands; the results are shown all the same.
    hands_.reset();
    name_.clear();
  }
  // Returning the shared pointer lets a page keep its hands even if a later call replaces the
  // cache.
  return hands_;
}

// ---- LiveEvent ----

const SessionHands* LiveEvent::Hands() {
  if (!have_hands_) {
    // The hands are looked up at most once per LiveEvent, even when the result is null.
    have_hands_ = true;
    // One session only: a multi-session event numbers its boards per session.
    if (hands_source_ != nullptr && ws_.Current().EventKind != kKindMultiSession) {
      hands_ = hands_source_->Get(ws_, SessionDealFile(ws_, 1));
    }
  }
  return hands_.get();
}

void LiveEvent::Totals(int round) {
  // This does nothing when the tables already hold this round. Otherwise GetTotals and GetRanks
  // refill the workspace's shared ranking tables for it.
  if (tables_round_ == round) return;
  GetTotals(ws_, 1, round, false, true);
  GetRanks(ws_, 1, ws_.Current().TeamCount);
  tables_round_ = round;
}

void LiveEvent::EnsureLiveTotals() {
  // Before the first round is drawn (LiveRound 0), no totals are computed.
  if (LiveRound() > 0) Totals(LiveRound());
}

int LiveEvent::LiveRound() const {
  // The current event's LastAssignedRound, capped at kMaxRounds.
  return std::min<int>(ws_.image.Event(ws_.CurrentEvent).LastAssignedRound, kMaxRounds);
}

int LiveEvent::CompleteRound() {
  // Computed once per LiveEvent and capped at the live round; a negative value means it has not
  // been computed yet.
  if (complete_round_ < 0) complete_round_ = std::min(LastCompletedRound(ws_), LiveRound());
  return complete_round_;
}

const std::vector<LiveRankRow>& LiveEvent::Ranking(int round) {
  // Rankings are cached per round; a round outside 1..LiveRound caches an empty list.
  auto it = rankings_.find(round);
  if (it != rankings_.end()) return it->second;
  std::vector<LiveRankRow> rows;
  if (round >= 1 && round <= LiveRound()) {
    Totals(round);
    const RankingTables& rt = ws_.Module<RankingTables>();
    const int teams = std::min<int>(ws_.Current().TeamCount, kMaxTeams);
    // Walks the rank positions 1..teams, skipping empty positions and teams that RankingTables
    // marks as missing.
    for (int p = 1; p <= teams; ++p) {
      int team = rt.RankOrder(p);
      if (team < 1 || rt.TeamMissing(team) != 0) continue;
      int place = rt.TeamPlace(team);
      // A place held by two or more teams is flagged as shared. The total is the team's score plus
      // its carry.
      rows.push_back({place, place >= 1 && rt.PlaceSize(place) >= 2, team, TeamName(team),
                      static_cast<double>(rt.TeamScore(team)) + rt.TeamCarry(team)});
    }
  }
  return rankings_.emplace(round, std::move(rows)).first->second;
}

const TravellerBoards& LiveEvent::Travellers() {
  if (!have_travellers_) {
    // Totals come first so that the traveller lines carry the board results.
    EnsureLiveTotals();  // the board results the lines carry
    travellers_ = SetBoards(ws_);
    have_travellers_ = true;
  }
  return travellers_;
}

bool LiveEvent::BoardComplete(int board) {
  const auto& boards = Travellers();
  auto it = boards.find(board);
  // An unknown board, or one with no lines, counts as incomplete. Otherwise a single unscored line
  // keeps the whole board hidden.
  if (it == boards.end() || it->second.empty()) return false;
  return std::all_of(it->second.begin(), it->second.end(),
                     [](const TravellerLine& l) { return l.cell.Score != kUnscored; });
}

std::string LiveEvent::TeamName(int team) {
  if (team < 1 || team > kMaxTeams) return "";
  // The totals are computed once, when no round has been computed yet, before the name is read.
  if (tables_round_ < 0) EnsureLiveTotals();  // the totals combine the names
  return Trim(Names(ws_).EventTeamName(team));
}

// ---- Pages ----

std::string RankingPage(LiveEvent& ev, bool after_complete_round) {
  const int live = ev.LiveRound(), complete = ev.CompleteRound();
  // For example, with live round 5 and complete round 4, "/" shows round 5 in play and "/after"
  // shows round 4; with no complete round, "/after" reaches the message below.
  const int round = after_complete_round ? complete : live;
  std::string body;
  if (live == 0) {
    body = "<p>The first round has not been drawn yet.</p>";
    return Frame(Title(ev), "Ranking", body);
  }
  if (round == 0) {
    body = "<h2>Ranking</h2><p>No round is complete yet. <a href=\"/\">Live ranking</a></p>";
    return Frame(Title(ev), "Ranking", body);
  }
  const bool in_play = round > complete;
  std::string heading = in_play ? "Live ranking during Round " + std::to_string(round)
                                : "Ranking after Round " + std::to_string(round);
  body += "<h2>" + heading + "</h2>";
  if (in_play) {
    body += "<p class=\"note\">Results of Round " + std::to_string(round) +
            " are still coming in.";
    if (complete > 0) {
      body += " <a href=\"/after\">Ranking after Round " + std::to_string(complete) + "</a>";
    }
    body += "</p>";
  } else if (after_complete_round && live > complete) {
    body += "<p class=\"note\"><a href=\"/\">Live ranking during Round " + std::to_string(live) +
            "</a></p>";
  }
  body += "<table><thead><tr><th class=\"n\">Place</th><th>Team</th><th class=\"n\">VPs</th>"
          "</tr></thead><tbody>";
  for (const LiveRankRow& row : ev.Ranking(round)) {
    // A shared place prints as, for example, "3=".
    body += "<tr>" + Cell(std::to_string(row.place) + (row.shared ? "=" : ""), true) +
            Cell(TeamLink(ev, row.team)) + Cell(TwoDecimals(row.total), true) + "</tr>";
  }
  body += "</tbody></table>";
  return Frame(Title(ev), heading, body);
}

std::string DrawPage(LiveEvent& ev, const std::string& query) {
  const int round = ev.LiveRound();
  if (round == 0) {
    return Frame(Title(ev), "Draw", "<p>The first round has not been drawn yet.</p>");
  }
  ev.EnsureLiveTotals();
  Workspace& ws = ev.ws();
  // Fills RoundTablePairs for the round; index 0 is unused, so the loop below starts at table 1.
  SetArrayTeam(ws, round);
  const auto& pairs = ws.Module<RankingTables>().RoundTablePairs[static_cast<size_t>(round)];

  // The query is trimmed and lowercased. All digits and at most 3 characters gives a team number
  // ("12" finds team 12). A longer digit string leaves number at 0 and so matches no team. Any
  // other text matches a name containing it, so "ace" finds "Aces".
  const std::string q = Lower(Trim(query));
  int number = 0;
  bool numeric = !q.empty() && std::all_of(q.begin(), q.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
  if (numeric && q.size() <= 3) number = std::stoi(q);
  auto matches = [&](int team) {
    if (q.empty() || team <= 0) return false;
    if (numeric) return team == number;
    return Lower(ev.TeamName(team)).find(q) != std::string::npos;
  };

  std::string heading = "Draw for Round " + std::to_string(round);
  std::string body = "<h2>" + heading + "</h2>";
  body += "<form method=\"get\" action=\"/draw\"><label>Your team (number or name) "
          "<input name=\"q\" value=\"" +
          EscapeHtml(Trim(query)) + "\"></label> <button type=\"submit\">Find</button></form>";
  std::string yours, rows;
  for (size_t t = 1; t < pairs.size(); ++t) {
    const TablePair& p = pairs[t];
    // Tables with neither team are left out.
    if (p.home <= 0 && p.away <= 0) continue;
    bool you = matches(p.home) || matches(p.away);
    std::string row = std::string(you ? "<tr class=\"you\">" : "<tr>") +
                      Cell(std::to_string(t), true) + Cell(TeamLink(ev, p.home)) +
                      Cell(TeamLink(ev, p.away)) + "</tr>";
    rows += row;
    // A matching row appears both under "Your table" and in the full list.
    if (you) yours += row;
  }
  const std::string head =
      "<table><thead><tr><th class=\"n\">Table</th><th>Home</th><th>Away</th></tr></thead><tbody>";
  // The "Your table" part, or its no-match message, appears only when something was searched for.
  if (!q.empty()) {
    body += yours.empty() ? "<p>No team matches \"" + EscapeHtml(Trim(query)) + "\".</p>"
                          : "<h2>Your table</h2>" + head + yours + "</tbody></table>";
  }
  body += "<h2>All tables</h2>" + head + rows + "</tbody></table>";
  return Frame(Title(ev), heading, body);
}

std::string TeamPage(LiveEvent& ev, int team) {
  Workspace& ws = ev.ws();
  const int live = ev.LiveRound();
  // A team outside 1..min(TeamCount, kMaxTeams), or an event with no round drawn yet, gets the
  // not-found page.
  if (team < 1 || team > std::min<int>(ws.Current().TeamCount, kMaxTeams) || live == 0) {
    return NotFoundPage("No such team");
  }
  ev.EnsureLiveTotals();
  const std::string name = std::to_string(team) + " " + ev.TeamName(team);
  std::string body = "<h2>" + EscapeHtml(name) + "</h2>";
  for (const LiveRankRow& row : ev.Ranking(live)) {
    if (row.team != team) continue;
    body += "<p>Place " + std::to_string(row.place) + (row.shared ? "=" : "") + " with " +
            TwoDecimals(row.total) + " VPs</p>";
  }
  ev.EnsureLiveTotals();  // the ranking above may have left other tables in place
  const RankingTables& rt = ws.Module<RankingTables>();
  const MatchTables& mt = ws.Module<MatchTables>();
  const auto& travellers = ev.Travellers();
  std::string matches =
      "<table><thead><tr><th class=\"n\">Round</th><th>Opponent</th><th class=\"n\">IMPs</th>"
      "<th class=\"n\">VPs</th><th></th></tr></thead><tbody>";
  std::string boards;
  for (int r = 1; r <= live; ++r) {
    // Both opponents of the round are covered, for rounds where a team meets two; a value of 0 or
    // less means none.
    for (int opp : {rt.Opponent(r, team), rt.Opponent2(r, team)}) {
      if (opp <= 0) continue;
      // The match's boards in both rooms; the match is over when all of them are scored.
      std::vector<std::pair<int, std::vector<const TravellerLine*>>> played;
      // Without board scores, completeness follows CompleteRound. With board scores it starts true
      // and is ANDed over every line found.
      bool complete = !BoardScores(ev) ? r <= ev.CompleteRound() : true;
      for (const auto& [board, lines] : travellers) {
        auto ml = MatchLines(lines, team, opp);
        if (ml.empty()) continue;
        for (const TravellerLine* l : ml) complete = complete && l->cell.Score != kUnscored;
        played.emplace_back(board, std::move(ml));
      }
      // With board scores but no lines found, the match is shown as in play.
      if (BoardScores(ev) && played.empty()) complete = false;
      // The IMPs column is filled only with board scores; the VPs column always is.
      matches += "<tr>" + Cell(std::to_string(r), true) + Cell(TeamLink(ev, opp)) +
                 Cell(BoardScores(ev) ? Figure(mt.MatchImps(opp, team)) : "", true) +
                 Cell(TwoDecimals(mt.MatchVPs(opp, team)), true) +
                 Cell(complete ? "" : "in play") + "</tr>";
      // Board details are listed only for complete matches that have lines.
      if (!complete || played.empty()) continue;
      boards += "<h2>Round " + std::to_string(r) + " against " + TeamLink(ev, opp) + "</h2>";
      boards += "<table><thead><tr><th class=\"n\">Board</th><th>NS</th><th>Contract</th>"
                "<th class=\"n\">Score</th><th class=\"n\">IMPs</th></tr></thead><tbody>";
      for (const auto& [board, ml] : played) {
        const std::string number = std::to_string(board);
        // Even in a complete match, a board still unscored at some other table stays hidden.
        if (!ev.BoardComplete(board)) {
          boards += "<tr>" + Cell(number, true) +
                    "<td colspan=\"4\">shown when every table has played it</td></tr>";
          continue;
        }
        // Both rooms under one board number; the board's IMPs for this team once.
        const std::string rows = std::to_string(ml.size());
        const TravellerLine& first = *ml.front();
        // The IMPs come from the first line, from the team's own seat: ns_imps if it sat NS there,
        // otherwise ew_imps. They are shown once, spanning all the rooms, and left blank when that
        // line is unscored.
        float imps = first.ns == team ? first.ns_imps : first.ew_imps;
        for (size_t i = 0; i < ml.size(); ++i) {
          const TravellerLine& l = *ml[i];
          boards += "<tr>";
          if (i == 0) {
            boards += "<td class=\"n\" rowspan=\"" + rows + "\"><a href=\"/board/" + number +
                      "\">" + number + "</a></td>";
          }
          boards += Cell(std::to_string(l.ns)) + Cell(ContractCell(l)) +
                    Cell(EscapeHtml(ScoreOneColumn(l.cell.Score)), true);
          if (i == 0) {
            boards += "<td class=\"n\" rowspan=\"" + rows + "\">" +
                      (first.scored ? Figure(imps) : std::string()) + "</td>";
          }
          boards += "</tr>";
        }
      }
      boards += "</tbody></table>";
    }
  }
  matches += "</tbody></table>";
  body += "<h2>Matches</h2>" + matches + boards;
  return Frame(Title(ev), name, body);
}

std::string BoardsPage(LiveEvent& ev) {
  std::string body = "<h2>Boards</h2>";
  const auto& travellers = ev.Travellers();
  // Even with no boards, an empty table is still written after the message.
  if (travellers.empty()) body += "<p>No board has been drawn yet.</p>";
  body += "<table><tbody>";
  for (const auto& entry : travellers) {
    const int board = entry.first;
    body += "<tr>" + Cell(std::to_string(board), true);
    // Only complete boards link to their travellers.
    body += ev.BoardComplete(board) ? Cell("<a href=\"/board/" + std::to_string(board) +
                                           "\">travellers</a>")
                                    : Cell("in play");
    body += "</tr>";
  }
  body += "</tbody></table>";
  return Frame(Title(ev), "Boards", body);
}

std::string BoardPage(LiveEvent& ev, int board) {
  const std::string heading = "Board " + std::to_string(board);
  const auto& travellers = ev.Travellers();
  auto it = travellers.find(board);
  // A board with no traveller entry gets the not-found page.
  if (it == travellers.end()) return NotFoundPage("No such board");
  std::string body = "<h2>" + heading + "</h2>";
  // A board still in play at some table must not show its results anywhere.
  if (!ev.BoardComplete(board)) {
    body += "<p>This board is still in play. Its results are shown once every table has "
            "played it.</p>";
    return Frame(Title(ev), heading, body);
  }
  // Team numbers only, to fit a phone; each links to its team's page.
  body += "<table><thead><tr><th class=\"n\">Table</th><th class=\"n\">NS</th>"
          "<th class=\"n\">EW</th><th>Contract</th><th>Lead</th><th class=\"n\">Score</th>"
          "<th class=\"n\">IMPs</th></tr></thead><tbody>";
  // Table numbers get a section prefix, for example "A&nbsp;3", only when the board's lines come
  // from more than one section.
  std::set<std::string> sections;
  for (const TravellerLine& l : it->second) sections.insert(Trim(l.section));
  auto team = [](int number) {
    const std::string n = std::to_string(number);
    return "<a href=\"/team/" + n + "\">" + n + "</a>";
  };
  for (const TravellerLine& l : it->second) {
    std::string table = std::to_string(l.table);
    if (sections.size() > 1) table = EscapeHtml(Trim(l.section)) + "&nbsp;" + table;
    body += "<tr>" + Cell(table, true) + Cell(team(l.ns), true) + Cell(team(l.ew), true) +
            Cell(ContractCell(l)) + Cell(EscapeHtml(Trim(LeadCodeText(l.cell)))) +
            Cell(EscapeHtml(ScoreOneColumn(l.cell.Score)), true) +
            Cell(l.scored ? Figure(l.ns_imps) : "", true) + "</tr>";
  }
  body += "</tbody></table>";
  // The deal diagram is added only when hands were loaded and include this board.
  if (const SessionHands* hands = ev.Hands(); hands != nullptr && hands->Has(board)) {
    body += "<h2>Hand</h2><pre>";
    for (const std::string& line :
         DealDiagramLines(board, hands->deals.Board(board), hands->Analysis(board))) {
      body += EscapeHtml(line) + "\n";
    }
    body += "</pre>";
  }
  return Frame(Title(ev), heading, body);
}

std::string NotFoundPage(const std::string& title) {
  // The not-found page has an empty event title and links back to the ranking.
  return Frame("", title, "<h2>" + EscapeHtml(title) + "</h2><p><a href=\"/\">Ranking</a></p>");
}

}  // namespace swiss
