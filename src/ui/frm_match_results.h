// The match-result entry screen (frmMatchResults): shows the MatchResultsScreen model and forwards
// the controls' events to it. The grid's cell editor is its item editor on the home result column;
// the "Big Screen" is a separate audience window with large print.
#pragma once

#include <memory>

#include "entry/match_results_screen.h"
#include "ui/forms.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace swiss {

class GridEditView;
class ResultsGrid;

class FrmMatchResults : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmMatchResults(Shell& shell);
  ~FrmMatchResults() override;

  MatchResultsScreen& model() { return model_; }
  GridEditView* grid() const { return msgResults_; }
  // The open cell editor, or null.
  QLineEdit* editor() const;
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
  // Runs a model handler with the boxes' texts, then shows the result.
  template <class F>
  void Forward(F&& handler);

  Workspace& ws_;
  MatchResultsScreen model_;
  bool refreshing_ = false;
  bool forwarding_ = false;

  QComboBox* cboRound_ = nullptr;
  std::unique_ptr<ResultsGrid> results_;
  GridEditView* msgResults_ = nullptr;
  QTableWidget *msgInfo_ = nullptr, *msgAwaiting_ = nullptr, *msgTotals_ = nullptr;
  QLabel *lblAwaiting_ = nullptr, *lblOpponent_ = nullptr, *lblWarning_ = nullptr;
  QLineEdit *txtTeam_ = nullptr, *txtResult_ = nullptr, *txtSplit1_ = nullptr,
            *txtSplit2_ = nullptr, *txtTeamTotal_ = nullptr, *txtOppTotal_ = nullptr;
  QCheckBox* chkBigScreen_ = nullptr;
  QWidget* bigScreen_ = nullptr;
  QTableWidget* bigGrid_ = nullptr;
};

}  // namespace swiss
