/*
 * Turns the exception being handled into the program's error text and, in ReportCurrentError, a
 * Failure kind passed to NoteFailure. ClassifyCurrentError rethrows the exception and catches it
 * by type. RefusedError text is shown unchanged. SaveError and AppError supply their own numbers,
 * and system_error supplies its code. Other standard exceptions get number 1, and anything else
 * gets 0 with "Unknown error".
 */
#include "app/error.h"
#include "app/error_text.h"

#include <exception>
#include <system_error>

#include "app/failure.h"
#include "app/ui.h"

namespace swiss {
namespace {

struct CurrentError {
  std::string text;
  Failure failure = Failure::kInternal;
};

// Must be called inside a catch block: rethrows the exception in flight to classify it.
CurrentError ClassifyCurrentError(const std::string& procedure, const std::string& module,
                                  bool is_form) {
  int number = 0;
  std::string description = "Unknown error";
  Failure failure = Failure::kInternal;
  try {
    // With no exception in flight, `throw;` calls std::terminate, so this must only run inside a
    // catch block.
    throw;
  } catch (const RefusedError& e) {
    return {e.what(), Failure::kRefused};
  } catch (const SaveError& e) {
    number = e.number();
    description = e.what();
    // Only SaveError changes the kind from kInternal.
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
  return {ErrorText(number, description, procedure, module, is_form), failure};
}

}  // namespace

std::string ErrorText(int number, const std::string& description, const std::string& procedure,
                      const std::string& module, bool is_form) {
  // For example: "Error 2 (No such file) in procedure Save of Module events".
  return "Error " + std::to_string(number) + " (" + description + ") in procedure " + procedure +
         (is_form ? " of Form " : " of Module ") + module;
}

std::string CurrentErrorText(const std::string& procedure, const std::string& module,
                             bool is_form) {
  return ClassifyCurrentError(procedure, module, is_form).text;
}

void ReportCurrentError(Ui& ui, const std::string& procedure, const std::string& module,
                        bool is_form) {
  CurrentError error = ClassifyCurrentError(procedure, module, is_form);
  ui.Message(error.text);
  // The message is shown first, then the failure kind is recorded.
  NoteFailure(ui, error.failure);
}

}  // namespace swiss
