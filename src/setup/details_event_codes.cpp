/*
 * Copies the country's event-code list from the shared tables, building those tables on first use.
 */
#include "setup/details_event_codes.h"

#include "app/event_codes.h"

namespace swiss {

CountryEventCodes EventCodesFor(Workspace& ws, const std::string& country) {
  auto& tables = ws.Module<EventCodeTables>();
  if (!tables.built) InitialiseEventCodes(ws);
  CountryEventCodes c;
  const EventCodeList* list = EventCodesForCountry(tables, country);
  if (!list) return c;
  c.label = list->label;
  c.has_list = true;
  c.codes = list->codes;
  c.displays = list->displays;
  c.clubs = list->clubs;
  // Pads clubs to the codes' length so clubs[i] can be read for every code.
  c.clubs.resize(c.codes.size());
  return c;
}

}  // namespace swiss
