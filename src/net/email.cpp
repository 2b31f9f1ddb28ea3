/*
 * Sends e-mail along one of three routes, chosen by the "chkMAPI" setting and by hooks in
 * NetServices. A hook or xdg-email hands the message to the desktop's mail program; a mailto: link
 * is used when neither exists; otherwise the program's own sending screen sends it. ComposeMessage
 * builds the message and EmailSend picks the route. The results, event-data and fault-report
 * senders each gather their recipients, subject and files before calling EmailSend. Each public
 * sender catches any exception, reports it under kEmailModule and returns false.
 */
#include "net/email.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/error.h"
#include "app/text.h"
#include "members/member_file.h"
#include "net/http_client.h"
#include "net/net_services.h"
#include "net/send_mail_screen.h"
#include "net/web_links.h"
#include "reports/report_run.h"
#include "scorer/scorer_database.h"
#include "setup/names.h"
#include "store/data_files.h"
#include "store/image_records.h"

// Passed to posix_spawnp so the launched xdg-email inherits this process's environment.
extern char** environ;

namespace swiss {
namespace {

namespace fs = std::filesystem;

// Shown when the hook or xdg-email reports failure; the mailto: route never shows it.
constexpr const char* kMapiFailure =
    "Note If you have set MAPI on the Administration screen, you must have a MAPI compliant EMail "
    "program installed and set as your default Email";

// A value of 1 picks the desktop mail program route. Any other value, or no setting, picks the
// sending screen.
bool UseMailProgram(Workspace& ws) { return ws.settings.GetInt("RMT", "Admin", "chkMAPI", 0) == 1; }

// The mail goes out through this computer's own server or one on it: no connection needed.
bool LocalMailServer(Workspace& ws) {
  // The desktop program does the sending on this route, so it is not counted as local and
  // EmailResults still checks the connection.
  if (UseMailProgram(ws)) return false;
  // With the remote-server box not set to 1, mail goes through this computer's own server.
  if (ws.settings.GetInt("RMT", "Email", "chkRemoteServer", 0) != 1) return true;
  const std::string host = ToLower(Trim(ws.settings.Get("RMT", "Email", "SMTP", "")));
  return host == "localhost" || StartsWith(host, "127.") || host == "::1";
}

bool XdgEmailInstalled() {
  const char* path = std::getenv("PATH");
  // PATH is split on ':'. An unset PATH gives no directories and false, and empty entries are
  // skipped.
  for (const auto& dir : Split(path ? path : "", ':')) {
    if (!dir.empty() && access((dir + "/xdg-email").c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Without xdg-email a mailto: link is all there is; the files are then attached by hand.
bool SendThroughMailto(Workspace& ws, const MailMessage& m) {
  ws.ui.OpenInBrowser(MailtoLink(m));
  // The files are listed in a message, each after a CR LF. The function returns true whatever the
  // user then does with the link.
  if (!m.attachments.empty()) {
    std::string files;
    for (const auto& f : m.attachments) files += "\r\n" + f;
    ws.ui.Message("Please attach these files to the message:" + files);
  }
  return true;
}

bool SendThroughMailProgram(Workspace& ws, const MailMessage& m) {
  auto& net = ws.Module<NetServices>();
  // Order of preference: the mail_program hook, then xdg-email, then the mailto: link.
  if (!net.mail_program && !XdgEmailInstalled()) return SendThroughMailto(ws, m);
  const bool ok = net.mail_program ? net.mail_program(m) : LaunchXdgEmail(m);
  if (!ok) ws.ui.Message(kMapiFailure);
  return ok;
}

bool SendThroughScreen(Workspace& ws, const MailMessage& m) {
  SendMailScreen screen(ws);
  // Form_Load fills the screen from the message. With the show_send_screen hook the user sees the
  // screen and sends; otherwise cmdSend_Click sends at once. Either way the result is screen.sent.
  screen.Form_Load(m);
  auto& net = ws.Module<NetServices>();
  if (net.show_send_screen) {
    net.show_send_screen(screen);
  } else {
    screen.cmdSend_Click();
  }
  return screen.sent;
}

// The player numbers of the current event whose members want results only when they played.
std::vector<bool> PlayedNumbers(Workspace& ws, int member_count) {
  // Indexed by member number 1..member_count; slot 0 is unused.
  std::vector<bool> played(static_cast<size_t>(member_count) + 1, false);
  CombineNames(ws);
  const NamesTables& t = Names(ws);
  // Walks each team up to EventTeamCount (capped at kMaxTeams) and each player slot; blank entries
  // are skipped.
  for (int k = 1; k <= t.EventTeamCount && k <= kMaxTeams; ++k) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const std::string& entry = t.EventPlayerEntry(p, k);
      if (Trim(entry).empty()) continue;
      const MemberRecord rec = GetNameDetails(ws, entry);
      // A number is marked only when it lies in 1..member_count, EmailResults is 0 and the member
      // has an address. Out-of-range PIDs are ignored, so indexing stays inside the vector.
      if (rec.PID > 0 && rec.PID <= member_count && rec.EmailResults == 0 &&
          !Trim(rec.Email.Get()).empty()) {
        played[static_cast<size_t>(rec.PID)] = true;
      }
    }
  }
  return played;
}

std::string MonthDayYear(const EventRecord& ev) { return Trim(ev.EventDate.Get()); }

}  // namespace

bool ValidEmail(const std::string& address) {
  // A loose check: "a@b" fails for want of a dot, while "a.b@c" passes because the order of the
  // two characters is not checked.
  return address.find('@') != std::string::npos && address.find('.') != std::string::npos;
}

MailMessage ComposeMessage(Workspace& ws, const std::vector<std::string>& recipients,
                           const std::string& subject,
                           const std::vector<std::string>& attachments) {
  MailMessage m;
  m.from = ws.settings.Get("RMT", "Email", "FromAddress", kSupportAddress);
  // For example, {x} puts x in To; {x, y} puts both in Bcc and leaves To empty; an empty list
  // leaves both empty.
  if (recipients.size() == 1) {
    m.to = recipients;
  } else {
    m.bcc = recipients;
  }
  m.subject = subject;
  m.attachments = attachments;
  return m;
}

bool EmailSend(Workspace& ws, const std::vector<std::string>& recipients,
               const std::string& subject, const std::vector<std::string>& attachments) {
  try {
    const MailMessage m = ComposeMessage(ws, recipients, subject, attachments);
    // The route follows "chkMAPI" on each call.
    return UseMailProgram(ws) ? SendThroughMailProgram(ws, m) : SendThroughScreen(ws, m);
  } catch (...) {
    ReportCurrentError(ws.ui, "EmailSend", kEmailModule);
    return false;
  }
}

bool EmailSendByMailProgram(Workspace& ws, const std::vector<std::string>& recipients,
                            const std::string& subject,
                            const std::vector<std::string>& attachments) {
  try {
    // Ignores "chkMAPI" and always takes the mail program route, falling back to mailto: as
    // SendThroughMailProgram does.
    return SendThroughMailProgram(ws, ComposeMessage(ws, recipients, subject, attachments));
  } catch (...) {
    ReportCurrentError(ws.ui, "EmailSend", kEmailModule);
    return false;
  }
}

bool EmailSetRecips(Workspace& ws, std::vector<std::string>& recipients, int& count) {
  // The outputs are reset first, so a failed call leaves them empty and zero.
  recipients.clear();
  count = 0;
  const std::string& path = ws.startup.MembersFilePath;
  const int members = MemberFileCount(path);
  const std::vector<bool> played =
      ws.CurrentEvent > 0 ? PlayedNumbers(ws, members) : std::vector<bool>(members + 1, false);
  bool stopped = false;
  ForEachMember(path, [&](int n, const MemberRecord& rec) {
    const std::string address = Trim(rec.Email.Get());
    // Deleted must be exactly "N". A callback returning true moves ForEachMember on to the next
    // member.
    if (rec.Deleted.Get() != "N" || address.empty()) return true;
    // EmailResults 2 means always, and 0 means only when played; any other value means never.
    const bool wanted =
        rec.EmailResults == 2 || (rec.EmailResults == 0 && played[static_cast<size_t>(n)]);
    if (!wanted) return true;
    if (ValidEmail(address)) {
      recipients.push_back(address);
      return true;
    }
    // No is the default button. Any answer other than Yes stops the scan, because returning false
    // ends ForEachMember.
    const int answer =
        ws.ui.YesNo("Invalid Email Address '" + address + "' for " + Trim(rec.FirstName.Get()) +
                        " " + Trim(rec.Surname.Get()) + ". Continue?",
                    DefaultButton::kSecond);
    stopped = answer != kAnswerYes;
    return !stopped;
  });
  // A stop discards the addresses gathered so far and returns false without the "no recipient"
  // message.
  if (stopped) {
    recipients.clear();
    return false;
  }
  count = static_cast<int>(recipients.size());
  if (count == 0) {
    ws.ui.Message("No valid Recipient Email Address found?");
    return false;
  }
  return true;
}

std::string ResultsSubject(Workspace& ws) {
  const EventRecord& ev = ws.Current();
  std::string subject = "Results " + Trim(ev.ClubName.Get());
  // Blank event-name or date parts are skipped. For example, club "Club A", event "Pairs" and a
  // blank date give "Results Club A Pairs".
  for (const std::string& part : {Trim(ev.EventName.Get()), MonthDayYear(ev)}) {
    if (!part.empty()) subject += " " + part;
  }
  return subject;
}

bool EmailResults(Workspace& ws) {
  try {
    // The connection is checked only when the mail is not going through a local server.
    if (!LocalMailServer(ws) && !InternetConnected(ws, false)) {
      ws.ui.Message("Sorry - you are not connected to the Internet");
      return false;
    }
    std::vector<std::string> recipients;
    int count = 0;
    if (!EmailSetRecips(ws, recipients, count)) return false;
    // An empty page name means no report was produced, so nothing is sent.
    const std::string page = ReportDefault(ws, ReportRun{});
    if (page.empty()) return false;
    return EmailSend(ws, recipients, ResultsSubject(ws), {page});
  } catch (...) {
    ReportCurrentError(ws.ui, "EmailResults", kEmailModule);
    return false;
  }
}

std::vector<std::string> WriteEventDataCopy(Workspace& ws) {
  // kNames[f] names the file at index f of kAllDataFiles, in the same order.
  static constexpr const char* kNames[] = {"Events", "Boards", "Contracts", "Names"};
  // The current event comes first. Section slots (at most 72) that are positive and differ from it
  // follow.
  std::vector<int> slots = {ws.CurrentEvent};
  const EventRecord& ev = ws.Current();
  for (int i = 1; i <= ev.SectionSlotCount && i <= 72; ++i) {
    const int s = ev.SectionSlots(i);
    if (s > 0 && s != ws.CurrentEvent) slots.push_back(s);
  }
  // Every listed record is brought into the image before its bytes are read below.
  for (int s : slots) EnsureInImage(ws, s);
  std::vector<std::string> paths;
  for (int f = 0; f < kDataFileCount; ++f) {
    const DataFile file = kAllDataFiles[f];
    // For example, the reports folder followed by "STEvents.dat". trunc starts a fresh file each
    // time.
    const std::string path = ws.startup.ReportsFolder + "ST" + kNames[f] + ".dat";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const size_t length = DataRecordLength(file);
    // Each record at its own slot's place, so the import screen finds it under its number.
    for (int s : slots) {
      const std::vector<uint8_t> bytes = ImageRecordBytes(ws, file, s);
      // Example: with a record length of 100, slot 3 is written at offset 200. Slots not in the
      // list are left as unwritten gaps.
      out.seekp(static_cast<std::streamoff>(length) * (s - 1));
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
    }
    out.close();
    // Checked after close, so a failed write or close throws and EmailEventData reports it.
    if (!out) throw std::runtime_error("cannot write " + path);
    paths.push_back(path);
  }
  return paths;
}

std::string EventDataSubject(Workspace& ws) {
  const EventRecord& ev = ws.Current();
  // The parts are joined with single spaces even when they are blank.
  return "Swiss Teams single event " + std::to_string(ws.CurrentEvent) + ": " +
         Trim(ev.ClubName.Get()) + " " + Trim(ev.EventName.Get()) + " " + MonthDayYear(ev);
}

bool EmailEventData(Workspace& ws, const std::string& to, bool ask) {
  try {
    if (ask &&
        ws.ui.YesNo("Confirm you wish to Email the current Swiss Teams Event? ") != kAnswerYes) {
      return false;
    }
    const std::vector<std::string> files = WriteEventDataCopy(ws);
    std::vector<std::string> recipients;
    // A blank `to` leaves the list empty, so ComposeMessage yields a message with no recipient.
    if (!Trim(to).empty()) recipients.push_back(Trim(to));
    return EmailSend(ws, recipients, EventDataSubject(ws), files);
  } catch (...) {
    ReportCurrentError(ws.ui, "EmailEventData", kEmailModule);
    return false;
  }
}

std::vector<std::string> FaultReportFiles(Workspace& ws) {
  // Saves are flushed before the files are checked and attached.
  FlushSaves(ws);
  const auto& st = ws.startup;
  std::vector<std::string> candidates = {st.MembersFilePath, st.EventsFilePath, st.BoardsFilePath,
                                         st.ContractsFilePath, st.NamesFilePath};
  if (ws.CurrentEvent > 0) {
    // The scorer database is included only when an event is current.
    candidates.push_back(ws.Module<ScorerState>().ScorerDatabasePath);
  }
  const std::string log_folder = ws.settings.Get("RFCM", "Settings", "LogFileLocation", "");
  if (!log_folder.empty()) candidates.push_back((fs::path(log_folder) / "bmprolog.log").string());
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& c : candidates) {
    // Only existing regular files are kept. The error_code overload drops an unreadable path
    // instead of throwing.
    if (!c.empty() && fs::is_regular_file(c, ec)) files.push_back(c);
  }
  return files;
}

std::string FaultReportSubject(Workspace& ws) {
  return "ST" + ws.startup.VersionText + " Fault Report";
}

std::string SupportAddress(Workspace& ws) {
  return ws.settings.Get("ST", "Email", "SupportAddress", kSupportAddress);
}

bool EmailFaultReport(Workspace& ws) {
  try {
    const std::string club = Trim(ws.settings.Get("RMT", "Admin", "ClubEmailAddress", ""));
    // The report is refused before any file is gathered.
    if (!ValidEmail(club)) {
      ws.ui.Message("Pls set valid Club Contact Email Address");
      return false;
    }
    // A single recipient, so ComposeMessage puts the support address in To.
    return EmailSend(ws, {SupportAddress(ws)}, FaultReportSubject(ws), FaultReportFiles(ws));
  } catch (...) {
    ReportCurrentError(ws.ui, "EmailFaultReport", kEmailModule);
    return false;
  }
}

std::string MailtoLink(const MailMessage& m) {
  std::string to;
  // To addresses are URL-encoded and joined by commas, ahead of the query.
  for (const auto& a : m.to) to += (to.empty() ? "" : ",") + UrlEncodeStrict(a);
  std::string query;
  // The first parameter opens with '?' and later ones with '&'. For example, bcc and subject give
  // "mailto:" + to + "?bcc=…&subject=…".
  auto add = [&](const char* name, const std::string& value) {
    query += (query.empty() ? "?" : "&") + std::string(name) + "=" + value;
  };
  std::string bcc;
  for (const auto& a : m.bcc) bcc += (bcc.empty() ? "" : ",") + UrlEncodeStrict(a);
  if (!bcc.empty()) add("bcc", bcc);
  if (!m.subject.empty()) add("subject", UrlEncodeStrict(m.subject));
  return "mailto:" + to + query;
}

bool LaunchXdgEmail(const MailMessage& m) {
  // Arguments: --utf8, the optional subject, each Bcc, each attachment, then the To addresses
  // last.
  std::vector<std::string> words = {"xdg-email", "--utf8"};
  if (!m.subject.empty()) words.insert(words.end(), {"--subject", m.subject});
  for (const auto& a : m.bcc) words.insert(words.end(), {"--bcc", a});
  for (const auto& f : m.attachments) {
    // Any attachment path starting with '-' stops the launch with false before anything is
    // spawned.
    if (!f.empty() && f[0] == '-') return false;
  }
  for (const auto& f : m.attachments) words.insert(words.end(), {"--attach", f});
  // An address that looks like an option is not passed on.
  for (const auto& a : m.to) {
    if (!a.empty() && a[0] != '-') words.push_back(a);
  }
  std::vector<char*> argv;
  // argv points into `words`, which lives until the spawn returns; nullptr ends the list.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-email", nullptr, nullptr, argv.data(), environ) != 0) return false;
  // The mail program may stay in front for long; a launcher still running after a while has
  // handed the message over.
  for (int i = 0; i < 100; ++i) {
    int status = 0;
    // Polls every 100 ms up to 100 times, about 10 s. Exit status 0 gives true and any other end
    // gives false; a launcher still running after that gives true.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

}  // namespace swiss
