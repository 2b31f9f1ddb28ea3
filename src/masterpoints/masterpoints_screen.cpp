/*
 * Runs the masterpoint screen: it reads the club settings and two counter files, lists events from
 * the events file and direct credit (DC) files from the masterpoint folder, and turns each button
 * into an operation on them. A DC file is named from the club number, the serial counter and the
 * club name. AddEvent appends an event's awards to it and RemoveEvent drops one. FinaliseDCFile
 * appends totals, advances the serial and names the next file. Each change to a DC file ends in
 * SelectDCFile, so the DC lists are re-read from disk. Awarding operations first load the event,
 * then compute totals for all its rounds, then call SetMasterPointVals.
 */
#include "masterpoints/masterpoints_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "admin/settings_catalogue.h"
#include "app/text.h"
#include "masterpoints/dc_file.h"
#include "masterpoints/masterpoints.h"
#include "output/print_text.h"
#include "reports/totals.h"
#include "setup/names.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSection = "MasterPoints";

// Pads on the left to width n and leaves longer text as it is, so Right("7", 3) gives "  7". Slot
// numbers up to 999 then sort as text in numeric order.
std::string Right(const std::string& text, size_t n) {
  return text.size() >= n ? text : std::string(n - text.size(), ' ') + text;
}

// A counter typed by hand: its value when it is a whole number within 0..max.
std::optional<int> CounterValue(const std::string& text, int max) {
  const std::string t = Trim(text);
  // The six-digit limit keeps std::stoi clear of overflow. A sign, an inner space or a decimal
  // point fails the digit test, so "12a" or "-3" give no value.
  if (t.empty() || t.size() > 6 || !std::all_of(t.begin(), t.end(), ::isdigit)) return std::nullopt;
  const int v = std::stoi(t);
  return v <= max ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

std::vector<std::string> MasterpointsScreen::OpeningLines() {
  return {"This Master Point facility has long been redundant for HRA clubs",
          "It is retained for possible use by other unions, for holiday companies,",
          "or for general interest only"};
}

std::vector<std::string> MasterpointsScreen::EventColumns() {
  return {"No", "Date", "Event", "Sess", "Section", "RevDate"};
}

void MasterpointsScreen::Form_Load(bool greet) {
  EnsureMasterpointFiles(ws_);
  if (greet) {
    const auto lines = OpeningLines();
    ws_.ui.Message(lines[0] + "\n" + lines[1] + "\n" + lines[2]);
  }
  txtClubName = ws_.settings.Get(setting::kMpClubName);
  txtClubNo = ws_.settings.Get(setting::kMpClubNumber);
  txtPrefix = ws_.settings.Get(setting::kCertificatePrefix);
  // A missing or unreadable serial counter shows as 1 without being written, and 7 shows as
  // "0007".
  txtSerialNo = fmt::format("{:04d}", ReadCounter(SerialNoPath(ws_)).value_or(1));
  ListDCFiles();
  ListCurrentEvents();
  // The certificate counter, unlike the serial counter, is written back as 0 as soon as it cannot
  // be read.
  std::optional<int> cert = ReadCounter(CertNoPath(ws_));
  if (!cert) {
    ws_.ui.Message("Empty MP Certificate File (MPCertNo.txt) - Resetting to 0");
    WriteCounter(CertNoPath(ws_), 0);
  }
  txtStartNo = std::to_string(cert.value_or(0));
}

void MasterpointsScreen::ListCurrentEvents() {
  lvwEvents.clear();
  // From the events file: the in-memory image holds only the events loaded so far.
  auto record = std::make_unique<EventRecord>();
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    // Slots that fail to read, or whose SlotNumber is 0, are empty and give no row.
    if (!ReadEventRecord(ws_, slot, *record) || record->SlotNumber == 0) continue;
    const EventRecord& e = *record;
    EventRow row;
    row.slot = slot;
    row.no = Right(std::to_string(slot), 3);
    row.date = e.EventDate.Get();
    row.event = e.EventName.Get();
    row.sess = e.EventKind == kKindMultiSession ? "Multi" : std::to_string(e.PartNumber);
    row.section = e.SectionName.Get();
    // RevDate is kept per row so that "Date" can sort on it.
    row.rev_date = RevDate(row.date);
    lvwEvents.push_back(row);
  }
  // The rows come out in slot order, so they are recorded as ascending on column 0. A first click
  // on "No" therefore reverses them.
  sort_column_ = 0;
  sort_descending_ = false;
  selected_event = -1;
}

