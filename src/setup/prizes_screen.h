// The prizes screen (frmPrizes, "Prizes") without its widgets: the 20-row prize grid typed cell
// by cell, its explanatory labels and its buttons. Opened by "Set Prizes" on the event details
// screen, to which it returns.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

class PrizesScreen {
 public:
  static constexpr const char* kForm = "frmPrizes";
  static constexpr int kRows = 20;
  enum Column { kColCategory, kColPlaces, kColCount };
  // Key codes the grid reacts to besides printable characters (codes 30..136).
  static constexpr int kKeyBackspace = 8;
  static constexpr int kKeyEnter = 13;
  enum class Leave { kStay, kEventDetails };

  explicit PrizesScreen(Workspace& ws) : ws_(ws) {}

  std::string caption;
  // Rows 1..20 (element 0 unused), category and number of places as typed.
  std::array<std::array<std::string, kColCount>, kRows + 1> msgPrizes{};
  int row = 1, col = kColCategory;  // the current cell
  Leave leave = Leave::kStay;

  static std::vector<std::string> Headings();  // "CATEGORY", "NUMBER OF PLACES"
  static std::vector<std::string> Labels();    // the explanatory labels, top to bottom

  void Form_Load();
  void msgPrizes_Click(int r, int c);
  // A character typed on the grid (its code: 30..136 append, Backspace, Enter).
  void msgPrizes_KeyPress(int key_ascii);
  void msgPrizes_Delete();  // clears the current cell
  void cmdClear_Click();
  void cmdOK_Click();
  void cmdCancel_Click() { leave = Leave::kEventDetails; }

  // Checks the grid; false after the message of the first faulty row.
  bool ValidPrizes();
  // Writes the grid into the event's Prizes, "P" rows first.
  void StorePrizes();

 private:
  std::string& Current() { return msgPrizes[static_cast<size_t>(row)][static_cast<size_t>(col)]; }

  Workspace& ws_;
};

}  // namespace swiss
