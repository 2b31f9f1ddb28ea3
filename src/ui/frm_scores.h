// The board score-entry screen (frmScores): shows the ScoresScreen model and forwards the
// controls' events to it; "Return to Event Menu" goes back to the event menu. The score cell is the
// card's own item editor on the "Score" column of the current row.
#pragma once

#include <array>
#include <memory>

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
class GridEditView;
class ScoreCardGrid;

class FrmScores : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmScores(Shell& shell);
  ~FrmScores() override;

  ScoresScreen& model() { return model_; }
  // The open score cell, or null while it is hidden.
  QLineEdit* editor() const;
  GridEditView* card() const { return msgScores_; }
  // Shows the model's current state in every control.
  void Refresh();

 private:
  void Build();
  void BoxToModel();
  void ShowLists();
  void ShowGrids();

  Workspace& ws_;
  ScoresScreen model_;
  bool refreshing_ = false;

  QComboBox *cboSession_ = nullptr, *cboSection_ = nullptr, *cboTable_ = nullptr,
            *cboRound_ = nullptr, *cboAustralian_ = nullptr;
  QLabel *lblTable_ = nullptr, *lblAustralian_ = nullptr;
  std::unique_ptr<ScoreCardGrid> card_;
  QTableWidget* msgSummary_ = nullptr;
  GridEditView* msgScores_ = nullptr;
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
