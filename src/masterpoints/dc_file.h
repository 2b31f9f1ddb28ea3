// The direct-credit (DC) file that carries masterpoint awards to the national body, its two
// counter files, and the masterpoint certificates for players credited by hand.
//
// A DC file is CR LF text, comma-separated without quoting, built by appending one block per
// event (award header, award lines, event header, event line) and closed by a totals block.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// The masterpoint folder and its files.
std::string MasterpointFolder(Workspace& ws);
std::string SerialNoPath(Workspace& ws);  // MPSerialNo.txt: the DC file being built (0..9999)
std::string CertNoPath(Workspace& ws);    // MPCertNo.txt: the next certificate (0..32767)
// Creates the folder and the counter files (serial 1, certificate 0) when missing.
void EnsureMasterpointFiles(Workspace& ws);
// A counter file's number; nullopt when the file is missing, empty or not a number.
std::optional<int> ReadCounter(const std::string& path);
void WriteCounter(const std::string& path, int value);

// "PS" + club number (6 digits) + "-" + serial (4 digits) + "A" + the club name's first word +
// ".csv". Characters that would make a path of the name are replaced.
std::string DCFileName(const std::string& club_number, int serial, const std::string& club_name);
// The DC files of the masterpoint folder ("PS*.csv"), sorted.
std::vector<std::string> ListDCFiles(Workspace& ws);

// yyyymmdd of a dd/mm/yyyy date; empty when it is not a valid date.
std::string RevDate(const std::string& date);

// A text as a DC-file field: the file has no quoting, so a comma becomes ";" (and line ends a
// blank) rather than shifting the fields.
std::string DCField(const std::string& text);

struct DCEvent {
  std::string date, name, rev_date;
  int all = 0, sent = 0, printed = 0;
};
// The event lines of a DC file, in file order.
std::vector<DCEvent> ReadDCEvents(const std::string& path);
// True when the file has a totals line.
bool DCFinalised(const std::string& path);

struct AwardCounts {
  int sent = 0;     // award lines written
  int printed = 0;  // players without a membership number (certificates by hand)
};

// Appends the current event's block (awards of every player of every awarded team) to the DC
// file. The totals and ranking must be current; the masterpoint preconditions must hold.
AwardCounts AppendEventAwards(Workspace& ws, const std::string& path);
// Removes the block of the k-th event (0-based) through the scratch file TempMPFile.csv.
void RemoveDCEvent(Workspace& ws, const std::string& path, size_t k);
// Appends the totals block.
void AppendDCTotals(const std::string& path);

// Certificates for the awarded players of the current event (ranking current), written to
// ReportsFolder + "MasterPoints.txt". `members_too` false leaves out players with a membership
// number ("Non HRA " ticked); `printer` gives the printer layout with numbered certificates from
// `next_number`. Returns the number after the last certificate written.
struct CertificateOptions {
  std::string club_name;
  std::string prefix = "PS";
  int next_number = 0;
  bool members_too = false;
  bool printer = false;
};
int WriteMasterPoints(Workspace& ws, const CertificateOptions& options, const std::string& path);
std::string CertificatesPath(Workspace& ws);

}  // namespace swiss
