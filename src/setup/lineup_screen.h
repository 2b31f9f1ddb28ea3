// The line-up screen (frmLineup, "PLAYER LINE UP") without its widgets: the team and round lists,
// for each direction the seated players and the squad list to choose from, and the buttons. Every
// click saves the line-up of the selected team and round in memory at once; "Return to Event
// Menu" rebuilds the seating table and saves the event.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

class LineupScreen {
 public:
  static constexpr const char* kForm = "frmLineup";
  static constexpr const char* kTitle = "PLAYER LINE UP";
  enum Direction { kNS, kEW };
  enum class Leave { kStay, kEventMenu };

  // One direction: the seated players and the squad list to choose from. Entries are the member
  // number right-aligned in two characters, a blank and the display name, kept sorted.
  struct Side {
    std::vector<std::string> seated;
    std::vector<std::string> squad;
    bool squad_enabled = true;
  };

  explicit LineupScreen(Workspace& ws) : ws_(ws) {}

  std::string caption;
  std::vector<std::string> lstTeam;   // team 1 first
  std::vector<std::string> lstRound;  // round 1 first
  int team = 1, round = 1;            // selected
  Side sides[2];                      // kNS, kEW
  bool chkAllTeams = false;
  Leave leave = Leave::kStay;

  void Form_Load();
  // A click in the team or the round list (1-based item).
  void lstTeam_Click(int item);
  void lstRound_Click(int item);
  // A click on an entry (0-based) of a direction's squad list or seated list.
  void lstSquad_Click(Direction d, int index);
  void lstSeated_Click(Direction d, int index);

  void cmdInitialise_Click();
  void cmdCopyRound1_Click();
  void cmdCopyAbove_Click();
  void cmdPrint_Click();
  void cmdReturn_Click();

  // "Initialise All Lineups" after its question: 1, 2, 3, 4 in every round of every team.
  void InitialiseAll();
  // Shows the selected team's stored line-up for the selected round.
  void ShowLineup();
  // The squad member number of a list entry (its first two characters); 0 for none.
  static int MemberOf(const std::string& entry);
  int TeamCount() const { return static_cast<int>(lstTeam.size()); }

 private:
  std::string MemberEntry(int member) const;
  // Moves `entry` from both squad lists to the direction's seated list.
  void Seat(Direction d, const std::string& entry);
  void SaveSide(Direction d);

  Workspace& ws_;
};

}  // namespace swiss
