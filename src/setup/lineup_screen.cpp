/*
 * Edits which players sit North-South and East-West for each team and round. Choosing a team or
 * round rebuilds both sides from the team's stored lineup grid, each with a sorted seated list and
 * a squad of unseated members. Clicking a squad entry seats it on that side and removes it from
 * both squads; clicking a seated entry returns it to both squads. Each click saves that side's
 * member numbers at once. Other commands initialise, copy lineups forward, print them in a flex
 * grid, or set all players and back up the event before returning to the event menu.
 */
#include "setup/lineup_screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/error.h"
#include "app/text.h"
#include "output/flex_viewer.h"
#include "setup/names.h"
#include "setup/seating.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

// Inserting at the upper bound keeps the list sorted; an equal entry lands after existing ones, so
// duplicates are kept.
void Insert(std::vector<std::string>& list, const std::string& entry) {
  list.insert(std::upper_bound(list.begin(), list.end(), entry), entry);
}

// Only the first match is removed; an absent entry leaves the list unchanged.
void Remove(std::vector<std::string>& list, const std::string& entry) {
  auto it = std::find(list.begin(), list.end(), entry);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Entries start with the member number right-aligned in two characters, so " 3 name" gives 3; a
// non-numeric prefix gives 0.
int LineupScreen::MemberOf(const std::string& entry) {
  std::string first = Trim(entry.substr(0, 2));
  return IsNumeric(first) ? std::stoi(first) : 0;
}

// Member 3 gives " 3 " plus that player's name in the selected team; MemberOf reads the number
// back.
std::string LineupScreen::MemberEntry(int member) const {
  return fmt::format("{:>2} {}", member, Names(ws_).EventPlayerName(member, team));
}

void LineupScreen::Form_Load() {
  try {
    caption = ws_.EventTitle;
    CombineNames(ws_);
    const NamesTables& names = Names(ws_);
    const EventRecord& ev = ws_.Current();
    lstTeam.clear();
    // Both loops stop at kMaxTeams or kMaxRounds even if the event's counts are larger.
    for (int t = 1; t <= ev.TeamSlots && t <= kMaxTeams; ++t) {
      std::string name = names.EventTeamName(t);
      // A team with a blank name is listed by its first player's name followed by "..".
      if (Trim(name).empty()) name = names.EventPlayerName(1, t) + "..";
      lstTeam.push_back(fmt::format("{:>3}  {}", t, name));
    }
    lstRound.clear();
    for (int r = 1; r <= ev.RoundCount && r <= kMaxRounds; ++r)
      lstRound.push_back(std::to_string(r));
    team = 1;
    round = 1;
    ShowLineup();
  } catch (...) {
    ReportCurrentError(ws_.ui, "Form_Load", kForm, true);
  }
}

// Each rebuild starts both squads with every member 1 to kMaxPlayers, then seats whoever the grid
// holds for the round. With no grid or an out-of-range round, everyone stays in the squad.
void LineupScreen::ShowLineup() {
  for (Side& s : sides) {
    s.seated.clear();
    s.squad.clear();
    for (int m = 1; m <= kMaxPlayers; ++m) s.squad.push_back(MemberEntry(m));
    s.squad_enabled = true;
  }
  const LineupGrid* lineup = TeamLineup(ws_, team);
  if (lineup == nullptr || round < 1 || round > kMaxRounds) return;
  // The row is picked by the direction value d: the first row holds North and South, the second
  // East and West.
  const int seats[2][2] = {{kSeatN, kSeatS}, {kSeatE, kSeatW}};
  for (int d : {kNS, kEW}) {
    for (int seat : seats[d]) {
      const int member = (*lineup)(seat, round);
      // Empty or out-of-range seat values are skipped.
      if (member < 1 || member > kMaxPlayers) continue;
      const std::string entry = MemberEntry(member);
      Side& side = sides[d];
      // The find check skips a member already seated on the other side, and the enabled check
      // stops a side at two players.
      if (side.squad_enabled &&
          std::find(side.squad.begin(), side.squad.end(), entry) != side.squad.end()) {
        Seat(static_cast<Direction>(d), entry);
      }
    }
  }
}

void LineupScreen::lstTeam_Click(int item) {
  // Items are 1-based team numbers; other values are ignored.
  if (item < 1 || item > TeamCount()) return;
  team = item;
  ShowLineup();
}

void LineupScreen::lstRound_Click(int item) {
  if (item < 1 || item > static_cast<int>(lstRound.size())) return;
  round = item;
  ShowLineup();
}

void LineupScreen::Seat(Direction d, const std::string& entry) {
  Remove(sides[kNS].squad, entry);
  Remove(sides[kEW].squad, entry);
  Side& side = sides[d];
  Insert(side.seated, entry);
  // A side with two seated players disables its squad list until one is released.
  side.squad_enabled = side.seated.size() < 2;
}

void LineupScreen::SaveSide(Direction d) {
  const Side& side = sides[d];
  // Only the two-character number prefix of each entry is saved; a missing player saves an empty
  // string.
  const std::string first = side.seated.size() > 0 ? side.seated[0].substr(0, 2) : "";
  const std::string second = side.seated.size() > 1 ? side.seated[1].substr(0, 2) : "";
  if (d == kNS) {
    SaveNSPlayers(ws_, team, round, first, second);
  } else {
    SaveEWPlayers(ws_, team, round, first, second);
  }
}

void LineupScreen::lstSquad_Click(Direction d, int index) {
  Side& side = sides[d];
  if (!side.squad_enabled || index < 0 || index >= static_cast<int>(side.squad.size())) return;
  const std::string entry = side.squad[static_cast<size_t>(index)];  // Seat erases it
  Seat(d, entry);
  SaveSide(d);
}

void LineupScreen::lstSeated_Click(Direction d, int index) {
  Side& side = sides[d];
  if (index < 0 || index >= static_cast<int>(side.seated.size())) return;
  const std::string entry = side.seated[static_cast<size_t>(index)];
  // The released entry goes back into both squads, so either side can take it next.
  side.seated.erase(side.seated.begin() + index);
  Insert(sides[kNS].squad, entry);
  Insert(sides[kEW].squad, entry);
  side.squad_enabled = true;
  SaveSide(d);
}

// Every team's round 1 gets members 1 and 2 at North-South and 3 and 4 at East-West, then
// CopyLineup is applied from round 1.
void LineupScreen::InitialiseAll() {
  for (int t = 1; t <= TeamCount(); ++t) {
    SaveNSPlayers(ws_, t, 1, "1", "2");
    SaveEWPlayers(ws_, t, 1, "3", "4");
    CopyLineup(ws_, t, 1);
  }
}

void LineupScreen::cmdInitialise_Click() {
  try {
    // The second button is made the default here, unlike the copy prompts below.
    if (ws_.ui.YesNo("Confirm you wish to initialise seating ?", DefaultButton::kSecond) !=
        kAnswerYes) {
      return;
    }
    InitialiseAll();
    ShowLineup();
    ws_.ui.Message("Initialisation Complete");
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdInitialise_Click", kForm, true);
  }
}

void LineupScreen::cmdCopyRound1_Click() {
  try {
    if (ws_.ui.YesNo("Copy all Round 1 Lineups to End of Play ?") != kAnswerYes) return;
    for (int t = 1; t <= TeamCount(); ++t) CopyLineup(ws_, t, 1);
    ws_.ui.Message("Copying Complete");
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdCopyRound1_Click", kForm, true);
  }
}

void LineupScreen::cmdCopyAbove_Click() {
  try {
    if (ws_.ui.YesNo("Copy above Lineup up to End of Play ?") != kAnswerYes) return;
    CopyLineup(ws_, team, round);
    ws_.ui.Message("Copying Complete");
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdCopyAbove_Click", kForm, true);
  }
}

namespace {

// "N & S": a missing second player leaves the " & ", a missing first one only the second name.
std::string Pair(const std::string& first, const std::string& second) {
  if (Trim(first).empty()) return second;
  return first + " & " + second;
}

}  // namespace

void LineupScreen::cmdPrint_Click() {
  try {
    const NamesTables& names = Names(ws_);
    Grid grid;
    grid.Reset("LineUp", 3);
    grid.AddTitle("LineUp");
    // With chkAllTeams every team from 1 to TeamCount is printed; otherwise only the selected team
    // is.
    const int from = chkAllTeams ? 1 : team, to = chkAllTeams ? TeamCount() : team;
    for (int t = from; t <= to; ++t) {
      const LineupGrid* lineup = TeamLineup(ws_, t);
      auto name = [&](int seat, int rd) {
        // A team without a lineup grid prints blank names.
        const int member = lineup ? (*lineup)(seat, rd) : 0;
        return member >= 1 && member <= kMaxPlayers ? names.EventPlayerName(member, t)
                                                    : std::string();
      };
      grid.NewRow();
      grid.NewRow();
      grid.AddTitle("Team " + std::to_string(t) + " " + ToUpper(names.EventTeamName(t)));
      grid.NewRow();
      grid.NewRow();
      for (const char* h : {"Rd", "North-South", "East-West"}) grid.AddHeading(h);
      // Rows follow the round list built in Form_Load, capped at kMaxRounds.
      for (int rd = 1; rd <= static_cast<int>(lstRound.size()) && rd <= kMaxRounds; ++rd) {
        grid.NewRow();
        grid.AddCell(std::to_string(rd));
        grid.AddCell(Pair(name(kSeatN, rd), name(kSeatS, rd)));
        grid.AddCell(Pair(name(kSeatE, rd), name(kSeatW, rd)));
      }
    }
    ShowFlexGrid(ws_, grid, "LineUp");
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdPrint_Click", kForm, true);
  }
}

void LineupScreen::cmdReturn_Click() {
  try {
    SetAllPlayers(ws_);
    // If BackupEvent fails the screen stays open; otherwise leave is set so the caller shows the
    // event menu.
    if (!BackupEvent(ws_, ws_.CurrentEvent)) return;
    leave = Leave::kEventMenu;
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdReturn_Click", kForm, true);
  }
}

}  // namespace swiss
