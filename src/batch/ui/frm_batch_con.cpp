/*
 * Builds the Batch Convert window on BatchWindow: a frame of radio buttons, one per mode, an
 * options frame, and the file list, output folder and progress parts. Choosing a mode records it
 * in mode_, enables just the options that mode uses and empties the list; Add file then needs a
 * mode and offers the mode's source filter. Start runs RunBatch under RunGuarded with this window
 * as host, so ReadOptions supplies the options at the start and before each file, and the result
 * decides which message shows and whether the window closes.
 */
#include "batch/ui/frm_batch_con.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "batch/batch_naming.h"
#include "batch/ui/batch_widgets.h"
#include "core/ui/path_line_edit.h"

namespace corvane {
namespace {

constexpr char kCaption[] = "Corvane - Batch Convert";
constexpr int kWidth = 8400;
constexpr int kHeight = 7740;

// The mode buttons as the window shows them, row by row, by mode number.
constexpr int kModeRows[4][5] = {
    {1, 2, 3, 7, 8}, {14, 6, 9, 11, 12}, {13, 15, 16}, {4, 5, 10}};
constexpr int kModeLeft = 120;
constexpr int kModeWidth = 1600;
constexpr int kModeTop = 300;
constexpr int kModeHeight = 360;

constexpr char kLastLineCaption[] = "The end line lasts          s";
constexpr char kLastLineLead[] = "The end line lasts ";

QGroupBox* PlaceFrame(QWidget* parent, const char* name, const QString& title,
                      const QRect& geometry) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(name);
  frame->setFont(LabelFont());
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  frame->setPalette(palette);
  frame->setGeometry(geometry);
  return frame;
}

}  // namespace

FrmBatchCon::FrmBatchCon(const ToolServices& services)
    : BatchWindow(services, "FrmBatchCon", kCaption, kWidth, kHeight) {
  BuildModes();
  PlaceFileList(QRect(120, 2820, 6600, 1680), "Add file", 6960, 1320);
  BuildOptions();
  QPushButton* browse =
      PlaceSavePath("Output Path", QRect(1440, 5760, 5280, 375), 6960, 1320);
  connect(browse, &QPushButton::clicked, this, &FrmBatchCon::BrowseFolder);
  connect(save_path_, &PathLineEdit::pathDropped, this, [this] {
    save_path_->setText(
        ToQString(WithTrailingSeparator(ToText(save_path_->text()))));
    save_path_->setCursorPosition(save_path_->text().size());
  });
  PlaceProgressAndButtons(6330, 6840, 2160, 4800);
}

void FrmBatchCon::BuildModes() {
  QGroupBox* frame = PlaceFrame(this, "FraMode", "Please select a mode",
                                TwipsRect(120, 600, 8160, 1860));
  for (int row = 0; row < 4; ++row) {
    // Rows are padded with 0 after their last number and the loop stops at the first 0;
    // FindBatchMode's result is used without a check, so each number in the table must be a mode's
    // number.
    for (int column = 0; column < 5 && kModeRows[row][column] != 0; ++column) {
      const BatchMode& mode = *FindBatchMode(kModeRows[row][column]);
      auto* button = new QRadioButton(mode.caption, frame);
      button->setObjectName(mode.button);
      SetWhiteText(button);
      // Column 2 of row 1 lands at left 120 + 2 × 1600 = 3320 and top 300 + 360 = 660, 1540 wide,
      // leaving 60 twips between buttons.
      button->setGeometry(TwipsRect(kModeLeft + column * kModeWidth,
                                    kModeTop + row * kModeHeight,
                                    kModeWidth - 60, 300));
      guard_->Guard(button);
      // The lambda keeps a reference to the mode's table entry, which has to outlive the button.
      connect(button, &QRadioButton::toggled, this, [this, &mode](bool on) {
        if (on) ChooseMode(mode);
      });
    }
  }
  // The hints start at column 3 on rows 2 and 3, at left 5160, beside the rows that hold only
  // three buttons.
  WhiteLabel(frame, "LblHint1", "Please select a mode first!",
             TwipsRect(kModeLeft + 3 * kModeWidth + 240,
                       kModeTop + 2 * kModeHeight, 2880, 300));
  WhiteLabel(frame, "LblHint2", "Add file to the list",
             TwipsRect(kModeLeft + 3 * kModeWidth + 240,
                       kModeTop + 3 * kModeHeight, 2880, 300));
}

