#ifndef CORVANE_CORE_UI_DIALOG_SEAM_H_
#define CORVANE_CORE_UI_DIALOG_SEAM_H_

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace corvane {

enum class MessageIcon { kWarning, kInformation };

// Every modal dialog the program shows goes through this interface, so that
// window code never blocks a test on a modal loop. The program uses
// QtDialogs; tests use a scripted stand-in.
//
// File filters are written "description|pattern[|description|pattern...]".
// Cancelling a file or folder dialog yields an empty string.
class DialogSeam {
 public:
  virtual ~DialogSeam() = default;

  // A message box titled with the program's title, with the named icon and OK.
  virtual void ShowMessage(QWidget* owner, const QString& text,
                           MessageIcon icon) = 0;
  // A warning-icon question with Yes and No; true for Yes.
  virtual bool AskYesNo(QWidget* owner, const QString& text) = 0;
  // An input box; nullopt when cancelled.
  virtual std::optional<QString> AskText(QWidget* owner, const QString& prompt,
                                         const QString& title,
                                         const QString& default_text) = 0;
  virtual QString GetOpenFileName(QWidget* owner, const QString& title,
                                  const QString& filter,
                                  const QString& proposed_name) = 0;
  // Multiple selection; empty when cancelled.
  virtual QStringList GetOpenFileNames(QWidget* owner, const QString& title,
                                       const QString& filter) = 0;
  virtual QString GetSaveFileName(QWidget* owner, const QString& title,
                                  const QString& filter,
                                  const QString& proposed_name) = 0;
  // The folder browser, with the prompt as its title.
  virtual QString BrowseForFolder(QWidget* owner, const QString& prompt) = 0;
  // nullopt when cancelled.
  virtual std::optional<QFont> ChooseFont(QWidget* owner,
                                          const QFont& initial) = 0;
};

// The real Qt dialogs.
class QtDialogs : public DialogSeam {
 public:
  void ShowMessage(QWidget* owner, const QString& text,
                   MessageIcon icon) override;
  bool AskYesNo(QWidget* owner, const QString& text) override;
  std::optional<QString> AskText(QWidget* owner, const QString& prompt,
                                 const QString& title,
                                 const QString& default_text) override;
  QString GetOpenFileName(QWidget* owner, const QString& title,
                          const QString& filter,
                          const QString& proposed_name) override;
  QStringList GetOpenFileNames(QWidget* owner, const QString& title,
                               const QString& filter) override;
  QString GetSaveFileName(QWidget* owner, const QString& title,
                          const QString& filter,
                          const QString& proposed_name) override;
  QString BrowseForFolder(QWidget* owner, const QString& prompt) override;
  std::optional<QFont> ChooseFont(QWidget* owner,
                                  const QFont& initial) override;
};

// "LRC Lyrics File (*.lrc)|*.lrc" -> "LRC Lyrics File (*.lrc)" as Qt wants it.
QString ToQtFilter(const QString& filter);

}  // namespace corvane

#endif  // CORVANE_CORE_UI_DIALOG_SEAM_H_
