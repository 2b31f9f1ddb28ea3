/*
 * Allocates each component slot's seat table on first request, and holds ScoringMethod at Butler
 * while a ButlerMode lives, restoring the saved method afterwards.
 */
#include "reports/ranking_tables.h"

namespace swiss {

SeatTable& SeatingTables::SeatPlayers(int slot) {
  if (slot < 1 || slot > kMaxSlots) ThrowSubscriptOutOfRange();
  auto& p = slots_[static_cast<size_t>(slot)];
  if (!p) p = std::make_unique<SeatTable>();
  return *p;
}

ButlerMode::ButlerMode(Workspace& ws)
    : ws_(ws), slot_(ws.CurrentEvent), saved_(ws.Current().ScoringMethod) {
  ws.Current().ScoringMethod = kScoringButler;
}

// Restores through the event slot captured at construction, so the saved method goes back to that
// event even if CurrentEvent has changed.
ButlerMode::~ButlerMode() { ws_.image.Event(slot_).ScoringMethod = saved_; }

}  // namespace swiss
