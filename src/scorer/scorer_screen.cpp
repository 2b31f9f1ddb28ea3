#include "scorer/scorer_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/handler_error.h"
#include "app/scorer_log.h"
#include "app/text.h"
#include "app/ui.h"
#include "admin/settings_catalogue.h"
#include "members/member_exchange.h"
#include "movement/round_status.h"
#include "net/ftp_client.h"
#include "net/net_services.h"
#include "net/web_links.h"
#include "output/text_files.h"
#include "publish/scroll_page.h"
#include "reports/match_score_report.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"
#include "reports/travellers_report.h"
#include "scorer/control_program.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_players.h"
#include "scorer/scorer_receiver.h"
#include "scorer/scorer_db.h"
#include "setup/name_scorer_db.h"
#include "setup/names.h"
#include "setup/seating.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;

std::vector<std::string> RoundList(const char* first, int n) {
  std::vector<std::string> v;
  if (first) v.emplace_back(first);
  for (int r = 1; r <= n; ++r) v.push_back("Round " + std::to_string(r));
  return v;
}

ScorerState& State(Workspace& ws) { return ws.Module<ScorerState>(); }

// "###,##0.00": thousands separated by commas, two decimals.
std::string FormatThousands(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text = buf;
  const size_t point = text.find('.');
  const size_t first = text[0] == '-' ? 1 : 0;
  for (size_t at = point == std::string::npos ? text.size() : point; at > first + 3; at -= 3) {
    text.insert(at - 3, ",");
  }
  return text;
}

// The import's scratch file: a heading the player-database import knows, then id, first name and
// surname per player.
std::string NamesCsv(Recordset& rs) {
  std::string csv = "NBONO,Firstname,Surname\r\n";
  auto quoted = [](std::string v) {
    for (size_t at = v.find('"'); at != std::string::npos; at = v.find('"', at + 2)) {
      v.insert(at, "\"");
    }
    return "\"" + v + "\"";
  };
  for (; !rs.AtEnd(); rs.MoveNext()) {
    const std::string id = Trim(rs.Get("ID").AsText());
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto [first, surname] = SplitName(Trim(rs.Get("Name").AsText()));
    csv += id + "," + quoted(first) + "," + quoted(surname) + "\r\n";
  }
  return csv;
}

}  // namespace

template <class F>
void ScorerScreen::Guard(const char* procedure, F&& f) {
  RunHandler(ws_.ui, procedure, kForm, std::forward<F>(f));
}

