// Member lists in and out of the player database: CSV files of any club system (flexible
// headings), the member XML file, and the CSV export. Imports read the whole file first, check it,
// then write every change to the member file in one pass; each line's warnings and refusals go to
// the import report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/workspace.h"
#include "output/text_files.h"

namespace swiss {

struct MemberImportOptions {
  bool report_only = false;  // write nothing; the report says what the import would do
  bool ignore_pid = false;   // a player-number column is not used
};

struct MemberImportResult {
  bool imported = false;  // false: the file was refused (its message has been shown)
  int added = 0;          // players written to free records (or to free player numbers)
  int updated = 0;        // players written over the player already holding their number
  int skipped = 0;        // lines left out (reported)
  std::string report_path;
};

// The import report: ReportsFolder + "Import.txt".
std::string MemberImportReportPath(const Workspace& ws);

// Imports a CSV file's bytes (UTF-8 with or without a byte-order mark, or Windows-1252).
MemberImportResult ImportCSV(Workspace& ws, std::string_view bytes,
                             const MemberImportOptions& options = {});
// Imports a member XML file's bytes (MEMBERLIST of MEMBER elements). A member with MEMBER_ID is
// written at that player number; one without goes to a free record.
MemberImportResult ImportMemberXml(Workspace& ws, std::string_view bytes,
                                   const MemberImportOptions& options = {});

// The club named in the member XML file.
struct ClubIdentity {
  std::string number, name;
};
// "Event Details" / "ClubHRANumber" and "ClubName" under the data folder.
ClubIdentity StoredClubIdentity(Workspace& ws);
void StoreClubIdentity(Workspace& ws, const ClubIdentity& club);

// The heading line of the CSV export.
inline constexpr const char* kMemberCsvHeading =
    "HRA,FIRSTNAME,SURNAME,TAG,HOUSE,PC,PHONE,MOBILE,EMAIL,STATUS,OPTOUT_E,HCAP,STRAT,MPRANK,"
    "PARTNER,NOTES,PID";
// Default export file: ReportsFolder + "PlayerDB.csv".
std::string MemberCsvExportPath(const Workspace& ws);

// Writes every in-use member in file order (Windows-1252 text, every value quoted). Returns the
// number of members written; throws AppError when the file cannot be written.
int ExportMembersCsv(Workspace& ws, const std::string& path);
// Writes the member XML file (ISO-8859-1). Returns the number of members written.
int ExportMembersXml(Workspace& ws, const std::string& path, const ClubIdentity& club);

}  // namespace swiss
