#include "app/error.h"
#include "app/error_text.h"

#include <exception>
#include <system_error>

#include "app/ui.h"

namespace swiss {

std::string ErrorText(int number, const std::string& description, const std::string& procedure,
                      const std::string& module, bool is_form) {
  return "Error " + std::to_string(number) + " (" + description + ") in procedure " + procedure +
         (is_form ? " of Form " : " of Module ") + module;
}

std::string CurrentErrorText(const std::string& procedure, const std::string& module,
                             bool is_form) {
  int number = 0;
  std::string description = "Unknown error";
  try {
    throw;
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
  return ErrorText(number, description, procedure, module, is_form);
}

void ReportCurrentError(Ui& ui, const std::string& procedure, const std::string& module,
                        bool is_form) {
  ui.Message(CurrentErrorText(procedure, module, is_form));
}

}  // namespace swiss
