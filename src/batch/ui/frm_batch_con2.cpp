/*
 * Builds and runs the LRC Combine window. The constructor places a file list, four option boxes, a
 * field for words between files, an output-path field and the progress and action buttons. Add
 * File fills the list through the dialog service, and the browse button picks the text file to
 * write. Start gathers the controls into CombineOptions and passes them, with the listed paths, to
 * RunCombine under RunGuarded. The window acts as the run's RunReport, so invalid-file messages
 * and progress come back to its own widgets during the run.
 */
#include "batch/ui/frm_batch_con2.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "batch/lrc_combine.h"
#include "batch/ui/batch_widgets.h"
#include "core/ui/path_line_edit.h"

namespace corvane {
namespace {

constexpr char kCaption[] = "Corvane - LRC Combine";
constexpr int kWidth = 7560;
constexpr int kHeight = 6180;

}  // namespace

FrmBatchCon2::FrmBatchCon2(const ToolServices& services)
    : BatchWindow(services, "FrmBatchCon2", kCaption, kWidth, kHeight) {
  PlaceFileList(QRect(120, 960, 5880, 1800), "Add File", 6240, 1200);
  BuildOptions();
  // The browse button that PlaceSavePath returns opens BrowseOutput; Start later reads the chosen
  // path from save_path_.
  connect(PlaceSavePath("Out Path", QRect(1440, 4200, 4680, 375), 6240, 1200),
          &QPushButton::clicked, this, &FrmBatchCon2::BrowseOutput);
  PlaceProgressAndButtons(4770, 6000, 1800, 4320);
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
  // The buddy link lets the label's shortcut move focus into the words field.
  label->setBuddy(words_);
}

void FrmBatchCon2::AddFiles() {
  list_->AddPaths(services_.dialogs->GetOpenFileNames(
      this, "Open", "LRC Lyrics File (*.lrc)|*.lrc"));
}

void FrmBatchCon2::BrowseOutput() {
  // Loops so that declining to overwrite an existing file reopens the save dialog; an empty name,
  // as from cancelling, leaves the current path untouched.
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
  // RunGuarded supplies the work folder; the lambda captures options and this by reference, so it
  // has to run before Start returns.
  const RunResult result =
      RunGuarded([&](const std::filesystem::path& work_folder) {
        return RunCombine(list_->Paths(), ToText(save_path_->text()), options,
                          *this, work_folder);
      });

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
      // options may be null, and then the path is never copied.
      if (services_.options && services_.options->CopyOutputPathToClipboard()) {
        QApplication::clipboard()->setText(save_path_->text());
      }
      // Only a finished run closes the window; refused and ended runs leave it open with its list.
      close();
      return;
  }
}

QWidget* MakeLrcCombineWindow(const ToolServices& services) {
  return new FrmBatchCon2(services);
}

}  // namespace corvane