void MasterpointsScreen::lvwEvents_ColumnClick(int column) {
  if (column < 0 || column > 5) return;
  sort_descending_ = column == sort_column_ ? !sort_descending_ : false;
  sort_column_ = column;
  const int key = column == 1 ? 5 : column;  // "Date" sorts on "RevDate"
  auto text = [key](const EventRow& r) {
    const std::string* cells[] = {&r.no, &r.date, &r.event, &r.sess, &r.section, &r.rev_date};
    return *cells[key];
  };
  // A stable sort keeps the previous order among rows with equal text, so sorting by one column
  // after another groups by the last column while keeping the earlier order inside each group.
  std::stable_sort(lvwEvents.begin(), lvwEvents.end(), [&](const EventRow& a, const EventRow& b) {
    return sort_descending_ ? text(b) < text(a) : text(a) < text(b);
  });
  // Row indexes change with the sort, so the old selection would point at a different event.
  selected_event = -1;
}

void MasterpointsScreen::lvwEvents_Click(int row) {
  if (row < 0 || row >= static_cast<int>(lvwEvents.size())) return;
  selected_event = row;
  // Both player lists are cleared before the load, so a failed load leaves them empty while
  // selected_event still names the row.
  lstMembers.clear();
  lstNonMembers.clear();
  if (!LoadNewEvent(ws_, lvwEvents[static_cast<size_t>(row)].slot)) return;
  CombineNames(ws_);
  const NamesTables& names = Names(ws_);
  // The team count is clamped to 0..kMaxTeams, so a bad TeamSlots value cannot run past the names
  // tables.
  const int teams = std::clamp<int>(ws_.Current().TeamSlots, 0, kMaxTeams);
  for (int t = 1; t <= teams; ++t) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const std::string name = Trim(names.EventPlayerName(p, t));
      const MemberRecord rec = GetNameDetails(ws_, names.EventPlayerEntry(p, t));
      // A player with an NBONo counts as a member even with a blank name. A blank name without a
      // number is dropped.
      if (!rec.NBONo.Blank()) {
        lstMembers.push_back({name, rec.NBONo.Get()});
      } else if (!name.empty()) {
        lstNonMembers.push_back(name);
      }
    }
  }
  std::sort(lstMembers.begin(), lstMembers.end(), [](const PlayerRow& a, const PlayerRow& b) {
    return a.name != b.name ? a.name < b.name : a.number < b.number;
  });
  std::sort(lstNonMembers.begin(), lstNonMembers.end());
}

void MasterpointsScreen::ListDCFiles() {
  // Refreshing the file list clears every DC selection and the event list, and turns delete off
  // until a file is clicked again.
  lstDCFiles = swiss::ListDCFiles(ws_);
  selected_dc_file = -1;
  lstDCEvents.clear();
  selected_dc_event = -1;
  delete_enabled = false;
}

void MasterpointsScreen::lstDCFiles_Click(int row) {
  if (row < 0 || row >= static_cast<int>(lstDCFiles.size())) return;
  selected_dc_file = row;
  const std::string& name = lstDCFiles[static_cast<size_t>(row)];
  lstDCEvents.clear();
  for (const DCEvent& e : ReadDCEvents((fs::path(MasterpointFolder(ws_)) / name).string())) {
    lstDCEvents.push_back({e.date, e.name, e.rev_date});
  }
  // File events are ordered by RevDate, and events on the same date keep their file order.
  std::stable_sort(
      lstDCEvents.begin(), lstDCEvents.end(),
      [](const DCEventRow& a, const DCEventRow& b) { return a.rev_date < b.rev_date; });
  selected_dc_event = -1;
  // Delete is enabled only when the clicked file is the one currently being built.
  delete_enabled = !txtDCFileName.empty() && name == txtDCFileName;
}

