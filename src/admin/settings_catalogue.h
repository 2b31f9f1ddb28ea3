// The catalogue of settings: every setting the program reads, with its default and meaning. Reads
// name an entry (settings.Get(setting::kX)), so each default is written once, here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/product.h"
#include "app/settings_store.h"

namespace swiss {
namespace setting {

// ---- Administration ----
// Until chosen, mail goes through the program's own sending screen, and the administration
// screen shows that.
inline constexpr SettingDef kUseMapi{"RMT", "Admin", "chkMAPI", "0",
                                     "Send e-mail through the desktop mail program"};
inline constexpr SettingDef kPcBrowser{"RMT", "Admin", "PC Browser", "1",
                                       "Open HTML reports in the desktop browser"};
inline constexpr SettingDef kClubEmailAddress{"RMT", "Admin", "ClubEmailAddress", kSupportAddress,
                                              "Recipient of fault reports"};
inline constexpr SettingDef kAdminInitFolder{"RMT", "Admin", "InitFolder", "%DataFolder%",
                                             "Last folder chosen for a set of data files"};
inline constexpr SettingDef kAdminInitDirE{"ST", "Admin", "InitDirE", "%DataFolder%",
                                           "Last folder of a data file chosen on Administration"};
inline constexpr SettingDef kUpdateFolder{"ST", "Admin", "UpdateFolder",
                                          "https://www.harrowmere.org/swissteams/download/",
                                          "Download folder holding STVersion.txt"};
inline constexpr SettingDef kMembersArea{"ST", "Admin", "MembersArea",
                                         "https://www.harrowmere.org/members/",
                                         "The maker's members area (new versions)"};
inline constexpr SettingDef kWhatsNewPage{"ST", "Admin", "WhatsNewPage",
                                          "https://www.harrowmere.org/swissteams/whatsnew.html",
                                          "Release details page"};
inline constexpr SettingDef kDownloadPage{"ST", "Admin", "DownloadPage",
                                          "https://www.harrowmere.org/swissteams/download/",
                                          "Release versions page"};
inline constexpr SettingDef kBackupDate{"ST", "MainMenu", "BackupDate", "",
                                        "Date of the last backup (empty: never)"};

// ---- Data files of the data folder ----
inline constexpr SettingDef kEventsFile{kDataFolderApp, "ChangeData", "EventsFile", "",
                                        "Events file (empty: STEvents.dat in the data folder)"};
inline constexpr SettingDef kBoardsFile{kDataFolderApp, "ChangeData", "BoardsFile", "",
                                        "Boards file (empty: STBoards.dat in the data folder)"};
inline constexpr SettingDef kContractsFile{
    kDataFolderApp, "ChangeData", "ContractsFile", "",
    "Contracts file (empty: STContracts.dat in the data folder)"};
inline constexpr SettingDef kNamesFile{kDataFolderApp, "ChangeData", "NamesFile", "",
                                       "Names file (empty: STNames.dat in the data folder)"};


// ---- Start-up: colours, national body, folders ----
inline constexpr SettingDef kNationalBody{"RMT", "Members", "NBO", "HRA",
                                          "National body code (HRA, WBU, SBU, CBF, FSB)"};
inline constexpr SettingDef kHtmTable{"RMT", "Printer", "HTMTable", "#FFFFFF",
                                      "HTML report table colour"};
inline constexpr SettingDef kHtmRow{"RMT", "Printer", "HTMRow", "#FFFFFF",
                                    "HTML report row colour"};
inline constexpr SettingDef kHtmCol{"RMT", "Printer", "HTMCol", "#FFFFFF",
                                    "HTML report column colour"};
inline constexpr SettingDef kHtmBackground{"RMT", "Printer", "HTMBgd", "#FFFFFF",
                                           "HTML report background colour"};
inline constexpr SettingDef kMoveCardColour{"RMT", "Printer", "MoveCardColor", "#96F5FF",
                                            "Movement card colour"};
inline constexpr SettingDef kHtmRanksFont{"RMT", "Printer", "HTMRanksFont", "Arial",
                                          "Font of HTML ranking reports"};
inline constexpr SettingDef kHtmNormalFont{"RMT", "Printer", "HTMNormalFont", "Arial",
                                           "Font of other HTML reports"};
inline constexpr SettingDef kHtmRanksFontSize{"RMT", "Printer", "HTMRanksFontSize", "11",
                                              "Font size of HTML ranking reports"};
inline constexpr SettingDef kHtmNormalFontSize{"RMT", "Printer", "HTMNormalFontSize", "11",
                                               "Font size of other HTML reports"};
inline constexpr SettingDef kBridgeUnit{"RMT", "Bridgemate", "BridgeUnit", "Bridgemate",
                                        "Name of the table-scorer units"};
inline constexpr SettingDef kMembersFile{kDataFolderApp, "Members", "MembersFile", "",
                                         "Player database (empty: STMembers.dat)"};
inline constexpr SettingDef kXmlFolder{"ST", "XMLFolder", "InitDirX", "%DataFolder%/P2P",
                                       "Folder of the results XML files"};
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
inline constexpr SettingDef kMpClubName{kDataFolderApp, "MasterPoints", "ClubName", "",
                                        "Club name on direct-credit files"};
inline constexpr SettingDef kMpClubNumber{kDataFolderApp, "MasterPoints", "ClubNumber", "",
                                          "Club number on direct-credit files"};
inline constexpr SettingDef kCountry{"RMT", "Event Details", "Country", "England",
                                     "Country of new events"};
inline constexpr SettingDef kWebSite{"RMT", "Event Details", "WebSite", "", "Club web site"};
inline constexpr SettingDef kClubFactor{"RMT", "MasterPoints", "ClubFactor", "5",
                                        "Masterpoint club factor of new events"};

// ---- Event details ----
inline constexpr SettingDef kP2PCharged{"ST", "Event Details", "P2PCharged", "0",
                                        "Event code (charged) of new events"};
inline constexpr SettingDef kMpScaleCode{"ST", "Event Details", "MPScale", "A",
                                         "Masterpoint scale of new events"};
inline constexpr SettingDef kMpScaleIndex{"ST", "Event Details", "MPScaleIndex", "1",
                                          "Masterpoint scale list position"};
inline constexpr SettingDef kScoringMethod{"ST", "Event Details", "Scoring", "0",
                                           "Scoring method of new events"};
inline constexpr SettingDef kVpScale{"ST", "Event Details", "VPScale", "7",
                                     "VP scale of new events"};
inline constexpr SettingDef kMatchResultsMode{"ST", "Event Details", "MatchResults", "0",
                                              "Results as boards (0) or matches (1, 2)"};
inline constexpr SettingDef kOptAmerican{"ST", "Event Details", "optAmerican", "0",
                                         "American movement by default"};
inline constexpr SettingDef kOptAust{"ST", "Event Details", "optAust", "0",
                                     "Australian movement by default"};
inline constexpr SettingDef kOptAustMulti{"ST", "Event Details", "optAustMulti", "0",
                                          "Australian multi movement by default"};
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
inline constexpr SettingDef kNoTrailZeros{"RMT", "Scoring", "NoTrailZeros", "0",
                                          "Scores typed without trailing zeros"};
inline constexpr SettingDef kAutoBoard{"RMT", "Scoring", "AutoBoard", "0",
                                       "Move to the next board by itself"};
inline constexpr SettingDef kOmitVulCheck{"RMT", "Scoring", "OmitVulCheck", "0",
                                          "Skip the vulnerability check"};
inline constexpr SettingDef kUsStyle{"RMT", "Scoring", "USStyle", "0", "US-style score entry"};
inline constexpr SettingDef kNboInput{"ST", "Names", "chkNBOInput", "0",
                                      "Players typed by national number"};
inline constexpr SettingDef kRound1Lineup{"ST", "Names", "chkRound1Lineup", "0",
                                          "Line-up of round 1 from the names"};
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
inline constexpr SettingDef kDealType{"ST", "ImportDeal", "optType", "0",
                                      "Hand-record file type"};
inline constexpr SettingDef kDealInitDir{"ST", "ImportDeal", "InitDir", "%DataFolder%",
                                         "Last folder of a hand-record file"};
inline constexpr SettingDef kAssignsPerPage{"ST", "Printer", "AssignsPerPage", "50",
                                            "Lines per page of the assignments report"};
inline constexpr SettingDef kCheckPerPage{"ST", "Printer", "CheckPerPage", "5",
                                          "Check slips per page (0: one per table)"};

// ---- Publishing and table scorers ----
inline constexpr SettingDef kDtdHost{"ST", "XML", "DTDHost", "https://www.ebu.co.uk",
                                     "Host of the results XML document type"};
inline constexpr SettingDef kBridgeWebsUrl{"ST", "BridgeWebs", "URL",
                                           "https://www.bridgewebs.com/cgi-bin/bwx/api.cgi",
                                           "The BridgeWebs upload interface"};
inline constexpr SettingDef kOfficeAddressWbu{"ST", "MasterPoints", "OfficeAddressWBU", "",
                                              "WBU office address on certificates"};
inline constexpr SettingDef kOfficeAddressHra{"ST", "MasterPoints", "OfficeAddressHRA", "",
                                              "HRA office address on certificates"};
inline constexpr SettingDef kBridgeWebsEmail{"ST", "BridgeWebs", "Email", "",
                                             "E-mail in the BridgeWebs results file"};
inline constexpr SettingDef kScrollFolder{"RMT", "Bridgemate", "ScrollFolder", "",
                                          "Folder of the scrolling page (empty: reports folder)"};
inline constexpr SettingDef kOptNotepad{"RMT", "Bridgemate", "optNotepad", "False",
                                        "Scorer rankings shown as text"};
inline constexpr SettingDef kOptHtm{"RMT", "Bridgemate", "optHTM", "False",
                                    "Scorer rankings shown as a web table"};
inline constexpr SettingDef kOptScroll{"RMT", "Bridgemate", "optScroll", "False",
                                       "Scorer rankings shown as the scrolling page"};
inline constexpr SettingDef kScorerFtpHost{"RMT", "Bridgemate", "HostName", "",
                                           "FTP host of the live ranking upload"};
inline constexpr SettingDef kScorerFtpUser{"RMT", "Bridgemate", "UserName", "",
                                           "FTP user of the live ranking upload"};
inline constexpr SettingDef kScorerFtpPage{"RMT", "Bridgemate", "WebPage", "",
                                           "Remote file of the live ranking upload"};
inline constexpr SettingDef kBMFile{"RMT", "Bridgemate", "BMFile", "",
                                    "Scorer control program (empty: the one installed)"};
inline constexpr SettingDef kBMPlayerDBLocation{
    "RFCM", "Settings", "BMPlayerDBLocation", "",
    "Folder of the scorers' national names file (empty: /Quillon)"};
inline constexpr SettingDef kBMLogFileLocation{"RFCM", "Settings", "LogFileLocation", "",
                                               "Folder of the control program's log"};
inline constexpr SettingDef kOverrideDBSettings{"RFCM", "Settings", "OverrideDBSettings", "No",
                                                "Control program keeps the database's options"};

// The table-scorer options: key, default, meaning. Each is kept under "ST" / "Settings" and, as
// the club's own defaults, under "ST" / "ClubSettings".
#define SWISS_SCORER_OPTIONS(X)                                                              \
  X(ShowResults, "0", "Show previous results")                                              \
  X(MaximumResults, "0", "Maximum results shown (0 = unlimited)")                          \
  X(RepeatResults, "1", "Repeat results")                                                   \
  X(ShowOwnResult, "1", "Show own result")                                                  \
  X(ShowPercentage, "1", "Show percentage")                                                 \
  X(GroupSections, "0", "Group sections")                                                   \
  X(ScorePoints, "0", "Score points (0 = from North-South)")                                \
  X(EnterResultsMethod, "0", "Results entry (0 = tricks, 1 = up/down)")                     \
  X(AutopoweroffTime, "20", "Auto power-off time (s)")                                     \
  X(VerificationTime, "1", "Verification time (s)")                                         \
  X(ShowContract, "0", "Show contract (0 = symbols, 1 = characters)")                      \
  X(LeadCard, "0", "Enter lead card")                                                       \
  X(MemberNumbers, "1", "Scorers ask for member numbers")                                   \
  X(NoBlankEntry, "1", "No blank member number")                                            \
  X(BoardOrder, "0", "Board-order verification")                                            \
  X(AutoShutDownBPC, "0", "Automatic shutdown of the control program")                      \
  X(BM2PINCode, "7315", "PIN code")                                                         \
  X(BM2ConfirmNP, "0", "Confirm \"No Play\"")                                               \
  X(BM2RemainingBoards, "1", "Show remaining boards")                                       \
  X(BM2NextSeatings, "1", "Show next seatings")                                             \
  X(BM2ScoreRecap, "0", "Score recap")                                                      \
  X(BM2AutoShowScoreRecap, "0", "Show score recap automatically")                           \
  X(BM2ScoreCorrection, "0", "Score correction at the table")                               \
  X(BM2AutoBoardNumber, "1", "Automatic board number")                                      \
  X(BM2FirstBoardManually, "0", "First board entered manually")                             \
  X(BM2ResultsOverview, "0", "Results overview")                                            \
  X(BM2ShowPlayerNames, "1", "Show player names")                                           \
  X(BM2Ranking, "0", "Show ranking")                                                        \
  X(BM2GameSummary, "1", "Game summary")                                                    \
  X(BM2SummaryPoints, "1", "Summary points")                                                \
  X(BM2PairNumberEntry, "0", "Pair-number entry")                                           \
  X(BM2ResetFunctionKey, "1", "Reset function key")                                         \
  X(BM2RecordBidding, "0", "Record bidding")                                                \
  X(BM2RecordPlay, "0", "Record play")                                                      \
  X(BM2ValidateRecording, "0", "Validate recording")                                        \
  X(BM2ShowHands, "0", "Show hands")                                                        \
  X(BM2NumberValidation, "0", "Number validation")                                          \
  X(BM2NameSource, "0", "Name source")                                                      \
  X(BM2ViewHandRecord, "0", "View hand record")                                             \
  X(BM2EnterHandRecord, "0", "Enter hand record")                                           \
  X(BM2EnterHandRecordWhen, "0", "Enter hand record (0 = start, 1 = end of round)")         \
  X(BM2TextBasedNumber, "0", "Text-based number search")                                    \
  X(BM2NumberEntryEachRound, "0", "Allow for changes in line-up (Teams only)")              \
  X(HomeTableEntry, "0", "Home-table player entry")                                         \
  X(BM2BMPro, "0", "Control program runs alongside (concurrent mode)")                      \
  X(BMLetters, "0", "Scorer sections named by letters")

#define SWISS_SCORER_OPTION(name, value, meaning) \
  inline constexpr SettingDef kScorer##name{"ST", "Settings", #name, value, meaning};
#define SWISS_SCORER_CLUB_OPTION(name, value, meaning)                         \
  inline constexpr SettingDef kScorerClub##name{"ST", "ClubSettings", #name, value, \
                                                "Club default: " meaning};
SWISS_SCORER_OPTIONS(SWISS_SCORER_OPTION)
SWISS_SCORER_OPTIONS(SWISS_SCORER_CLUB_OPTION)
#undef SWISS_SCORER_OPTION
#undef SWISS_SCORER_CLUB_OPTION
inline constexpr const SettingDef& kBMLetters = kScorerBMLetters;
inline constexpr const SettingDef& kMemberNumbers = kScorerMemberNumbers;
inline constexpr const SettingDef& kBM2BMPro = kScorerBM2BMPro;
inline constexpr const SettingDef& kHomeTableEntry = kScorerHomeTableEntry;

// ---- Printing, viewer and scrolling page ----
inline constexpr SettingDef kScrollTimeS{"RMT", "Printer", "ScrollTimeS", "20",
                                         "Seconds the scrolling ranking runs before it is redone"};
inline constexpr SettingDef kScrollSpeed{"RMT", "Printer", "ScrollSpeed", "20",
                                         "Scrolling page: milliseconds between steps"};
inline constexpr SettingDef kScrollLines{"RMT", "Printer", "ScrollLines", "2",
                                         "Scrolling page: pixels per step"};
inline constexpr SettingDef kScrollWaitS{"RMT", "Printer", "ScrollWaitS", "15",
                                         "Scrolling page: pause at top and bottom"};
inline constexpr SettingDef kLeftMargin{"RMT", "Printer", "LeftMargin", "0.1",
                                        "Printer left margin in inches"};
inline constexpr SettingDef kNotePadFont{"RMT", "Printer", "NotePadFont", "Courier New",
                                         "Font of the text viewer"};
inline constexpr SettingDef kNotePadFontSize{"RMT", "Printer", "NotePadFontSize", "10",
                                             "Font size of the text viewer"};
inline constexpr SettingDef kViewerLeft{"ST", "RTBEdit", "MainLeft", "0",
                                        "Text viewer left edge (twips)"};
inline constexpr SettingDef kViewerTop{"ST", "RTBEdit", "MainTop", "0",
                                       "Text viewer top edge (twips)"};
inline constexpr SettingDef kViewerWidth{"ST", "RTBEdit", "MainWidth", "9675",
                                         "Text viewer width (twips)"};
inline constexpr SettingDef kViewerHeight{"ST", "RTBEdit", "MainHeight", "7230",
                                          "Text viewer height (twips)"};

// Font, size and orientation (0 portrait, 1 landscape) of each printed report, by key word:
// what the report is printed with until the printer screen stores other values.
#define SWISS_REPORT_PRINT(X)           \
  X(Ranks, "11", "1", "Ranks")           \
  X(Match, "11", "0", "Match scores")    \
  X(Check, "11", "0", "Check slips")     \
  X(Table, "11", "1", "Table scores")    \
  X(Boards, "11", "0", "Travellers")     \
  X(Seating, "11", "1", "Start line-up") \
  X(Assigns, "11", "1", "Assignments")   \
  X(Move, "12", "1", "Movement cards")   \
  X(History, "11", "1", "History and VP scale")
#define SWISS_REPORT_PRINT_ROWS(word, size, ort, what)                                           \
  inline constexpr SettingDef kPrint##word##Font{"ST", "Printer", #word "Font", "Courier New",   \
                                                 what ": printer font"};                         \
  inline constexpr SettingDef kPrint##word##Size{"ST", "Printer", #word "FontSize", size,        \
                                                 what ": printer font size"};                    \
  inline constexpr SettingDef kPrint##word##Ort{"ST", "Printer", #word "Ort", ort,               \
                                                what ": orientation (0 portrait, 1 landscape)"};
