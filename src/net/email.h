// E-mail (modEmail): one sending operation for every message, through the desktop's mail program
// ("RMT" / "Admin" / "chkMAPI" 1) or the program's own sending screen over SMTP; the results to
// the players, the event's data and the fault report.
#pragma once

#include <string>
#include <vector>

#include "app/product.h"
#include "app/workspace.h"
#include "net/smtp_client.h"

namespace swiss {

inline constexpr const char* kEmailModule = "modEmail";
// The sender used until the club sets its own is the support address (app/product.h).
inline constexpr const char* kDefaultSmtpServer = "smtp.swissteams.example.org";

// True when the address holds both "@" and ".".
bool ValidEmail(const std::string& address);

// The message EmailSend builds: one recipient goes to To, several all go to Bcc.
MailMessage ComposeMessage(Workspace& ws, const std::vector<std::string>& recipients,
                           const std::string& subject, const std::vector<std::string>& attachments);

// Sends through the mail program or the sending screen. True when the message left (or the mail
// program took it).
bool EmailSend(Workspace& ws, const std::vector<std::string>& recipients,
               const std::string& subject, const std::vector<std::string>& attachments);

// Sends through the desktop's mail program whatever route is chosen (the administration screen's
// fault report always goes that way).
bool EmailSendByMailProgram(Workspace& ws, const std::vector<std::string>& recipients,
                            const std::string& subject,
                            const std::vector<std::string>& attachments);

// The results e-mail's recipients: members who always want results, and players of the current
// event who want them when they played. Asks about each invalid address (No stops the scan).
// False with "No valid Recipient Email Address found?" when there are none.
bool EmailSetRecips(Workspace& ws, std::vector<std::string>& recipients, int& count);

// "Results " + club + event + date.
std::string ResultsSubject(Workspace& ws);
// "Email Results to Players": the default results page to everybody who asked for it.
bool EmailResults(Workspace& ws);

// The one-event copy of the four data files in the reports folder (the current event and its
// components at their own record numbers); returns the four paths.
std::vector<std::string> WriteEventDataCopy(Workspace& ws);
std::string EventDataSubject(Workspace& ws);
// "Email <body> Event Data File": asks (unless `ask` is false: the command line names the event
// and the recipient itself), writes the copy and sends it (to `to` when given).
bool EmailEventData(Workspace& ws, const std::string& to = {}, bool ask = true);

// The files a fault report carries (those that exist) and its subject.
std::vector<std::string> FaultReportFiles(Workspace& ws);
std::string FaultReportSubject(Workspace& ws);
// The fault report to the support address; needs a valid club contact address.
bool EmailFaultReport(Workspace& ws);
// The maker's support address (a setting; kSupportAddress by default).
std::string SupportAddress(Workspace& ws);

// Hands the message to the desktop's mail program with `xdg-email` (attachments included); false
// when it could not be started or refused.
bool LaunchXdgEmail(const MailMessage& message);
// The message as a "mailto:" link (recipients, subject; a link cannot carry attachments), for a
// desktop without xdg-email.
std::string MailtoLink(const MailMessage& message);

}  // namespace swiss
