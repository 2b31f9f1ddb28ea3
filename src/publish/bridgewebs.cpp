// The BridgeWebs results file and requests.
#include "publish/bridgewebs.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "publish/event_date.h"
#include "publish/hand_records.h"
#include "publish/xml_layout.h"
#include "reports/ranking.h"
#include "reports/report_text.h"
#include "reports/room_support.h"
#include "reports/score_cell.h"
#include "reports/totals.h"
#include "reports/travellers_report.h"
#include "scoring/score_tables.h"
#include "setup/names.h"
#include "setup/prizes.h"
#include "setup/team_props.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

// Reads the file's bytes whole; a file that cannot be opened throws AppError 53.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AppError(53, "File not found: " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ProgramTitle() { return "SwissTeams"; }

// Scores as the service reads them: "NS;EW" columns.
std::string ScoreColumns(int s) {
  // A score of 10000 or more holds two percentages: the hundreds pair for NS and the last pair for
  // EW. For example 16040 gives "60%;40%".
  if (s >= 10000) {
    return std::to_string(s / 100 % 100) + "%;" + std::to_string(s % 100) + "%";
  }
  // Scores above 8000 but below 10000, and those at or below -12400, are written as an even split.
  if (s > 8000 || s <= -12400) return "50%;50%";
  // A negative score goes in the EW column with its sign dropped: -620 gives ";620", while 420
  // gives "420;".
  if (s < 0) return ";" + std::to_string(-s);
  return std::to_string(s) + ";";
}

// Level + 6 + the result of a normal contract; 0 otherwise.
int Tricks(const ScoreCell& cell, const BoardCell& board) {
  int code = cell.ContractCode;
  if (code < 2 || code >= kContractCodeCount) return 0;
  // The level repeats every 35 codes in steps of 5: code 2 gives 1, code 7 gives 2 and code 37
  // gives 1 again.
  int level = (code - 2) % 35 / 5 + 1;
  int r = board.ResultCode;
  // Result codes 1..13 take that many tricks away and codes 15..20 add r - 14. Any other result
  // code adds nothing. For example level 4 with code 16 gives 12 tricks.
  int result = r >= 1 && r <= 13 ? -r : r >= 15 && r <= 20 ? r - 14 : 0;
  return level + 6 + result;
}

std::string TravellerLineText(const TravellerLine& l) {
  std::string contract = l.cell.Score == 0 ? "PASS" : Trim(ContractText(l.cell.ContractCode));
  // Lines that are not scored write "0;0" for the points.
  std::string imps = l.scored ? Figure(l.ns_imps) + ";" + Figure(l.ew_imps) : "0;0";
  return std::to_string(l.ns) + ";" + std::to_string(l.ew) + ";" + ScoreColumns(l.cell.Score) +
         ";" + imps + ";" + contract + ";" + std::to_string(Tricks(l.cell, l.board)) + ";" +
         l.cell.Declarer.Get() + ";" + LeadCodeText(l.cell);
}

void WriteTeams(Workspace& ws, std::vector<std::string>& out) {
  const EventRecord& ev = ws.Current();
  const RankingTables& rt = ws.Module<RankingTables>();
  const MatchTables& mt = ws.Module<MatchTables>();
  const NamesTables& names = Names(ws);
  const TeamPropsTables& props = TeamProps(ws);
  // Walks places in rank order, bounded both by the event's team count and by kMaxTeams.
  for (int p = 1; p <= ev.TeamCount && p <= kMaxTeams; ++p) {
    int team = rt.RankOrder(p);
    // A place with no team, or a team whose TeamMissing is -1, writes no line.
    if (team < 1 || rt.TeamMissing(team) == -1) continue;
    std::string line = std::to_string(rt.TeamPlace(team)) + ";" + std::to_string(team) + ";" +
                       Trim(names.EventTeamName(team));
    // Always writes kMaxPlayers name fields, empty where a team has fewer players, so the columns
    // stay aligned.
    for (int pl = 1; pl <= kMaxPlayers; ++pl) line += ";" + names.EventPlayerName(pl, team);
    line += ";" + props.TeamCategory(team).Get();
    line +=
        ";" + Figure(rt.TeamAdjust(team)) + ";" + Figure(rt.TeamScore(team) - rt.TeamAdjust(team));
    for (int r = 1; r <= ev.RoundCount && r <= kMaxRounds; ++r) {
      line += ";" + Figure(mt.RoundVPs(r, team));
    }
    out.push_back(line);
  }
}