void MasterpointsScreen::SelectDCFile(const std::string& name) {
  ListDCFiles();
  // When the named file is not listed, the last file is clicked instead. An empty folder leaves
  // nothing selected.
  if (lstDCFiles.empty()) return;
  auto it = std::find(lstDCFiles.begin(), lstDCFiles.end(), name);
  lstDCFiles_Click(it == lstDCFiles.end() ? static_cast<int>(lstDCFiles.size()) - 1
                                          : static_cast<int>(it - lstDCFiles.begin()));
}

std::string MasterpointsScreen::DCFilePath() const {
  // An empty path means no DC file name has been set. FinaliseDCFile reports this as an empty
  // file.
  return txtDCFileName.empty() ? std::string()
                               : (fs::path(MasterpointFolder(ws_)) / txtDCFileName).string();
}

bool MasterpointsScreen::CreateDCFile(bool ask) {
  if (Trim(txtClubName).empty()) {
    ws_.ui.Message("Please set Club Name for Direct Credit File");
    return false;
  }
  if (Trim(txtClubNo).empty()) {
    ws_.ui.Message("Please set Club HRA Number for Direct Credit File");
    return false;
  }
  // The question comes only after both club fields have passed their checks.
  if (ask && ws_.ui.YesNo("Use the above details to set the Direct Credit File?") != kAnswerYes) {
    return false;
  }
  std::optional<int> serial = ReadCounter(SerialNoPath(ws_));
  // A missing serial counter is written as 1 and used for the name.
  if (!serial) WriteCounter(SerialNoPath(ws_), *(serial = 1));
  txtSerialNo = fmt::format("{:04d}", *serial);
  // The same club details and serial always give the same name. Reopening the screen continues the
  // same file until finalising advances the serial.
  txtDCFileName = DCFileName(txtClubNo, *serial, txtClubName);
  // Once a name is set, adding, finalising and deleting are offered, and setting is not.
  add_enabled = finalise_enabled = delete_enabled = true;
  set_enabled = false;
  SelectDCFile(txtDCFileName);
  return true;
}

void MasterpointsScreen::cmdSetDCFileName_Click() { CreateDCFile(true); }

bool MasterpointsScreen::LoadAwardingEvent(int slot, const char* scale_message) {
  if (!LoadNewEvent(ws_, slot)) return false;
  const EventRecord& ev = ws_.Current();
  // Only multisection and multisession events can award, and an event whose scale code is "No" is
  // refused. Each caller supplies its own wording for that message.
  if (ev.EventKind != kKindMultiSection && ev.EventKind != kKindMultiSession) {
    ws_.ui.Message("Only Multisection or Multisession Events allowed");
    return false;
  }
  if (Trim(ev.MPScaleCode.Get()) == "No") {
    ws_.ui.Message(scale_message);
    return false;
  }
  return true;
}

bool MasterpointsScreen::AddEvent(int slot, bool ask) {
  // Without a current file name, one is made without asking. This still needs the club name and
  // number.
  if (txtDCFileName.empty() && !CreateDCFile(false)) return false;
  if (!LoadAwardingEvent(slot, "Please set Masterpoint Scale on the Event Details screen")) {
    return false;
  }
  const EventRecord& ev = ws_.Current();
  const std::string path = DCFilePath();
  // The duplicate and finalised checks run only on an existing file. Date and name are compared in
  // their DCField form, the form stored in the file.
  if (fs::exists(path)) {
    for (const DCEvent& e : ReadDCEvents(path)) {
      if (e.date == DCField(ev.EventDate.Get()) && e.name == DCField(ev.EventName.Get())) {
        ws_.ui.Message("Direct Credit File already includes an Event with this Date and Name?");
        return false;
      }
    }
    if (DCFinalised(path)) {
      ws_.ui.Message(
          "Direct Credit File is already finalised? Reset MPSerialno.txt to the next (unused) "
          "value!");
      return false;
    }
  }
  if (ask && ws_.ui.YesNo("Add Awards for Event " + std::to_string(slot) +
                          " to the Direct Credit File?") != kAnswerYes) {
    return false;
  }
  // Totals over rounds 1..RoundCount bring the ranking up to date before SetMasterPointVals and
  // the awards use it.
  GetTotals(ws_, 1, ev.RoundCount, false, true);
  if (!SetMasterPointVals(ws_).ok) return false;
  const AwardCounts counts = AppendEventAwards(ws_, path);
  ws_.ui.Message("Direct Credit File updated with " + std::to_string(counts.sent) +
                 " new awards and " + std::to_string(counts.printed) + " awards to be printed");
  SelectDCFile(txtDCFileName);
  return true;
}

