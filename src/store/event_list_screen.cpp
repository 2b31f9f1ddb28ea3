/*
 * Builds the event list from the events file and carries out its buttons. LoadRows resets the
 * image's per-slot tables and fills them in two passes: first each used slot's own values and one
 * display Row, then a control event's team and board totals taken from its components. Rows are
 * sorted on their display text by the column and direction kept in the workspace's EventListSort
 * module, so the order lasts for the run. Selection is held in the rows and the cursor by slot.
 * Button bodies run through Handler, call the lifecycle functions and set next_ for the view.
 */
#include "store/event_list_screen.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/console_ui.h"
#include "app/error.h"
#include "app/handler_error.h"
#include "app/scorer_log.h"
#include "app/scripted_ui.h"
#include "app/text.h"
#include "store/data_files.h"
#include "store/lifecycle.h"
#include "store/undo.h"

namespace swiss {
namespace {

constexpr const char* kForm = "frmEventList";

// The sort remembered while the program runs.
struct EventListSort {
  // With nothing clicked yet the list sorts on No, ascending.
  int column = EventListScreen::kNo;
  bool ascending = true;
};

// Zero-padded year, month and day, so plain text order is date order; an unparsable date gives ""
// and sorts first when ascending.
std::string RevDate(const std::string& date) {
  DateTime d;
  if (!ParseDate(date, d)) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

// American is tested first, so a record flagged both ways shows "U"; neither flag gives "E".
std::string MovementLetter(const EventRecord& ev) {
  if (IsTrue(ev.American)) return "U";
  if (IsTrue(ev.Australian)) return "A";
  return "E";
}

// Only ResultsMode 1 and 2 have their own letters; any other value, 0 included, shows "b".
std::string ResultsLetter(const EventRecord& ev) {
  switch (ev.ResultsMode) {
    case 1:
      return "i";
    case 2:
      return "v";
    default:
      return "b";
  }
}

// cell maps the 1-based Column onto cells[column - 1], the layout Row documents.
EventListScreen::Row MakeRow(int slot, const EventRecord& ev) {
  using S = EventListScreen;
  EventListScreen::Row row;
  row.slot = slot;
  auto cell = [&](int column) -> std::string& {
    return row.cells[static_cast<size_t>(column - 1)];
  };
  char no[8];
  // Right-aligned to width 3 so that the text sort on No matches number order: "  9" sorts before
  // " 10" because a blank is lower than a digit.
  std::snprintf(no, sizeof no, "%3d", slot);
  cell(S::kNo) = no;
  cell(S::kEventName) = ev.EventName.Get();
  const std::string date = ev.EventDate.Raw();
  // Shows the first six stored characters and the two at positions 8 and 9, skipping positions 6
  // and 7.
  cell(S::kDate) = Cp1252ToUtf8(date.substr(0, 6) + date.substr(8, 2));
  cell(S::kSess) = ev.EventKind == kKindMultiSession ? "M" : std::to_string(ev.PartNumber);
  cell(S::kSect) = ev.SectionName.Get();
  cell(S::kTb) = std::to_string(ev.TeamSlots);
  cell(S::kRd) = std::to_string(ev.RoundCount);
  cell(S::kBpr) = std::to_string(ev.BoardSet);
  // ScoringMethod 0 is "Im", 1 is "Pb", and any other value leaves the cell empty.
  cell(S::kSc) = ev.ScoringMethod == 0 ? "Im" : ev.ScoringMethod == 1 ? "Pb" : "";
  cell(S::kAtR) = std::to_string(ev.LastAssignedRound);
  cell(S::kTyp) = MovementLetter(ev) + ResultsLetter(ev);
  // Either letter, both ("BP") or neither.
  cell(S::kUpl) =
      std::string(IsTrue(ev.BridgeWebsDone) ? "B" : "") + (IsTrue(ev.P2PDone) ? "P" : "");
  // Only control events list components: nonzero entries up to SectionSlotCount, capped at
  // kMaxComponents, each followed by a blank.
  if (ev.EventKind == kKindMultiSection || ev.EventKind == kKindMultiSession) {
    std::string comps;
    int count = std::min<int>(ev.SectionSlotCount, kMaxComponents);
    for (int j = 1; j <= count; ++j) {
      if (ev.SectionSlots(j) != 0) comps += std::to_string(ev.SectionSlots(j)) + " ";
    }
    cell(S::kComponents) = comps;
  }
  cell(S::kRevDate) = RevDate(Cp1252ToUtf8(date));
  return row;
}

}  // namespace

const std::array<std::string_view, EventListScreen::kColumnCount> EventListScreen::kHeaders = {
    "No",  "Event Name", "Date", "Sess", "Sect", "Tb",         "Rd",
    "Bpr", "Sc",         "AtR",  "Typ",  "Upl",  "Components", "RevDate"};

// Each handler body goes to RunHandler with its own name and this form's name.
template <class F>
void EventListScreen::Handler(const char* name, F&& f) {
  RunHandler(ws_.ui, name, kForm, f);
}

// Cursor, next screen and toggle mode are reset before LoadRows runs, so they are fresh even when
// loading fails.
void EventListScreen::Form_Load() {
  current_slot_ = 0;
  next_ = Next::kStay;
  plain_click_toggles_ = true;
  Handler("Form_Load", [&] { LoadRows(); });
}

// The tables are set back to the values EventImage starts with, so a slot now free keeps nothing
// from an earlier load. Only entries 1..kMaxSlots of SlotInUse are cleared.
void EventListScreen::LoadRows() {
  auto& img = ws_.image;
  ws_.EventTitle.clear();
  ws_.EventHeading.clear();
  img.KindBySlot.Fill(kKindCreated);
  img.PartBySlot.Fill(1);
  img.AllSectionSlots.Fill(0);
  img.RoundsBySlot.Fill(0);
  img.TeamSlotsBySlot.Fill(0);
  img.BoardsBySlot.Fill(0);
  img.TeamCountBySlot.Fill(0);
  for (int n = 1; n <= kMaxSlots; ++n) img.SlotInUse(n) = 0;
  rows_.clear();

  // First pass: what each record says of itself.
  std::vector<std::pair<int, Arr<uint8_t, kMaxComponents>>> controls;
  // Every scanned slot records its SlotNumber, 0 included, but only used slots get summaries and a
  // row.
  ScanEvents(ws_, kMaxSlots, [&](int n, const EventRecord& ev) {
    img.SlotInUse(n) = ev.SlotNumber;
    if (ev.SlotNumber == 0) return;
    img.TeamSlotsBySlot(n) = ev.TeamSlots;
    img.KindBySlot(n) = ev.EventKind;
    img.PartBySlot(n) = ev.PartNumber;
    img.RoundsBySlot(n) = ev.RoundCount;
    img.BoardsBySlot(n) = ev.SessionBoards;
    img.TeamCountBySlot(n) = ev.TeamCount;
    if (ev.EventKind == kKindMultiSection || ev.EventKind == kKindMultiSession) {
      // Components may come later in the scan, so control events are handled in the second pass.
      controls.emplace_back(n, ev.SectionSlots);
    }
    rows_.push_back(MakeRow(n, ev));
  });

  // Second pass: a control event's summaries come from its components.
  const auto team_slots = img.TeamSlotsBySlot;
  const auto boards = img.BoardsBySlot;
  for (const auto& [slot, sections] : controls) {
    const bool multi_section = img.KindBySlot(slot) == kKindMultiSection;
    int team_total = 0, board_total = 0;
    std::array<int, kMaxSessions + 1> session_boards{};
    // AllSectionSlots gets every entry, zeros too, before invalid components are skipped.
    for (int j = 1; j <= kMaxComponents; ++j) {
      img.AllSectionSlots(j, slot) = sections(j);
      int b = sections(j);
      // Skipped: empty entries, slots past kMaxSlots and slots that are free in this load.
      if (b == 0 || b > kMaxSlots || img.SlotInUse(b) == 0) continue;
      int part = img.PartBySlot(b);
      // Multi-section adds every section's team slots; multi-session counts only part 1
      // components, so teams are not counted again for later sessions.
      if (multi_section || part == 1) team_total += team_slots(b);
      if (multi_section) {
        // For sections the board total is the largest any section has.
        board_total = std::max(board_total, boards(b));
      } else if (part > kMaxSessions) {
        ws_.ui.Message("Multisession has invalid Session in Event " + std::to_string(b));
      } else if (part >= 1 && boards(b) > session_boards[static_cast<size_t>(part)]) {
        // Per session only the rise over that part's highest count so far is added. Part 1 with 12
        // then 14 boards and part 2 with 10 gives 12 + 2 + 10 = 24.
        board_total += boards(b) - session_boards[static_cast<size_t>(part)];
        session_boards[static_cast<size_t>(part)] = boards(b);
      }
    }
    img.TeamSlotsBySlot(slot) = team_total;
    img.BoardsBySlot(slot) = board_total;
  }
  Sort();
}

int EventListScreen::RowOfSlot(int slot) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].slot == slot) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> EventListScreen::SelectedSlots() const {
  std::vector<int> slots;
  for (const auto& r : rows_) {
    if (r.selected) slots.push_back(r.slot);
  }
  return slots;
}