void WriteTravellers(Workspace& ws, std::vector<std::string>& out) {
  out.push_back("#Boardformat;Board;Session");
  out.push_back("#Travellers");
  out.push_back("NS;EW;NSScore;EWScore;NSPts;EWPts;Contract;Tricks;By;Lead");
  for (int session : ReportSessions(ws, 0)) {
    SessionScope scope(ws, session);
    const EventRecord& ev = ws.Current();
    std::string s = std::to_string(std::max(session, 1));
    // With a nonzero ResultsMode only a header line per board is written, with no traveller lines
    // under it.
    if (ev.ResultsMode != 0) {
      for (int b = std::max<int>(ev.FirstBoard, 1); b <= ev.SessionBoards; ++b) {
        out.push_back("#Board;" + std::to_string(b) + ";" + s);
      }
      continue;
    }
    for (const auto& [board, lines] : SetBoards(ws)) {
      out.push_back("#Board;" + std::to_string(board) + ";" + s);
      for (const auto& l : lines) {
        // Lines still holding kUnscored are left out, but their board header is still written.
        if (l.cell.Score != kUnscored) out.push_back(TravellerLineText(l));
      }
    }
  }
}

std::string ComputerName() {
  char name[256] = {};
  // The buffer starts zeroed and one byte is held back, so the name stays terminated even if it is
  // cut short.
  if (gethostname(name, sizeof name - 1) != 0) return "computer";
  return name;
}

}  // namespace

std::string BridgeWebsFileName(Workspace& ws) {
  // The folder is joined without a separator, so it must already end with one.
  return ws.startup.BridgeWebsFolder + "ST" + DateStem(ws.Current()) + "-" +
         std::to_string(ws.CurrentEvent) + ".csv";
}

std::string WriteBridgeWebsFile(Workspace& ws, const std::string& note) {
  try {
    EventRecord& ev = ws.Current();
    if (ev.EventName.Blank() || ev.EventDate.Blank()) {
      ws.ui.Message("Please use 'Event Details' to set Event Name & Date for Bridgewebs File");
      return {};
    }
    // These run before WriteTeams because it reads the ranking, match and name tables that they
    // fill.
    CombineNames(ws);
    SetArrayCategory(ws);
    GetTotals(ws, 1, 0, false, true);
    GetRanks(ws, 1, ev.TeamCount);
    EventDateParts d = ParseEventDate(ev);
    std::vector<std::string> out;
    out.push_back("#Version;" + ProgramTitle() + " v" + ws.startup.VersionText);
    out.push_back("#Email;" + ws.settings.Get(setting::kBridgeWebsEmail));
    out.push_back("#Date;" + std::to_string(d.day) + "/" + std::to_string(d.month) + "/" +
                  std::to_string(d.year));
    out.push_back("#Title;" + ev.EventName.Get());
    out.push_back("Event Number;" + std::to_string(ws.CurrentEvent));
    out.push_back("#Director;" + ev.DirectorName.Raw());
    out.push_back("#Scorer;" + ev.ScorerName.Raw());
    // Scoring method 0 writes two type lines; any other method writes one.
    if (ev.ScoringMethod == 0) {
      out.push_back("#Teams;1");
      out.push_back("#Swiss;1");
    } else {
      out.push_back("#Swissteams;points");
    }
    if (ev.Stratified) out.push_back("#StratHRA;4");
    out.push_back("#Boards;64");
    out.push_back("#Matches;" + std::to_string(ev.RoundCount));
    out.push_back("#Winners;1");
    if (ev.BluePointed) out.push_back("#master_point_type;blue");
    if (!Trim(note).empty()) out.push_back("#Description;" + Trim(note));
    out.push_back("#Scores");
    std::string columns =
        "Position;Team;TeamName;Name1;Name2;Name3;Name4;Name5;Name6;Name7;Name8;Cat;Adjust;VPs;"
        "Matches";
    if (ev.Stratified) columns += ";Strat";
    out.push_back(columns);
    WriteTeams(ws, out);
    WriteTravellers(ws, out);
    // Creating the folder can throw; like every failure here it is reported and returns an empty
    // path.
    std::filesystem::create_directories(ws.startup.BridgeWebsFolder);
    std::string text;
    // Every line, the last included, ends with CR LF, and the whole text is converted to
    // Windows-1252 at once.
    for (const auto& l : out) text += l + "\r\n";
    std::string path = BridgeWebsFileName(ws);
    WriteTextFile(path, Utf8ToCp1252(text));
    return path;
  } catch (...) {
    ReportHandlerError(ws.ui, "WriteBridgeWebsFile", kBridgeWebsModule);
    return {};
  }
}

std::string BridgeWebsUrl(Workspace& ws, const std::string& url, const std::string& club) {
  std::string base =
      url.empty() ? ws.settings.Get(setting::kBridgeWebsUrl) : url;
  // Adds "&" when the base already has a query and "?" when it has none; the club is always
  // URL-encoded.
  return base + (base.find('?') == std::string::npos ? "?" : "&") + "club=" + UrlEncodeStrict(club);
}

