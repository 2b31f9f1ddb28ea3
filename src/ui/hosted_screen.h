// A main screen that hosts a view widget built on the Workspace (line-up, properties) and goes
// back to the event menu when the view says it is finished.
#pragma once

#include <QVBoxLayout>

#include "ui/forms.h"
#include "ui/shell.h"

namespace swiss {

class HostedScreen : public MainScreen {
 public:
  HostedScreen(Shell& shell, ScreenId id) : MainScreen(shell, id) {
    setWindowTitle(QString::fromStdString(shell.ws().EventTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
  }

  template <class View>
  static MainScreen* Create(Shell& shell, ScreenId id) {
    auto* screen = new HostedScreen(shell, id);
    auto* view = new View(shell.ws(), screen);
    screen->layout()->addWidget(view);
    screen->resize(view->sizeHint().expandedTo(QSize(800, 600)));
    QObject::connect(view, &View::Finished, screen,
                     [&shell] { shell.Show(ScreenId::kEventMenu); });
    return screen;
  }
};

}  // namespace swiss
