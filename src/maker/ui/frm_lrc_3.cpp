/*
 * Collects the optional LRC header fields and saves the finished LRC file. The constructor turns
 * the marks that step 2 wrote into timed lines and deletes the work file at once, so from then on
 * the lines live only in this window. Finish writes them with the five box texts, and closeEvent
 * asks before that work is thrown away.
 */
#include "maker/ui/frm_lrc_3.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/errors.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_controls.h"
#include "core/work_files.h"
#include "maker/lrc_maker_files.h"
#include "maker/maker_files.h"
#include "maker/ui/maker_windows.h"

namespace corvane {
namespace {

constexpr int kBoxLeft = 1560;
constexpr int kRowTop = 840;
constexpr int kRowStep = 540;

}  // namespace

FrmLrc_3::FrmLrc_3(const ToolServices& services) : services_(services) {
  setObjectName("FrmLrc_3");
  setWindowTitle("LRC Maker - Step 3");
  setAttribute(Qt::WA_DeleteOnClose);
  MakeFixedWindow(this, 6120, 4320);
  BuildControls();

  const std::filesystem::path marks =
      WorkFilePath(services.program_folder, kLrcMarksWorkFile);
  lines_ = ReadLrcMarks(marks);
  RemoveIfPresent(marks);
}

void FrmLrc_3::BuildControls() {
  WhiteLabel(this, "LblTip", "Step 3  OtherInformation (optional)",
             TwipsRect(240, 240, 5640, 375));
  const struct {
    const char* label_name;
    const char* label;
    const char* box_name;
  } rows[] = {
      {"LblSong", "Song", "Txt1"},     {"LblSinger", "Singer", "Txt2"},
      {"LblAlbum", "Album", "Txt3"},   {"LblEditBy", "Edit By", "Txt4"},
      {"LblOffset", "Offset", "Txt5"},
  };
  // Rows are 540 twips apart starting at 840, so the Offset row, i = 4, sits at 3000.
  for (int i = 0; i < 5; ++i) {
    const int top = kRowTop + i * kRowStep;
    QLabel* label = WhiteLabel(this, rows[i].label_name, rows[i].label,
                               TwipsRect(240, top + 30, 1215, 315));
    auto* box = new QLineEdit(this);
    box->setObjectName(rows[i].box_name);
    box->setAccessibleName(rows[i].label);
    box->setGeometry(TwipsRect(kBoxLeft, top, 4200, 375));
    label->setBuddy(box);
    boxes_[i] = box;
  }
  // The offset box is short, with its unit and what its sign means.
  const int offset_top = kRowTop + 4 * kRowStep;
  // Narrowed after the loop to make room for the ms unit and the note to its right.
  boxes_[4]->setGeometry(TwipsRect(kBoxLeft, offset_top, 1095, 375));
  WhiteLabel(this, "LblMs", "ms", TwipsRect(2760, offset_top + 30, 375, 315));
  QLabel* note =
      WhiteLabel(this, "LblOffsetNote",
                 "positive number means advance, negative number means delay",
                 TwipsRect(3240, offset_top - 120, 2760, 615));
  // The note uses an 8-point copy of the label font and wraps inside its rectangle.
  QFont small = note->font();
  small.setPointSizeF(8);
  note->setFont(small);
  note->setWordWrap(true);

  connect(
      WindowButton(this, "CmdClear", "Clear", TwipsRect(1560, 3600, 1335, 495)),
      &QPushButton::clicked, this, &FrmLrc_3::Clear);
  connect(WindowButton(this, "CmdFinish", "Finish",
                       TwipsRect(3240, 3600, 1335, 495)),
          &QPushButton::clicked, this, &FrmLrc_3::Finish);
}

void FrmLrc_3::Clear() {
  if (!services_.dialogs->AskYesNo(this, "Are you sure to clear?")) return;
  // All five boxes are cleared, the offset included.
  for (QLineEdit* box : boxes_) box->clear();
}

void FrmLrc_3::Finish() {
  // The texts are read once before the dialog loop, so every save attempt uses the same texts.
  const LrcHeaderBoxes headers = {
      ToText(boxes_[0]->text()), ToText(boxes_[1]->text()),
      ToText(boxes_[2]->text()), ToText(boxes_[3]->text()),
      ToText(boxes_[4]->text()),
  };
  bool failed_before = false;
  // The loop is left only by a successful write or by a cancel after a failed write.
  while (true) {
    const QString name = services_.dialogs->GetSaveFileName(
        this, "Save as", "LRC Lyrics File(*.lrc)|*.lrc", QString());
    if (name.isEmpty()) {
      // Cancelling opens the dialog again; after a failed write it is the
      // way back to the boxes, with nothing lost.
      if (failed_before) return;
      continue;
    }
    // Set before writing, so the close() after success skips the lose-work question. It is reset
    // when the write fails, so closing still asks.
    handed_on_ = true;
    try {
      WriteMadeLrc(ToPath(name), headers, lines_);
    } catch (const Failure&) {
      handed_on_ = false;
      failed_before = true;
      services_.dialogs->ShowMessage(this, "Disk I/O Error!!",
                                     MessageIcon::kWarning);
      continue;
    }
    services_.dialogs->ShowMessage(this, QString::fromUtf8("Done！"),
                                   MessageIcon::kInformation);
    close();
    return;
  }
}

void FrmLrc_3::closeEvent(QCloseEvent* event) {
  if (!handed_on_ && !services_.dialogs->AskYesNo(this, kLoseWorkQuestion)) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace corvane
