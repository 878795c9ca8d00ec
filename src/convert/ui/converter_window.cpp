/*
 * Builds and runs one converter window from its ConverterRow. The constructor lays out the title,
 * the two path rows, an option row when the row has an option control, and the three buttons, all
 * placed in twips. Any change to the input text rederives the output path, and both Browse buttons
 * run file dialogs through the services. Start passes the paths and option values to the row's
 * conversion with a run folder. It then reports the Outcome, closing or staying open as the row's
 * flags say.
 */
#include "convert/ui/converter_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "convert/ui/converter_table.h"
#include "core/ui/path_line_edit.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_controls.h"
#include "core/work_files.h"

namespace corvane {
namespace {

// Rows and columns of the layout, in twips.
constexpr int kLabelLeft = 120;
// All positions below are in twips, and Twips and TwipsRect turn them into pixels.
constexpr int kBoxLeft = 1440;
constexpr int kBoxWidth = 4575;
constexpr int kBrowseLeft = 6240;
constexpr int kBrowseWidth = 1095;
constexpr int kRowHeight = 375;
constexpr int kLastLineBoxWidth = 615;
constexpr int kButtonLefts[] = {1560, 3240, 4920};
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 495;

}  // namespace

ConverterWindow::ConverterWindow(const ConverterRow& row,
                                 const ToolServices& services)
    : row_(row), services_(services) {
  setObjectName(row.name);
  setWindowTitle(row.caption);
  setAttribute(Qt::WA_DeleteOnClose);
  MakeFixedWindow(this, row.width_twips, row.height_twips);

  auto* title = new QLabel(row.title, this);
  title->setObjectName("LblTitle");
  title->setFont(TitleFont());
  title->setStyleSheet("color: white; background: transparent;");
  title->adjustSize();
  // Long titles are centred rather than cut at the window's edge.
  const int title_left = std::min(Twips(2400), (width() - title->width()) / 2);
  title->move(std::max(0, title_left), Twips(240));

  const bool has_options = row.options.any();
  // With options, the paths sit at 720 and 1320, the options at 1920 and the buttons at 2520.
  // Without options, the paths sit at 840 and 1440 and the buttons at 2040.
  BuildPathRows(has_options ? 720 : 840);
  if (has_options) BuildOptionRow(1920);
  BuildButtons(has_options ? 2520 : 2040);
  input_->setFocus();
}

void ConverterWindow::BuildPathRows(int first_row_top) {
  // The output row sits 600 twips below the input row.
  const int output_top = first_row_top + 600;
  WhiteLabel(this, "Label1", row_.input_label)
      ->setGeometry(TwipsRect(kLabelLeft, first_row_top + 60, 1215, 255));
  input_ = new PathLineEdit(this);
  input_->setObjectName("Text1");
  input_->setGeometry(
      TwipsRect(kBoxLeft, first_row_top, kBoxWidth, kRowHeight));
  WindowButton(this, "CmdFile1", "Browse...",
               TwipsRect(kBrowseLeft, first_row_top, kBrowseWidth, kRowHeight));

  WhiteLabel(this, "Label2", row_.output_label)
      ->setGeometry(TwipsRect(kLabelLeft, output_top + 60, 1215, 255));
  output_ = new QLineEdit(this);
  output_->setObjectName("Text2");
  // Only the input box takes dropped files.
  output_->setAcceptDrops(false);
  output_->setGeometry(TwipsRect(kBoxLeft, output_top, kBoxWidth, kRowHeight));
  WindowButton(this, "CmdFile2", "Browse...",
               TwipsRect(kBrowseLeft, output_top, kBrowseWidth, kRowHeight));

  connect(input_, &QLineEdit::textChanged, this,
          &ConverterWindow::DeriveOutputPath);
  // The Browse buttons are looked up by their object names, since WindowButton's results were not
  // kept here.
  connect(findChild<QPushButton*>("CmdFile1"), &QPushButton::clicked, this,
          &ConverterWindow::BrowseInput);
  connect(findChild<QPushButton*>("CmdFile2"), &QPushButton::clicked, this,
          &ConverterWindow::BrowseOutput);
}

void ConverterWindow::BuildOptionRow(int top) {
  const ConverterOptions& options = row_.options;
  WhiteLabel(this, "Label4", "Options")
      ->setGeometry(TwipsRect(kLabelLeft, top + 60, 1215, 255));
  int left = kBoxLeft;
  if (options.check_name) {
    auto* check = new QPushButton(options.check_caption, this);
    check->setObjectName(options.check_name);
    check->setCheckable(true);
    check->setChecked(options.check_default);
    check->setAutoDefault(false);
    check->setStyleSheet(
        "QPushButton { background: white; color: black; border: 1px solid "
        "#808080; padding: 0 6px; }"
        "QPushButton:checked { background: #d0d0d0; border: 2px inset "
        "#404040; }");
    check->adjustSize();
    check->setGeometry(Twips(left), Twips(top), check->width(),
                       Twips(kRowHeight));
    // The check box's pixel width is turned back into twips at 15 per pixel, plus a 240-twip gap,
    // for the next control's left edge.
    left += check->width() * 15 + 240;
    check_ = check;
  }
  if (options.last_line) {
    // The box keeps the right edge; the long label wraps into what is left.
    const int box_left = kBrowseLeft + kBrowseWidth - kLastLineBoxWidth;
    last_line_ = new QLineEdit("10", this);
    last_line_->setObjectName("TxtLastLine");
    last_line_->setGeometry(
        TwipsRect(box_left, top, kLastLineBoxWidth, kRowHeight));
    auto* label = WhiteLabel(this, "LblLastLine",
                             "The lasting time of the end line (sec.)<=60");
    label->setWordWrap(true);
    // The label spans 90 twips above and below the row so that two wrapped lines fit. Its width
    // ends 120 twips short of the box.
    label->setGeometry(
        TwipsRect(left, top - 90, box_left - 120 - left, kRowHeight + 180));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(last_line_);
  }
  if (options.form_list) {
    auto* label = WhiteLabel(this, "LblMode", "Ouput Form");
    label->adjustSize();
    label->move(Twips(left), Twips(top + 60));
    // The combo box starts 120 twips after the label's width, again converted at 15 twips per
    // pixel.
    left += label->width() * 15 + 120;
    form_ = new QComboBox(this);
    form_->setObjectName("CmbMode");
    form_->addItems({"Double Lines", "Single Line"});
    form_->setCurrentIndex(0);
    form_->setGeometry(Twips(left), Twips(top), Twips(1695), Twips(kRowHeight));
  }
  if (options.tip_label) {
    tip_ = WhiteLabel(this, "LblTip", QString());
    tip_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The tip label fills from the current left edge to 240 twips short of the window's right
    // edge.
    tip_->setGeometry(Twips(left), Twips(top),
                      width() - Twips(left) - Twips(240), Twips(kRowHeight));
  }
}

void ConverterWindow::BuildButtons(int top) {
  const char* names[] = {"CmdStart", "CmdHelp", "CmdExit"};
  const char* captions[] = {"Start", "Help", "Back"};
  QPushButton* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = WindowButton(
        this, names[i], captions[i],
        TwipsRect(kButtonLefts[i], top, kButtonWidth, kButtonHeight));
  }
  connect(buttons[0], &QPushButton::clicked, this, &ConverterWindow::Start);
  connect(buttons[1], &QPushButton::clicked, this, [this] {
    // Help does nothing when the services provide no help callback.
    if (services_.open_help) services_.open_help();
  });
  connect(buttons[2], &QPushButton::clicked, this, &QWidget::close);
  // Keyboard users start from either path box (and leave with Escape).
  connect(input_, &QLineEdit::returnPressed, this, &ConverterWindow::Start);
  connect(output_, &QLineEdit::returnPressed, this, &ConverterWindow::Start);
}

void ConverterWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
  } else {
    BackdropWindow::keyPressEvent(event);
  }
}

void ConverterWindow::DeriveOutputPath() {
  // Moving the cursor to the end keeps the end of a long path visible.
  input_->setCursorPosition(input_->text().size());
  std::optional<std::u32string> folder;
  // The user folder is used only when options exist and that setting is on. Otherwise folder stays
  // empty.
  if (services_.options && services_.options->OutputToUserFolder()) {
    folder = ToText(services_.options->UserFolder());
  }
  const std::optional<std::u32string> output =
      corvane::DeriveOutputPath(ToText(input_->text()), row_.naming, folder);
  // When no output path can be derived, the output box keeps whatever it holds.
  if (!output) return;
  output_->setText(ToQString(*output));
  output_->setCursorPosition(output_->text().size());
}

void ConverterWindow::BrowseInput() {
  if (tip_) tip_->clear();
  const QString name = services_.dialogs->GetOpenFileName(
      this, "Open", row_.open_filter, last_input_name_);
  if (name.isEmpty()) return;
  last_input_name_ = name;
  input_->setText(name);
  // LRC 2-to-1 always proposes its output beside the input.
  if (row_.options.tip_label) {
    // setText on the input has already fired DeriveOutputPath through textChanged. This line then
    // overrides that result.
    output_->setText(ToQString(NewLrcBeside(ToText(name))));
  }
}

