/*
 * Works out which prize each team wins in the current event, as a vector indexed by team number
 * with "" for no prize. The event's prize rows are read in three passes. A "P" row gives its
 * letter to every team whose tied place falls within its places. Rows "1" to "3" give flight
 * numbers to consecutive ranking positions. The other lettered rows go to teams whose category
 * holds that letter. s carries the position after which category prizes start.
 */
#include "setup/prizes.h"

#include <algorithm>
#include <array>

#include "app/text.h"
#include "reports/ranking_tables.h"
#include "setup/team_props.h"

namespace swiss {
namespace {

// Flights are numbered 1 to kFlights, so arrays sized kFlights + 1 leave index 0 unused.
constexpr int kFlights = 3;

// Row letter of a prize entry, upper-cased; "" for a blank row.
std::string Letter(const Prize& p) { return ToUpper(p.PrizeCategory.Get()); }

// Maps a row letter "1", "2" or "3" to its flight number; any other letter, "" included, gives 0.
int FlightOf(const std::string& letter) {
  return letter.size() == 1 && letter[0] >= '1' && letter[0] <= '3' ? letter[0] - '0' : 0;
}

// Only the first "P" row counts. With 3 places and two teams tied third, both tied teams get "P".
void LeadingPlaces(const EventRecord& ev, const PrizeRanking& r, std::vector<std::string>& prize,
                   int& s) {
  int p = 0;
  for (int i = 1; i <= ev.Prizes.kCount; ++i) {
    if (Letter(ev.Prizes(i)) == "P") {
      p = ev.Prizes(i).Places;
      break;
    }
  }
  for (int k = 1; k <= r.NumRanks; ++k) {
    const int place = r.RankTied(k);
    if (place > 0 && place <= p) prize[static_cast<size_t>(k)] = "P";
  }
  s = p;
}

// Checks the qualifier rows and fills each flight's places; false (after its message) when the
// list cannot be used.
bool QualifierPlaces(Workspace& ws, const EventRecord& ev, std::array<int, kFlights + 1>& q) {
  std::array<bool, kFlights + 1> seen{};
  for (int i = 1; i <= ev.Prizes.kCount; ++i) {
    const int g = FlightOf(Letter(ev.Prizes(i)));
    if (g == 0) continue;
    if (seen[static_cast<size_t>(g)]) {
      ws.ui.Message("Q" + std::to_string(g) + " defined more than once");
      return false;
    }
    seen[static_cast<size_t>(g)] = true;
    q[static_cast<size_t>(g)] = ev.Prizes(i).Places;
  }
  // Flights must be defined in order: Q2 needs Q1, and Q3 needs both Q1 and Q2.
  if ((q[2] > 0 && q[1] == 0) || (q[3] > 0 && (q[1] == 0 || q[2] == 0))) {
    ws.ui.Message("Full qualifiers for Q1,Q2,Q3 undefined");
    return false;
  }
  return true;
}

void Qualifiers(const EventRecord& ev, const PrizeRanking& r, const std::array<int, 4>& q,
                std::vector<std::string>& prize, int& s) {
  for (int i = 1; i <= ev.Prizes.kCount; ++i) {
    const int g = FlightOf(Letter(ev.Prizes(i)));
    if (g == 0) continue;
    int low = 1;
    // A flight starts after the places of all earlier flights, counted from position 1. With Q1 =
    // 3 and Q2 = 2, flight 2 covers positions 4 and 5.
    for (int f = 1; f < g; ++f) low += q[static_cast<size_t>(f)];
    const int high = low + q[static_cast<size_t>(g)] - 1;
    for (int m = low; m <= high && m <= r.NumRanks; ++m) {
      const int team = r.CompRanked(m);
      if (team >= 1 && team <= r.NumRanks) prize[static_cast<size_t>(team)] = std::to_string(g);
    }
    s = ev.Prizes(i).Places;
  }
}

// Gives the row's letter to the first `places` unprized teams, from position s + 1 on, whose
// category holds it; a tie at the boundary is given the prize whole.
void CategoryRow(Workspace& ws, const PrizeRanking& r, const std::string& letter, int places, int s,
                 std::vector<std::string>& prize) {
  const TeamPropsTables& props = TeamProps(ws);
  int n = places;
  // The count n is checked only before each position. A tie group that is started is therefore
  // given out whole, even past the row's places.
  for (int m = s + 1; m <= r.NumRanks && n >= 1; ++m) {
    const int size = r.EqualCompRank(m);
    for (int i = 0; i < size && m + i <= r.NumRanks; ++i) {
      const int team = r.CompRanked(m + i);
      if (team < 1 || team > r.NumRanks || team > kMaxTeams) continue;
      std::string& given = prize[static_cast<size_t>(team)];
      // The match ignores case. Any occurrence of the letter in the team's category string counts.
      if (given.empty() &&
          ToUpper(props.TeamCategory(team).Get()).find(letter) != std::string::npos) {
        given = letter;
        --n;
      }
    }
  }
}

}  // namespace

std::vector<std::string> SetPrizes(Workspace& ws, const PrizeRanking& ranking) {
  const EventRecord& ev = ws.Current();
  std::vector<std::string> prize(static_cast<size_t>(std::max(ranking.NumRanks, 0) + 1));
  int s = 0;
  LeadingPlaces(ev, ranking, prize, s);

  std::array<int, kFlights + 1> q{};
  // If the qualifier list is refused, only the "P" prizes are returned.
  if (!QualifierPlaces(ws, ev, q)) return prize;
  Qualifiers(ev, ranking, q, prize, s);

  for (int i = 1; i <= ev.Prizes.kCount; ++i) {
    const std::string letter = Letter(ev.Prizes(i));
    // A blank row ends the list, so rows after it are ignored.
    if (letter.empty()) break;
    if (letter == "P") continue;
    CategoryRow(ws, ranking, letter, ev.Prizes(i).Places, s, prize);
  }
  return prize;
}

// Builds the ranking from the RankingTables lookups, capped at kMaxTeams teams.
std::vector<std::string> SetPrizes(Workspace& ws, int num_ranks) {
  const RankingTables& r = ws.Module<RankingTables>();
  return SetPrizes(
      ws, PrizeRanking{std::min(num_ranks, kMaxTeams), [&r](int team) { return r.TeamPlace(team); },
                       [&r](int position) { return r.RankOrder(position); },
                       [&r](int position) { return r.PlaceSize(position); }});
}

}  // namespace swiss
