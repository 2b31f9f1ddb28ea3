/*
 * Checks only that the main window can be built and carries the main menu's object name.
 */
#include <QtTest>

#include "ui/main_window.h"

class SmokeTest : public QObject {
  Q_OBJECT
 private slots:
  void MainWindowBuilds() {
    swiss::MainWindow w;
    QCOMPARE(w.objectName(), QString("frmMainMenu"));
  }
};

QTEST_MAIN(SmokeTest)
#include "test_smoke.moc"
