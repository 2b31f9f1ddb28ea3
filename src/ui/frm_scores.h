// The board score-entry screen (frmScores): shows the ScoresScreen model and forwards the
// controls' events to it; "Return to Event Menu" goes back to the event menu. The score cell editor
// floats over the "Score" column of the current card row.
#pragma once

#include <array>

#include "entry/scores_screen.h"
#include "ui/forms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace swiss {

class FrmScoreTable;
class FrmMissingScores;

class FrmScores : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmScores(Shell& shell);
  ~FrmScores() override;

  ScoresScreen& model() { return model_; }
  QLineEdit* editor() const { return txtScore_; }
  QTableWidget* card() const { return msgScores_; }
  // Shows the model's current state in every control.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void BoxToModel();
  void PlaceEditor();
  void ShowLists();
  void ShowGrids();
  bool EditorKey(QKeyEvent* key);

  Workspace& ws_;
  ScoresScreen model_;
  bool refreshing_ = false;

  QComboBox *cboSession_ = nullptr, *cboSection_ = nullptr, *cboTable_ = nullptr,
            *cboRound_ = nullptr, *cboAustralian_ = nullptr;
  QLabel *lblTable_ = nullptr, *lblAustralian_ = nullptr;
  QTableWidget *msgSummary_ = nullptr, *msgScores_ = nullptr;
  QLineEdit* txtScore_ = nullptr;
  QCheckBox *chkNoTrailZeros_ = nullptr, *chkAutoBoard_ = nullptr, *chkOmitVulCheck_ = nullptr,
            *chkUSStyle_ = nullptr;
  QComboBox *cboNSAdjust_ = nullptr, *cboEWAdjust_ = nullptr;
  QLabel *lblNSAdjust_ = nullptr, *lblEWAdjust_ = nullptr;
  QGroupBox* fraWeighted_ = nullptr;
  std::array<QComboBox*, kSplitComponents> cboPercent_{};
  std::array<QLineEdit*, kSplitComponents> txtAssignedScore_{};
  std::array<QComboBox*, kSplitComponents> cboNSEWScore_{};
  FrmScoreTable* help_ = nullptr;
  FrmMissingScores* missing_ = nullptr;
};

}  // namespace swiss