void ScorerScreen::Form_Load() {
  Guard("Form_Load", [&] {
    EventRecord& ev = ws_.Current();
    caption = ws_.EventTitle;
    SettingsStore& s = ws_.settings;
    const std::string unit = s.Get(setting::kBridgeUnit);
    const auto it = std::find(cboUnit.begin(), cboUnit.end(), unit);
    unit_index = it == cboUnit.end() ? 0 : static_cast<int>(it - cboUnit.begin());
    ws_.startup.BridgeUnitName = cboUnit[static_cast<size_t>(unit_index)];
    txtBMFile = BCSProgramPath(ws_);
    const std::string scroll = s.Get(setting::kScrollFolder);
    txtScrollFolder = scroll.empty() ? ws_.startup.ReportsFolder : scroll;
    cmdImportBMPlayerDB_caption =
        "Copy " + ws_.startup.NationalBodyCode + " BCS-Database to Scorer Database";
    optHTM = s.GetBool(setting::kOptHtm);
    optScroll = !optHTM && s.GetBool(setting::kOptScroll);
    optNotepad = !optHTM && !optScroll;
    txtHostName = s.Get(setting::kScorerFtpHost);
    txtUserName = s.Get(setting::kScorerFtpUser);
    txtWebPage = s.Get(setting::kScorerFtpPage);
    txtPassword = ws_.Module<NetServices>().credentials().Read(kFtpAccount).value_or("");
    chkWebUpdate = ws_.Module<ScorerScreenMemory>().web_update;
    CombineNames(ws_);
    cboSession.clear();
    for (int p = 1; p <= std::max<int>(ev.PartCount, 1); ++p) cboSession.push_back(std::to_string(p));
    session_enabled = ev.EventKind == kKindMultiSession;
    session_index = 0;
    if (session_enabled) {
      const int last = ev.LastAssignedRound;
      for (int i = 1; i <= std::min<int>(ev.SectionSlotCount, kMaxComponents); ++i) {
        const EventRecord& c = ws_.image.Event(ev.SectionSlots(i));
        if (c.FirstRound <= last && last <= c.LastRound) {
          session_index = std::clamp<int>(c.PartNumber - 1, 0, static_cast<int>(cboSession.size()) - 1);
          break;
        }
      }
    }
    FillSections();
    const int n = ev.RoundCount;
    cboUpdateRound = RoundList(nullptr, n);
    cboMissingRound = RoundList("All Rounds", n);
    cboReceiveRound = RoundList("End of Play", n);
    const int last = ev.LastAssignedRound;
    update_round_index = last >= 1 && last <= n ? last - 1 : 0;
    missing_round_index = last >= 1 && last <= n ? last : 0;
    receive_round_index = 0;
    Receiving(ws_).receive_round = kAllRoundsReceived;
    if (Receiving(ws_).receiving && Receiving(ws_).slot == ws_.CurrentEvent &&
        !State(ws_).ScorerDatabasePath.empty()) {
      // Back on the screen while receiving: carry on where it was.
      if (State(ws_).session >= 1) session_index = State(ws_).session - 1;
      cmdCreate_enabled = false;
      cmdLaunch_enabled = cmdReadAll_enabled = cmdReadNumbers_enabled = cmdWriteNames_enabled = true;
      txtDatabase = State(ws_).ScorerDatabasePath;
      BMStartReceiving();
    } else {
      BMInitialise();
    }
  });
}

void ScorerScreen::FillSections() {
  EventRecord& ev = ws_.Current();
  cboSection = {"All"};
  const int session = ChosenSession();
  const int count = std::min<int>(ev.SectionSlotCount, kMaxComponents);
  // The full list of a multi-session event: the screen may have narrowed it already.
  const int full = ws_.image.FullSessionOwner == ws_.CurrentEvent ? ws_.image.FullSessionSlotCount : 0;
  auto slot_at = [&](int i) {
    return full > 0 ? static_cast<int>(ws_.image.FullSessionSlots(i)) : static_cast<int>(ev.SectionSlots(i));
  };
  for (int i = 1; i + 1 <= (full > 0 ? full : count); i += 2) {
    const EventRecord& a = ws_.image.Event(slot_at(i));
    const EventRecord& b = ws_.image.Event(slot_at(i + 1));
    if (session >= 1 && a.PartNumber != session) continue;
    cboSection.push_back(Trim(a.SectionName.Get()) + "/" + Trim(b.SectionName.Get()));
  }
  section_index = 0;
}

void ScorerScreen::BMInitialise() {
  cmdCreate_enabled = true;
  cmdLaunch_enabled = cmdReadAll_enabled = cmdReadNumbers_enabled = cmdWriteNames_enabled = false;
  tmrResults_interval = tmrNumbers_interval = 0;
  if (Receiving(ws_).receiving) BMStopReceiving(ws_);
  lblStatus = "Inactive";
  session_enabled = ws_.Current().EventKind == kKindMultiSession;
  State(ws_).session = 0;
  Refresh();
}

void ScorerScreen::BMStartReceiving() {
  swiss::BMStartReceiving(ws_);
  lblStatus = "Active";
  tmrResults_interval = kResultsIntervalMs;
  tmrNumbers_interval = kNumbersIntervalMs;
  tmrResults_Timer();
  tmrNumbers_Timer();
  Refresh();
}

void ScorerScreen::cboUnit_Click(int index) {
  if (index < 0 || index >= static_cast<int>(cboUnit.size())) return;
  unit_index = index;
  ws_.startup.BridgeUnitName = cboUnit[static_cast<size_t>(index)];
  ws_.settings.Save("RMT", "Bridgemate", "BridgeUnit", ws_.startup.BridgeUnitName);
}