SWISS_REPORT_PRINT(SWISS_REPORT_PRINT_ROWS)
#undef SWISS_REPORT_PRINT_ROWS

// ---- E-mail and internet ----
inline constexpr SettingDef kEmailFrom{"RMT", "Email", "FromAddress", kSupportAddress,
                                       "Sender of e-mail"};
inline constexpr SettingDef kEmailPort{"RMT", "Email", "Port", "25", "Mail server port"};
inline constexpr SettingDef kEmailServer{"RMT", "Email", "SMTP", "smtp.swissteams.example.org",
                                         "Mail server"};
inline constexpr SettingDef kEmailUser{"RMT", "Email", "UserName", "", "Mail server user"};
inline constexpr SettingDef kEmailRemote{"RMT", "Email", "chkRemoteServer", "0",
                                         "Mail goes through a remote server"};
inline constexpr SettingDef kEmailAuth{"RMT", "Email", "chkAuthorisation", "0",
                                       "Mail server needs a log-in"};
inline constexpr SettingDef kEmailSsl{"RMT", "Email", "chkSSL", "0", "Mail server uses TLS"};
inline constexpr SettingDef kSupportEmail{"ST", "Email", "SupportAddress", kSupportAddress,
                                          "The maker's support address"};
inline constexpr SettingDef kCheckUrl{"ST", "Internet", "CheckURL", "https://www.example.com/",
                                      "Page fetched to test the internet connection"};
