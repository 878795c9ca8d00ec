#ifndef CORVANE_TESTS_SUPPORT_UI_SCRIPTED_DIALOGS_H_
#define CORVANE_TESTS_SUPPORT_UI_SCRIPTED_DIALOGS_H_

#include <QList>
#include <QQueue>
#include <functional>

#include "core/ui/dialog_seam.h"

namespace corvane::testing {

// One dialog the window under test asked for.
struct DialogCall {
  enum Kind {
    kMessage,
    kYesNo,
    kText,
    kOpenFile,
    kOpenFiles,
    kSaveFile,
    kFolder,
    kFont
  };
  Kind kind;
  QString text;    // message, question or prompt
  QString title;   // dialog title, where the call has one
  QString filter;  // file dialogs
  QString proposed_name;
  MessageIcon icon = MessageIcon::kWarning;
  QFont font{};  // the font dialog's preset
};

// Answers dialogs from queues filled by the test and records every call.
// An empty queue answers like a user who cancels (or says No).
class ScriptedDialogs : public DialogSeam {
 public:
  QList<DialogCall> calls;

  QQueue<bool> yes_no_answers;
  QQueue<std::optional<QString>> text_answers;
  QQueue<QString> file_answers;  // open and save dialogs
  QQueue<QStringList> files_answers;
  QQueue<QString> folder_answers;
  QQueue<std::optional<QFont>> font_answers;

  // Runs when a message box is shown, before it is "dismissed".
  std::function<void(const DialogCall&)> on_message;

  QList<DialogCall> CallsOf(DialogCall::Kind kind) const;
  QStringList Messages() const;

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

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_UI_SCRIPTED_DIALOGS_H_
