// The catch-all at the boundary of an operation or handler of the player database and names
// screens: shows the program-wide error message, except that an unanswerable question (command
// line) or an unexpected one (tests) goes on up to whoever can end the run.
#pragma once

#include "app/console_ui.h"
#include "app/error.h"
#include "app/scripted_ui.h"

namespace swiss {

// Call inside a catch block.
inline void ReportHandlerError(Ui& ui, const char* procedure, const char* module,
                               bool is_form = false) {
  try {
    throw;
  } catch (const UnansweredQuestion&) {
    throw;
  } catch (const UnexpectedQuestion&) {
    throw;
  } catch (...) {
    ReportCurrentError(ui, procedure, module, is_form);
  }
}

}  // namespace swiss