inline constexpr SettingDef kEventCodesUrl{
    "ST", "Internet", "EventCodesURL", "",
    "Scottish event-code list (empty: the address built into the program)"};
inline constexpr SettingDef kClubsHraUrl{"ST", "Internet", "ClubsHRAURL",
                                         "https://www.harrowmere-bridge.org/clubs/ClubsHRA.csv",
                                         "Club list of England"};
inline constexpr SettingDef kClubsSbuUrl{"ST", "Internet", "ClubsSBUURL",
                                         "https://www.sbu.org.uk/mempad/clubs.csv",
                                         "Club list of Scotland"};
inline constexpr SettingDef kBridgeWebsSite{"ST", "BridgeWebs", "SiteURL",
                                            "https://www.bridgewebs.com/cgi-bin/bwx/bw.cgi?club=",
                                            "BridgeWebs club page (club name appended)"};
inline constexpr SettingDef kClubDefaultsCountry{"RMT", "Club Defaults", "Country", "England",
                                                 "Club's country (Scotland fetches event codes)"};
// The national bodies' web sites, by code; other codes have none unless one is stored.
#define SWISS_NATIONAL_SITES(X)                               \
  X(ABF, "https://www.abf.com.au/")                           \
  X(ACBL, "https://www.acbl.org/")                            \
  X(CBAI, "https://www.cbai.ie/")                             \
  X(CBF, "https://www.cyprusbridge.org/")                     \
  X(HRA, "https://www.harrowmere-bridge.org/clubs/")          \
  X(FSB, "https://www.fsb.ch/")                               \
  X(FVB, "https://www.fvbridge.org/")                         \
  X(PBF, "https://www.fpbridge.pt/")                          \
  X(SAF, "https://www.sabf.co.za/")                           \
  X(SBU, "https://www.sbu.org.uk/")                           \
  X(WBU, "https://www.wbu.org.uk/masterpoints/upload")
