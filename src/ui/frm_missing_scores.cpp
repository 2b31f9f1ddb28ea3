/*
 * Builds the missing-scores window as a thin view over MissingScoresScreen. The two radio buttons,
 * the round drop-down and the column headings each call the matching model handler and then redraw
 * through Show. Show rebuilds the whole list, the entry count and the round selection from the
 * model's fields. Form_Load must run before the drop-down is filled, since the caption and the
 * rounds come from it. Reload repeats whichever listing the model has selected.
 */
#include "ui/frm_missing_scores.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/forms.h"

namespace swiss {

FrmMissingScores::FrmMissingScores(Workspace& ws, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(ws) {
  setObjectName("frmMissingScores");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  optMissing_ = new QRadioButton("Missing Scores", this);
  optMissing_->setObjectName("optMissing");
  optRoundData_ = new QRadioButton("Round Data", this);
  optRoundData_->setObjectName("optRoundData");
  cboRound_ = new QComboBox(this);
  cboRound_->setObjectName("cboRound");
  top->addWidget(optMissing_);
  top->addWidget(optRoundData_);
  top->addWidget(cboRound_);
  top->addStretch();
  layout->addLayout(top);
  lvwScores_ = new QTreeWidget(this);
  lvwScores_->setObjectName("lvwScores");
  lvwScores_->setRootIsDecorated(false);
  QStringList headers;
  for (const char* h : kMissingColumns) headers << h;
  lvwScores_->setHeaderLabels(headers);
  lvwScores_->header()->setSectionsClickable(true);
  layout->addWidget(lvwScores_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Entries", this));
  lblEntries_ = new QLabel(this);
  lblEntries_->setObjectName("lblEntries");
  bottom->addWidget(lblEntries_);
  bottom->addStretch();
  auto* ret = new QPushButton("Return", this);
  ret->setObjectName("cmdReturn");
  bottom->addWidget(ret);
  layout->addLayout(bottom);

  // Form_Load fills the caption, the round list and the first listing, and the lines below read
  // all three.
  model_.Form_Load();
  setWindowTitle(QString::fromStdString(model_.caption));
  for (const auto& r : model_.cboRound) cboRound_->addItem(QString::fromStdString(r));
  // setChecked does not emit clicked, so this only marks the default; it does not re-run
  // optMissing_Click.
  optMissing_->setChecked(true);
  Show();

  connect(optMissing_, &QRadioButton::clicked, this, [this] {
    model_.optMissing_Click();
    Show();
  });
  connect(optRoundData_, &QRadioButton::clicked, this, [this] {
    model_.optRoundData_Click();
    Show();
  });
  // activated fires only on a user's choice, so the setCurrentIndex in Show does not loop back
  // into cboRound_Click.
  connect(cboRound_, &QComboBox::activated, this, [this](int i) {
    model_.cboRound_Click(i);
    Show();
  });
  // The view does no sorting of its own: the clicked column goes to the model, and Show draws the
  // rows in the order they come back.
  connect(lvwScores_->header(), &QHeaderView::sectionClicked, this, [this](int c) {
    model_.lvwScores_ColumnClick(c);
    Show();
  });
  connect(ret, &QPushButton::clicked, this, &QWidget::close);
  resize(520, 480);
  RestoreFormPosition(ws, *this);
}

// The option is read from model_.optMissing rather than from the radio buttons, so the model's
// state decides which listing is rebuilt.
void FrmMissingScores::Reload() {
  if (model_.optMissing) {
    model_.optMissing_Click();
  } else {
    model_.optRoundData_Click();
  }
  Show();
}

void FrmMissingScores::Show() {
  // clear deletes the old items; the new ones are built in one list and added in one call, and
  // each row's strings become its columns in order.
  lvwScores_->clear();
  QList<QTreeWidgetItem*> items;
  for (const MissingRow& row : model_.lvwScores) {
    QStringList cells;
    for (const auto& c : row) cells << QString::fromStdString(c);
    items << new QTreeWidgetItem(cells);
  }
  lvwScores_->addTopLevelItems(items);
  lblEntries_->setText(QString::fromStdString(model_.lblEntries));
  cboRound_->setCurrentIndex(model_.round_index);
}

}  // namespace swiss
