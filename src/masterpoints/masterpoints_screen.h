// The "Electronic Masterpoints" screen (frmMasterpoints) without its widgets: the club details,
// the DC file being built and the counters, the event list with the players of the selected
// event, the DC files and their events, and the certificate options. Opened from the main menu.
#pragma once

#include <string>
#include <vector>

#include "app/print_service.h"
#include "app/workspace.h"

namespace swiss {

class MasterpointsScreen {
 public:
  static constexpr const char* kForm = "frmMasterpoints";
  enum class Leave { kStay, kMainMenu };
  enum class Output { kScreen, kPrinter };

  struct EventRow {
    int slot = 0;
    std::string no, date, event, sess, section, rev_date;
  };
  struct PlayerRow {
    std::string name, number;
  };
  struct DCEventRow {
    std::string date, event, rev_date;
  };

  explicit MasterpointsScreen(Workspace& ws) : ws_(ws) {}

  static std::vector<std::string> OpeningLines();
  static std::vector<std::string> EventColumns();  // "No", "Date", "Event", "Sess", ...

  std::string txtClubName, txtClubNo, txtSerialNo, txtDCFileName;
  std::vector<EventRow> lvwEvents;
  int selected_event = -1;  // row of lvwEvents
  std::vector<PlayerRow> lstMembers;
  std::vector<std::string> lstNonMembers;
  std::vector<std::string> lstDCFiles;
  int selected_dc_file = -1;
  std::vector<DCEventRow> lstDCEvents;
  int selected_dc_event = -1;
  std::string txtPrefix = "PS", txtStartNo;
  bool chkNonHRA = true;
  Output output = Output::kScreen;
  bool set_enabled = true;        // "Set DC FileName"
  bool add_enabled = false;       // "Add to DC File"
  bool finalise_enabled = false;  // "Finalise DC File"
  bool delete_enabled = false;    // "Delete from DC File"
  Leave leave = Leave::kStay;
  std::string certificates_file;  // written by the last "Print MP Certificates"

  // Opening: the folder and counters, the settings, the lists. `greet` shows the opening note.
  void Form_Load(bool greet = true);
  void ListCurrentEvents();
  // Sorts the event list on a column (0..5); a second click on the same column reverses it.
  // "Date" sorts on "RevDate".
  void lvwEvents_ColumnClick(int column);
  void lvwEvents_Click(int row);
  void ListDCFiles();
  void lstDCFiles_Click(int row);

  void cmdSetDCFileName_Click();
  void cmdAddToDCFile_Click();
  void cmdDeleteFromDCFile_Click();
  void cmdFinalise_Click();
  void cmdPrintCertificates_Click();
  void txtSerialNo_Enter();
  void txtStartNo_Enter();
  void cmdReturn_Click();

  // The operations behind the buttons without their questions (the command line uses them).
  bool CreateDCFile(bool ask);
  bool AddEvent(int slot, bool ask);
  bool RemoveEvent(size_t k, bool ask);
  bool FinaliseDCFile(bool ask);
  std::string DCFilePath() const;
  // Writes the certificates of an event; false (after a message) when it cannot award.
  bool WriteCertificates(int slot);
  // Shows the certificates in the viewer, or prints them with "Printer" chosen.
  void DisplayMasterPoints();
  // The printer job of the certificates: fixed pages, the long lines small.
  TextPrintJob CertificatePrintJob() const;

 private:
  bool LoadAwardingEvent(int slot, const char* scale_message);
  void SelectDCFile(const std::string& name);

  Workspace& ws_;
  int sort_column_ = 0;
  bool sort_descending_ = false;
};

}  // namespace swiss
