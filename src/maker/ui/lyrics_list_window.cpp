/*
 * Runs step 1 of both makers in a fixed window where lines are typed, loaded from a text file,
 * reordered and deleted. The lines are kept in a LyricsList, and the list widget is redrawn in
 * full after each change. The ListStep supplies the captions, questions and file names that differ
 * between the makers. Next writes the list to the work file and opens the window made by the
 * NextStep. Any other close of a non-empty list saves it to the resume file, which the constructor
 * offers to load on the next opening.
 */
#include "maker/ui/lyrics_list_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/errors.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_controls.h"
#include "core/work_files.h"
#include "maker/maker_files.h"
#include "maker/ui/frm_lrc_2.h"
#include "maker/ui/frm_srt_2.h"
#include "maker/ui/maker_player.h"

namespace corvane {
namespace {

constexpr char kDiskError[] = "Disk I/O Error!";
constexpr int kButtonHeight = 495;

}  // namespace

LyricsListWindow::LyricsListWindow(const ListStep& step, NextStep next,
                                   const ToolServices& services)
    : step_(step), next_(std::move(next)), services_(services) {
  setObjectName(step.window_name);
  setWindowTitle(step.caption);
  // Closing the window also frees it.
  setAttribute(Qt::WA_DeleteOnClose);
  MakeFixedWindow(this, 8000, 6900);
  BuildControls();
  // Runs before the first show, so a resumed list is already in place when the window appears.
  LoadResumeFile();
  text_->setFocus();
}

void LyricsListWindow::BuildControls() {
  WhiteLabel(this, "LblTip",
             "Step 1 PleaseInput lyrics below (INPUT AS THE ORDER THEY SHOW)",
             TwipsRect(240, 120, 7520, 615))
      ->setWordWrap(true);

  text_ = new QLineEdit(this);
  text_->setObjectName("TxtLrc");
  text_->setAccessibleName("Line to add");
  text_->setFont(NamedFont("Times New Roman", QFont::Serif, 12));
  text_->setGeometry(TwipsRect(240, 840, 5655, 420));
  auto* add = WindowButton(this, "CmdAdd", QString::fromUtf8(step_.add_caption),
                           TwipsRect(6120, 840, 1455, 420));

  lines_ = new QListWidget(this);
  lines_->setObjectName("ListLrc");
  lines_->setAccessibleName("Lines");
  lines_->setSelectionMode(QAbstractItemView::SingleSelection);
  lines_->setGeometry(TwipsRect(240, 1440, 5655, 4380));

  // Each button is a row of this table. A null action makes the button close the window, which is
  // how Back works.
  const struct {
    const char* name;
    const char* caption;
    void (LyricsListWindow::*action)();
    QRect place;
  } buttons[] = {
      {"CmdUp", "Up", &LyricsListWindow::MoveUp,
       TwipsRect(6120, 1440, 1455, kButtonHeight)},
      {"CmdDown", "Down", &LyricsListWindow::MoveDown,
       TwipsRect(6120, 2040, 1455, kButtonHeight)},
      {"CmdDelete", "Delete", &LyricsListWindow::Delete,
       TwipsRect(6120, 2640, 1455, kButtonHeight)},
      {"CmdClear", "Clear", &LyricsListWindow::Clear,
       TwipsRect(6120, 3240, 1455, kButtonHeight)},
      {"CmdFromTxt", "From TXT File", &LyricsListWindow::FromTxtFile,
       TwipsRect(240, 6120, 1815, kButtonHeight)},
      {"CmdNext", "Next", &LyricsListWindow::Next,
       TwipsRect(4560, 6120, 1335, kButtonHeight)},
      {"CmdBack", "Back", nullptr, TwipsRect(6120, 6120, 1455, kButtonHeight)},
  };
  for (const auto& button : buttons) {
    QPushButton* made =
        WindowButton(this, button.name, button.caption, button.place);
    if (button.action) {
      connect(made, &QPushButton::clicked, this, button.action);
    } else {
      connect(made, &QPushButton::clicked, this, &QWidget::close);
    }
  }
  // Enter in the text box adds the line just as the Add button does.
  connect(add, &QPushButton::clicked, this, &LyricsListWindow::Add);
  connect(text_, &QLineEdit::returnPressed, this, &LyricsListWindow::Add);
}

void LyricsListWindow::LoadResumeFile() {
  const std::filesystem::path resume =
      WorkFilePath(services_.program_folder, step_.resume_file);
  if (!std::filesystem::exists(resume)) return;
  // Declining the offer leaves complete true, so the saved list is removed and the window starts
  // empty.
  bool complete = true;
  if (services_.dialogs->AskYesNo(this,
                                  QString::fromUtf8(step_.resume_question))) {
    ListFileContents contents = ReadListFile(resume);
    list_.ReplaceAll(std::move(contents.lines));
    complete = contents.complete;
    ShowList(-1);
  }
  // A file that could not be read whole stays for the next opening.
  if (complete) RemoveIfPresent(resume);
}

// The widget is rebuilt from the list each time, so it never holds anything the list does not. A
// row of -1 leaves nothing selected.
void LyricsListWindow::ShowList(int selected_row) {
  QStringList texts;
  for (const std::u32string& line : list_.lines()) texts << ToQString(line);
  lines_->clear();
  lines_->addItems(texts);
  lines_->setCurrentRow(selected_row);
}

int LyricsListWindow::SelectedRow() const {
  const QList<QListWidgetItem*> selected = lines_->selectedItems();
  return selected.isEmpty() ? -1 : lines_->row(selected.first());
}

void LyricsListWindow::Add() {
  list_.AddTyped(ToText(text_->text()));
  // The row selected before the add stays selected after the rebuild.
  ShowList(SelectedRow());
  lines_->scrollToBottom();
  text_->clear();
  text_->setFocus();
}

// Delete, MoveUp and MoveDown each return the row to select next, and the list is redrawn with it.
void LyricsListWindow::Delete() { ShowList(list_.Delete(SelectedRow())); }

void LyricsListWindow::MoveUp() { ShowList(list_.MoveUp(SelectedRow())); }

void LyricsListWindow::MoveDown() { ShowList(list_.MoveDown(SelectedRow())); }

void LyricsListWindow::Clear() {
  if (!services_.dialogs->AskYesNo(this,
                                   QString::fromUtf8(step_.clear_question))) {
    return;
  }
  list_.Clear();
  ShowList(-1);
}

void LyricsListWindow::FromTxtFile() {
  const QString name = services_.dialogs->GetOpenFileName(
      this, "Open", QString::fromUtf8(step_.txt_filter), QString());
  // With no file named, the list is left as it is.
  if (name.isEmpty()) return;
  // The list is replaced only by a file read whole, so a failed read loses
  // nothing: the window then closes and the list waits in the resume file.
  ListFileContents contents = ReadTextFile(ToPath(name));
  if (!contents.complete) {
    services_.dialogs->ShowMessage(this, kDiskError, MessageIcon::kWarning);
    close();
    return;
  }
  list_.ReplaceAll(std::move(contents.lines));
  ShowList(-1);
}

void LyricsListWindow::Next() {
  // NextRefusal gives a message when the list may not go on yet; the user stays here to change it.
  if (const std::optional<std::string> refusal =
          NextRefusal(step_, list_.lines())) {
    services_.dialogs->ShowMessage(this, QString::fromStdString(*refusal),
                                   MessageIcon::kWarning);
    return;
  }
  // If the work file cannot be written, the window stays open with its list and nothing is handed
  // on.
  try {
    WriteListFile(WorkFilePath(services_.program_folder, step_.work_file),
                  list_.lines());
  } catch (const Failure&) {
    services_.dialogs->ShowMessage(this, kDiskError, MessageIcon::kWarning);
    return;
  }
  // Set before the next window is made, so the close below does not save the list to the resume
  // file.
  handed_on_ = true;
  // The next step shows before this one closes, so the main window stays
  // hidden.
  if (QWidget* next = next_(services_)) {
    // A null from the NextStep means no next window, and this window still closes.
    next->setAttribute(Qt::WA_DeleteOnClose);
    next->show();
  }
  close();
}

void LyricsListWindow::closeEvent(QCloseEvent* event) {
  // An empty or handed-on list leaves no resume file. A failed write is reported, but the close
  // still goes ahead.
  if (!handed_on_ && !list_.empty()) {
    try {
      WriteListFile(WorkFilePath(services_.program_folder, step_.resume_file),
                    list_.lines());
    } catch (const Failure&) {
      services_.dialogs->ShowMessage(this, kDiskError, MessageIcon::kWarning);
    }
  }
  event->accept();
}

// Each maker pairs its own ListStep with a timing window, which gets a new media player when Next
// is pressed.
QWidget* MakeLrcMaker(const ToolServices& services) {
  return new LyricsListWindow(
      LrcListStep(),
      [](const ToolServices& next_services) {
        return new FrmLrc_2(next_services, MakeMediaPlayer());
      },
      services);
}

QWidget* MakeSrtMaker(const ToolServices& services) {
  return new LyricsListWindow(
      SrtListStep(),
      [](const ToolServices& next_services) {
        return new FrmSrt_2(next_services, MakeMediaPlayer());
      },
      services);
}

}  // namespace corvane
