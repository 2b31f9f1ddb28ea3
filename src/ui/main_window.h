// The desktop program's main window.
#pragma once

#include <QMainWindow>

namespace swiss {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace swiss
