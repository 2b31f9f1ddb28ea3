/*
 * Keeps the state of the internet screen. Form_Load copies the event title, the national body code
 * and the ticks held in InternetScreenMemory into the public fields. The click handlers then read
 * those fields to write the BridgeWebs or national body file, upload it, open web sites, e-mail or
 * check the connection. Most handlers catch every exception and report it with their own name and
 * kInternetForm, while the folder and e-mail handlers let exceptions through. The three test ticks
 * go back into InternetScreenMemory only in cmdReturn_Click, which is how the next Form_Load sees
 * them.
 */
#include "net/internet_screen.h"

#include <filesystem>

#include "app/error.h"
#include "app/text.h"
#include "net/email.h"
#include "net/web_links.h"
#include "publish/bridgewebs.h"
#include "publish/kamtor.h"
#include "reports/report_run.h"

namespace swiss {

// For example, "WBU" gives "Create WBU Masterpoints File". Any code not listed gets " XML File".
std::string P2PButtonCaption(const std::string& code) {
  const char* kind = code == "HRA"   ? " DPV File"
                     : code == "WBU" ? " Masterpoints File"
                     : code == "SBU" ? " MEMPAD File"
                                     : " XML File";
  return "Create " + code + kind;
}

void InternetScreen::Form_Load() {
  const EventRecord& ev = ws_.Current();
  const std::string& code = ws_.startup.NationalBodyCode;
  caption = ws_.EventTitle;
  const auto& memory = ws_.Module<InternetScreenMemory>();
  chkNoMP = memory.chkNoMP;
  chkBWTest = memory.chkBWTest;
  chkP2PTest = memory.chkP2PTest;
  fraP2P_caption = code + " Submission";
  cmdP2P_caption = P2PButtonCaption(code);
  cmdEmailEvent_caption = "Email " + code + " Event Data File";
  // The session list is filled only for multi-session events. With PartCount 3 it reads All,
  // Session 1, Session 2, Session 3, Results Only, so index 4 means results only.
  session_visible = ev.EventKind == kKindMultiSession;
  cboSession.clear();
  if (session_visible) {
    cboSession.push_back("All (Not used for Pianola)");
    for (int s = 1; s <= ev.PartCount; ++s) cboSession.push_back("Session " + std::to_string(s));
    cboSession.push_back("Results Only (No DPV charge)");
  }
  cboSession_index = 0;
}

// The combo index is used as the session number directly, and it is 0 when the combo is hidden.
int InternetScreen::ChosenSession() const { return session_visible ? cboSession_index : 0; }

void InternetScreen::cmdBWFile_Click() {
  try {
    const EventRecord& ev = ws_.Current();
    std::string path;
    if (optBWXML) {
      // The XML route needs the club name and number, and it stops before writing anything if
      // either is blank after trimming.
      if (Trim(ev.ClubName.Get()).empty() || Trim(ev.ClubNumber.Get()).empty()) {
        ws_.ui.Message("Please set Club Name and Club Number in Event Details");
        return;
      }
      KamtorRequest rq;
      rq.session = ChosenSession();
      rq.version12 = chkKamtor12;
      auto files = P2PWriteFile(ws_, rq);
      // An empty result means no file was written, so nothing is uploaded.
      if (!files) return;
      path = files->document;
    } else {
      // The semicolon-separated file route; an empty path means nothing was written.
      path = WriteBridgeWebsFile(ws_, ev.RanksNote.Get());
      if (path.empty()) return;
      if (chkBWTest) ws_.ui.OpenInViewer(path);
    }
    UploadResults(ws_, path, {});
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdBWFile_Click", kInternetForm, true);
  }
}

void InternetScreen::cmdBWSite_Click() {
  try {
    WebSiteBridgeWebs(ws_);
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdBWSite_Click", kInternetForm, true);
  }
}

void InternetScreen::cmdP2P_Click() {
  try {
    KamtorRequest rq;
    rq.session = ChosenSession();
    rq.version12 = chkKamtor12;
    rq.section_label = chkSectionName;
    rq.category_label = chkPrizeCategory;
    std::error_code ec;
    // The error_code overload means a folder that cannot be created does not throw, and the file
    // is still attempted.
    std::filesystem::create_directories(ws_.startup.XMLFolder, ec);
    auto files = P2PWriteFile(ws_, rq);
    if (files && chkP2PTest && std::filesystem::exists(files->document, ec)) {
      ws_.ui.OpenInViewer(files->document);
    }
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdP2P_Click", kInternetForm, true);
  }
}

void InternetScreen::cmdXMLFolder_Click() {
  const std::string start =
      ws_.settings.Get("ST", "XMLFolder", "InitDirX", ws_.startup.DataFolder + "/P2P");
  auto folder = ws_.ui.ChooseFolder("Select a Folder for storing XML Files", start);
  if (!folder || folder->empty()) return;
  ws_.settings.Save("ST", "XMLFolder", "InitDirX", *folder);
  // XMLFolder always ends with "/" afterwards, so "/home/p2p" is stored as "/home/p2p/" and
  // "/home/p2p/" is kept as it is.
  ws_.startup.XMLFolder = *folder + (folder->back() == '/' ? "" : "/");
  ws_.ui.Message("XML files stored in folder " + *folder);
}

void InternetScreen::cmdEmailResults_Click() { EmailResults(ws_); }

void InternetScreen::cmdEmailEvent_Click() { EmailEventData(ws_); }

void InternetScreen::cmdClubSite_Click() {
  try {
    // The button is disabled while the report runs. It is enabled again before the site opens, and
    // also in the catch, so an exception cannot leave it off.
    cmdClubSite_enabled = false;
    ReportDefault(ws_, ReportRun{});
    cmdClubSite_enabled = true;
    WebSiteClub(ws_);
  } catch (...) {
    cmdClubSite_enabled = true;
    ReportCurrentError(ws_.ui, "cmdClubSite_Click", kInternetForm, true);
  }
}

void InternetScreen::cmdCheck_Click() {
  try {
    ws_.ui.Message(InternetConnected(ws_, true) ? "Internet Connected" : "Internet Not Connected");
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdCheck_Click", kInternetForm, true);
  }
}

void InternetScreen::cmdReturn_Click() {
  auto& memory = ws_.Module<InternetScreenMemory>();
  // The test ticks are written back here only, so closing the screen any other way loses their
  // changes.
  memory.chkNoMP = chkNoMP;
  memory.chkBWTest = chkBWTest;
  memory.chkP2PTest = chkP2PTest;
  closed = true;
}

}  // namespace swiss