// Rows outside the list are ignored. In toggle mode the click flips one row; otherwise it becomes
// the only selected row.
void EventListScreen::lvwEvents_ItemClick(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  if (plain_click_toggles_) {
    rows_[static_cast<size_t>(row)].selected = !rows_[static_cast<size_t>(row)].selected;
    return;
  }
  for (auto& r : rows_) r.selected = false;
  rows_[static_cast<size_t>(row)].selected = true;
}

void EventListScreen::SetSelected(int row, bool selected) {
  if (row >= 0 && row < static_cast<int>(rows_.size())) {
    rows_[static_cast<size_t>(row)].selected = selected;
  }
}

// The slot is stored, not the index, so a re-sort keeps the cursor on the same event; a bad row
// clears it to 0.
void EventListScreen::SetCurrent(int row) {
  current_slot_ =
      row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)].slot : 0;
}

int EventListScreen::sort_column() const { return ws_.Module<EventListSort>().column; }
bool EventListScreen::sort_ascending() const { return ws_.Module<EventListSort>().ascending; }

// Any column 1..kColumnCount is accepted, the hidden RevDate included.
void EventListScreen::lvwEvents_ColumnClick(int column) {
  if (column < 1 || column > kColumnCount) return;
  auto& sort = ws_.Module<EventListSort>();
  if (column == sort.column) {
    sort.ascending = !sort.ascending;
  } else {
    sort.column = column;
    sort.ascending = true;
  }
  Sort();
}

