// The masterpoint scale window ("MP Scale"): shows MPScaleScreen and forwards its events. No
// rules live here.
#pragma once

#include <QWidget>

#include "masterpoints/mp_scale_screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QTableWidget;

namespace swiss {

class FrmMPScale : public QWidget {
  Q_OBJECT
 public:
  // Loads the screen on ws.CurrentEvent.
  explicit FrmMPScale(Workspace& ws, QWidget* parent = nullptr);

  MPScaleScreen& model() { return model_; }
  void ShowModel();

 signals:
  // OK has stored the settings, or Cancel was chosen: back to the event details screen.
  void Finished();

 private:
  void ReadModel();
  QTableWidget* NewGrid(const char* name, int rows, const QStringList& columns,
                        const QStringList& row_titles);
  void ShowGrid(const std::optional<Grid>& grid);

  Workspace& ws_;
  MPScaleScreen model_;
  QComboBox *cboMPScale_, *cboMPEventType_, *cboMPNumTables_, *cboMPWinAward_, *cboClubFactor_,
      *cboTables_;
  QCheckBox *chkBluePointed_, *chkStratified_, *chkRoundUp_;
  QGroupBox* fraClubFactor_;
  QTableWidget *msgAwards_, *msgSP_, *msgHRA_;
};

}  // namespace swiss
