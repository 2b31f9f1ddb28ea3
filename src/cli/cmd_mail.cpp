// "mail results SLOT [--dry-run]": the results page to the players who asked for it (--dry-run
//   prints the recipients and the subject and sends nothing).
// "mail event SLOT --to ADDRESS": the one-event copy of the data files.
// "mail fault-report": the data files to the support address.
// Mail goes out with the settings of the sending screen; the SMTP password comes from
// SWISSTEAMS_SMTP_PASSWORD.
#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "net/credentials.h"
#include "net/email.h"
#include "net/net_services.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// Sends mail for one event or for the whole data set, through the mail functions that the sending
// screens use. Each action first switches the network services to passwords read from the
// environment. Results and event mail first load the event and refuse a free or created slot.
// Results also needs round 1 assigned, and in dry-run mode only composes the message and prints
// its addresses and subject. Register binds each subcommand to its own static MailArgs and resets
// them on every run.
struct MailArgs {
  int slot = 0;
  bool dry_run = false;
  std::string to;
};

void UseEnvironmentPasswords(Workspace& ws) {
  // Static, so the pointer stored in the keyring stays valid after this function returns.
  static EnvironmentCredentials credentials;
  ws.Module<NetServices>().keyring = &credentials;
}

bool LoadEvent(CliContext& ctx, int slot) {
  Workspace& ws = ctx.ws;
  if (!LoadNewEvent(ws, slot)) return false;
  const EventRecord& ev = ws.Current();
  // A slot number of 0 or an event that is only created counts as not existing.
  if (ev.SlotNumber == 0 || ev.EventKind == kKindCreated) {
    ws.ui.Message("Event " + std::to_string(slot) + " does not exist");
    return false;
  }
  return true;
}

int Results(CliContext& ctx, const MailArgs& a) {
  if (!LoadEvent(ctx, a.slot)) return kExitRefused;
  Workspace& ws = ctx.ws;
  if (ws.Current().LastAssignedRound == 0) {
    ws.ui.Message("Please assign Round 1");
    return kExitRefused;
  }
  if (a.dry_run) {
    std::vector<std::string> recipients;
    int count = 0;
    // Dry run takes the same recipient selection as a real send; if that selection fails, the
    // command is refused.
    if (!EmailSetRecips(ws, recipients, count)) return kExitRefused;
    const MailMessage m = ComposeMessage(ws, recipients, ResultsSubject(ws), {});
    // To and Bcc lines are printed exactly as the composed message splits them.
    for (const auto& r : m.to) ctx.out << "To: " << r << '\n';
    for (const auto& r : m.bcc) ctx.out << "Bcc: " << r << '\n';
    ctx.out << "Subject: " << m.subject << '\n';
    return kExitOk;
  }
  // Only a real send sets the environment passwords; a dry run never does.
  UseEnvironmentPasswords(ws);
  return EmailResults(ws) ? kExitOk : kExitRefused;
}

int Event(CliContext& ctx, const MailArgs& a) {
  if (!LoadEvent(ctx, a.slot)) return kExitRefused;
  UseEnvironmentPasswords(ctx.ws);
  return EmailEventData(ctx.ws, a.to, false) ? kExitOk : kExitRefused;
}

int FaultReport(CliContext& ctx) {
  UseEnvironmentPasswords(ctx.ws);
  return EmailFaultReport(ctx.ws) ? kExitOk : kExitRefused;
}

void Register(CLI::App& root, Action& chosen) {
  // Separate arguments for results and event, so each subcommand's options bind to their own
  // fields.
  static MailArgs results_args, event_args;
  results_args = MailArgs{};
  event_args = MailArgs{};
  auto* mail =
      root.add_subcommand("mail",
                          "E-mail results, event data or a fault report (SMTP password from "
                          "SWISSTEAMS_SMTP_PASSWORD)");
  mail->require_subcommand(1);
  auto* results = mail->add_subcommand("results", "Mail the results to the players who asked");
  results->add_option("SLOT", results_args.slot, "Event slot")
      ->required()
      ->check(CLI::Range(1, kMaxSlots));
  results->add_flag("--dry-run", results_args.dry_run,
                    "Print the recipients and the subject; send nothing");
  results->callback(
      [&chosen] { chosen = [](CliContext& ctx) { return Results(ctx, results_args); }; });

  auto* event = mail->add_subcommand("event", "Mail a copy of the event's data files");
  event->add_option("SLOT", event_args.slot, "Event slot")
      ->required()
      ->check(CLI::Range(1, kMaxSlots));
  event->add_option("--to", event_args.to, "Recipient")->required();
  event->callback([&chosen] { chosen = [](CliContext& ctx) { return Event(ctx, event_args); }; });

  auto* fault = mail->add_subcommand("fault-report", "Mail the data files to the support address");
  fault->callback([&chosen] { chosen = [](CliContext& ctx) { return FaultReport(ctx); }; });
}

const RegisterCommands kRegister(91, Register);

}  // namespace
}  // namespace swiss::cli