void EventListScreen::Sort() {
  const auto& sort = ws_.Module<EventListSort>();
  // The list sorts on the text it shows, ignoring case; "Date" sorts on the hidden "RevDate".
  const size_t key = static_cast<size_t>((sort.column == kDate ? kRevDate : sort.column) - 1);
  const bool ascending = sort.ascending;
  // Equal keys fall back to ascending slot whatever the direction, so ties always come out in one
  // order.
  std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
    int c = strcasecmp(a.cells[key].c_str(), b.cells[key].c_str());
    if (c == 0) return a.slot < b.slot;
    return ascending ? c < 0 : c > 0;
  });
}

void EventListScreen::Form_KeyDown(int key_code) {
  // 0x78 is the virtual key code the header names F9.
  if (key_code == kKeyF9) ws_.ui.OpenInViewer(ws_.startup.DataFolder + "/HelpFile.txt");
}

void EventListScreen::AppendScorerLog(const std::string& text) {
  swiss::AppendScorerLog(ws_, text);
}

void EventListScreen::cmdCreateEvent_Click() {
  Handler("cmdCreateEvent_Click", [&] {
    // A full list or a refusal from CreateEvent gets the same message. On success CurrentEvent
    // holds the new slot for the log line.
    if (rows_.size() >= static_cast<size_t>(kMaxSlots) || !CreateEvent(ws_)) {
      ws_.ui.Message("Error - Event List is Full!");
      return;
    }
    AppendScorerLog("Created Event " + std::to_string(ws_.CurrentEvent));
    plain_click_toggles_ = false;
    next_ = Next::kEventDetails;
  });
}

