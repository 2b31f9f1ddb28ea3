/*
 * Model of the import screen: the current data set's events in lvwCurrent, read through
 * DataSetReader::OfWorkspace, and a chosen folder's events in lvwSelected. A folder is accepted
 * only when it holds all four data files, and it is remembered in settings. Add and Replace plan
 * their moves with PlanAddEvents or PlanReplaceEvent against the current SlotsInUse, then Copy
 * hands the plan to MoveEvents and lists the current events again. The screen also exports the
 * current data files to a folder and writes a BridgeWebs file for one current event.
 */
#include "store/import_event_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "app/clock.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "publish/bridgewebs.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// Year, month and day zero-padded so text order is date order; an unparsable date gives "".
std::string RevDate(const std::string& date) {
  DateTime d;
  if (!ParseDate(date, d)) return {};
  return fmt::format("{:04d}{:02d}{:02d}", d.year, d.month, d.day);
}

ImportEventScreen::Row MakeRow(int slot, const EventRecord& ev) {
  ImportEventScreen::Row row;
  row.slot = slot;
  const std::string date = ev.EventDate.Raw();
  // No shows the record's own SlotNumber, while the row, and sorting on No, use the scanned slot.
  row.cells[ImportEventScreen::kColNo] = fmt::format("{:>3}", ev.SlotNumber);
  row.cells[ImportEventScreen::kColName] = ev.EventName.Get();
  row.cells[ImportEventScreen::kColDate] =
      Cp1252ToUtf8(Trim(date.substr(0, 6) + date.substr(8, 2)));
  row.cells[ImportEventScreen::kColSession] =
      ev.EventKind == kKindMultiSession ? std::string("Multi") : std::to_string(ev.PartNumber);
  row.cells[ImportEventScreen::kColSection] = ev.SectionName.Get();
  row.cells[ImportEventScreen::kColRevDate] = RevDate(Cp1252ToUtf8(date));
  return row;
}

// Only slots whose record has a nonzero SlotNumber are listed.
std::vector<ImportEventScreen::Row> ListEvents(const DataSetReader& reader) {
  std::vector<ImportEventScreen::Row> rows;
  reader.ScanEvents([&](int slot, const EventRecord& ev) {
    if (ev.SlotNumber != 0) rows.push_back(MakeRow(slot, ev));
  });
  return rows;
}

// A descending sort swaps the operands. No compares slots as numbers, Date compares RevDate, and
// other columns compare their upper-cased text. Equal keys keep their earlier order.
void SortRows(std::vector<ImportEventScreen::Row>& rows, const ImportEventScreen::Sort& sort) {
  const int key =
      sort.column == ImportEventScreen::kColDate ? ImportEventScreen::kColRevDate : sort.column;
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const auto& x = sort.ascending ? a : b;
    const auto& y = sort.ascending ? b : a;
    if (key == ImportEventScreen::kColNo) return x.slot < y.slot;
    return ToUpper(x.cells[key]) < ToUpper(y.cells[key]);
  });
}

// A click on the sorted column reverses it; a new column starts ascending.
void ToggleSort(ImportEventScreen::Sort& sort, int column) {
  sort.ascending = sort.column == column ? !sort.ascending : true;
  sort.column = column;
}

std::string FolderPrompt() {
  return std::string("Select a Folder containing Files") + kCrLf + DataSetFileList();
}

std::string Slots(const std::vector<ImportEventScreen::Row>& rows, int row) {
  return std::to_string(rows[static_cast<size_t>(row)].slot);
}

}  // namespace

ImportEventScreen::ImportEventScreen(Workspace& ws) : ws_(ws) {}

std::vector<std::string> ImportEventScreen::Headings() {
  return {"No", "Event Name", "Date", "Session", "Section", "RevDate"};
}

// Choice index n means n + 1 copies; cmdAddEvent_Click clamps the index to 0..9.
std::vector<std::string> ImportEventScreen::CopyChoices() {
  std::vector<std::string> choices = {"1 copy"};
  for (int n = 2; n <= 10; ++n) choices.push_back(std::to_string(n) + " copies");
  return choices;
}

