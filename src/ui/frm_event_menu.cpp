/*
 * Builds the event menu window from EventMenuScreen. After Form_Load, the model's caption titles
 * both the window and a bold label, and each model button becomes a push button with its name,
 * caption and enabled state. A click looks the entry up again by name and passes it to Click.
 * Click treats undo and exit specially and otherwise asks the shell for the entry's target screen.
 */
#include "ui/frm_event_menu.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/shell.h"

namespace swiss {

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
    // Extra space sets the exit button apart from the event work.
    if (b.name == "cmdExitEvent") layout->addSpacing(8);
    layout->addWidget(button);
    const std::string name = b.name;
    connect(button, &QPushButton::clicked, this, [this, name] {
      if (const MenuButton* m = model_.Button(name)) Click(*m);
    });
  }
  // The window is fixed at the size its buttons need.
  setFixedSize(sizeHint());
}

void FrmEventMenu::Click(const MenuButton& button) {
  if (!button.enabled) return;
  if (button.name == "cmdUndo") {
    // The caption is shown again only when undo reports success.
    if (model_.cmdUndo_Click()) setWindowTitle(QString::fromStdString(model_.caption));
    return;
  }
  if (button.name == "cmdExitEvent") {
    // Leaving the event unloads any open window whose name is the bridge unit form, before the
    // shell switches screens.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == FormName(ScreenId::kBridgeUnit)) UnloadForm(w);
    }
  }
  shell_.Show(button.target);
}

}  // namespace swiss
