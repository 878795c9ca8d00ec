#ifndef CORVANE_APP_UI_FRM_OPTIONS_H_
#define CORVANE_APP_UI_FRM_OPTIONS_H_

#include <QWidget>
#include <filesystem>

#include "core/ui/dialog_seam.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace corvane {

// "Corvane - Options": shows the settings file of the program folder in its
// controls when made, and writes them back on "Okay". The rest of the program
// reads the options from these controls, saved or not.
class FrmOptions : public QWidget {
  Q_OBJECT

 public:
  FrmOptions(DialogSeam* dialogs, std::filesystem::path program_folder,
             QWidget* parent = nullptr);

  // OptA2, "User define".
  bool UserDefineSelected() const;
  // TxtOutPath.
  QString OutputFolder() const;
  // OptB1, "Yes".
  bool ClipboardSelected() const;
  // TxtMusic.
  QString MusicText() const;
  // CmbEncoding: the encoding of users' files without a byte-order mark,
  // empty for the locale's code page.
  QString InputEncoding() const;

 signals:
  // "Okay" wrote the settings file; the dialog is already closed.
  void Saved();
  // The dialog closed in any way; its edits are gone.
  void Unloaded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  void BrowseOutputFolder();
  void BrowseMusic();
  void Okay();

  DialogSeam* dialogs_;
  std::filesystem::path program_folder_;
  QRadioButton* opt_a1_;
  QRadioButton* opt_a2_;
  QLineEdit* txt_out_path_;
  QRadioButton* opt_b1_;
  QRadioButton* opt_b2_;
  QLineEdit* txt_music_;
  QComboBox* cmb_encoding_;
};

}  // namespace corvane

#endif  // CORVANE_APP_UI_FRM_OPTIONS_H_
