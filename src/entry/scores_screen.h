// The board score-entry screen (frmScores) without Qt: the card of one table in one round, its
// summary, the selection lists, the option boxes and the key handler of the score cell. Every
// accepted entry is stored, rescored and saved before the handler returns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/workspace.h"
#include "entry/table_boards.h"
#include "scoring/adjustments_model.h"

namespace swiss {

// Key codes the handlers take: characters as themselves, and the editing keys of the grid.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;

// Columns of the card grid.
enum CardColumn {
  kColBd,
  kColVul,
  kColContract,
  kColD,
  kColLead,
  kColNSPlus,
  kColNSMinus,
  kColImp1,
  kColImp2,
  kColScore,
  kCardColumns
};

struct CardRow {
  std::array<std::string, kCardColumns> cells;
  int stored = 0;  // stored board index of the row
  int played = 0;  // board number as played
};

// A row of the summary grid: "NS" or "EW", then TEAM, MPs, VPs, ADJ.
using SummaryRow = std::array<std::string, 5>;

// The session and section positions, kept for the next opening while the program runs.
struct ScoresMemory {
  int session_index = 0;
  int section_index = 0;
};

class ScoresScreen {
 public:
  explicit ScoresScreen(Workspace& ws);

  // Reads the option settings, fills the lists and shows the first card. False when the current
  // event has nothing to show (no sections).
  bool Form_Load();

  // ---- Controls ----
  std::vector<std::string> cboSession;  // session numbers as texts
  int session_index = -1;
  bool session_enabled = false;         // only a multi-session event chooses its session
  std::vector<std::string> cboSection;  // SectionName of each entry of SectionSlots
  int section_index = -1;
  std::vector<int> cboTable;  // table numbers
  int table_index = -1;
  std::vector<int> cboRound;  // round numbers
  int round_index = -1;
  bool australian = false;  // "Initial  Australian Team No." replaces the table list
  std::vector<int> cboAustralian;
  int australian_team = 0;  // the list's value

  bool chkNoTrailZeros = false;  // "Omit LastZero"
  bool chkAutoBoard = false;     // "Auto Next Table"
  bool chkOmitVulCheck = false;  // "Omit Vulny Check"
  bool chkUSStyle = false;       // "US Style"

  std::vector<std::string> card_columns;
  std::vector<CardRow> card;
  static constexpr std::array<const char*, 5> kSummaryColumns = {"", "TEAM", "MPs", "VPs", "ADJ"};
  std::array<SummaryRow, 2> summary;

  // The score cell editor: its text and the card row (1-based) it floats over. Longer entries
  // than kMaxEntryLength are never valid; typing stops there.
  static constexpr size_t kMaxEntryLength = 24;
  std::string txtScore;
  int row = 1;
  bool editor_visible = true;

  // The two adjustment lists and the "Weighted Scores" box; the lists are hidden on a mirror
  // section, whose matches are adjusted on the primary section.
  ScoreAdjustmentsModel adjust;
  bool adjustments_visible = true;

  // The text of the last refused entry; empty after an accepted one.
  std::string last_error;
  // Set by "Return to Event Menu"; the view closes and goes back to the event menu.
  bool returned = false;

  // ---- Handlers ----
  void cboSession_Click(int index);
  void cboSection_Click(int index);
  void cboTable_Click(int index);
  void cboRound_Click(int index);
  void cboAustralian_Click(int team);
  // A character typed into the score cell of card row `row`. True when the key was used (the
  // entry was translated, accepted or refused); false when the key is plain typing that the
  // editor inserts itself.
  bool txtScore_KeyPress(int row, int key);
  // Editing keys: Up and Down move the editor (wrapping), Escape hides it.
  void txtScore_KeyDown(int key);
  // Types `keys` into the score cell as the editor does (plain characters are inserted), then
  // Enter unless the last key already accepted the entry. False when an entry was refused.
  bool TypeEntry(std::string_view keys);
  void cmdClear_Click();
  void cmdPrint_Click();
  void cmdReturn_Click();
  void cboNSAdjust_Click();
  void cboEWAdjust_Click();

  // Redraws the card of one table in one round of the section shown, recomputing the board
  // results of all its boards.
  void UpdateTable(int table, int round);

  // ---- What is shown ----
  int section() const { return section_index + 1; }  // position in SectionSlots
  int slot() const;                                  // its record
  int table() const;
  int round() const;
  bool IsMirror() const { return section() % 2 == 0; }
  // The card row (1-based) of a board as played; 0 when the card has no such board.
  int RowOfBoard(int played) const;
  // The row the editor goes to when a card is chosen: the first unscored board, else row 1.
  int FirstUnscoredRow() const;

 private:
  struct PreviousEntry {
    std::string score;  // "" = none
    bool checked = false;
    bool weighted = false;
    std::string contract, declarer, lead, result;
  };
  struct Entry {
    int score = 0;
    std::string contract, declarer, lead, result;
  };

  template <class F>
  bool Guard(const char* procedure, F&& f);
  EventRecord& Control() { return ws_.Current(); }
  EventRecord& Section() { return ws_.image.Event(slot()); }
  void FillSections();
  void FillTablesAndRounds();
  void ChooseTable(int index);
  void Redraw(int changed_board);
  void DrawCard(int table, int round);
  // touched_only: only the records the edit noted as touched (a score entry).
  bool Save(bool touched_only = false);
  bool ProcessEntry(const CardRow& r);
  bool StoreChecked(const CardRow& r, const Entry& e);
  // False when the save failed: the card is as before and the entry stays in the editor.
  bool WriteCell(const CardRow& r, const Entry& e);
  bool StoreWeighted(const CardRow& r);
  void ArrowSwitch(const CardRow& r);
  bool DeleteResult(const CardRow& r);
  bool Refuse(const std::string& text);
  // "Auto Next Table": true when it moved to another table or stopped the move on.
  bool AutoNextTable();
  void NextRow();

  Workspace& ws_;
  PreviousEntry previous_;
  bool in_entry_ = false;
  bool keep_entry_ = false;  // the entry was not saved: it stays in the editor
};

}  // namespace swiss
