// The missing-scores view (frmMissingScores): shows the MissingScoresScreen model, modeless
// beside the score-entry screen.
#pragma once

#include <QWidget>

#include "entry/missing_scores.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QTreeWidget;

namespace swiss {

class FrmMissingScores : public QWidget {
  Q_OBJECT
 public:
  explicit FrmMissingScores(Workspace& ws, QWidget* parent = nullptr);
  MissingScoresScreen& model() { return model_; }
  // Lists again (the score-entry screen calls it after each entry).
  void Reload();

 private:
  void Show();

  MissingScoresScreen model_;
  QRadioButton *optMissing_ = nullptr, *optRoundData_ = nullptr;
  QComboBox* cboRound_ = nullptr;
  QTreeWidget* lvwScores_ = nullptr;
  QLabel* lblEntries_ = nullptr;
};

}  // namespace swiss