FormFields ResultsUploadFields(Workspace& ws, const std::string& path) {
  const EventRecord& ev = ws.Current();
  FormFields f{{"club", ev.BridgeWebsClub.Get()},
               {"password", ev.BridgeWebsCode.Get()},
               {"filename", path},
               {"data", ReadFile(path)}};
  // Adds one pair of fields per session that has a deal file on disk: the first session uses
  // "dealname" and "dealdata", and session 2 uses "deal2name" and "deal2data". Missing files are
  // skipped without a message.
  for (int session : ReportSessions(ws, 0)) {
    std::string name = SessionDealFile(ws, std::max(session, 1));
    if (name.empty()) continue;
    std::string deal_path = DealsFolder(ws) + name;
    if (!std::filesystem::exists(deal_path)) continue;
    std::string key = session <= 1 ? "deal" : "deal" + std::to_string(session);
    f.emplace_back(key + "name", name);
    f.emplace_back(key + "data", ReadFile(deal_path));
  }
  return f;
}

std::optional<std::string> ServiceMessage(const std::string& reply) {
  // Takes the rest of the first line after "message = " and trims it; a reply without that key
  // gives nullopt.
  static constexpr std::string_view kKey = "message = ";
  size_t at = reply.find(kKey);
  if (at == std::string::npos) return std::nullopt;
  at += kKey.size();
  size_t end = reply.find('\n', at);
  return Trim(reply.substr(at, end == std::string::npos ? std::string::npos : end - at));
}

std::optional<std::string> UploadResults(Workspace& ws, const std::string& path,
                                         const std::string& url, const HttpOptions& options) {
  try {
    EventRecord& ev = ws.Current();
    std::string club = ev.BridgeWebsClub.Get();
    std::string kind =
        ev.EventKind == kKindMultiSession ? "Multisession"
        : ev.EventKind == kKindMultiSection
            ? "MultiSection"
            : "Session " + std::to_string(ev.PartNumber) + ", Section " + ev.SectionName.Get();
    std::string question = ev.EventName.Get() + ", " + ev.EventDate.Get() + ", " + kind +
                           "\r\n\r\nBridgeWebs file has been created in \r\n\r\n" + path +
                           "\r\n\r\nUpload to " + club + " BridgeWebs Site ? ";
    // The second button is the default, and any answer but yes ends without a request.
    if (ws.ui.YesNo(question, DefaultButton::kSecond) != kAnswerYes) return std::nullopt;
    if (club.empty() || ev.BridgeWebsCode.Get().empty()) {
      ws.ui.Message("Please set BridgeWebs Club and Password in Event Details to do the Upload");
      return std::nullopt;
    }
    HttpResponse r =
        HttpClient(options).PostForm(BridgeWebsUrl(ws, url, club), ResultsUploadFields(ws, path));
    // r.ok false is reported as a failed connection, and nullopt is returned.
    if (!r.ok) {
      ws.ui.Message("OpenHTTP Failed");
      return std::nullopt;
    }
    std::optional<std::string> message = ServiceMessage(r.body);
    // Success requires this exact text after trimming.
    if (message && *message == "Upload Successful") {
      ws.ui.Message("BridgeWebs File " + *message);
      // The event and each nonzero section slot it lists are marked done with -1, then the event
      // is backed up.
      ev.BridgeWebsDone = -1;
      for (int i = 1; i <= ev.SectionSlotCount && i <= kMaxComponents; ++i) {
        if (ev.SectionSlots(i) != 0) ws.image.Event(ev.SectionSlots(i)).BridgeWebsDone = -1;
      }
      BackupEvent(ws, ws.CurrentEvent);
    } else {
      // Without a message line, the first 200 characters of the reply are shown.
      ws.ui.Message("Upload Failed. " + (message ? *message : Trim(r.body.substr(0, 200))));
    }
    // Once a reply arrives, the body is returned whether the upload succeeded or failed.
    return r.body;
  } catch (...) {
    ReportHandlerError(ws.ui, "UploadResults", kBridgeWebsModule);
    return std::nullopt;
  }
}

FormFields PlayerDatabaseFields(Workspace& ws, bool upload, const std::string& csv) {
  // The club and password come from the program settings here, not from the event as in a results
  // upload.
  FormFields f{{"club", ws.settings.Get(setting::kBridgeWebsClub)},
               {"type", upload ? "upload" : "download"},
               {"username", ComputerName()},
               {"version", "ST" + ws.startup.VersionText},
               {"transfer", "pdb"},
               {"password", ws.settings.Get(setting::kBridgeWebsCode)},
               {"filename", "Members.csv"}};
  // The CSV is sent only for an upload.
  if (upload) f.emplace_back("data", csv);
  return f;
}

}  // namespace swiss