void MasterpointsScreen::cmdAddToDCFile_Click() {
  if (lvwEvents.empty()) {
    ws_.ui.Message("Current Event List Empty");
    return;
  }
  if (selected_event < 0 || selected_event >= static_cast<int>(lvwEvents.size())) {
    ws_.ui.Message("Please select an Event");
    return;
  }
  // The row's stored slot is used, not its position, so re-sorting the list does not change which
  // event is added.
  AddEvent(lvwEvents[static_cast<size_t>(selected_event)].slot, true);
}

// k is the event's index in file order, not its row in the date-sorted lstDCEvents.
bool MasterpointsScreen::RemoveEvent(size_t k, bool ask) {
  if (ask && MessBox(ws_.ui, "Delete this Event from the Direct Credit File?") != kAnswerYes) {
    return false;
  }
  RemoveDCEvent(ws_, DCFilePath(), k);
  SelectDCFile(txtDCFileName);
  return true;
}

void MasterpointsScreen::cmdDeleteFromDCFile_Click() {
  if (lstDCEvents.empty()) {
    ws_.ui.Message("Direct Credit File empty");
    return;
  }
  if (selected_dc_event < 0 || selected_dc_event >= static_cast<int>(lstDCEvents.size())) {
    ws_.ui.Message("Please select an Event");
    return;
  }
  const DCEventRow& row = lstDCEvents[static_cast<size_t>(selected_dc_event)];
  const std::vector<DCEvent> events = ReadDCEvents(DCFilePath());
  // The selected row is mapped back to its file index by matching date and name. When nothing
  // matches, nothing is removed.
  for (size_t k = 0; k < events.size(); ++k) {
    if (events[k].date == row.date && events[k].name == row.event) {
      RemoveEvent(k, true);
      return;
    }
  }
}

bool MasterpointsScreen::FinaliseDCFile(bool ask) {
  const std::string path = DCFilePath();
  if (path.empty() || !fs::exists(path)) {
    ws_.ui.Message("Direct Credit File is empty");
    return false;
  }
  if (ask && MessBox(ws_.ui, "Finalise the current Direct Credit File ?") != kAnswerYes) {
    return false;
  }
  // This check comes after the question, so the user confirms before learning the file is already
  // finalised.
  if (DCFinalised(path)) {
    ws_.ui.Message(
        "Direct Credit File already finalised? Reset mpserialno.txt to the next (unused) value!");
    return false;
  }
  AppendDCTotals(path);
  // An unreadable serial counter becomes 1 after this step.
  WriteCounter(SerialNoPath(ws_), ReadCounter(SerialNoPath(ws_)).value_or(0) + 1);
  ws_.ui.Message(path + "\n" + "finalised");
  // The next file name is set from the new serial. With the club name or number blank this only
  // shows a message, and the finalised file stays current, so a later add is refused.
  CreateDCFile(false);
  return true;
}

void MasterpointsScreen::cmdFinalise_Click() { FinaliseDCFile(true); }

