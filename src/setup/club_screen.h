// The club picker ("Club Lookup", frmClub) without its widgets: the national body's club list
// read from its file, completion while typing, and the club chosen.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

struct ClubEntry {
  std::string name;
  std::string number;
};

// The list file of a country's clubs (England ClubsHRA.csv, Scotland ClubsSBU.csv, Wales
// ClubsWBU.csv in the shared data folder); empty for any other country.
std::string ClubListPath(const Workspace& ws, const std::string& country);
// Each non-blank line split at commas into at most four fields: England and Wales list field 1
// with field 3 as the number, Scotland field 2 with field 1 (fields counted from 0).
std::vector<ClubEntry> ParseClubList(const std::string& text, const std::string& country);

class ClubScreen {
 public:
  explicit ClubScreen(Workspace& ws) : ws_(ws) {}

  // Reads the country's list; false (with a message) when the list file is missing.
  bool Form_Load(const std::string& country);

  const std::vector<ClubEntry>& clubs() const { return clubs_; }

  // The text box: its text and the selected (completed) part.
  std::string txtClub;
  int SelStart = 0, SelLength = 0;

  // The user typed: `typed` is the box's text. Completes to the first club beginning with it
  // (case-insensitive) and selects the completed part, unless Backspace or Delete came just
  // before.
  void txtClub_Change(const std::string& typed);
  // Backspace or Delete suppress the next completion.
  void txtClub_KeyDown(bool backspace_or_delete);

  // 1 when a club was chosen; 0 when the text begins no club ("Invalid Club Name").
  int cmdOK_Click();
  int cmdCancel_Click() { return 2; }

  const std::string& ChosenName() const { return chosen_name_; }
  const std::string& ChosenNumber() const { return chosen_number_; }

 private:
  int FindPrefix(const std::string& text) const;

  Workspace& ws_;
  std::vector<ClubEntry> clubs_;
  bool suppress_ = false;
  std::string chosen_name_, chosen_number_;
};

}  // namespace swiss
