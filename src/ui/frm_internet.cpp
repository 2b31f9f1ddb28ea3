/*
 * Builds the modal internet dialog and keeps it in step with an InternetScreen model. Each action
 * button runs the model's handler through Run, which copies every tick box, the export-type choice
 * and the session choice into the model with Collect, runs the handler under a wait cursor, then
 * redraws the widgets from the model with Refresh. The Return button, the close box and Escape all
 * go through reject(), which collects once more before the model's return handler runs. Captions,
 * visibility and enabled states all come from the model, so the widgets start blank and are filled
 * by the final Refresh.
 */
#include "ui/frm_internet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace swiss {
namespace {

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Form_Load runs before any widget exists because the window title and every later Refresh read
// state that it prepares.
FrmInternet::FrmInternet(Workspace& ws, QWidget* parent) : QDialog(parent), model_(ws) {
  setObjectName(kInternetForm);
  setModal(true);
  model_.Form_Load();
  setWindowTitle(Q(model_.caption));
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  top->addLayout(grid, 1);

  // handler is a pointer to an InternetScreen member function. A click calls it on model_ inside
  // Run, so the model gets the current widget states first and the dialog is redrawn afterwards.
  // The button is returned so that callers can keep the ones whose captions change.
  auto button = [this](QLayout* layout, const char* name, const QString& caption, auto handler) {
    auto* b = Named(new QPushButton(caption), name);
    connect(b, &QPushButton::clicked, this,
            [this, handler] { Run([this, handler] { (model_.*handler)(); }); });
    layout->addWidget(b);
    return b;
  };

  auto* bw = Named(new QGroupBox("BridgeWebs"), "fraBridgeWebs");
  auto* bwl = new QVBoxLayout(bw);
  button(bwl, "cmdBWFile", "Create BridgeWebs File", &InternetScreen::cmdBWFile_Click);
  auto* kinds = new QHBoxLayout;
  // Both radio buttons sit in the same group box, so Qt keeps them exclusive. The model stores
  // only optBWXML, and false means CSV.
  optBWXML_ = Named(new QRadioButton("XML file"), "optBWXML");
  optBWCSV_ = Named(new QRadioButton("csv file"), "optBWCSV");
  kinds->addWidget(optBWXML_);
  kinds->addWidget(optBWCSV_);
  kinds->addStretch();
  bwl->addLayout(kinds);
  chkNoMP_ = Named(new QCheckBox("Disable Masterpoint Display"), "chkNoMP");
  chkBWTest_ = Named(new QCheckBox("Open BW File (Test purposes)"), "chkBWTest");
  bwl->addWidget(chkNoMP_);
  bwl->addWidget(chkBWTest_);
  button(bwl, "cmdBWSite", "Go to BridgeWebs Club WebSite", &InternetScreen::cmdBWSite_Click);
  bwl->addStretch();
  grid->addWidget(bw, 0, 0);

  // The frame is created without a title, and cmdP2P_ below has no caption; Refresh copies both
  // texts from the model.
  fraP2P_ = Named(new QGroupBox, "fraP2P");
  auto* p2p = new QVBoxLayout(fraP2P_);
  cmdP2P_ = button(p2p, "cmdP2P", {}, &InternetScreen::cmdP2P_Click);
  chkKamtor12_ = Named(new QCheckBox("Kamtor V1.2"), "chkKamtor12");
  chkSectionName_ = Named(new QCheckBox("Include Section Name"), "chkSectionName");
  chkPrizeCategory_ = Named(new QCheckBox("Include Prize Category"), "chkPrizeCategory");
  chkPrizeAwards_ = Named(new QCheckBox("Include Prize Awards"), "chkPrizeAwards");
  chkP2PTest_ = Named(new QCheckBox("Open DPV File (Test purposes)"), "chkP2PTest");
  for (QCheckBox* c :
       {chkKamtor12_, chkSectionName_, chkPrizeCategory_, chkPrizeAwards_, chkP2PTest_}) {
    p2p->addWidget(c);
  }
  auto* session = new QHBoxLayout;
  lblSession_ = new QLabel("Session");
  cboSession_ = Named(new QComboBox, "cboSession");
  lblSession_->setBuddy(cboSession_);
  session->addWidget(lblSession_);
  session->addWidget(cboSession_, 1);
  p2p->addLayout(session);
  button(p2p, "cmdXMLFolder", "Change XML Folder", &InternetScreen::cmdXMLFolder_Click);
  p2p->addStretch();
  grid->addWidget(fraP2P_, 0, 1);

  auto* mail = Named(new QGroupBox("Email"), "fraEmail");
  auto* ml = new QVBoxLayout(mail);
  button(ml, "cmdEmailResults", "Email Results to Players", &InternetScreen::cmdEmailResults_Click);
  // Created with an empty caption, which Refresh fills from cmdEmailEvent_caption.
  cmdEmailEvent_ = button(ml, "cmdEmailEvent", {}, &InternetScreen::cmdEmailEvent_Click);
  ml->addStretch();
  grid->addWidget(mail, 1, 0);

  auto* web = Named(new QGroupBox("Web"), "fraWeb");
  auto* wl = new QVBoxLayout(web);
  cmdClubSite_ =
      button(wl, "cmdClubSite", "Go to Private Club WebSite", &InternetScreen::cmdClubSite_Click);
  button(wl, "cmdCheck", "Check Internet Connection", &InternetScreen::cmdCheck_Click);
  wl->addStretch();
  grid->addWidget(web, 1, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  auto* ret = Named(new QPushButton("Return"), "cmdReturn");
  // Routing Return through reject() gives the button, the close box and Escape the same
  // collect-then-return path.
  connect(ret, &QPushButton::clicked, this, [this] { reject(); });
  bottom->addWidget(ret);
  top->addLayout(bottom);
  Refresh();
}

void FrmInternet::reject() {
  // Collect comes first so that cmdReturn_Click sees the final ticks and session, even if no
  // button was pressed.
  Collect();
  model_.cmdReturn_Click();
  QDialog::reject();
}

template <class F>
void FrmInternet::Run(F&& handler) {
  Collect();
  // The wait cursor covers only the model's handler. Refresh runs after the cursor is restored.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  handler();
  QApplication::restoreOverrideCursor();
  Refresh();
}

void FrmInternet::Collect() {
  model_.optBWXML = optBWXML_->isChecked();
  model_.chkNoMP = chkNoMP_->isChecked();
  model_.chkBWTest = chkBWTest_->isChecked();
  model_.chkKamtor12 = chkKamtor12_->isChecked();
  model_.chkSectionName = chkSectionName_->isChecked();
  model_.chkPrizeCategory = chkPrizeCategory_->isChecked();
  model_.chkPrizeAwards = chkPrizeAwards_->isChecked();
  model_.chkP2PTest = chkP2PTest_->isChecked();
  // currentIndex() is -1 when the combo is empty, so the index is clamped to 0 before it reaches
  // the model.
  model_.cboSession_index = std::max(0, cboSession_->currentIndex());
}

void FrmInternet::Refresh() {
  optBWXML_->setChecked(model_.optBWXML);
  optBWCSV_->setChecked(!model_.optBWXML);
  chkNoMP_->setChecked(model_.chkNoMP);
  chkBWTest_->setChecked(model_.chkBWTest);
  fraP2P_->setTitle(Q(model_.fraP2P_caption));
  cmdP2P_->setText(Q(model_.cmdP2P_caption));
  chkKamtor12_->setChecked(model_.chkKamtor12);
  chkSectionName_->setChecked(model_.chkSectionName);
  chkSectionName_->setVisible(model_.chkSectionName_visible);
  chkPrizeCategory_->setChecked(model_.chkPrizeCategory);
  chkPrizeAwards_->setChecked(model_.chkPrizeAwards);
  chkP2PTest_->setChecked(model_.chkP2PTest);
  lblSession_->setVisible(model_.session_visible);
  cboSession_->setVisible(model_.session_visible);
  // The items are rebuilt only when their count differs from the model's list. For example, 3
  // items and 4 sessions cause a rebuild, while 3 and 3 keep the existing texts. Either way, the
  // current index is then set from the model.
  if (cboSession_->count() != static_cast<int>(model_.cboSession.size())) {
    cboSession_->clear();
    for (const auto& s : model_.cboSession) cboSession_->addItem(Q(s));
  }
  cboSession_->setCurrentIndex(model_.cboSession_index);
  cmdEmailEvent_->setText(Q(model_.cmdEmailEvent_caption));
  cmdClubSite_->setEnabled(model_.cmdClubSite_enabled);
}

}  // namespace swiss
