// The catalogue of settings: every setting the program reads, with its default and meaning. Reads
// name an entry (settings.Get(setting::kX)), so each default is written once, here.
#pragma once

#include <vector>

#include "app/product.h"
#include "app/settings_store.h"

namespace swiss {
namespace setting {

// ---- Administration ----
inline constexpr SettingDef kUseMapi{"RMT", "Admin", "chkMAPI", "1",
                                     "Send e-mail through the desktop mail program"};
// Each entry gives application, section, key, default text and meaning, in that order. "RMT"
// entries are shared with the sibling programs and "ST" entries are this program's own. Entries
// without a star in section or key go into the exact index.
inline constexpr SettingDef kPcBrowser{"RMT", "Admin", "PC Browser", "1",
                                       "Open HTML reports in the desktop browser"};
// The default is a constant expression taken from a product constant rather than a literal, so it
// follows that constant.
inline constexpr SettingDef kClubEmailAddress{"RMT", "Admin", "ClubEmailAddress", kSupportAddress,
                                              "Recipient of fault reports"};
// Same key as kAdminInitDirE's family in spirit but under "RMT", while kAdminInitDirE is under
// "ST"; a read must give the right application to reach either.
inline constexpr SettingDef kAdminInitFolder{"RMT", "Admin", "InitFolder", "%DataFolder%",
                                             "Last folder chosen for a set of data files"};
// The default is the text "%DataFolder%" as written; this entry alone does not turn it into a
// path.
inline constexpr SettingDef kAdminInitDirE{"ST", "Admin", "InitDirE", "%DataFolder%",
                                           "Last folder of a data file chosen on Administration"};
// CheckUpdate appends "STVersion.txt" straight onto this value with no separator, so the value
// must end with '/'.
inline constexpr SettingDef kUpdateFolder{"ST", "Admin", "UpdateFolder",
                                          "https://www.harrowmere.org/swissteams/download/",
                                          "Download folder holding STVersion.txt"};
// Opened in the browser by CheckUpdate when the user agrees to a newer version, whether or not the
// program is closed afterwards.
inline constexpr SettingDef kMembersArea{"ST", "Admin", "MembersArea",
                                         "https://www.harrowmere.org/members/",
                                         "The maker's members area (new versions)"};
// Kept apart from the other update settings only by its key; nothing in the update check reads it.
inline constexpr SettingDef kWhatsNewPage{"ST", "Admin", "WhatsNewPage",
                                          "https://www.harrowmere.org/swissteams/whatsnew.html",
                                          "Release details page"};
// Shares its default text with kUpdateFolder but has a key of its own, so changing one leaves the
// other as it was.
inline constexpr SettingDef kDownloadPage{"ST", "Admin", "DownloadPage",
                                          "https://www.harrowmere.org/swissteams/download/",
                                          "Release versions page"};
// Stored under section "MainMenu" of "ST"; the default is empty text.
inline constexpr SettingDef kBackupDate{"ST", "MainMenu", "BackupDate", "",
                                        "Date of the last backup (empty: never)"};

// ---- Data files of the data folder ----
inline constexpr SettingDef kEventsFile{kDataFolderApp, "ChangeData", "EventsFile", "",
                                        "Events file (empty: STEvents.dat in the data folder)"};
// Entries of the data folder are matched by FindSetting when the read's application is the store's
// current data folder name. SwitchDataFiles stores the new paths under the four "ChangeData" keys,
// and the fallback names match kBackupDataFileNames.
inline constexpr SettingDef kBoardsFile{kDataFolderApp, "ChangeData", "BoardsFile", "",
                                        "Boards file (empty: STBoards.dat in the data folder)"};
// Same application and section as the other three data-file keys; only the key tells them apart in
// the exact index.
inline constexpr SettingDef kContractsFile{
    kDataFolderApp, "ChangeData", "ContractsFile", "",
    "Contracts file (empty: STContracts.dat in the data folder)"};
// The last of the four data-file paths a backup and a restore deal with.
inline constexpr SettingDef kNamesFile{kDataFolderApp, "ChangeData", "NamesFile", "",
                                       "Names file (empty: STNames.dat in the data folder)"};


// ---- Start-up: colours, national body, folders ----
inline constexpr SettingDef kNationalBody{"RMT", "Members", "NBO", "HRA",
                                          "National body code (HRA, WBU, SBU, CBF, FSB)"};
// The four HTML colour entries share app "RMT" and section "Printer"; their defaults are colour
// texts, stored and read as strings like every other default.
inline constexpr SettingDef kHtmTable{"RMT", "Printer", "HTMTable", "#FFFFFF",
                                      "HTML report table colour"};
inline constexpr SettingDef kHtmRow{"RMT", "Printer", "HTMRow", "#FFFFFF",
                                    "HTML report row colour"};
inline constexpr SettingDef kHtmCol{"RMT", "Printer", "HTMCol", "#FFFFFF",
                                    "HTML report column colour"};
inline constexpr SettingDef kHtmBackground{"RMT", "Printer", "HTMBgd", "#FFFFFF",
                                           "HTML report background colour"};
// Same section as the HTML colours but a separate key; its default differs from theirs.
inline constexpr SettingDef kMoveCardColour{"RMT", "Printer", "MoveCardColor", "#96F5FF",
                                            "Movement card colour"};
inline constexpr SettingDef kHtmRanksFont{"RMT", "Printer", "HTMRanksFont", "Arial",
                                          "Font of HTML ranking reports"};
inline constexpr SettingDef kHtmNormalFont{"RMT", "Printer", "HTMNormalFont", "Arial",
                                           "Font of other HTML reports"};
// Font sizes are held as text; a reader converts them.
inline constexpr SettingDef kHtmRanksFontSize{"RMT", "Printer", "HTMRanksFontSize", "11",
                                              "Font size of HTML ranking reports"};
inline constexpr SettingDef kHtmNormalFontSize{"RMT", "Printer", "HTMNormalFontSize", "11",
                                               "Font size of other HTML reports"};
// Section "Bridgemate" of "RMT", the only entry of that section in this header.
inline constexpr SettingDef kBridgeUnit{"RMT", "Bridgemate", "BridgeUnit", "Bridgemate",
                                        "Name of the table-scorer units"};
// A data-folder entry under section "Members"; kNationalBody also uses "Members" but under "RMT",
// so the two never collide. RestoreData keeps the member file in place.
inline constexpr SettingDef kMembersFile{kDataFolderApp, "Members", "MembersFile", "",
                                         "Player database (empty: STMembers.dat)"};
// The default contains the "%DataFolder%" text followed by "/P2P".
inline constexpr SettingDef kXmlFolder{"ST", "XMLFolder", "InitDirX", "%DataFolder%/P2P",
                                       "Folder of the results XML files"};
// kFormLeft/kFormTop and kFlexLeft/kFlexTop use the same keys "Left" and "Top"; because the
// section is part of every lookup key, the pairs stay distinct.
inline constexpr SettingDef kFormLeft{"ST", "FormPosition", "Left", "0",
                                      "Left edge shared by the full-screen windows"};
inline constexpr SettingDef kFormTop{"ST", "FormPosition", "Top", "0",
                                     "Top edge shared by the full-screen windows"};
inline constexpr SettingDef kFlexLeft{"ST", "FormFlexPosition", "Left", "0",
                                      "Left edge of the grid-report window"};
inline constexpr SettingDef kFlexTop{"ST", "FormFlexPosition", "Top", "0",
                                     "Top edge of the grid-report window"};

// ---- Club defaults of the data folder ----
inline constexpr SettingDef kClubName{kDataFolderApp, "Event Details", "ClubName", "",
                                      "Club name for new events"};
// The section "Event Details" text is also used by "RMT" and "ST" entries below; FindSetting
// separates these data-folder entries from them by whether the read's application is the data
// folder name.
inline constexpr SettingDef kClubNumber{kDataFolderApp, "Event Details", "ClubHRANumber", "",
                                        "Club number for new events"};
inline constexpr SettingDef kContactName{kDataFolderApp, "Event Details", "ContactName", "",
                                         "Contact name for new events"};
inline constexpr SettingDef kContactPhone{kDataFolderApp, "Event Details", "ContactPhone", "",
                                          "Contact phone for new events"};
inline constexpr SettingDef kContactEmail{kDataFolderApp, "Event Details", "ContactEmail", "",
                                          "Contact e-mail for new events"};
inline constexpr SettingDef kClubEventName{kDataFolderApp, "Event Details", "EventName", "",
                                           "Event name for new events (none: \"Sect\" + slot)"};
inline constexpr SettingDef kClubDirector{kDataFolderApp, "Event Details", "Director", "",
                                          "Director for new events"};
inline constexpr SettingDef kClubScorer{kDataFolderApp, "Event Details", "Scorer", "",
                                        "Scorer for new events"};
inline constexpr SettingDef kClubSectionName{kDataFolderApp, "Event Details", "SectionName", "",
                                             "Section name for new events"};
inline constexpr SettingDef kBridgeWebsClub{kDataFolderApp, "Event Details", "BridgeWebsClub",
                                            "", "BridgeWebs club name"};
inline constexpr SettingDef kBridgeWebsCode{kDataFolderApp, "Event Details", "BridgeWebsCode",
                                            "", "BridgeWebs club password"};
// Key "ClubName" also appears in kClubName; the sections differ ("MasterPoints" against "Event
// Details"), so each has its own index key.
inline constexpr SettingDef kMpClubName{kDataFolderApp, "MasterPoints", "ClubName", "",
                                        "Club name on direct-credit files"};
inline constexpr SettingDef kMpClubNumber{kDataFolderApp, "MasterPoints", "ClubNumber", "",
                                          "Club number on direct-credit files"};
// Under "RMT" although the section text matches the club defaults of the data folder; a read with
// app "RMT" never reaches the data-folder entries.
inline constexpr SettingDef kCountry{"RMT", "Event Details", "Country", "England",
                                     "Country of new events"};
inline constexpr SettingDef kWebSite{"RMT", "Event Details", "WebSite", "", "Club web site"};
// Section "MasterPoints" under "RMT"; kStratified and kCertificatePrefix use the same section text
// under "ST".
inline constexpr SettingDef kClubFactor{"RMT", "MasterPoints", "ClubFactor", "5",
                                        "Masterpoint club factor of new events"};

// ---- Event details ----
inline constexpr SettingDef kP2PCharged{"ST", "Event Details", "P2PCharged", "0",
                                        "Event code (charged) of new events"};
// kMpScaleCode and kMpScaleIndex are separate keys; changing one default does not change the
// other.
inline constexpr SettingDef kMpScaleCode{"ST", "Event Details", "MPScale", "A",
                                         "Masterpoint scale of new events"};
inline constexpr SettingDef kMpScaleIndex{"ST", "Event Details", "MPScaleIndex", "1",
                                          "Masterpoint scale list position"};
inline constexpr SettingDef kScoringMethod{"ST", "Event Details", "Scoring", "0",
                                           "Scoring method of new events"};
inline constexpr SettingDef kVpScale{"ST", "Event Details", "VPScale", "7",
                                     "VP scale of new events"};
// Default "0"; the meaning text lists 0, 1 and 2 as the values used.
inline constexpr SettingDef kMatchResultsMode{"ST", "Event Details", "MatchResults", "0",
                                              "Results as boards (0) or matches (1, 2)"};
// The three movement flags are separate keys, each defaulting to "0".
inline constexpr SettingDef kOptAmerican{"ST", "Event Details", "optAmerican", "0",
                                         "American movement by default"};
inline constexpr SettingDef kOptAust{"ST", "Event Details", "optAust", "0",
                                     "Australian movement by default"};
inline constexpr SettingDef kOptAustMulti{"ST", "Event Details", "optAustMulti", "0",
                                          "Australian multi movement by default"};
// Board numbers and counts are stored as text, like every default here.
inline constexpr SettingDef kHighBoard{"ST", "Event Details", "cboHighBoard", "35",
                                       "Highest board number"};
inline constexpr SettingDef kBoardSet{"ST", "Event Details", "cboBoardSet", "7",
                                      "Boards per match"};
inline constexpr SettingDef kShortSet{"ST", "Event Details", "cboShortSet", "3",
                                      "Boards per match of a short triple"};
inline constexpr SettingDef kT1LowBoard{"ST", "Event Details", "cboT1LowBoard", "1",
                                        "First board of triple table 1"};
inline constexpr SettingDef kT3LowBoard{"ST", "Event Details", "cboT3LowBoard", "49",
                                        "First board of triple table 3"};
inline constexpr SettingDef kStratified{"ST", "MasterPoints", "Stratified", "0",
                                        "New events are stratified"};
inline constexpr SettingDef kCertificatePrefix{"ST", "MasterPoints", "Prefix", "PS",
                                               "Masterpoint certificate prefix"};
// The three "Club Defaults" entries each default to "0".
inline constexpr SettingDef kClubMpNumTables{"ST", "Club Defaults", "MPNumTables", "0",
                                             "Club default: masterpoint tables"};
inline constexpr SettingDef kClubMpEventType{"ST", "Club Defaults", "MPEventType", "0",
                                             "Club default: masterpoint event type"};
inline constexpr SettingDef kClubMpWinAward{"ST", "Club Defaults", "MPWinAward", "0",
                                            "Club default: match-win award"};

// ---- Screens ----
inline constexpr SettingDef kDanish{"ST", "Assigns", "Danish", "0", "Danish draw"};
inline constexpr SettingDef kInSection{"ST", "Assigns", "InSection", "0",
                                       "Draw within each section"};
inline constexpr SettingDef kZigZag{"ST", "Assigns", "ZigZag", "1", "Zig-zag seeding"};
inline constexpr SettingDef kBigScreen{"ST", "MatchResults", "BigScreen", "0",
                                       "Large match-result grid"};
// The four "Scoring" entries are shared under "RMT", each defaulting to "0".
inline constexpr SettingDef kNoTrailZeros{"RMT", "Scoring", "NoTrailZeros", "0",
                                          "Scores typed without trailing zeros"};
inline constexpr SettingDef kAutoBoard{"RMT", "Scoring", "AutoBoard", "0",
                                       "Move to the next board by itself"};
inline constexpr SettingDef kOmitVulCheck{"RMT", "Scoring", "OmitVulCheck", "0",
                                          "Skip the vulnerability check"};
inline constexpr SettingDef kUsStyle{"RMT", "Scoring", "USStyle", "0", "US-style score entry"};
// Section "Names" holds entries under both "ST" and "RMT"; a read's application decides which set
// it can reach.
inline constexpr SettingDef kNboInput{"ST", "Names", "chkNBOInput", "0",
                                      "Players typed by national number"};
inline constexpr SettingDef kRound1Lineup{"ST", "Names", "chkRound1Lineup", "0",
                                          "Line-up of round 1 from the names"};
// Key "InitDir" appears under several sections (here "Names", and "ImportDeal" below); the section
// keeps each one apart.
inline constexpr SettingDef kNamesInitDir{"ST", "Names", "InitDir", "%DataFolder%",
                                          "Last folder of a names import"};
inline constexpr SettingDef kConvertPC{"RMT", "Names", "chkConvertPC", "1",
                                       "Names in proper case"};
inline constexpr SettingDef kAZOrder{"RMT", "Names", "chkAZOrder", "0", "Names in A-Z order"};
inline constexpr SettingDef kMembersInitDirD{"RMT", "Members", "InitDirD", "%DataFolder%",
                                             "Last folder of a player database"};
inline constexpr SettingDef kPropsRank{"RMT", "Properties", "Rank", "1", "Show ranks"};
inline constexpr SettingDef kPropsStrat{"RMT", "Properties", "Strat", "1",
                                        "Show stratification"};
inline constexpr SettingDef kPropsInitDirX{"RMT", "Properties", "InitDirX", "%DataFolder%",
                                           "Last folder of a properties import"};
// kDealType and kDealInitDir share section "ImportDeal" of "ST".
inline constexpr SettingDef kDealType{"ST", "ImportDeal", "optType", "0",
                                      "Hand-record file type"};
inline constexpr SettingDef kDealInitDir{"ST", "ImportDeal", "InitDir", "%DataFolder%",
                                         "Last folder of a hand-record file"};
inline constexpr SettingDef kAssignsPerPage{"ST", "Printer", "AssignsPerPage", "50",
                                            "Lines per page of the assignments report"};
// Default "5"; the meaning text gives 0 a separate meaning.
inline constexpr SettingDef kCheckPerPage{"ST", "Printer", "CheckPerPage", "5",
                                          "Check slips per page (0: one per table)"};

// ---- Publishing and table scorers ----
inline constexpr SettingDef kDtdHost{"ST", "XML", "DTDHost", "https://www.ebu.co.uk",
                                     "Host of the results XML document type"};
inline constexpr SettingDef kBridgeWebsUrl{"ST", "BridgeWebs", "URL",
                                           "https://www.bridgewebs.com/cgi-bin/bwx/api.cgi",
                                           "The BridgeWebs upload interface"};
// Two office-address keys share section "MasterPoints", both with empty defaults.
inline constexpr SettingDef kOfficeAddressWbu{"ST", "MasterPoints", "OfficeAddressWBU", "",
                                              "WBU office address on certificates"};
inline constexpr SettingDef kOfficeAddressHra{"ST", "MasterPoints", "OfficeAddressHRA", "",
                                              "HRA office address on certificates"};
inline constexpr SettingDef kBridgeWebsEmail{"ST", "BridgeWebs", "Email", "",
                                             "E-mail in the BridgeWebs results file"};
// The three "Settings" entries belong to "ST"; each default is a flag held as text.
inline constexpr SettingDef kBMLetters{"ST", "Settings", "BMLetters", "0",
                                       "Scorer sections named by letters"};
inline constexpr SettingDef kMemberNumbers{"ST", "Settings", "MemberNumbers", "1",
                                           "Scorers ask for member numbers"};
inline constexpr SettingDef kBM2BMPro{"ST", "Settings", "BM2BMPro", "0",
                                      "Control program runs alongside"};

}  // namespace setting

// Every entry, in the order "settings list" prints them.
const std::vector<const SettingDef*>& SettingsCatalogue();

}  // namespace swiss
