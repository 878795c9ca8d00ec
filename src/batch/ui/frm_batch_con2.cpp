#include "batch/ui/frm_batch_con2.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "batch/lrc_combine.h"
#include "batch/ui/batch_widgets.h"
#include "core/ui/path_line_edit.h"
#include "core/work_files.h"

namespace corvane {
namespace {

constexpr char kCaption[] = "Corvane - LRC Combine";
constexpr int kWidth = 7560;
constexpr int kHeight = 6180;

}  // namespace

FrmBatchCon2::FrmBatchCon2(const ToolServices& services)
    : services_(services), guard_(new RunGuard(this)) {
  setObjectName("FrmBatchCon2");
  setWindowTitle(kCaption);
  setAttribute(Qt::WA_DeleteOnClose);
  MakeFixedWindow(this, kWidth, kHeight);

  auto* title = new QLabel(kCaption, this);
  title->setObjectName("LblTitle");
  title->setFont(TitleFont());
  title->setStyleSheet("color: white; background: transparent;");
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(TwipsRect(0, 120, kWidth, 420));

  BuildFileList();
  BuildOptions();
  BuildOutputAndButtons();
}

void FrmBatchCon2::BuildFileList() {
  QLabel* label = WhiteLabel(this, "LblFileList",
                             "File List:", TwipsRect(120, 660, 1500, 300));
  list_ = new FileListWidget(this);
  list_->setObjectName("ListIn");
  list_->setAccessibleName("File List:");
  list_->setGeometry(TwipsRect(120, 960, 5880, 1800));
  label->setBuddy(list_);
  guard_->Guard(list_);
  guard_->Guard(list_->viewport());
  connect(list_, &FileListWidget::filesDropped, list_,
          &FileListWidget::AddPaths);

  QPushButton* add = WindowButton(this, "CmdOpen", "Add File",
                                  TwipsRect(6240, 960, 1200, 375));
  QPushButton* remove = WindowButton(this, "CmdRemove", "Remove",
                                     TwipsRect(6240, 1440, 1200, 375));
  guard_->Guard(add);
  guard_->Guard(remove);
  connect(add, &QPushButton::clicked, this, &FrmBatchCon2::AddFiles);
  connect(remove, &QPushButton::clicked, list_,
          &FileListWidget::RemoveSelected);
}

void FrmBatchCon2::BuildOptions() {
  enter_ = PlaceCheckBox(this, "Chkkh", "Enter between lines",
                         TwipsRect(120, 2880, 3360, 300));
  keep_header_ = PlaceCheckBox(this, "Chkbl", "Keep Header",
                               TwipsRect(120, 3240, 3360, 300));
  include_path_ = PlaceCheckBox(this, "Chklj", "Include file path",
                                TwipsRect(3600, 2880, 3360, 300));
  time_label_ = PlaceCheckBox(this, "ChkTime", "Keep Time Label",
                              TwipsRect(3600, 3240, 3360, 300));

  QLabel* label = WhiteLabel(this, "LblWords", "Words to add between files",
                             TwipsRect(120, 3720, 3000, 300));
  words_ = new QLineEdit(this);
  words_->setObjectName("TxtLine");
  words_->setAccessibleName("Words to add between files");
  words_->setGeometry(TwipsRect(3240, 3660, 4200, 375));
  label->setBuddy(words_);
}

void FrmBatchCon2::BuildOutputAndButtons() {
  QLabel* label = WhiteLabel(this, "LblSavePath", "Out Path",
                             TwipsRect(120, 4260, 1300, 300));
  save_path_ = new PathLineEdit(this);
  save_path_->setObjectName("TxtSavePath");
  save_path_->setAccessibleName("Out Path");
  save_path_->setGeometry(TwipsRect(1440, 4200, 4680, 375));
  label->setBuddy(save_path_);
  connect(WindowButton(this, "CmdSaveBrowse", "Browse",
                       TwipsRect(6240, 4200, 1200, 375)),
          &QPushButton::clicked, this, &FrmBatchCon2::BrowseOutput);

  WhiteLabel(this, "LblProcess", "Process", TwipsRect(120, 4800, 1300, 300));
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->setAccessibleName("Process");
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setGeometry(TwipsRect(1440, 4770, 6000, 330));

  QPushButton* start =
      WindowButton(this, "CmdStart", "Start", TwipsRect(1800, 5400, 1455, 495));
  QPushButton* back =
      WindowButton(this, "CmdExit", "Back", TwipsRect(4320, 5400, 1455, 495));
  guard_->Guard(start);
  guard_->Guard(back);
  connect(start, &QPushButton::clicked, this, &FrmBatchCon2::Start);
  connect(back, &QPushButton::clicked, this, &QWidget::close);
}

void FrmBatchCon2::closeEvent(QCloseEvent* event) {
  // The run still needs its window; Back and the close box wait for its end.
  if (guard_->running()) {
    event->ignore();
    return;
  }
  BackdropWindow::closeEvent(event);
}

void FrmBatchCon2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
  } else {
    BackdropWindow::keyPressEvent(event);
  }
}

void FrmBatchCon2::AddFiles() {
  list_->AddPaths(services_.dialogs->GetOpenFileNames(
      this, "Open", "LRC Lyrics File (*.lrc)|*.lrc"));
}

void FrmBatchCon2::BrowseOutput() {
  while (true) {
    const QString name = services_.dialogs->GetSaveFileName(
        this, "Save", "TXT Text File (*.txt)|*.txt", QString());
    if (name.isEmpty()) return;
    if (QFile::exists(name) && !services_.dialogs->AskYesNo(
                                   this, "File already existed. Overwrite?")) {
      continue;
    }
    save_path_->setText(name);
    return;
  }
}

void FrmBatchCon2::Start() {
  const CombineOptions options{enter_->isChecked(), keep_header_->isChecked(),
                               include_path_->isChecked(),
                               time_label_->isChecked(),
                               ToText(words_->text())};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  guard_->SetRunning(true);
  const RunFolder run_folder(services_.program_folder);
  const RunResult result =
      RunCombine(list_->Paths(), ToText(save_path_->text()), options, *this,
                 run_folder.path());
  guard_->SetRunning(false);
  QApplication::restoreOverrideCursor();

  const QString message = ToQString(result.message);
  switch (result.kind) {
    case RunResult::Kind::kRefused:
      services_.dialogs->ShowMessage(this, message, MessageIcon::kWarning);
      return;
    case RunResult::Kind::kEnded:
      // Nothing was stored; the list stays for another output file.
      services_.dialogs->ShowMessage(this, message, MessageIcon::kWarning);
      return;
    case RunResult::Kind::kFinished:
      services_.dialogs->ShowMessage(this, message, MessageIcon::kInformation);
      if (services_.options && services_.options->CopyOutputPathToClipboard()) {
        QApplication::clipboard()->setText(save_path_->text());
      }
      close();
      return;
  }
}

void FrmBatchCon2::ReportInvalidFile(const std::u32string& message) {
  services_.dialogs->ShowMessage(this, ToQString(message),
                                 MessageIcon::kWarning);
}

void FrmBatchCon2::ShowProgress(double percent) {
  progress_->setValue(qRound(percent));
  QCoreApplication::processEvents();
}

QWidget* MakeLrcCombineWindow(const ToolServices& services) {
  return new FrmBatchCon2(services);
}

}  // namespace corvane
