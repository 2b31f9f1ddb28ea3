/*
 * Builds the main menu from the MainMenuScreen model's button list, in the model's order and with
 * its enabled states. A click looks up the button by name and either ends the program or asks the
 * shell to show the button's target screen.
 */
#include "ui/frm_main_menu.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/shell.h"

namespace swiss {

FrmMainMenu::FrmMainMenu(Shell& shell)
    : MainScreen(shell, ScreenId::kMainMenu), model_(shell.ws()) {
  model_.Form_Load();
  setWindowTitle(QString::fromStdString(model_.caption));
  const QString icon = QString::fromStdString(shell.ws().startup.DataFolder + "/HRA.ico");
  // The icon is loaded only when the file exists in the data folder; otherwise the default icon
  // stays.
  if (QFile::exists(icon)) setWindowIcon(QIcon(icon));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(36, 24, 36, 28);
  layout->setSpacing(10);
  auto* heading = new QLabel(QString(kProductName) + " Scorer", this);
  heading->setObjectName("lblHeading");
  heading->setAlignment(Qt::AlignCenter);
  QFont f = heading->font();
  f.setPointSize(18);
  f.setBold(true);
  heading->setFont(f);
  layout->addWidget(heading);
  auto* version =
      new QLabel("Version " + QString::fromStdString(shell.ws().startup.VersionText), this);
  version->setObjectName("lblVersion");
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);
  layout->addSpacing(12);

  for (const MenuButton& b : model_.buttons) {
    auto* button = new QPushButton(QString::fromStdString(b.caption), this);
    button->setObjectName(QString::fromStdString(b.name));
    button->setMinimumSize(260, 38);
    button->setEnabled(b.enabled);
    // The exit button gets 8 extra pixels of space above it to set it apart.
    if (b.name == "cmdExit") layout->addSpacing(8);
    layout->addWidget(button);
    const std::string name = b.name;
    // The name is captured by value and looked up at click time, so the model's current entry is
    // used. If the lookup fails, nothing happens.
    connect(button, &QPushButton::clicked, this, [this, name] {
      if (const MenuButton* m = model_.Button(name)) Click(*m);
    });
  }
  // Fixing the size to the size hint, after all the buttons are added, stops the menu from being
  // resized.
  setFixedSize(sizeHint());
}

void FrmMainMenu::Click(const MenuButton& button) {
  // For exit, the model's exit handler runs before the shell ends the program.
  if (button.name == "cmdExit") {
    model_.cmdExit_Click();
    shell_.EndProgram();
    return;
  }
  shell_.Show(button.target);
}

}  // namespace swiss
