// The event list screen ("Event History", frmEventList) without its widgets: the rows and columns
// of the list, sorting, multi-selection and the buttons that create, open, delete and combine
// events. Where a button leads to another screen the model sets next() and the view acts on it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/workspace.h"

namespace swiss {

class EventListScreen {
 public:
  // Columns, 1-based as the list numbers them; RevDate is hidden and only sorts "Date".
  enum Column {
    kNo = 1,
    kEventName,
    kDate,
    kSess,
    kSect,
    kTb,
    kRd,
    kBpr,
    kSc,
    kAtR,
    kTyp,
    kUpl,
    kComponents,
    kRevDate
  };
  static constexpr int kColumnCount = 14;
  static constexpr int kVisibleColumnCount = 13;
  static const std::array<std::string_view, kColumnCount> kHeaders;
  static constexpr int kKeyF9 = 0x78;

  enum class Next { kStay, kEventDetails, kEventMenu, kMainMenu, kPrintGrid };

  struct Row {
    int slot = 0;
    std::array<std::string, kColumnCount> cells;  // cells[column - 1]
    bool selected = false;
  };

  // What "Print Event List" hands to the grid output.
  struct PrintRequest {
    std::string title;
    std::string layout;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
  };

  explicit EventListScreen(Workspace& ws) : ws_(ws) {}

  // Reads the events file in two passes, fills the per-slot tables and the rows, sorts them by the
  // column and order remembered for this run; no row is selected.
  void Form_Load();

  const std::vector<Row>& rows() const { return rows_; }
  // Index of the slot's row, -1 when the slot is not listed.
  int RowOfSlot(int slot) const;
  // Slots of the selected rows, top to bottom.
  std::vector<int> SelectedSlots() const;

  // While the screen is open a plain click toggles a row's selection (as with Ctrl held).
  bool plain_click_toggles() const { return plain_click_toggles_; }
  void lvwEvents_ItemClick(int row);  // 0-based row
  void SetSelected(int row, bool selected);
  // The row with the keyboard cursor (0-based; -1 none). Retrieve opens it while it is selected.
  void SetCurrent(int row);
  int current_row() const { return RowOfSlot(current_slot_); }

  // Sorts by the column (Date sorts by RevDate); a click on the sorted column reverses the order,
  // a click on another column sorts it ascending.
  void lvwEvents_ColumnClick(int column);
  int sort_column() const;
  bool sort_ascending() const;

  void Form_KeyDown(int key_code);  // F9: the help file in the text viewer

  void cmdCreateEvent_Click();
  void cmdRetrieveEvent_Click();
  void cmdDeleteEvent_Click();
  void cmdCombineSections_Click();
  void cmdCombineSessions_Click();
  void cmdPrintEvents_Click();
  void cmdReturn_Click();

  Next next() const { return next_; }
  // The control event the last Merge Sections / Combine Sessions created (0 = none).
  int combined_slot() const { return combined_slot_; }
  const PrintRequest& print_request() const { return print_request_; }

 private:
  void LoadRows();
  void Sort();
  void Combine(int kind);
  void AppendScorerLog(const std::string& text);
  template <class F>
  void Handler(const char* name, F&& f);

  Workspace& ws_;
  std::vector<Row> rows_;
  bool plain_click_toggles_ = false;
  int current_slot_ = 0;  // kept by slot so sorting does not move it
  Next next_ = Next::kStay;
  int combined_slot_ = 0;
  PrintRequest print_request_;
};

}  // namespace swiss
