// "serve SLOT [--port P] [--bind ADDRESS]": the live results site of an event on the local
// network until the program is interrupted. Prints the addresses it serves on. It only reads the
// data set, so scores go on being entered meanwhile by the desktop program or by "enter"; what
// they store shows within a second.
#include <signal.h>
#include <time.h>

#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "live/data_watch.h"
#include "live/live_server.h"
#include "live/live_site.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

struct ServeArgs {
  int slot = 0;
  int port = 8080;
  std::string bind = "0.0.0.0";
};

constexpr long kPollMs = 250;  // how soon a stored score reaches the pages

bool LoadServedEvent(Workspace& ws, int slot) {
  if (!LoadNewEvent(ws, slot)) return false;
  const EventRecord& ev = ws.Current();
  if (ev.SlotNumber == 0) {
    ws.ui.Message("Event " + std::to_string(slot) + " does not exist");
    return false;
  }
  if (ev.EventKind != kKindMultiSection && ev.EventKind != kKindMultiSession) {
    ws.ui.Message("Event " + std::to_string(slot) + " is not a control event");
    return false;
  }
  return true;
}

// Interrupts are taken as they come, on this thread, so the server's threads never see them.
class InterruptMask {
 public:
  InterruptMask() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGINT);
    sigaddset(&set_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set_, &old_);
  }
  ~InterruptMask() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  // True when an interrupt came within `ms`.
  bool Wait(long ms) {
    timespec t{ms / 1000, (ms % 1000) * 1000000};
    return sigtimedwait(&set_, nullptr, &t) > 0;
  }

 private:
  sigset_t set_{}, old_{};
};

int Serve(CliContext& ctx, const ServeArgs& args) {
  Workspace& ws = ctx.ws;
  if (!LoadServedEvent(ws, args.slot)) return kExitRefused;
  LiveSite site;
  site.Publish(ws);
  InterruptMask interrupts;  // before the server starts its threads, which inherit it
  LiveServer server(site);
  LiveServerOptions options;
  options.bind = args.bind;
  options.port = args.port;
  std::string error;
  if (!server.Start(options, error)) {
    ws.ui.Message(error);
    return kExitRefused;
  }
  for (const std::string& url : server.Addresses()) ctx.out << "Live results on " << url << '\n';
  ctx.out.flush();
  DataSetWatch watch(ws);
  while (!interrupts.Wait(kPollMs)) {
    if (!watch.Changed()) continue;
    // Another program stored something: read the event again and show it.
    if (LoadServedEvent(ws, args.slot)) site.Publish(ws);
  }
  server.Stop();
  ctx.out << "Live results stopped\n";
  return kExitOk;
}

void Register(CLI::App& root, Action& chosen) {
  static ServeArgs args;
  args = ServeArgs{};
  auto* serve = root.add_subcommand(
      "serve", "Live results of an event for the players' phones, until interrupted");
  serve->add_option("SLOT", args.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  serve->add_option("--port", args.port, "Port (default 8080; 0 picks a free one)")
      ->check(CLI::Range(0, 65535));
  serve->add_option("--bind", args.bind,
                    "Address to serve on (default 0.0.0.0: every network interface)");
  serve->callback([&chosen] { chosen = [](CliContext& ctx) { return Serve(ctx, args); }; });
}

const RegisterCommands kRegister(55, Register);

}  // namespace
}  // namespace swiss::cli
