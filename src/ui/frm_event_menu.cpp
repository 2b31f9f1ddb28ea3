#include "ui/frm_event_menu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "live/live_results.h"
#include "ui/shell.h"

namespace swiss {

namespace {

// Holds the live results for the life of the shell, so the site keeps running while the
// operator moves between screens; it ends with the program, before the workspace.
class LiveResultsHolder : public QObject {
 public:
  LiveResultsHolder(Workspace& ws, QObject* parent) : QObject(parent), live(ws) {
    setObjectName("liveResults");
  }
  LiveResults live;
};

LiveResultsHolder* FindLiveResults(Shell& shell) {
  return static_cast<LiveResultsHolder*>(
      shell.findChild<QObject*>("liveResults", Qt::FindDirectChildrenOnly));
}

LiveResults& ShellLiveResults(Shell& shell) {
  LiveResultsHolder* holder = FindLiveResults(shell);
  if (holder == nullptr) holder = new LiveResultsHolder(shell.ws(), &shell);
  return holder->live;
}

}  // namespace

FrmEventMenu::FrmEventMenu(Shell& shell)
    : MainScreen(shell, ScreenId::kEventMenu), model_(shell.ws()) {
  model_.Form_Load();
  setWindowTitle(QString::fromStdString(model_.caption));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(30, 20, 30, 24);
  layout->setSpacing(8);
  auto* title = new QLabel(QString::fromStdString(model_.caption), this);
  title->setObjectName("lblEventTitle");
  title->setWordWrap(true);
  title->setAlignment(Qt::AlignCenter);
  title->setMinimumWidth(360);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  layout->addWidget(title);
  layout->addSpacing(8);

  for (const MenuButton& b : model_.buttons) {
    auto* button = new QPushButton(QString::fromStdString(b.caption), this);
    button->setObjectName(QString::fromStdString(b.name));
    button->setMinimumSize(260, 34);
    button->setEnabled(b.enabled);
    if (b.name == "cmdExitEvent") layout->addSpacing(8);
    layout->addWidget(button);
    if (b.name == "cmdLiveResults") {
      live_status_ = new QLabel(this);
      live_status_->setObjectName("lblLiveResults");
      live_status_->setAlignment(Qt::AlignCenter);
      live_status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
      layout->addWidget(live_status_);
      ShowLiveStatus();
    }
    const std::string name = b.name;
    connect(button, &QPushButton::clicked, this, [this, name] {
      if (const MenuButton* m = model_.Button(name)) Click(*m);
    });
  }
  setFixedSize(sizeHint());
}

void FrmEventMenu::Click(const MenuButton& button) {
  if (!button.enabled) return;
  if (button.name == "cmdUndo") {
    if (model_.cmdUndo_Click()) setWindowTitle(QString::fromStdString(model_.caption));
    return;
  }
  if (button.name == "cmdLiveResults") {
    ShellLiveResults(shell_).cmdLiveResults_Click();
    ShowLiveStatus();
    return;
  }
  if (button.name == "cmdExitEvent") {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == FormName(ScreenId::kBridgeUnit)) UnloadForm(w);
    }
  }
  shell_.Show(button.target);
}

void FrmEventMenu::ShowLiveStatus() {
  if (live_status_ == nullptr) return;
  LiveResultsHolder* holder = FindLiveResults(shell_);
  live_status_->setText(
      QString::fromStdString(holder ? holder->live.status() : LiveResults::kOffText));
  setFixedSize(sizeHint());
}

}  // namespace swiss
