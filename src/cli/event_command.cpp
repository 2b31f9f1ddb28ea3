/*
 * Looks up the `event` subcommand of root by name and creates it only when absent, requiring
 * exactly one verb.
 */
#include "cli/event_command.h"

namespace swiss::cli {

CLI::App* EventCommand(CLI::App& root) {
  for (CLI::App* sub : root.get_subcommands([](CLI::App*) { return true; })) {
    if (sub->get_name() == "event") return sub;
  }
  CLI::App* event = root.add_subcommand("event", "One event: event VERB SLOT...");
  event->require_subcommand(1);
  return event;
}

}  // namespace swiss::cli
