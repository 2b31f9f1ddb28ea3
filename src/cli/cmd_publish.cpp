// "xml SLOT [--session S] [--results-only] [--version 1.1|1.2]": writes the results-exchange
//   document and its players report; prints the document's path.
// "upload SLOT --url URL [--kind xml|csv]": writes the results (the exchange document or the
//   BridgeWebs results file), posts them to the BridgeWebs service and prints its answer.
#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "publish/bridgewebs.h"
#include "publish/kamtor.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// Both subcommands fill an XmlArgs. The upload command sets only slot, url and kind, so when it
// builds a request it always has session 0, results_only false and version "1.2".
struct XmlArgs {
  int slot = 0;
  int session = 0;
  bool results_only = false;
  std::string version = "1.2";
  std::string url;
  std::string kind = "xml";
};

// Loads a set-up event; false after a message.
bool LoadControl(CliContext& ctx, int slot) {
  Workspace& ws = ctx.ws;
  if (!LoadNewEvent(ws, slot)) return false;
  const EventRecord& ev = ws.Current();
  // A slot with no record (SlotNumber 0) and an event still of kind kKindCreated are both reported
  // as missing. Only then is the assigned round checked.
  if (ev.SlotNumber == 0 || ev.EventKind == kKindCreated) {
    ws.ui.Message("Event " + std::to_string(slot) + " does not exist");
    return false;
  }
  if (ev.LastAssignedRound == 0) {
    ws.ui.Message("Please assign Round 1");
    return false;
  }
  return true;
}

// With --results-only the session is one past the last part, e.g. PartCount 3 gives session 4, and
// any --session is ignored. Without --session the session stays 0. version12 is true only for the
// exact text "1.2".
KamtorRequest Request(const EventRecord& ev, const XmlArgs& a) {
  KamtorRequest rq;
  rq.session = a.results_only ? ev.PartCount + 1 : a.session;
  rq.version12 = a.version == "1.2";
  return rq;
}

int Xml(CliContext& ctx, const XmlArgs& a) {
  if (!LoadControl(ctx, a.slot)) return kExitRefused;
  const EventRecord& ev = ctx.ws.Current();
  // Only a given --session is checked. The parser already caps it at kMaxSessions; here it must
  // also fit the event, e.g. PartCount 2 with --session 3 is a usage error.
  if (a.session > 0 && (ev.EventKind != kKindMultiSession || a.session > ev.PartCount)) {
    ctx.err << "xml: --session needs a multi-session event and 1.." << ev.PartCount << '\n';
    return kExitUsage;
  }
  // The players report is written too, but only the document's path is printed.
  auto files = P2PWriteFile(ctx.ws, Request(ev, a));
  if (!files) return kExitRefused;
  ctx.out << files->document << '\n';
  return kExitOk;
}

int Upload(CliContext& ctx, const XmlArgs& a) {
  if (!LoadControl(ctx, a.slot)) return kExitRefused;
  Workspace& ws = ctx.ws;
  std::string path;
  // Either writer leaves path empty on failure, so the single empty check below covers both kinds.
  if (a.kind == "csv") {
    path = WriteBridgeWebsFile(ws, ws.Current().RanksNote.Get());
  } else if (auto files = P2PWriteFile(ws, Request(ws.Current(), a))) {
    path = files->document;
  }
  if (path.empty()) return kExitRefused;
  // The message count is taken just before the upload, so the success test below sees only
  // messages the upload adds.
  size_t shown = ctx.ui.messages().size();
  auto reply = UploadResults(ws, path, a.url);
  if (!reply) return kExitRefused;
  ctx.out << *reply;
  // A newline is added only to a non-empty reply that lacks one, so the answer always ends its own
  // line.
  if (!reply->empty() && reply->back() != '\n') ctx.out << '\n';
  // Success is the service's own word for it.
  bool ok = ctx.ui.messages().size() > shown &&
            ctx.ui.messages().back() == "BridgeWebs File Upload Successful";
  // The reply is printed even on refusal. The exit is OK only when the upload added a message and
  // its last message is exactly that text.
  return ok ? kExitOk : kExitRefused;
}

// The argument structs are static so the capture-free actions can read them after parsing. They
// are reset on each registration, so a repeated run starts from the defaults.
void Register(CLI::App& root, Action& chosen) {
  static XmlArgs xml_args;
  xml_args = XmlArgs{};
  auto* xml = root.add_subcommand("xml", "Write the results-exchange XML document and its report");
  xml->add_option("SLOT", xml_args.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  xml->add_option("--session", xml_args.session, "One session of a multi-session event")
      ->check(CLI::Range(1, kMaxSessions));
  xml->add_flag("--results-only", xml_args.results_only, "All sessions, results only (no charge)");
  xml->add_option("--version", xml_args.version, "Document version (default 1.2)")
      ->check(CLI::IsMember({"1.1", "1.2"}));
  xml->callback([&chosen] { chosen = [](CliContext& ctx) { return Xml(ctx, xml_args); }; });

  static XmlArgs up_args;
  up_args = XmlArgs{};
  auto* up = root.add_subcommand("upload", "Upload the results to the club's BridgeWebs site");
  up->add_option("SLOT", up_args.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  up->add_option("--url", up_args.url, "Service address (default from the settings)");
  up->add_option("--kind", up_args.kind, "xml (the exchange document) or csv (the results file)")
      ->check(CLI::IsMember({"xml", "csv"}));
  up->callback([&chosen] { chosen = [](CliContext& ctx) { return Upload(ctx, up_args); }; });
}

const RegisterCommands kRegister(76, Register);

}  // namespace
}  // namespace swiss::cli
