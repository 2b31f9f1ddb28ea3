// The internet screen (frmInternet) without its widgets: the BridgeWebs file and upload, the
// national body's results file, the e-mails, the club's web site and the connection check, as
// the report screen's "Internet Functions" opens it.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

inline constexpr const char* kInternetForm = "frmInternet";

// The three test ticks, kept while the program runs.
struct InternetScreenMemory {
  bool chkNoMP = false;
  bool chkBWTest = false;
  bool chkP2PTest = false;
};

class InternetScreen {
 public:
  explicit InternetScreen(Workspace& ws) : ws_(ws) {}

  void Form_Load();

  std::string caption;
  // BridgeWebs.
  bool optBWXML = true;  // false: the semicolon-separated results file
  bool chkNoMP = false, chkBWTest = false;
  // The national body's submission.
  std::string fraP2P_caption, cmdP2P_caption;
  bool chkKamtor12 = true, chkSectionName = false, chkPrizeCategory = false, chkPrizeAwards = false,
       chkP2PTest = false;
  bool chkSectionName_visible = false;
  bool session_visible = false;
  std::vector<std::string> cboSession;
  int cboSession_index = 0;
  // E-mail.
  std::string cmdEmailEvent_caption;
  bool cmdClubSite_enabled = true;
  bool closed = false;

  void cmdBWFile_Click();     // "Create BridgeWebs File"
  void cmdBWSite_Click();     // "Go to BridgeWebs Club WebSite"
  void cmdP2P_Click();        // "Create <body> ... File"
  void cmdXMLFolder_Click();  // "Change XML Folder"
  void cmdEmailResults_Click();
  void cmdEmailEvent_Click();
  void cmdClubSite_Click();  // "Go to Private Club WebSite"
  void cmdCheck_Click();     // "Check Internet Connection"
  void cmdReturn_Click();

 private:
  int ChosenSession() const;
  Workspace& ws_;
};

// "Create " + code + " DPV File" / " Masterpoints File" / " MEMPAD File" / " XML File".
std::string P2PButtonCaption(const std::string& code);

}  // namespace swiss
