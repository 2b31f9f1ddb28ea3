/*
 * Hosts the assignments view as a main screen: ranking_ is built before model_ by declaration
 * order, so the model gets a ready ranking, and the view's returned signal sends the shell to the
 * event menu.
 */
#include "ui/frm_assignments_screen.h"

#include <QVBoxLayout>

#include "ui/frm_assignments.h"
#include "ui/shell.h"

namespace swiss {

FrmAssignmentsScreen::FrmAssignmentsScreen(Shell& shell)
    : MainScreen(shell, ScreenId::kAssignments),
      ranking_(MakeRankingSource()),
      model_(std::make_unique<AssignmentsScreen>(shell.ws(), *ranking_)) {
  setWindowTitle(QString::fromStdString(shell.ws().EventTitle));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new FrmAssignments(*model_, this);
  layout->addWidget(view_);
  resize(view_->sizeHint().expandedTo(QSize(900, 640)));
  connect(view_, &FrmAssignments::returned, this,
          [this] { shell_.Show(ScreenId::kEventMenu); });
}

FrmAssignmentsScreen::~FrmAssignmentsScreen() = default;

}  // namespace swiss