#define SWISS_NATIONAL_SITE(code, address) \
  inline constexpr SettingDef kSite##code{"RMT", "Web Sites", #code, address, "Web site of " #code};
SWISS_NATIONAL_SITES(SWISS_NATIONAL_SITE)
#undef SWISS_NATIONAL_SITE
inline constexpr SettingDef kOtherSites{"RMT", "Web Sites", "*", "",
                                        "Web site of another national body, by its code"};

// ---- Player database ----
inline constexpr SettingDef kGradeBandB{"RMT", "Members", "GradeBandB", "4", "Grade band B from"};
inline constexpr SettingDef kGradeBandC{"RMT", "Members", "GradeBandC", "7", "Grade band C from"};
inline constexpr SettingDef kGradeBandD{"RMT", "Members", "GradeBandD", "10",
                                        "Grade band D from"};
inline constexpr SettingDef kOptGradeBand{"RMT", "Members", "optGradeBand", "False",
                                          "Stratify by grade band (else by rank)"};
inline constexpr SettingDef kExcNonMembers{"RMT", "Members", "chkExcNonMembers", "False",
                                           "National list: leave out non-members"};
inline constexpr SettingDef kListReportOnly{"RMT", "Members", "chkReportOnly", "True",
                                            "National list: report only"};
inline constexpr SettingDef kSetHandicaps{"RMT", "Members", "chkSetHandicaps", "True",
                                          "National list: set handicaps"};
