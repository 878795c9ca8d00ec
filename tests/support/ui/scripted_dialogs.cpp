/*
 * Stands in for the app's dialogs in tests. Each method first appends a DialogCall describing the
 * request to calls, then returns the next answer from its queue, or the cancel or No value when
 * that queue is empty. Open and save file dialogs share file_answers, so their answers must be
 * queued in the order the window asks for them.
 */
#include "support/ui/scripted_dialogs.h"

namespace corvane::testing {

// The result keeps the order in which the calls were made.
QList<DialogCall> ScriptedDialogs::CallsOf(DialogCall::Kind kind) const {
  QList<DialogCall> matching;
  for (const DialogCall& call : calls) {
    if (call.kind == kind) matching << call;
  }
  return matching;
}

QStringList ScriptedDialogs::Messages() const {
  QStringList texts;
  for (const DialogCall& call : CallsOf(DialogCall::kMessage)) {
    texts << call.text;
  }
  return texts;
}

void ScriptedDialogs::ShowMessage(QWidget*, const QString& text,
                                  MessageIcon icon) {
  DialogCall call{DialogCall::kMessage, text, {}, {}, {}, icon};
  calls << call;
  // The callback runs after the call is recorded, so it already sees this message in calls and can
  // queue answers for the dialogs that follow.
  if (on_message) on_message(call);
}

bool ScriptedDialogs::AskYesNo(QWidget*, const QString& text) {
  calls << DialogCall{DialogCall::kYesNo, text, {}, {}, {}};
  // An empty queue answers No.
  return yes_no_answers.isEmpty() ? false : yes_no_answers.dequeue();
}

std::optional<QString> ScriptedDialogs::AskText(QWidget*, const QString& prompt,
                                                const QString& title,
                                                const QString& default_text) {
  calls << DialogCall{DialogCall::kText, prompt, title, {}, default_text};
  // Queued entries are optionals, so a test can script a cancel (nullopt) ahead of a real answer.
  return text_answers.isEmpty() ? std::nullopt : text_answers.dequeue();
}

QString ScriptedDialogs::GetOpenFileName(QWidget*, const QString& title,
                                         const QString& filter,
                                         const QString& proposed_name) {
  calls << DialogCall{DialogCall::kOpenFile, {}, title, filter, proposed_name};
  return file_answers.isEmpty() ? QString() : file_answers.dequeue();
}

QStringList ScriptedDialogs::GetOpenFileNames(QWidget*, const QString& title,
                                              const QString& filter) {
  calls << DialogCall{DialogCall::kOpenFiles, {}, title, filter, {}};
  return files_answers.isEmpty() ? QStringList() : files_answers.dequeue();
}

QString ScriptedDialogs::GetSaveFileName(QWidget*, const QString& title,
                                         const QString& filter,
                                         const QString& proposed_name) {
  calls << DialogCall{DialogCall::kSaveFile, {}, title, filter, proposed_name};
  return file_answers.isEmpty() ? QString() : file_answers.dequeue();
}

QString ScriptedDialogs::BrowseForFolder(QWidget*, const QString& prompt) {
  // The prompt is stored as both text and title.
  calls << DialogCall{DialogCall::kFolder, prompt, prompt, {}, {}};
  return folder_answers.isEmpty() ? QString() : folder_answers.dequeue();
}

std::optional<QFont> ScriptedDialogs::ChooseFont(QWidget*,
                                                 const QFont& initial) {
  DialogCall call{DialogCall::kFont, {}, {}, {}, {}};
  // Assigned after construction so that icon keeps its default without being spelled out.
  call.font = initial;
  calls << call;
  return font_answers.isEmpty() ? std::nullopt : font_answers.dequeue();
}

}  // namespace corvane::testing
