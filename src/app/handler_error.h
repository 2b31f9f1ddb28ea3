// The catch-all at the boundary of a screen's handler or an operation: a run-time fault shows the
// program-wide error message, except that a question nobody can answer (command line without
// --yes/--no) or an unexpected one (a test not told about it) goes on up to whoever can end the
// run.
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

// Runs a form's handler; false when a fault was shown.
template <class F>
bool RunHandler(Ui& ui, const char* procedure, const char* form, F&& body) {
  try {
    body();
    return true;
  } catch (...) {
    ReportHandlerError(ui, procedure, form, true);
    return false;
  }
}

}  // namespace swiss