inline constexpr SettingDef kStratB{"RMT", "Members", "StratB", "48",
                                    "Rank from which players are B (HRA and WBU; others 0)"};
inline constexpr SettingDef kStratC{"RMT", "Members", "StratC", "31",
                                    "Rank from which players are C (HRA and WBU; others 0)"};
inline constexpr SettingDef kStratD{"RMT", "Members", "StratD", "13",
                                    "Rank from which players are D (HRA and WBU; others 0)"};
inline constexpr SettingDef kOptRank{"RMT", "Members", "optRank", "False",
                                     "Stratify by rank"};
inline constexpr SettingDef kNationalListUrls{"RMT", "Members", "*ListURL", "",
                                              "Member-list address of a national body, by code"};
inline constexpr SettingDef kMembersInitDirI{"RMT", "Members", "InitDirI", "%DataFolder%",
                                             "Last folder of a member import"};
inline constexpr SettingDef kImportEventInitDir{"ST", "ImportEvent", "InitDirE", "%DataFolder%",
                                                "Last folder of an event import"};
inline constexpr SettingDef kClubDefaultTexts{kDataFolderApp, "Club Defaults", "*", "",
                                              "Club defaults of the event details"};
inline constexpr SettingDef kClubDefaultWebSite{"RMT", "Club Defaults", "WebSite", "",
                                                "Club default: web site"};
