/*
 * Builds the main window, titled "SwissTeams" with the major, minor and revision numbers from
 * app/version.h, at 640 by 480.
 */
#include "ui/main_window.h"

#include "app/version.h"

namespace swiss {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMainMenu");
  setWindowTitle(QString("SwissTeams %1.%2.%3")
                     .arg(kVersionMajor)
                     .arg(kVersionMinor)
                     .arg(kVersionRevision));
  resize(640, 480);
}

}  // namespace swiss