int ImportEventScreen::RowOfSlot(const std::vector<Row>& rows, int slot) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].slot == slot) return static_cast<int>(i);
  }
  return -1;
}

void ImportEventScreen::Form_Load() {
  RunHandler(ws_.ui, "Form_Load", kForm, [&] {
    txtCurrentFile = ws_.startup.EventsFilePath;
    ListCurrentEvents();
    lblRule = "Folder must contain files " + DataSetFileList();
  });
}

void ImportEventScreen::ListCurrentEvents() {
  // The selected row is remembered by slot and found again after the list is rebuilt and sorted,
  // or cleared to -1 when that slot is gone.
  const int keep = current >= 0 ? lvwCurrent[static_cast<size_t>(current)].slot : 0;
  lvwCurrent = ListEvents(DataSetReader::OfWorkspace(ws_));
  SortRows(lvwCurrent, current_sort_);
  current = keep ? RowOfSlot(lvwCurrent, keep) : -1;
  // Add stays disabled while the list is full or no folder has been chosen.
  const bool full = lvwCurrent.size() >= kMaxSlots;
  lblFull = full ? "Event List is now full - Number of entries = " + std::to_string(kMaxSlots)
                 : std::string();
  cmdAddEnabled = !full && !txtSelectedFolder.empty();
}

void ImportEventScreen::ListSelectedEvents() {
  lvwSelected = ListEvents(DataSetReader(DataSetPaths(txtSelectedFolder)));
  SortRows(lvwSelected, selected_sort_);
  // A new folder clears the selection in its list.
  selected = -1;
  if (lvwSelected.empty()) ws_.ui.Message("No Events found in imported file(s)?");
}

void ImportEventScreen::cmdSetFolder_Click() {
  RunHandler(ws_.ui, "cmdSetFolder_Click", kForm, [&] {
    const std::string start =
        ws_.settings.Get("ST", "ImportEvent", "InitDirE", ws_.startup.DataFolder);
    auto folder = ws_.ui.ChooseFolder(FolderPrompt(), start);
    if (folder) SetSelectedFolder(*folder);
  });
}

// A folder missing any of the four files is refused and is neither saved nor listed. Replace is
// enabled even when the current list is full, since it can reuse the target slot.
bool ImportEventScreen::SetSelectedFolder(const std::string& folder) {
  if (!HasDataSetFiles(folder)) {
    ws_.ui.Message("Error - Selected Folder must contain files " + DataSetFileList());
    return false;
  }
  ws_.settings.Save("ST", "ImportEvent", "InitDirE", folder);
  txtSelectedFolder = folder;
  ListSelectedEvents();
  cmdAddEnabled = lvwCurrent.size() < kMaxSlots;
  cmdReplaceEnabled = true;
  return true;
}

// MoveEvents lets a failure go on up, so the messages and the refresh happen only after a full
// copy; returning always gives true.
bool ImportEventScreen::Copy(const std::vector<EventMove>& moves, const DataSetReader& source) {
  MoveEvents(ws_, source, moves);
  for (const EventMove& m : moves) {
    ws_.ui.Message("Selected Event " + std::to_string(m.from) + " copied to Current Event " +
                   std::to_string(m.to));
  }
  ListCurrentEvents();
  return true;
}

void ImportEventScreen::cmdAddEvent_Click() {
  RunHandler(ws_.ui, "cmdAddEvent_Click", kForm, [&] {
    if (lvwSelected.empty()) return ws_.ui.Message("Please select Events File");
    if (selected < 0) return ws_.ui.Message("Please select an Event");
    const int copies = std::clamp(cboCopies, 0, 9) + 1;
    const std::string a = Slots(lvwSelected, selected);
    const std::string question = "Add " +
                                 (copies > 1 ? std::to_string(copies) + " copies of" : "") +
                                 " Selected Event " + a + " to the current Events File?";
    if (ws_.ui.YesNo(question, DefaultButton::kSecond) != kAnswerYes) return;
    DataSetReader source(DataSetPaths(txtSelectedFolder));
    // The same source slot repeated once for each copy wanted.
    const std::vector<int> slots(static_cast<size_t>(copies), std::stoi(a));
    // Copies go in while there is room; a full list ends the run without a word.
    for (int n = copies; n >= 1; --n) {
      auto plan = PlanAddEvents(source, std::vector<int>(slots.begin(), slots.begin() + n),
                                DataSetReader::OfWorkspace(ws_).SlotsInUse());
      if (plan) {
        Copy(*plan, source);
        return;
      }
    }
  });
}

