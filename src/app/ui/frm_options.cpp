#include "app/ui/frm_options.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "app/ini_file.h"
#include "app/option_settings.h"
#include "core/text_codec.h"
#include "core/ui/window_look.h"

namespace corvane {
namespace {

// The encoding box's first item: the locale's code page.
constexpr char kSystemEncoding[] = "(System default)";
constexpr const char* kEncodingChoices[] = {
    kSystemEncoding, "UTF-8",  "GBK",       "GB18030",
    "BIG5",          "CP1252", "SHIFT_JIS", "EUC-KR",
};

QString FromFileText(const std::string& bytes) {
  return QString::fromStdU32String(Decode(bytes));
}

std::string ToFileText(const QString& text) {
  return Encode(text.toStdU32String());
}

template <typename Control>
Control* Place(QWidget* parent, const char* name, const QString& caption,
               const QRect& geometry) {
  auto* control = new Control(caption, parent);
  control->setObjectName(name);
  control->setGeometry(geometry);
  return control;
}

QLabel* PlaceHeading(QWidget* parent, const char* name, const char* text,
                     const QRect& geometry) {
  QLabel* label = Place<QLabel>(parent, name, text, geometry);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

FrmOptions::FrmOptions(DialogSeam* dialogs,
                       std::filesystem::path program_folder, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      program_folder_(std::move(program_folder)) {
  setObjectName("FrmOptions");
  setWindowTitle("Corvane - Options");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Twips(5535), Twips(4305));
  CentreOnScreen(this);
  // The headings must fit the narrow dialog on one line each.
  QFont small_font = font();
  small_font.setPointSizeF(8);
  setFont(small_font);

  PlaceHeading(this, "LblOutput", "Output Path",
               TwipsRect(120, 120, 5295, 255));
  opt_a1_ = Place<QRadioButton>(this, "OptA1", "The same asInput file",
                                TwipsRect(360, 420, 3600, 285));
  opt_a2_ = Place<QRadioButton>(this, "OptA2", "User define",
                                TwipsRect(360, 780, 1350, 285));
  txt_out_path_ =
      Place<QLineEdit>(this, "TxtOutPath", "", TwipsRect(1740, 765, 3015, 315));
  auto* browse_output = Place<QPushButton>(this, "CmdOutPath", "...",
                                           TwipsRect(4800, 765, 495, 315));

  PlaceHeading(this, "LblClip",
               "After converting, put the output file path to the clip.",
               TwipsRect(120, 1260, 5295, 255));
  opt_b1_ = Place<QRadioButton>(this, "OptB1", "Yes",
                                TwipsRect(360, 1560, 1200, 285));
  opt_b2_ = Place<QRadioButton>(this, "OptB2", "No",
                                TwipsRect(1800, 1560, 1200, 285));

  PlaceHeading(this, "LblMusic", "Back Music (If none please leave it blank)",
               TwipsRect(120, 2040, 4200, 255));
  auto* no_music = Place<QPushButton>(this, "CmdNoMusic", "No music",
                                      TwipsRect(4320, 1995, 975, 315));
  txt_music_ =
      Place<QLineEdit>(this, "TxtMusic", "", TwipsRect(360, 2400, 4395, 315));
  auto* browse_music = Place<QPushButton>(this, "CmdMusic", "...",
                                          TwipsRect(4800, 2400, 495, 315));

  PlaceHeading(this, "LblEncoding", "Input Encoding",
               TwipsRect(120, 2850, 1560, 255));
  cmb_encoding_ = new QComboBox(this);
  cmb_encoding_->setObjectName("CmbEncoding");
  cmb_encoding_->setAccessibleName("Input Encoding");
  cmb_encoding_->setGeometry(TwipsRect(1740, 2820, 3015, 315));
  // Any name iconv knows may be typed.
  cmb_encoding_->setEditable(true);
  cmb_encoding_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* choice : kEncodingChoices) cmb_encoding_->addItem(choice);

  auto* okay = Place<QPushButton>(this, "CmdOkay", "Okay",
                                  TwipsRect(2880, 3360, 1095, 375));
  auto* cancel = Place<QPushButton>(this, "CmdCancel", "Cancel",
                                    TwipsRect(4200, 3360, 1095, 375));

  // The two pairs of choices sit on one form, so each needs its own group.
  for (auto [first, second] :
       {std::pair{opt_a1_, opt_a2_}, {opt_b1_, opt_b2_}}) {
    auto* group = new QButtonGroup(this);
    group->addButton(first);
    group->addButton(second);
  }

  connect(browse_output, &QPushButton::clicked, this,
          &FrmOptions::BrowseOutputFolder);
  connect(no_music, &QPushButton::clicked, txt_music_, &QLineEdit::clear);
  connect(browse_music, &QPushButton::clicked, this, &FrmOptions::BrowseMusic);
  connect(okay, &QPushButton::clicked, this, &FrmOptions::Okay);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  Load();
}

bool FrmOptions::UserDefineSelected() const { return opt_a2_->isChecked(); }

QString FrmOptions::OutputFolder() const { return txt_out_path_->text(); }

bool FrmOptions::ClipboardSelected() const { return opt_b1_->isChecked(); }

QString FrmOptions::MusicText() const { return txt_music_->text(); }

QString FrmOptions::InputEncoding() const {
  const QString text = cmb_encoding_->currentText().trimmed();
  return text == kSystemEncoding ? QString() : text;
}

void FrmOptions::closeEvent(QCloseEvent* event) {
  event->accept();
  emit Unloaded();
}

void FrmOptions::Load() {
  const OptionSettings settings =
      ReadOptionSettings(IniFile(SettingsFilePath(program_folder_)));
  (settings.output_to_user_folder ? opt_a2_ : opt_a1_)->setChecked(true);
  txt_out_path_->setText(FromFileText(settings.output_folder));
  (settings.copy_output_path ? opt_b1_ : opt_b2_)->setChecked(true);
  txt_music_->setText(FromFileText(settings.music));
  cmb_encoding_->setCurrentText(settings.input_encoding.empty()
                                    ? QString(kSystemEncoding)
                                    : FromFileText(settings.input_encoding));
}

void FrmOptions::BrowseOutputFolder() {
  opt_a2_->setChecked(true);
  QString folder =
      dialogs_->BrowseForFolder(this, "Please Select Output Path...");
  if (folder.isEmpty()) return;
  if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
  txt_out_path_->setText(folder);
}

void FrmOptions::BrowseMusic() {
  const QString file =
      dialogs_->GetOpenFileName(this, "Open", "All Music File|*.*", QString());
  if (!file.isEmpty()) txt_music_->setText(file);
}

void FrmOptions::Okay() {
  const std::string encoding = ToFileText(InputEncoding());
  if (!IsKnownEncoding(encoding)) {
    dialogs_->ShowMessage(this, "Unknown encoding: " + InputEncoding(),
                          MessageIcon::kWarning);
    return;
  }
  WriteOptionSettings(
      IniFile(SettingsFilePath(program_folder_)),
      {opt_a2_->isChecked(), ToFileText(txt_out_path_->text()),
       opt_b1_->isChecked(), ToFileText(txt_music_->text()), encoding});
  close();
  emit Saved();
}

}  // namespace corvane
