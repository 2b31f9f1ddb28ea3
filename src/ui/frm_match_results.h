// The match-result entry screen (frmMatchResults): shows the MatchResultsScreen model and forwards
// the controls' events to it. The grid's cell editor floats over the home result column; the
// "Big Screen" is a separate audience window with large print.
#pragma once

#include "entry/match_results_screen.h"
#include "ui/forms.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace swiss {

class FrmMatchResults : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmMatchResults(Shell& shell);
  ~FrmMatchResults() override;

  MatchResultsScreen& model() { return model_; }
  QTableWidget* grid() const { return msgResults_; }
  QLineEdit* editor() const { return txtEdit_; }
  // The audience window; null until "Big Screen" first shows a result.
  QWidget* big_screen() const { return bigScreen_; }
  // Shows the model's current state in every control.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BoxesToModel();
  void ShowGrids();
  void ShowBoxes();
  void ShowBigScreen();
  void PlaceFocus();
  void OpenEditor(const QString& text);
  bool EditorKey(QKeyEvent* key);
  bool GridKey(QKeyEvent* key);
  // Runs a model handler with the boxes' texts, then shows the result.
  template <class F>
  void Forward(F&& handler);

  Workspace& ws_;
  MatchResultsScreen model_;
  bool refreshing_ = false;
  bool forwarding_ = false;

  QComboBox* cboRound_ = nullptr;
  QTableWidget *msgResults_ = nullptr, *msgInfo_ = nullptr, *msgAwaiting_ = nullptr,
               *msgTotals_ = nullptr;
  QLabel *lblAwaiting_ = nullptr, *lblOpponent_ = nullptr, *lblWarning_ = nullptr;
  QLineEdit *txtTeam_ = nullptr, *txtResult_ = nullptr, *txtSplit1_ = nullptr,
            *txtSplit2_ = nullptr, *txtTeamTotal_ = nullptr, *txtOppTotal_ = nullptr,
            *txtEdit_ = nullptr;
  QCheckBox* chkBigScreen_ = nullptr;
  QWidget* bigScreen_ = nullptr;
  QTableWidget* bigGrid_ = nullptr;
};

}  // namespace swiss
