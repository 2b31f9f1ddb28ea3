// The hand-record screen (frmDeals, "Hand Records") without its widgets: one row per session with
// the attached hand-record file, the file-type choice and the buttons. Opened by "Import Deal" on
// the event details screen, to which it returns.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

class HandRecordsScreen {
 public:
  static constexpr const char* kForm = "frmDeals";
  static constexpr size_t kMaxNameLength = 34;
  enum class Leave { kStay, kEventDetails };

  explicit HandRecordsScreen(Workspace& ws) : ws_(ws) {}

  struct Row {
    int session = 0;
    std::string deal;  // file name in the hand-record folder
  };
  std::vector<Row> lvwDeals;
  int current = 0;  // highlighted row (0-based)
  int optType = 0;  // 0 PBN, 1 DUP, 2 DLM, 3 BRI
  std::string lblFolder;
  Leave leave = Leave::kStay;

  static constexpr const char* kNote =
      "Deals may be in pbn, dlm, dup or bri format (max filename length 34 chars)";
  static std::vector<std::string> TypeCaptions();  // "PBN", "DUP", "DLM", "BRI"

  void Form_Load();
  void cmdImportDeal_Click();
  // The part of Import Deal after the file was chosen; false (after a message) when refused.
  bool ImportDealFile(const std::string& path);
  void cmdDeleteDeal_Click();
  // Writes the highlighted session's hand records (text, with double-dummy analysis) and shows
  // them; returns the path ("" when nothing was written).
  std::string cmdPrintDeal_Click();
  void cmdOK_Click();
  void cmdCancel_Click() { leave = Leave::kEventDetails; }

 private:
  Workspace& ws_;
};

}  // namespace swiss