void ConverterWindow::BrowseOutput() {
  // Declining to overwrite reopens the dialog with the same proposal, and cancelling leaves the
  // output box as it was. A file that cannot be opened for reading counts as new and is not asked
  // about.
  while (true) {
    const QString proposed =
        ToQString(ProposedSaveName(ToText(input_->text()), row_.naming));
    const QString name = services_.dialogs->GetSaveFileName(
        this, "Save as", row_.save_filter, proposed);
    if (name.isEmpty()) return;
    QFile existing(name);
    if (existing.open(QIODevice::ReadOnly) &&
        !services_.dialogs->AskYesNo(this,
                                     "File already existed. Overwrite?")) {
      continue;
    }
    output_->setText(name);
    return;
  }
}

ConverterOptionValues ConverterWindow::OptionValues() const {
  // Controls the row does not have leave the defaults false, empty text and 0.
  ConverterOptionValues values;
  if (check_) values.ticked = check_->isChecked();
  if (last_line_) values.last_line = ToText(last_line_->text());
  if (form_) values.form_index = form_->currentIndex();
  return values;
}

void ConverterWindow::Start() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // run_folder exists only inside this lambda, so it is gone before the cursor is restored or any
  // message is shown.
  const Outcome outcome = [&] {
    const RunFolder run_folder(services_.program_folder);
    // ConversionPaths take the input first, then the output, both as the boxes' current text.
    return row_.convert({ToText(input_->text()), ToText(output_->text())},
                        OptionValues(), run_folder.path());
  }();
  QApplication::restoreOverrideCursor();

  const QString message = ToQString(outcome.message);
  switch (outcome.kind) {
    case Outcome::Kind::kRefused:
      // A refusal warns and always keeps the window open so the inputs can be corrected.
      services_.dialogs->ShowMessage(this, message, MessageIcon::kWarning);
      return;
    case Outcome::Kind::kFailed:
      services_.dialogs->ShowMessage(this, message, MessageIcon::kWarning);
      // After a failure, the window closes unless the row's flag keeps it open.
      if (!row_.stays_open_after_failure) close();
      return;
    case Outcome::Kind::kDone:
      // Rows with a tip label report success there instead of in a message box.
      if (tip_) {
        tip_->setText(message);
      } else {
        services_.dialogs->ShowMessage(this, message,
                                       MessageIcon::kInformation);
      }
      if (services_.options && services_.options->CopyOutputPathToClipboard()) {
        // The clipboard gets the output box's text, copied only when the options exist and ask for
        // it.
        QApplication::clipboard()->setText(output_->text());
      }
      if (!row_.stays_open_after_success) close();
      return;
  }
}

QWidget* MakeConverterWindow(std::string_view window_name,
                             const ToolServices& services) {
  const ConverterRow* row = FindConverter(window_name);
  // An unknown name and a row without a conversion both give null.
  if (row == nullptr || row->convert == nullptr) return nullptr;
  return new ConverterWindow(*row, services);
}

}  // namespace corvane
