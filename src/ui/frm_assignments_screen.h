// The assignments screen as one of the program's main screens: owns the draw's model and the
// event's ranking, shows FrmAssignments, and returns to the event menu when it is left.
#pragma once

#include <memory>

#include "movement/assignments_screen.h"
#include "movement/ranking_source.h"
#include "ui/forms.h"

namespace swiss {

class FrmAssignments;

class FrmAssignmentsScreen : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmAssignmentsScreen(Shell& shell);
  ~FrmAssignmentsScreen() override;

  FrmAssignments* view() const { return view_; }

 private:
  std::unique_ptr<RankingSource> ranking_;
  std::unique_ptr<AssignmentsScreen> model_;
  FrmAssignments* view_ = nullptr;
};

}  // namespace swiss
