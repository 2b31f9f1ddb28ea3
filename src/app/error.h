// Run-time faults are exceptions; the boundary of a handler or command catches them and shows the
// program-wide message through ReportError.
#pragma once

#include <stdexcept>
#include <string>

namespace swiss {

class Ui;

// A run-time fault with a number, as shown to the user. File and system faults use their errno.
class AppError : public std::runtime_error {
 public:
  AppError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// "Error " + number + " (" + description + ") in procedure " + procedure + " of Module " + module
// (or " of Form " + form when is_form).
std::string ErrorText(int number, const std::string& description, const std::string& procedure,
                      const std::string& module, bool is_form = false);

// Shows the error message for the exception currently being handled (call inside a catch block).
void ReportCurrentError(Ui& ui, const std::string& procedure, const std::string& module,
                        bool is_form = false);

}  // namespace swiss
