// The pages of the live results site: the ranking (live and after the last complete round), the
// latest draw with a team search, a team's matches and boards, and the travellers of the boards
// that every table has played. Plain functions from an event held in a Workspace to HTML; the
// figures come from the program's own totals, draw and board results.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "reports/travellers_report.h"

namespace swiss {

// Stands in every page where the response's script nonce goes (the server replaces it).
inline constexpr const char* kNonceToken = "@@NONCE@@";

struct SessionHands;  // publish/hand_records.h

// The event's hand records with their double-dummy analysis, read and solved once for all the
// states of the event the site shows (solving takes long; the file rarely changes).
class LiveHands {
 public:
  // The hands of the file `name` of the event in `ws` (empty name: none).
  std::shared_ptr<const SessionHands> Get(Workspace& ws, const std::string& name);

 private:
  std::mutex mu_;
  std::string name_;
  std::shared_ptr<const SessionHands> hands_;
};

// One ranked team.
struct LiveRankRow {
  int place = 0;
  bool shared = false;  // another team has the same place
  int team = 0;
  std::string name;
  double total = 0;  // ranked score including carry-forward
};

// What the pages of one state of the event share, worked out once and kept until the event
// changes: the rankings asked for, the travellers and which boards are complete.
class LiveEvent {
 public:
  // `ws` holds the event as CurrentEvent; it must stay unchanged while this object is used.
  // `hands` (may be null) supplies the hand records.
  explicit LiveEvent(Workspace& ws, LiveHands* hands = nullptr) : ws_(ws), hands_source_(hands) {}

  Workspace& ws() { return ws_; }
  // The ranking through `round` (1..last assigned round).
  const std::vector<LiveRankRow>& Ranking(int round);
  // The round being played (the last assigned; 0 when none is).
  int LiveRound() const;
  // The highest round with every result in.
  int CompleteRound();
  // Every table's result of every board, by board as played.
  const TravellerBoards& Travellers();
  // Whether every table that holds the board has its result in.
  bool BoardComplete(int board);
  // The team's name as the event lists it ("" when the team number is out of range).
  std::string TeamName(int team);
  // Totals (board results, round VPs, opponents) through the live round.
  void EnsureLiveTotals();
  // The hand records of a one-session event, when a file is attached (else null).
  const SessionHands* Hands();

 private:
  Workspace& ws_;
  LiveHands* hands_source_;
  bool have_hands_ = false;
  std::shared_ptr<const SessionHands> hands_;
  std::map<int, std::vector<LiveRankRow>> rankings_;
  int tables_round_ = -1;  // the round the workspace's totals were last computed through
  int complete_round_ = -1;
  bool have_travellers_ = false;
  TravellerBoards travellers_;
  void Totals(int round);
};

// The pages. `query` is the team search of the draw page (number or part of a name).
std::string RankingPage(LiveEvent& ev, bool after_complete_round);
std::string DrawPage(LiveEvent& ev, const std::string& query);
std::string TeamPage(LiveEvent& ev, int team);
std::string BoardsPage(LiveEvent& ev);
std::string BoardPage(LiveEvent& ev, int board);
// The page for a path the site does not have, and for an event that cannot be shown.
std::string NotFoundPage(const std::string& title);

}  // namespace swiss
