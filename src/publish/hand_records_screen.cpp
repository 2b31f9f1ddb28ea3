// The hand-record screen's handlers.
#include "publish/hand_records_screen.h"

#include <filesystem>

#include "admin/settings_catalogue.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "publish/deals.h"
#include "publish/hand_records.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

// Indexed by optType, so the order must stay PBN, DUP, DLM, BRI to match TypeCaptions; Form_Load
// clamps optType to 0..3 so the index stays in range.
constexpr const char* kFilters[] = {"PBN Files (*.pbn)|*.pbn", "DUP Files (*.dup)|*.dup",
                                    "DLM Files (*.dlm)|*.dlm", "BRI Files (*.bri)|*.bri"};

bool MultiSession(const EventRecord& ev) { return ev.EventKind == kKindMultiSession; }

// Every component slot of the current event that belongs to `session`.
std::vector<int> SessionComponents(Workspace& ws, int session) {
  EventRecord& ev = ws.Current();
  std::vector<int> slots;
  for (int i = 1; i <= ev.SectionSlotCount && i <= kMaxComponents; ++i) {
    int slot = ev.SectionSlots(i);
    if (slot == 0) continue;
    if (MultiSession(ev) && ws.image.Event(slot).PartNumber != session) continue;
    slots.push_back(slot);
  }
  return slots;
}

// fs::equivalent reports an error (and false here) when either path does not exist, such as a
// target not copied yet. The fallback compares lower-cased absolute normalised paths, so
// "C:\Deals\A.PBN" and "c:/deals/a.pbn" count as the same file.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return ToLower(fs::absolute(a).lexically_normal().string()) ==
         ToLower(fs::absolute(b).lexically_normal().string());
}

}  // namespace

std::vector<std::string> HandRecordsScreen::TypeCaptions() { return {"PBN", "DUP", "DLM", "BRI"}; }

void HandRecordsScreen::Form_Load() {
  RunHandler(ws_.ui, "Form_Load", kForm, [&] {
    const EventRecord& ev = ws_.Current();
    lvwDeals.clear();
    // A single-session event gets one row, numbered by its PartNumber, or 1 when that is 0 or
    // less.
    int sessions = MultiSession(ev) ? ev.PartCount : 1;
    for (int s = 1; s <= sessions && s <= kMaxSessions; ++s) {
      int session = MultiSession(ev) ? s : std::max<int>(1, ev.PartNumber);
      Row row{session, {}};
      // The row shows the first non-empty file found among the session's components.
      for (int slot : SessionComponents(ws_, session)) {
        row.deal = ws_.image.Event(slot).HandRecordFile.Get();
        if (!row.deal.empty()) break;
      }
      // Only a single-session event falls back to the event's own attachment.
      if (row.deal.empty() && !MultiSession(ev)) row.deal = ev.HandRecordFile.Get();
      lvwDeals.push_back(row);
    }
    current = 0;
    optType = ws_.settings.GetInt(setting::kDealType);
    // A stored value outside 0..3 would index past kFilters, so it falls back to PBN.
    if (optType < 0 || optType > 3) optType = 0;
    lblFolder = "Session Deals are stored in " + DealsFolder(ws_);
  });
}

void HandRecordsScreen::cmdImportDeal_Click() {
  RunHandler(ws_.ui, "cmdImportDeal_Click", kForm, [&] {
    std::string folder = ws_.settings.Get(setting::kDealInitDir);
    std::string filter = std::string(kFilters[optType]) + "|All Files (*.*)|*.*";
    auto chosen = ws_.ui.ChooseOpenFile("Import Deal", folder, filter);
    if (!chosen) return;
    ImportDealFile(*chosen);
  });
}

bool HandRecordsScreen::ImportDealFile(const std::string& path) {
  bool ok = false;
  RunHandler(ws_.ui, "cmdImportDeal_Click", kForm, [&] {
    if (lvwDeals.empty()) return;
    fs::path source(path);
    std::string name = source.filename().string();
    // The dot test needs a three-letter extension: "a.pbn" has size 5 and name[1] is '.'. "x.pbnx"
    // fails even if its format is recognised.
    if (DealFormatOfName(name) == DealFormat::kUnknown || name.size() < 4 ||
        name[name.size() - 4] != '.') {
      ws_.ui.Message("Filename must have file type .pbn, .dlm, .dup or .bri");
      return;
    }
    if (name.size() > kMaxNameLength) {
      // The name is stored with the event in a field that would cut it.
      ws_.ui.Message("Filename is longer than 34 characters");
      return;
    }
    fs::path target = fs::path(DealsFolder(ws_)) / name;
    // Copying a file onto itself would fail or truncate it, so an import from the deals folder
    // only renames the row.
    if (!SameFile(source, target)) {
      fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    }
    // Only the row changes here; components and the event are attached in cmdOK_Click, so Cancel
    // discards the import.
    lvwDeals[static_cast<size_t>(current)].deal = name;
    ws_.settings.Save("ST", "ImportDeal", "InitDir", source.parent_path().string());
    // Set last, so a refusal or a thrown error leaves the result false.
    ok = true;
  });
  return ok;
}

void HandRecordsScreen::cmdDeleteDeal_Click() {
  if (current >= 0 && current < static_cast<int>(lvwDeals.size())) {
    // Clears the row only; the attachment is removed when OK writes the rows back.
    lvwDeals[static_cast<size_t>(current)].deal.clear();
  }
}

std::string HandRecordsScreen::cmdPrintDeal_Click() {
  if (current < 0 || current >= static_cast<int>(lvwDeals.size())) return {};
  const Row& row = lvwDeals[static_cast<size_t>(current)];
  if (row.deal.empty()) {
    ws_.ui.Message("Warning: No Hand Records imported for Session " + std::to_string(row.session) +
                   "?");
    return {};
  }
  // The printout reads what is attached, so attach the row's file for the moment.
  std::vector<std::pair<int, std::string>> saved;
  // The old names are saved per slot so they can all be put back after printing, whether or not a
  // file was written.
  for (int slot : SessionComponents(ws_, row.session)) {
    saved.emplace_back(slot, ws_.image.Event(slot).HandRecordFile.Get());
    ws_.image.Event(slot).HandRecordFile = row.deal;
  }
  std::string path = PrintHandRecords(ws_, row.session, HandRecordFormat::kText, true);
  for (const auto& [slot, name] : saved) ws_.image.Event(slot).HandRecordFile = name;
  if (!path.empty()) ws_.ui.OpenInViewer(path);
  return path;
}

void HandRecordsScreen::cmdOK_Click() {
  RunHandler(ws_.ui, "cmdOK_Click", kForm, [&] {
    EventRecord& ev = ws_.Current();
    for (const Row& row : lvwDeals) {
      for (int slot : SessionComponents(ws_, row.session)) {
        ws_.image.Event(slot).HandRecordFile = row.deal;
      }
      // For a multi-session event each row overwrites this, so the event ends with the last
      // session's file.
      ev.HandRecordFile = row.deal;
    }
    ws_.settings.SaveInt("ST", "ImportDeal", "optType", optType);
    // The screen closes only when the backup succeeds; otherwise it stays open.
    if (BackupEvent(ws_, ws_.CurrentEvent)) leave = Leave::kEventDetails;
  });
}

}  // namespace swiss
