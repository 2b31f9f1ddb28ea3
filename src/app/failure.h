// The kinds of failure a run can show, and the most serious one shown so far, so that the command
// line can end with a status that tells a script what happened. A Ui that keeps count implements
// FailureSink; the others (the desktop program's) have no use for it.
#pragma once

#include <string>

#include "app/error.h"
#include "app/ui.h"

namespace swiss {

// A save that did not complete: what the user typed is not stored.
class SaveError : public AppError {
 public:
  using AppError::AppError;
};

// A refusal found deep inside an operation (a damaged record, a file of names with control
// characters): shown as a plain message; the operation stops and writes nothing.
class RefusedError : public AppError {
 public:
  explicit RefusedError(const std::string& text) : AppError(0, text) {}
};

// Ordered by seriousness.
enum class Failure { kNone, kRefused, kBusy, kInternal, kSaveFailed };

class FailureSink {
 public:
  virtual ~FailureSink() = default;
  void NoteFailure(Failure failure) {
    if (failure > failure_) failure_ = failure;
  }
  Failure failure() const { return failure_; }

 private:
  Failure failure_ = Failure::kNone;
};

// Records a failure that has just been shown through `ui` (its message went through Message).
inline void NoteFailure(Ui& ui, Failure failure) {
  if (auto* sink = dynamic_cast<FailureSink*>(&ui)) sink->NoteFailure(failure);
}

}  // namespace swiss