void FrmBatchCon::BuildOptions() {
  QGroupBox* frame = PlaceFrame(this, "FraOptions", "Options",
                                TwipsRect(120, 4620, 8160, 1020));
  keep_header_ = PlaceCheckBox(frame, "Chkbl", "Keep Header",
                               TwipsRect(120, 300, 1800, 300));
  keep_spaces_ = PlaceCheckBox(frame, "Chkkh", "Keep spaces between lines",
                               TwipsRect(2040, 300, 3600, 300));
  keep_offset_ = PlaceCheckBox(frame, "Chkpy", "Keep offset",
                               TwipsRect(5760, 300, 2280, 300));
  // These starting checks and the "10" below match BatchOptions' defaults.
  keep_header_->setChecked(true);
  keep_offset_->setChecked(true);

  QLabel* label = WhiteLabel(frame, "LblLastLine", kLastLineCaption,
                             TwipsRect(120, 660, 3600, 300));
  // The box fills the gap the caption leaves for it.
  const QFontMetrics metrics(label->font());
  // Measured in pixels from the label's placed position, the box spans the blanks between the lead
  // words and the closing " s", so the caption reads around it.
  const int gap_left = label->x() + metrics.horizontalAdvance(kLastLineLead);
  const int gap_width = metrics.horizontalAdvance(kLastLineCaption) -
                        metrics.horizontalAdvance(kLastLineLead) -
                        metrics.horizontalAdvance(" s");
  last_line_ = new QLineEdit("10", frame);
  last_line_->setObjectName("TxtLastLine");
  last_line_->setAccessibleName(kLastLineCaption);
  last_line_->setGeometry(gap_left, label->y(), gap_width, label->height());
  label->setBuddy(last_line_);

  for (QWidget* option : {static_cast<QWidget*>(keep_header_),
                          static_cast<QWidget*>(keep_spaces_),
                          static_cast<QWidget*>(keep_offset_),
                          static_cast<QWidget*>(last_line_)}) {
    // Every option starts disabled; ChooseMode enables those the chosen mode uses, while
    // ReadOptions reads all four whether enabled or not.
    option->setEnabled(false);
  }
}

void FrmBatchCon::ChooseMode(const BatchMode& mode) {
  mode_ = &mode;
  keep_header_->setEnabled(mode.options.keep_header);
  keep_spaces_->setEnabled(mode.options.keep_blank_lines);
  keep_offset_->setEnabled(mode.options.keep_offset);
  last_line_->setEnabled(mode.options.last_line);
  // Emptying the list keeps files chosen for one mode's source format from being run by another.
  list_->clear();
}

void FrmBatchCon::AddFiles() {
  if (mode_ == nullptr) {
    services_.dialogs->ShowMessage(this, "Please select a mode first!",
                                   MessageIcon::kWarning);
    return;
  }
  const QStringList names = services_.dialogs->GetOpenFileNames(
      this, "Open", SourceFilter(mode_->source));
  if (names.isEmpty()) return;
  // Outputs go beside the files last added, wherever they went before.
  save_path_->setText(ToQString(FolderOf(ToText(names.first()))));
  list_->AddPaths(names);
}

void FrmBatchCon::BrowseFolder() {
  const QString folder = services_.dialogs->BrowseForFolder(
      this, "Please choose where to save the file...");
  if (folder.isEmpty()) return;
  save_path_->setText(ToQString(WithTrailingSeparator(ToText(folder))));
}

void FrmBatchCon::Start() {
  // The separator is added before the run so the box shows the path as the run uses it; an empty
  // box becomes "/" alone.
  save_path_->setText(
      ToQString(WithTrailingSeparator(ToText(save_path_->text()))));
  const RunResult result =
      RunGuarded([this](const std::filesystem::path& work_folder) {
        return RunBatch(mode_, list_->Paths(), ToText(save_path_->text()),
                        *this, work_folder);
      });

  const QString message = ToQString(result.message);
  switch (result.kind) {
    case RunResult::Kind::kRefused:
      // A refusal with an empty message, as for a missing mode, shows nothing.
      if (!message.isEmpty()) {
        services_.dialogs->ShowMessage(this, message, MessageIcon::kWarning);
      }
      return;
    case RunResult::Kind::kFinished:
      services_.dialogs->ShowMessage(this, message, MessageIcon::kInformation);
      // Modes that keep the window open leave the list and options in place for another run.
      if (!result.window_stays_open) close();
      return;
    case RunResult::Kind::kEnded:
      services_.dialogs->ShowMessage(this, message, MessageIcon::kWarning);
      // An ended run closes the window whatever the mode.
      close();
      return;
  }
}

BatchOptions FrmBatchCon::ReadOptions() {
  return {keep_header_->isChecked(), keep_spaces_->isChecked(),
          keep_offset_->isChecked(), ToText(last_line_->text())};
}

QWidget* MakeBatchConvertWindow(const ToolServices& services) {
  // The window deletes itself when closed, so the caller has no deletion to manage.
  return new FrmBatchCon(services);
}

}  // namespace corvane