void MasterpointsScreen::txtSerialNo_Enter() {
  if (ws_.ui.YesNo("Change the Serial Number?") != kAnswerYes) return;
  // The range 0..9999 matches the four-digit serial display.
  if (auto v = CounterValue(txtSerialNo, 9999)) {
    WriteCounter(SerialNoPath(ws_), *v);
    ws_.ui.Message("Requested Serial Number changed to " + std::to_string(*v));
  } else {
    ws_.ui.Message("Requested Serial Number is Non-Numeric or not in range 0 - 9999!");
  }
}

void MasterpointsScreen::txtStartNo_Enter() {
  if (ws_.ui.YesNo("Change the Next Certificate Number?") != kAnswerYes) return;
  if (auto v = CounterValue(txtStartNo, 32767)) {
    WriteCounter(CertNoPath(ws_), *v);
    ws_.ui.Message("Next Certificate Number changed to " + std::to_string(*v));
  } else {
    ws_.ui.Message("Requested Next Certificate Number is Non-Numeric or not in range 0 - 32767!");
  }
}

bool MasterpointsScreen::WriteCertificates(int slot) {
  if (!LoadAwardingEvent(slot, "Please set Masterpoint Scale on Event Details Screen")) {
    return false;
  }
  GetTotals(ws_, 1, ws_.Current().RoundCount, false, true);
  if (!SetMasterPointVals(ws_).ok) return false;
  CertificateOptions o;
  o.club_name = txtClubName;
  // The prefix is cut to three characters here and again when it is saved on return.
  o.prefix = txtPrefix.substr(0, 3);
  o.next_number = ReadCounter(CertNoPath(ws_)).value_or(0);
  o.members_too = !chkNonHRA;
  o.printer = output == Output::kPrinter;
  certificates_file = CertificatesPath(ws_);
  const int next = WriteMasterPoints(ws_, o, certificates_file);
  // The certificate counter advances only when printing, so viewing on screen uses no certificate
  // numbers.
  if (o.printer) {
    WriteCounter(CertNoPath(ws_), next);
    txtStartNo = std::to_string(next);
  }
  return true;
}

void MasterpointsScreen::cmdPrintCertificates_Click() {
  if (lvwEvents.empty()) {
    ws_.ui.Message("Current Event List Empty");
    return;
  }
  if (selected_event < 0 || selected_event >= static_cast<int>(lvwEvents.size())) {
    ws_.ui.Message("Please select an Event");
    return;
  }
  if (!WriteCertificates(lvwEvents[static_cast<size_t>(selected_event)].slot)) return;
  DisplayMasterPoints();
}

// Printed certificates come 72 lines to a page, the five long lines of each 12-line certificate
// small (lines 6 to 10 of every twelve).
TextPrintJob MasterpointsScreen::CertificatePrintJob() const {
  TextPrintJob job{certificates_file, "Courier New", 12, 1, certificates_file};
  job.page_lines = 72;
  int size = 12;
  for (int i = 0; i < job.page_lines; ++i) {
    if ((i - 6) % 12 == 0) size = 6;
    if ((i - 11) % 12 == 0) size = 12;
    job.page_line_sizes.push_back(size);
  }
  return job;
}

void MasterpointsScreen::DisplayMasterPoints() {
  // An empty certificates file means the event produced no awards.
  if (fs::file_size(certificates_file) == 0) {
    ws_.ui.Message("No Masterpoint awards");
    return;
  }
  if (output == Output::kPrinter) {
    PrintTextJob(ws_, CertificatePrintJob());
  } else {
    ws_.ui.OpenInViewer(certificates_file);
  }
}

void MasterpointsScreen::cmdReturn_Click() {
  const std::string& root = ws_.startup.DataFolder;
  ws_.settings.Save(root, kSection, "ClubName", Trim(txtClubName));
  ws_.settings.Save(root, kSection, "ClubNumber", Trim(txtClubNo));
  // Club name and number are saved trimmed under the data folder, and the prefix is saved under
  // "ST".
  ws_.settings.Save("ST", kSection, "Prefix", txtPrefix.substr(0, 3));
  leave = Leave::kMainMenu;
}

}  // namespace swiss
