/*
 * Builds the player line-up window and mirrors a LineupScreen model. Team and round lists sit on
 * the left, and each direction has a list of seated players and a list of squad players. Every
 * click is passed to the matching model handler, and ShowModel then redraws the lists from the
 * model. The Return button asks the model to leave and emits Finished only when the model chooses
 * the event menu. The team and round lists are filled once at construction; ShowModel only moves
 * their selection.
 */
#include "ui/frm_lineup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Uses Courier New with a Monospace style hint, so Qt falls back to a fixed-width font when
// Courier New is missing.
QListWidget* List(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  QFont f("Courier New");
  f.setStyleHint(QFont::Monospace);
  list->setFont(f);
  return list;
}

// Replaces the list's whole contents, which also drops its current row; ShowModel sets the row
// again where it matters.
void Fill(QListWidget* list, const std::vector<std::string>& items) {
  list->clear();
  for (const auto& item : items) list->addItem(Q(item));
}

}  // namespace

FrmLineup::FrmLineup(Workspace& ws, QWidget* parent) : QWidget(parent), model_(ws) {
  setObjectName(LineupScreen::kForm);
  model_.Form_Load();
  setWindowTitle(Q(model_.caption));

  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(LineupScreen::kTitle, this);
  title->setObjectName("lblTitle");
  title->setAlignment(Qt::AlignCenter);
  QFont tf = title->font();
  tf.setBold(true);
  tf.setPointSize(tf.pointSize() + 4);
  title->setFont(tf);
  layout->addWidget(title);

  auto* body = new QHBoxLayout;
  layout->addLayout(body);
  auto* teams = new QVBoxLayout;
  teams->addWidget(new QLabel("Team", this));
  lstTeam_ = List("lstTeam", this);
  lstTeam_->setMinimumWidth(260);
  teams->addWidget(lstTeam_);
  body->addLayout(teams, 3);
  auto* rounds = new QVBoxLayout;
  rounds->addWidget(new QLabel("Round", this));
  lstRound_ = List("lstRound", this);
  lstRound_->setMaximumWidth(70);
  rounds->addWidget(lstRound_);
  body->addLayout(rounds, 1);

  // These three arrays run in parallel by direction index d: 0 is North - South and 1 is East -
  // West.
  const char* captions[2] = {"North - South", "East - West"};
  const char* seated_names[2] = {"lstNS", "lstEW"};
  const char* squad_names[2] = {"lstNSPlayers", "lstEWPlayers"};
  for (int d = 0; d < 2; ++d) {
    auto* box = new QGroupBox(captions[d], this);
    box->setObjectName(d == 0 ? "fraNS" : "fraEW");
    auto* v = new QVBoxLayout(box);
    seated_[d] = List(seated_names[d], box);
    seated_[d]->setMaximumHeight(60);
    v->addWidget(seated_[d]);
    v->addWidget(new QLabel("Players", box));
    squad_[d] = List(squad_names[d], box);
    squad_[d]->setMinimumWidth(220);
    v->addWidget(squad_[d]);
    body->addWidget(box, 3);
    // d becomes a Direction by a plain cast, so the captions' order must match the enum's order.
    const auto dir = static_cast<LineupScreen::Direction>(d);
    // The list row is passed 0-based together with the direction, and the whole model is redrawn
    // after each click.
    connect(squad_[d], &QListWidget::itemClicked, this, [this, dir, d](QListWidgetItem* item) {
      model_.lstSquad_Click(dir, squad_[d]->row(item));
      ShowModel();
    });
    connect(seated_[d], &QListWidget::itemClicked, this, [this, dir, d](QListWidgetItem* item) {
      model_.lstSeated_Click(dir, seated_[d]->row(item));
      ShowModel();
    });
  }
  connect(lstTeam_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The model numbers teams from 1, so clicking row 2 selects team 3. ShowModel subtracts 1 to
    // turn the number back into a row.
    model_.lstTeam_Click(lstTeam_->row(item) + 1);
    ShowModel();
  });
  connect(lstRound_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.lstRound_Click(lstRound_->row(item) + 1);
    ShowModel();
  });

  auto* buttons = new QGridLayout;
  layout->addLayout(buttons);
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setMinimumHeight(30);
    return b;
  };
  auto* init = button("cmdInitialise", "Initialise All Lineups");
  auto* copy1 = button("cmdCopyRound1", "Copy Round 1 Lineups to End of Play");
  auto* copy = button("cmdCopyAbove", "Copy Above Lineup to End of Play");
  auto* print = button("cmdPrint", "Print LineUps");
  chkAllTeams_ = new QCheckBox("All Teams", this);
  chkAllTeams_->setObjectName("chkAllTeams");
  auto* ret = button("cmdReturn", "Return to Event Menu");
  buttons->addWidget(init, 0, 0);
  buttons->addWidget(copy1, 0, 1);
  buttons->addWidget(copy, 0, 2);
  buttons->addWidget(print, 1, 0);
  buttons->addWidget(chkAllTeams_, 1, 1);
  buttons->addWidget(ret, 1, 2);

  connect(init, &QPushButton::clicked, this, [this] {
    model_.cmdInitialise_Click();
    ShowModel();
  });
  connect(copy1, &QPushButton::clicked, this, [this] { model_.cmdCopyRound1_Click(); });
  connect(copy, &QPushButton::clicked, this, [this] { model_.cmdCopyAbove_Click(); });
  connect(print, &QPushButton::clicked, this, [this] {
    // The "All Teams" box is read only at print time, just before cmdPrint_Click.
    model_.chkAllTeams = chkAllTeams_->isChecked();
    model_.cmdPrint_Click();
  });
  connect(ret, &QPushButton::clicked, this, [this] {
    model_.cmdReturn_Click();
    // The window stays open unless the model set leave to the event menu.
    if (model_.leave == LineupScreen::Leave::kEventMenu) emit Finished();
  });

  // The team and round lists are filled only here. Later ShowModel calls only select rows in them.
  Fill(lstTeam_, model_.lstTeam);
  Fill(lstRound_, model_.lstRound);
  ShowModel();
  resize(1000, 560);
}

void FrmLineup::ShowModel() {
  // A call made while ShowModel is already running returns at once, so a redraw can never nest
  // inside itself.
  if (showing_) return;
  showing_ = true;
  lstTeam_->setCurrentRow(model_.team - 1);
  lstRound_->setCurrentRow(model_.round - 1);
  for (int d = 0; d < 2; ++d) {
    const LineupScreen::Side& side = model_.sides[d];
    Fill(seated_[d], side.seated);
    Fill(squad_[d], side.squad);
    // Each squad list may be disabled by the model, in which case its clicks no longer reach
    // lstSquad_Click.
    squad_[d]->setEnabled(side.squad_enabled);
  }
  chkAllTeams_->setChecked(model_.chkAllTeams);
  showing_ = false;
}

}  // namespace swiss
