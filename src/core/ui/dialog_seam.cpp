/*
 * Implements the dialog interface with Qt's standard modal dialogs and converts the program's
 * "description|pattern" filters into Qt's filter syntax. Each method blocks in the dialog's own
 * event loop until the user closes it.
 */
#include "core/ui/dialog_seam.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace corvane {
namespace {

const char kProgramTitle[] = "Corvane";

}  // namespace

// Reads the parts in pairs; a trailing description without a pattern is dropped, and an empty
// filter gives an empty string.
QString ToQtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList qt_filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    // "*.*" means every file; on this platform names need not have a dot.
    const QString pattern = parts[i + 1] == "*.*" ? "*" : parts[i + 1];
    // When the description already shows its pattern in parentheses, only that pattern is swapped,
    // so "All Files (*.*)|*.*" becomes "All Files (*)"; otherwise the pattern is appended, so
    // "Text|*.txt" becomes "Text (*.txt)".
    if (description.contains("(" + parts[i + 1] + ")")) {
      qt_filters << QString(description).replace(parts[i + 1], pattern);
    } else {
      qt_filters << description + " (" + pattern + ")";
    }
  }
  return qt_filters.join(";;");
}

void QtDialogs::ShowMessage(QWidget* owner, const QString& text,
                            MessageIcon icon) {
  // Any icon other than kWarning is shown as Information.
  QMessageBox box(icon == MessageIcon::kWarning ? QMessageBox::Warning
                                                : QMessageBox::Information,
                  kProgramTitle, text, QMessageBox::Ok, owner);
  box.exec();
}

bool QtDialogs::AskYesNo(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::Warning, kProgramTitle, text,
                  QMessageBox::Yes | QMessageBox::No, owner);
  // Any result other than Yes gives false.
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::AskText(QWidget* owner, const QString& prompt,
                                          const QString& title,
                                          const QString& default_text) {
  bool ok = false;
  // An empty title falls back to the program's title.
  QString text = QInputDialog::getText(
      owner, title.isEmpty() ? QString(kProgramTitle) : title, prompt,
      QLineEdit::Normal, default_text, &ok);
  // ok tells a cancel apart from an accepted empty entry.
  if (!ok) return std::nullopt;
  return text;
}

QString QtDialogs::GetOpenFileName(QWidget* owner, const QString& title,
                                   const QString& filter,
                                   const QString& proposed_name) {
  // proposed_name is passed as the dialog's starting directory or file.
  return QFileDialog::getOpenFileName(owner, title, proposed_name,
                                      ToQtFilter(filter));
}

QStringList QtDialogs::GetOpenFileNames(QWidget* owner, const QString& title,
                                        const QString& filter) {
  // Starts in Qt's default directory, since no name is proposed.
  return QFileDialog::getOpenFileNames(owner, title, QString(),
                                       ToQtFilter(filter));
}

QString QtDialogs::GetSaveFileName(QWidget* owner, const QString& title,
                                   const QString& filter,
                                   const QString& proposed_name) {
  // The callers ask their own overwrite question, with their own words.
  return QFileDialog::getSaveFileName(owner, title, proposed_name,
                                      ToQtFilter(filter), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::BrowseForFolder(QWidget* owner, const QString& prompt) {
  return QFileDialog::getExistingDirectory(owner, prompt);
}

std::optional<QFont> QtDialogs::ChooseFont(QWidget* owner,
                                           const QFont& initial) {
  bool ok = false;
  // ok is false when the user cancels, and the font returned then is not used.
  QFont font = QFontDialog::getFont(&ok, initial, owner);
  if (!ok) return std::nullopt;
  return font;
}

}  // namespace corvane
