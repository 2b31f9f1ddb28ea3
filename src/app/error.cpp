#include "app/error.h"

#include <exception>
#include <system_error>

#include "app/failure.h"
#include "app/ui.h"

namespace swiss {

std::string ErrorText(int number, const std::string& description, const std::string& procedure,
                      const std::string& module, bool is_form) {
  return "Error " + std::to_string(number) + " (" + description + ") in procedure " + procedure +
         (is_form ? " of Form " : " of Module ") + module;
}

void ReportCurrentError(Ui& ui, const std::string& procedure, const std::string& module,
                        bool is_form) {
  int number = 0;
  std::string description = "Unknown error";
  Failure failure = Failure::kInternal;
  try {
    throw;
  } catch (const RefusedError& e) {
    ui.Message(e.what());
    NoteFailure(ui, Failure::kRefused);
    return;
  } catch (const SaveError& e) {
    number = e.number();
    description = e.what();
    failure = Failure::kSaveFailed;
  } catch (const AppError& e) {
    number = e.number();
    description = e.what();
  } catch (const std::system_error& e) {
    number = e.code().value();
    description = e.what();
  } catch (const std::exception& e) {
    number = 1;
    description = e.what();
  } catch (...) {
  }
  ui.Message(ErrorText(number, description, procedure, module, is_form));
  NoteFailure(ui, failure);
}

}  // namespace swiss
