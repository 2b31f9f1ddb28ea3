// The club picker dialog ("Club Lookup"): a box that completes club names from the national
// body's list, over ClubScreen.
#pragma once

#include <QDialog>

#include "setup/club_screen.h"

class QLineEdit;

namespace swiss {

class FrmClub : public QDialog {
  Q_OBJECT
 public:
  // result() is 1 when a club was chosen (model().ChosenName()), 2 on Cancel.
  FrmClub(ClubScreen& model, QWidget* parent = nullptr);

  ClubScreen& model() { return model_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ClubScreen& model_;
  QLineEdit* txtClub_;
  bool updating_ = false;
};

}  // namespace swiss