void EventListScreen::cmdRetrieveEvent_Click() {
  Handler("cmdRetrieveEvent_Click", [&] {
    // The selected row with the cursor when there is one, else the selected row lowest in the
    // list.
    const int current = RowOfSlot(current_slot_);
    // With the cursor on an unselected row, the scan from the bottom takes the last selected row
    // in display order.
    int slot = current >= 0 && rows_[static_cast<size_t>(current)].selected ? current_slot_ : 0;
    for (auto it = rows_.rbegin(); it != rows_.rend() && slot == 0; ++it) {
      if (it->selected) slot = it->slot;
    }
    if (slot == 0) {
      ws_.ui.Message("Please select an Event Record");
      return;
    }
    if (SelectedSlots().size() > 1) {
      ws_.ui.Message("Several events are selected: Event " + std::to_string(slot) +
                     ", the current row, is retrieved.");
    }
    // A refused event was not retrieved: nothing to log, and the titles stay as they were.
    const std::string title = ws_.EventTitle, heading = ws_.EventHeading;
    if (RetrieveEvent(ws_, slot)) {
      AppendScorerLog("Retrieved Event " + std::to_string(slot));
    } else {
      ws_.EventTitle = title;
      ws_.EventHeading = heading;
    }
    // When the checks fail the menu opens on the event that was already loaded, if any.
    if (ws_.CurrentEvent == 0) return;
    plain_click_toggles_ = false;
    next_ = Next::kEventMenu;
  });
}

void EventListScreen::cmdDeleteEvent_Click() {
  Handler("cmdDeleteEvent_Click", [&] {
    if (SelectedSlots().empty()) {
      ws_.ui.Message("Please select an Event Record");
      return;
    }
    // Rows are walked bottom to top so erasing one leaves the indices still to visit unchanged.
    // Answering No skips only that event, but an event used by a control event ends the run, and
    // deletions already made stay.
    for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
      if (i >= static_cast<int>(rows_.size()) || !rows_[static_cast<size_t>(i)].selected) continue;
      const int slot = rows_[static_cast<size_t>(i)].slot;
      SlotLookup owner = MultiComponent(ws_, slot);
      if (owner.found) {
        ws_.ui.Message("Cannot delete Event " + std::to_string(slot) + " as it is used by Event " +
                       std::to_string(owner.slot));
        return;
      }
      if (MessBox2(ws_.ui, "Confirm you want to delete Event " + std::to_string(slot) + "?") !=
          kAnswerYes) {
        continue;
      }
      // The undo snapshot is saved before DeleteEvent changes the image, and the row goes only
      // when the delete succeeds.
      SaveUndoSnapshot(ws_, slot, "Delete of Event " + std::to_string(slot));
      if (DeleteEvent(ws_, slot)) rows_.erase(rows_.begin() + i);
    }
  });
}

void EventListScreen::Combine(int kind) {
  // Cleared first so any refusal leaves combined_slot() at 0.
  combined_slot_ = 0;
  if (rows_.size() >= static_cast<size_t>(kMaxSlots)) {
    ws_.ui.Message("Error - Event List is Full!");
    return;
  }
  // MultiValid returns 0 when it refuses the selection; otherwise it returns the new control
  // event's slot.
  int slot = MultiValid(ws_, SelectedSlots(), kind);
  if (slot == 0) return;
  // Reloading lists the new control event and drops every selection, so afterwards only the new
  // event is selected.
  LoadRows();
  SetSelected(RowOfSlot(slot), true);
  combined_slot_ = slot;
  ws_.ui.Message("Combined to Multi-Event " + std::to_string(slot));
}

void EventListScreen::cmdCombineSections_Click() {
  Handler("cmdCombineSections_Click", [&] { Combine(kKindMultiSection); });
}

void EventListScreen::cmdCombineSessions_Click() {
  Handler("cmdCombineSessions_Click", [&] { Combine(kKindMultiSession); });
}

void EventListScreen::cmdPrintEvents_Click() {
  // The first kVisibleColumnCount headers and cells are sent, leaving out RevDate. Rows go in
  // their displayed order, selected or not.
  print_request_ = {"Events List", "EventsList", {}, {}};
  for (int c = 1; c <= kVisibleColumnCount; ++c) {
    print_request_.headers.emplace_back(kHeaders[static_cast<size_t>(c - 1)]);
  }
  for (const auto& r : rows_) {
    print_request_.rows.emplace_back(r.cells.begin(), r.cells.begin() + kVisibleColumnCount);
  }
  next_ = Next::kPrintGrid;
}

void EventListScreen::cmdReturn_Click() {
  plain_click_toggles_ = false;
  next_ = Next::kMainMenu;
}

}  // namespace swiss