void ScorerScreen::cboSession_Click(int index) {
  session_index = index;
  FillSections();
}

void ScorerScreen::cboReceiveRound_Click(int index) {
  receive_round_index = index;
  Receiving(ws_).receive_round = index <= 0 ? kAllRoundsReceived : index;
}

void ScorerScreen::cmdCreate_Click() {
  Guard("cmdCreate_Click", [&] {
    const int session = ChosenSession();
    if (!CreateScorerDatabase(ws_, session, section_index)) return;
    if (session_enabled) session_enabled = false;  // the session is fixed from now on
    txtDatabase = State(ws_).ScorerDatabasePath;
    cmdCreate_enabled = false;
    cmdLaunch_enabled = cmdReadAll_enabled = cmdReadNumbers_enabled = cmdWriteNames_enabled = true;
    tab = 0;
    BMStartReceiving();
  });
}

void ScorerScreen::cmdUpdate_Click() {
  Guard("cmdUpdate_Click", [&] {
    if (!UpdateScorerMovement(ws_, update_round_index + 1, ChosenSession(), section_index)) return;
    txtDatabase = State(ws_).ScorerDatabasePath;
    cmdCreate_enabled = false;
  });
}

void ScorerScreen::cmdLaunch_Click() {
  Guard("cmdLaunch_Click", [&] { LaunchBCS(ws_, true); });
}