inline constexpr SettingDef kClubP2PCharged{"ST", "Club Defaults", "P2PCharged", "0",
                                            "Club default: event code (charged)"};
inline constexpr SettingDef kClubScoring{"ST", "Club Defaults", "Scoring", "0",
                                         "Club default: scoring method"};
inline constexpr SettingDef kClubMpScaleIndex{"ST", "Club Defaults", "MPScaleIndex", "",
                                              "Club default: masterpoint scale (empty: none)"};
inline constexpr SettingDef kClubStratified{"ST", "Club Defaults", "Stratified", "",
                                            "Club default: stratified (empty: none)"};
}  // namespace setting

// Every entry, in the order "settings list" prints them. An entry whose section or key ends (or
// starts) with "*" stands for every setting whose name starts (or ends) with the rest: settings
// made at run time, one per national body, per window ...
const std::vector<const SettingDef*>& SettingsCatalogue();

// The entry for a stored (application, section, key); nullptr when the catalogue has none.
const SettingDef* FindSetting(const SettingsStore& store, const std::string& app,
                              const std::string& section, const std::string& key);

// `report` is told of every read from `store` of a setting the catalogue does not cover (the
// tests fail on them).
void ReportUncataloguedReads(SettingsStore& store, std::function<void(const std::string&)> report);

}  // namespace swiss
