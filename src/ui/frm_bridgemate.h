// The table-scorer session window and its options dialog: widgets named like ScorerScreen's and
// ScorerSettingsScreen's controls, the two polling timers, showing the models and forwarding
// their events. No rules live here.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <vector>

#include "scorer/scorer_screen.h"
#include "scorer/scorer_settings_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace swiss {

class FrmBridgemate : public QWidget {
  Q_OBJECT
 public:
  explicit FrmBridgemate(Workspace& ws, QWidget* parent = nullptr);

  ScorerScreen& model() { return model_; }
  void ShowModel();

 signals:
  void Finished();

 private:
  QPushButton* Button(const char* name, const char* caption, void (ScorerScreen::*handler)());
  QCheckBox* Tick(const char* name, const char* caption, bool ScorerScreen::*member);
  QComboBox* Combo(const char* name);
  QWidget* BuildControl();
  QWidget* BuildDisplay();
  void Run(const std::function<void()>& handler);
  void OpenSettings();

  Workspace& ws_;
  ScorerScreen model_;
  bool showing_ = false;
  std::vector<std::function<void()>> refreshers_;  // each control's show-the-model step
  QTabWidget* tabs_ = nullptr;
  QTimer *tmrResults_ = nullptr, *tmrNumbers_ = nullptr;
};

class FrmBMSettings : public QDialog {
  Q_OBJECT
 public:
  explicit FrmBMSettings(Workspace& ws, QWidget* parent = nullptr);
  ScorerSettingsScreen& model() { return model_; }
  void ShowModel();

 private:
  ScorerSettingsScreen model_;
  std::vector<std::function<void()>> refreshers_;
};

}  // namespace swiss