void ScorerScreen::cmdReadAll_Click() {
  Guard("cmdReadAll_Click", [&] {
    if (ws_.ui.YesNo(std::string("Read all results from the Database?") + kCrLf +
                         "(Manually entered results will  be lost)",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    AppendScorerLog(ws_, "Read All Results");
    cmdReadAll_enabled = false;
    const TickOutcome t = ResultsTick(ws_, true, true);
    cmdReadAll_enabled = true;
    if (!t.error.empty()) ws_.ui.Message(t.error);
    if (t.read == 0 && !t.locked && t.error.empty()) ws_.ui.Message("No results yet available");
    AfterResults(t.results.processed, t.results.changed);
  });
}

void ScorerScreen::cmdReadNumbers_Click() {
  Guard("cmdReadNumbers_Click", [&] {
    const TickOutcome t = NumbersTick(ws_, true, true);
    if (!t.error.empty()) ws_.ui.Message(t.error);
    Refresh();
  });
}

void ScorerScreen::cmdWriteNames_Click() {
  Guard("cmdWriteNames_Click", [&] {
    const std::string error = BMWriteNamesToBCS(ws_);
    if (!error.empty()) {
      AppendScorerLog(ws_, error);
      ws_.ui.Message(error);
    }
  });
}

void ScorerScreen::cmdRestart_Click() {
  Guard("cmdRestart_Click", [&] {
    AppendScorerLog(ws_, "Restart Request");
    if (ws_.ui.YesNo(std::string("Confirm Restart? ") + kCrLf +
                         "This stops receiving and re-enables the Create Database button" + "?",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    BMInitialise();
    AppendScorerLog(ws_, "Restarted");
  });
}

void ScorerScreen::cmdReturn_Click() {
  Guard("cmdReturn_Click", [&] {
    SettingsStore& s = ws_.settings;
    s.Save(setting::kOptNotepad, optNotepad ? "True" : "False");
    s.Save(setting::kOptHtm, optHTM ? "True" : "False");
    s.Save(setting::kOptScroll, optScroll ? "True" : "False");
    SaveUploadFields();
    ws_.Module<ScorerScreenMemory>().web_update = chkWebUpdate;
    if (ws_.Current().EventKind == kKindMultiSession) RestoreFullSessionList(ws_);
    BackupEvent(ws_, ws_.CurrentEvent);
    tmrResults_interval = tmrNumbers_interval = 0;
    // Receiving carries on when the screen is opened again.
    AppendScorerLog(ws_, "Stop Receiving");
    returned = true;
  });
}

std::string ScorerScreen::ReportPath(const std::string& name, const char* extension) const {
  return ws_.startup.ReportsFolder + name + std::to_string(ws_.CurrentEvent) + extension;
}

std::string ScorerScreen::ScrollPath(const std::string& name) const {
  return (fs::path(txtScrollFolder.empty() ? ws_.startup.ReportsFolder : txtScrollFolder) /
          (name + std::to_string(ws_.CurrentEvent) + ".htm"))
      .string();
}

std::string ScorerScreen::ScrollPage(const std::string& text_file, const std::string& name) {
  const std::string page = WriteJavaScript(ws_, text_file, true);
  if (page.empty()) return {};
  // The folder may have been put back to the reports folder.
  const std::string scroll = ws_.settings.Get(setting::kScrollFolder);
  txtScrollFolder = scroll.empty() ? ws_.startup.ReportsFolder : scroll;
  const std::string target = ScrollPath(name);
  std::error_code ec;
  if (fs::absolute(target, ec) != fs::absolute(page, ec)) {
    fs::copy_file(page, target, fs::copy_options::overwrite_existing);
  }
  return target;
}

void ScorerScreen::BMPrintRanks(bool notepad, bool web_table, bool scroll, bool upload,
                                bool refresh, bool header) {
  AppendScorerLog(ws_, "Print Ranks");
  displays_enabled = false;
  const int saved_results = tmrResults_interval, saved_numbers = tmrNumbers_interval;
  tmrResults_interval = tmrNumbers_interval = 0;
  const bool multi = ws_.Current().EventKind == kKindMultiSession;
  const bool scroll_running = tmrScroll_interval > 0;
  try {
    if (multi) RestoreFullSessionList(ws_);
    int round = 0;
    for (int r = ws_.Current().LastAssignedRound; r >= 1 && round == 0; --r) {
      if (RoundStarted(ws_, r)) round = r;
    }
    RankRequest req;
    req.round = round;
    req.headings = header;
    req.refresh = refresh;
    req.options.next_assigns = chkNextAssigns;
    req.options.boards_played = chkBoardsPlayed;
    req.options.latest_match = chkCurrentMatch;
    req.options.team_order = chkTeamOrder;
    req.options.team_name_only = chkTeamNamesOnly;
    req.options.omit_unfinished = chkOmitUnfinished;
    if (notepad || upload || (scroll && !scroll_running)) {
      const std::string text = ReportPath("Ranks", ".txt");
      req.path = text;
      req.format = kFormatText;
      if (ReportRanks(ws_, req)) {
        if (upload) {
          // The page replaces the text file for the upload; the text comes back afterwards.
          const std::string temp = ws_.startup.ReportsFolder + "TempFile.txt";
          fs::copy_file(text, temp, fs::copy_options::overwrite_existing);
          if (!WriteJavaScript(ws_, text, true).empty()) BMFTPUploadCL(text);
          fs::copy_file(temp, text, fs::copy_options::overwrite_existing);
        }
        if (scroll) {
          ScrollPage(text, "Ranks");
        } else if (notepad) {
          ws_.ui.OpenInViewer(text);
        }
      }
    }
    if (web_table) {
      req.path = ReportPath("Ranks", ".htm");
      req.format = kFormatHtml;
      req.options.next_assigns = false;
      if (ReportRanks(ws_, req)) OpenBrowser(ws_, req.path);
    }
  } catch (...) {
    ReportHandlerError(ws_.ui, "BMPrintRanks", kForm, true);
  }
  // Always back to polling, also after a fault.
  const int session = State(ws_).session;
  if (multi && session >= 1) SetSession(ws_, session);
  tmrResults_interval = saved_results;
  tmrNumbers_interval = saved_numbers;
  if (scroll) {
    tmrScroll_interval = std::max(ws_.settings.GetInt(setting::kScrollTimeS), 1) * 1000;
  }
  displays_enabled = true;
}

void ScorerScreen::BMFTPUploadCL(const std::string& file) {
  FtpClient ftp;
  ftp.SetModeActive();
  ftp.SetTransferBinary();
  const auto started = std::chrono::steady_clock::now();
  bool ok = ftp.OpenConnection(Trim(txtHostName), Trim(txtUserName), txtPassword);
  if (ok) {
    lstLog.push_back("Connected");
    ok = ftp.FTPUploadFile(file, Trim(txtWebPage));
  }
  if (ok) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    lstLog.push_back("CL: Uploaded in " + FormatThousands(seconds, 2) + " seconds.");
  } else {
    const std::string& error = ftp.GetLastErrorMessage();
    for (size_t at = 0; at < error.size(); at += 80) lstLog.push_back(error.substr(at, 80));
  }
  ftp.CloseConnection();
}

void ScorerScreen::cmdRanks_Click() {
  Guard("cmdRanks_Click", [&] {
    BMPrintRanks(optNotepad, optHTM, optScroll, false, false, true);
    if (optScroll) OpenScroller(ws_, ScrollPath("Ranks"));
  });
}

void ScorerScreen::cmdTestUpload_Click() {
  Guard("cmdTestUpload_Click", [&] {
    SaveUploadFields();
    BMPrintRanks(false, false, false, true, false, true);
  });
}

void ScorerScreen::chkRanksCycle_Click(bool on) {
  chkRanksCycle = on;
  if (!on) return;
  Guard("chkRanksCycle_Click", [&] {
    BMPrintRanks(false, false, true, false, false, false);
    OpenScroller(ws_, ScrollPath("Ranks"));
  });
}

void ScorerScreen::chkMatchesCycle_Click(bool on) {
  chkMatchesCycle = on;
  if (on) Guard("chkMatchesCycle_Click", [&] { ShowReport(false, true); });
}

void ScorerScreen::chkWebUpdate_Click(bool on) {
  chkWebUpdate = on;
  ws_.Module<ScorerScreenMemory>().web_update = on;
  SaveUploadFields();
}

void ScorerScreen::optDisplay_Click(int display) {
  optNotepad = display == 0;
  optHTM = display == 1;
  optScroll = display == 2;
}

void ScorerScreen::ShowReport(bool travellers, bool scroll) {
  const bool html = optHTM && !scroll;
  const char* name = travellers ? "Travellers" : "MatchScores";
  const std::string path = ReportPath(name, html ? ".htm" : ".txt");
  if (travellers) {
    AppendScorerLog(ws_, "Print Travellers");
    TravellersRequest req;
    req.format = html ? kFormatHtml : kFormatText;
    req.path = path;
    if (!ReportTravellers(ws_, req)) return;
  } else {
    MatchScoresRequest req;
    req.format = html ? kFormatHtml : kFormatText;
    req.path = path;
    if (!ReportMatchScores(ws_, req)) return;
  }
  if (scroll) {
    const std::string page = ScrollPage(path, name);
    if (!page.empty()) OpenScroller(ws_, page);
  } else if (html) {
    OpenBrowser(ws_, path);
  } else {
    ws_.ui.OpenInViewer(path);
  }
}

void ScorerScreen::cmdMatches_Click() {
  Guard("cmdMatches_Click", [&] { ShowReport(false, optScroll); });
}

void ScorerScreen::cmdTravellers_Click() {
  Guard("cmdTravellers_Click", [&] { ShowReport(true, optScroll); });
}

void ScorerScreen::cmdResetBM_Click() {
  Guard("cmdResetBM_Click", [&] { BMResetBridgemates(ws_); });
}

void ScorerScreen::cmdScrollFolder_Click() {
  Guard("cmdScrollFolder_Click", [&] {
    const auto folder = ws_.ui.ChooseFolder("Select ScrollFile folder", txtScrollFolder);
    if (!folder) return;
    txtScrollFolder = *folder;
    ws_.settings.Save(setting::kScrollFolder, *folder);
  });
}

void ScorerScreen::tab_Click(int index) {
  tab = index;
  Refresh();
}

void ScorerScreen::tmrResults_Timer() {
  if (tmrResults_interval == 0) return;
  Guard("tmrResults_Timer", [&] {
    const TickOutcome t = ResultsTick(ws_, true);
    if (!t.error.empty()) {
      ws_.ui.Message(t.error);
      return;
    }
    if (t.results.processed) AfterResults(true, t.results.changed);
  });
}

void ScorerScreen::tmrNumbers_Timer() {
  if (tmrNumbers_interval == 0 || !Receiving(ws_).receiving) return;
  Guard("tmrNumbers_Timer", [&] {
    Receiving(ws_).add_visitors = chkAddVisitors;
    const TickOutcome t = NumbersTick(ws_, true);
    if (!t.error.empty()) ws_.ui.Message(t.error);
    if (t.players.seated && tab == 2) ShowPlayers();
  });
}

void ScorerScreen::AfterResults(bool processed, bool changed) {
  if (changed) results_recolour = true;
  if (processed && chkRanksCycle) {
    BMPrintRanks(optNotepad, optHTM, optScroll, chkWebUpdate, false, true);
  } else if (processed && chkWebUpdate) {
    BMPrintRanks(false, false, false, true, false, true);
  }
  if (processed && chkMatchesCycle) Guard("chkMatchesCycle_Click", [&] { ShowReport(false, true); });
  Refresh();
}

void ScorerScreen::SaveUploadFields() {
  SettingsStore& s = ws_.settings;
  s.Save(setting::kScorerFtpHost, Trim(txtHostName));
  s.Save(setting::kScorerFtpUser, Trim(txtUserName));
  s.Save(setting::kScorerFtpPage, Trim(txtWebPage));
  // Kept in the password store, never in the settings file.
  s.Delete("RMT", "Bridgemate", "Password");
  auto& net = ws_.Module<NetServices>();
  if (txtPassword.empty()) {
    net.credentials().Erase(kFtpAccount);
  } else if (!net.credentials().Write(kFtpAccount, txtPassword) && !net.told_session_only) {
    net.told_session_only = true;
    ws_.ui.Message(
        "No desktop keyring is available, so the password is kept only until the program "
        "ends.");
  }
}

bool ScorerScreen::ImportNameRows(const std::string& backup, const std::string& database,
                                  const std::string& table, const char* done) {
  std::string csv;
  {
    ScorerDb db = ScorerDb::Open(database);
    Recordset rs = db.OpenTable(table);
    csv = NamesCsv(rs);
  }
  WriteWholeFile(ws_.startup.ReportsFolder + "TempFile.txt", csv);
  const std::string& members = ws_.startup.MembersFilePath;
  std::error_code ec;
  const bool had_members = fs::is_regular_file(members, ec);
  if (had_members) {
    fs::create_directories(fs::path(backup).parent_path(), ec);
    fs::copy_file(members, backup, fs::copy_options::overwrite_existing);
  }
  const MemberImportResult r = ImportCSV(ws_, csv);
  if (!r.imported) {
    if (had_members) fs::copy_file(backup, members, fs::copy_options::overwrite_existing);
    return false;
  }
  lstLog.push_back(done);
  AppendScorerLog(ws_, done);
  return true;
}

bool ScorerScreen::BMImportPlayerNames(const std::string& backup) {
  return ImportNameRows(backup, State(ws_).ScorerDatabasePath, "PlayerNames",
                        "Imported BCS Player Names Table");
}

bool ScorerScreen::BMImportBMPlayerDB(const std::string& backup) {
  return ImportNameRows(backup, ScorerPlayerDbPath(ws_), "PlayerNameDatabase",
                        "Imported BMPlayerDB.mdb");
}

namespace {

std::string MembersBackupPath(Workspace& ws) {
  const DateTime now = ws.clock.Now();
  char time[8];
  std::snprintf(time, sizeof time, "-%02d%02d", now.hour, now.minute);
  return ws.startup.BackupsFolder + "Members" + FormatDateIso(now) + time;
}

}  // namespace

void ScorerScreen::cmdImportNames_Click() {
  Guard("cmdImportNames_Click", [&] {
    const std::string& database = State(ws_).ScorerDatabasePath;
    std::error_code ec;
    if (database.empty() || !fs::is_regular_file(database, ec)) {
      ws_.ui.Message("There is no scorer database yet: create it first.");
      return;
    }
    BMImportPlayerNames(MembersBackupPath(ws_));
  });
}

void ScorerScreen::cmdImportBMPlayerDB_Click() {
  Guard("cmdImportBMPlayerDB_Click", [&] {
    const std::string names = ScorerPlayerDbPath(ws_);
    std::error_code ec;
    if (!fs::is_regular_file(names, ec)) {
      ws_.ui.Message(names + " does not exist?" + kCrLf +
                     "It is automatically created by the BCS program installation.");
      return;
    }
    const std::string code = ws_.startup.NationalBodyCode;
    const std::string backup = MembersBackupPath(ws_);
    if (ws_.ui.YesNo("Import " + code + " Database into Scorer's Player Database?" + kCrLf +
                     "The current Scorer Player Database  will be preserved in " + backup) !=
        kAnswerYes) {
      return;
    }
    BMImportBMPlayerDB(backup);
  });
}

void ScorerScreen::Refresh() {
  ShowResults();
  if (tab == 1) ShowMissing();
  if (tab == 2) ShowPlayers();
}

void ScorerScreen::ShowResults() {
  const int rounds = std::max<int>(ws_.Current().RoundCount, 1);
  results_columns = {"Section", "Table", "Total"};
  for (int r = 1; r <= rounds; ++r) results_columns.push_back("R" + std::to_string(r));
  lvwResults.clear();
  const ResultsList& list = Receiving(ws_).list;
  results_recolour = results_recolour || list.recolour;
  const EventRecord& ev = ws_.Current();
  for (const auto& [key, row] : list.rows) {
    const auto [section, table] = key;
    std::string name = std::to_string(section);
    if (section >= 1 && section <= std::min<int>(ev.SectionSlotCount, kMaxComponents)) {
      name = Trim(ws_.image.Event(ev.SectionSlots(section)).SectionName.Get());
    }
    std::vector<std::string> line = {name, std::to_string(table), std::to_string(row.total)};
    for (int r = 1; r <= rounds; ++r) {
      const int n = row.per_round[static_cast<size_t>(std::min(r, kMaxRounds))];
      line.push_back(n == 0 ? "" : std::to_string(n));
    }
    lvwResults.push_back(std::move(line));
  }
}

void ScorerScreen::ShowMissing() {
  BMShowScores(ws_, lvwMissing, missing_round_index, section_index, !optMissingScores);
  lstAnomalies = Receiving(ws_).refused;
  for (std::string& line : BMShowAnomalies(ws_)) lstAnomalies.push_back(std::move(line));
}

void ScorerScreen::ShowPlayers() {
  lvwPlayers.clear();
  EventRecord& ev = ws_.Current();
  const NamesTables& names = Names(ws_);
  static const char* kSeats[] = {"N", "S", "E", "W"};
  for (int i = 1; i <= std::min<int>(ev.SectionSlotCount, kMaxComponents); ++i) {
    const EventRecord& sec = ws_.image.Event(ev.SectionSlots(i));
    const int round = std::clamp<int>(ev.LastAssignedRound, std::max<int>(sec.FirstRound, 1), kMaxRounds);
    for (int t = 1; t <= std::min<int>(sec.TeamSlots, kMaxTables); ++t) {
      for (int seat = kSeatN; seat <= kSeatW; ++seat) {
        const int team = sec.Assigns(t, round, seat <= kSeatS ? 1 : 2);
        const LineupGrid* lineup = team >= 1 && team <= kMaxTeams ? TeamLineup(ws_, team) : nullptr;
        const int p = lineup ? (*lineup)(seat, round) : 0;
        if (p < 1 || p > kMaxPlayers) continue;
        const float number = names.EventPlayerNumber(p, team);
        lvwPlayers.push_back({Trim(sec.SectionName.Get()), std::to_string(t), kSeats[seat - 1],
                              std::to_string(team), names.EventPlayerName(p, team),
                              number >= 1 ? std::to_string(static_cast<int64_t>(number)) : ""});
      }
    }
  }
}

}  // namespace swiss