void ImportEventScreen::cmdReplaceEvent_Click() {
  RunHandler(ws_.ui, "cmdReplaceEvent_Click", kForm, [&] {
    if (lvwSelected.empty()) return ws_.ui.Message("Please select Events File");
    if (selected < 0) return ws_.ui.Message("Please select an Event");
    if (current < 0) return ws_.ui.Message("Please select the Current Events File to be replaced");
    const int a = lvwSelected[static_cast<size_t>(selected)].slot;
    const int b = lvwCurrent[static_cast<size_t>(current)].slot;
    if (ws_.ui.YesNo("Confirm you want Selected Event " + std::to_string(a) +
                     " to replace Current Event " + std::to_string(b) + "?") != kAnswerYes) {
      return;
    }
    // When the slots differ a second confirmation is asked, with No as the default button.
    if (a != b &&
        ws_.ui.YesNo("Warning - Different Event Numbers. Pls reconfirm this replacement ?",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    DataSetReader source(DataSetPaths(txtSelectedFolder));
    auto in_use = DataSetReader::OfWorkspace(ws_).SlotsInUse();
    // nullopt here means the source event's components found no free slots.
    auto plan = PlanReplaceEvent(source, a, b, in_use);
    if (!plan) {
      return ws_.ui.Message("Event List is now full - Number of entries = " +
                            std::to_string(kMaxSlots));
    }
    Copy(*plan, source);
  });
}

void ImportEventScreen::cmdExportData_Click() {
  RunHandler(ws_.ui, "cmdExportData_Click", kForm, [&] {
    const std::string list = std::string("Events") + ", Boards, Contracts" + ", Names";
    auto folder = ws_.ui.ChooseFolder("Select folder to export current " + list + " files",
                                      ws_.startup.BackupsFolder);
    if (!folder) return;
    // The journal's saves go into the files first, so the copies are whole.
    FlushSaves(ws_);
    for (DataFile f : kAllDataFiles) {
      const fs::path from = DataFilePath(ws_, f);
      // Files that do not exist are skipped; the others are copied under their own names,
      // overwriting files already there.
      if (!fs::exists(from)) continue;
      fs::copy_file(from, fs::path(*folder) / from.filename(),
                    fs::copy_options::overwrite_existing);
    }
    ws_.ui.Message(list + " Files have been exported to " + *folder);
  });
}

void ImportEventScreen::cmdBridgeWebs_Click() {
  RunHandler(ws_.ui, "cmdBridgeWebs_Click", kForm, [&] {
    if (current < 0) return ws_.ui.Message("Pls select an event in the Current Events list");
    const int slot = lvwCurrent[static_cast<size_t>(current)].slot;
    if (ws_.ui.YesNo("Create Bridgewebs file for Event " + std::to_string(slot) + "?",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    // The event is loaded into the workspace first; if loading is refused nothing is written.
    if (!LoadEvent(ws_, slot)) return;
    const std::string path = WriteBridgeWebsFile(ws_, "");
    // An empty path from WriteBridgeWebsFile gives no message.
    if (!path.empty()) ws_.ui.Message("Bridgewebs file created: " + path);
  });
}

void ImportEventScreen::lvwSelected_ColumnClick(int column) {
  ToggleSort(selected_sort_, column);
  // The selection is kept by slot across the re-sort.
  const int keep = selected >= 0 ? lvwSelected[static_cast<size_t>(selected)].slot : 0;
  SortRows(lvwSelected, selected_sort_);
  selected = keep ? RowOfSlot(lvwSelected, keep) : -1;
}

void ImportEventScreen::lvwCurrent_ColumnClick(int column) {
  ToggleSort(current_sort_, column);
  // The current list is read again from the data set, not just re-sorted, so it also takes in any
  // changes.
  ListCurrentEvents();
}

}  // namespace swiss
