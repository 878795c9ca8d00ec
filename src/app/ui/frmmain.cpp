/*
 * Builds the main window's fixed layout from the tool table and a shell column of Options, About,
 * Help and Exit, and runs the cycle of hiding it while a tool is open. A tool button calls its
 * factory, shows the returned window and hides the main window. Each destroyed tool triggers a
 * scan of the top-level windows, and the main window comes back only when no parentless tool
 * window is left. The options host reaches tools through services_, and each "Okay" restarts the
 * music from the saved music text. Closing the main window sets ending_ first, so later tool
 * destruction never reshows it, then closes every other visible window and quits.
 */
#include "app/ui/frmmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <utility>

#include "app/product.h"
#include "app/ui/frm_about.h"
#include "app/ui/frm_music.h"
#include "app/ui/help_launcher.h"
#include "core/ui/window_look.h"

namespace corvane {
namespace {

constexpr char kSupportAddress[] = "support@corvane.example.org";
constexpr char kCredits[] =
    "Corvane: timed lyrics and subtitles, made by the Corvane team";

// Grid places in twips: kToolLefts is indexed by column minus one and kToolTops by row minus one,
// so row 8, column 3 lands at left 4440, top 5640. A ToolButtonRow must keep row in 1..8 and
// column in 1..3.
constexpr int kToolLefts[] = {600, 2520, 4440};
constexpr int kToolTops[] = {1080, 1680, 2280, 3000, 3600, 4200, 4800, 5640};
constexpr int kToolWidth = 1575;
constexpr int kToolHeight = 495;
// The shell column starts right of the grid, whose last column ends at 4440 + 1575 = 6015 twips.
constexpr int kShellLeft = 6480;
constexpr int kShellWidth = 975;

// The parent owns the new button; it keeps the shared label font, resized to point_size, at an
// absolute geometry.
QPushButton* PlaceButton(QWidget* parent, const char* name, const char* caption,
                         const QRect& geometry, double point_size) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  QFont font = LabelFont();
  font.setPointSizeF(point_size);
  button->setFont(font);
  return button;
}

// The line spans the full 7800-twip window width, so centring the text centres it in the window.
QLabel* PlaceCentredLine(QWidget* parent, const char* name, const QString& text,
                         int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(0, top, 7800, 255));
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("color: white; background: transparent;");
  return label;
}

// A window the user sees as a tool: visible, top-level, and not one of the
// main window's own dialogs, nor a popup or tooltip.
bool IsOpenTool(const QWidget* window, const QWidget* main_window) {
  const Qt::WindowType type = window->windowType();
  // Options, About, the music window and the help browser are all made with the main window as
  // parent, so they fail the parent test and never keep the main window hidden.
  return window != main_window && window->isVisible() &&
         window->parentWidget() == nullptr &&
         (type == Qt::Window || type == Qt::Dialog);
}

}  // namespace

// tools_ is declared before options_, so it is moved in first; the lambda given to options_ runs
// after each "Okay".
Frmmain::Frmmain(DialogSeam* dialogs, std::filesystem::path program_folder,
                 std::vector<ToolButtonRow> tools)
    : tools_(std::move(tools)), options_(dialogs, program_folder, this, [this] {
        // StartMusic always makes a new FrmMusic, so the old one is closed first and the new one
        // loads the newly saved music text.
        StopMusic();
        StartMusic();
      }) {
  setObjectName("Frmmain");
  // 7800 by 6960 twips is 520 by 464 pixels, since Twips divides by 15.
  MakeFixedWindow(this, 7800, 6960);
  // While a tool is open the main window is hidden, and closing that tool
  // must not end the program; only the main window's own closing does.
  QApplication::setQuitOnLastWindowClosed(false);

  // Every tool factory receives services_; options points at the live host, so tools read the
  // current control values, saved or not.
  services_.dialogs = dialogs;
  services_.options = &options_;
  // program_folder is captured by value because the constructor's parameter is gone once the
  // constructor returns.
  services_.open_help = [this, program_folder] {
    OpenHelp(program_folder, this);
  };
  services_.program_folder = program_folder;

  PlaceToolButtons();
  PlaceShellColumn();
  PlaceLabels();
}

void Frmmain::Start() {
  setWindowTitle(kProductTitle);
  QCoreApplication::processEvents();
  // Loading the dialog hidden applies its saved input encoding before the music or any tool reads
  // a file.
  options_.Window();
  // The music text comes from the dialog loaded just above.
  StartMusic();
  show();
}

void Frmmain::PlaceToolButtons() {
  for (const ToolButtonRow& tool : tools_) {
    QPushButton* button =
        PlaceButton(this, tool.control_name, tool.caption,
                    TwipsRect(kToolLefts[tool.column - 1],
                              kToolTops[tool.row - 1], kToolWidth, kToolHeight),
                    10.5);
    // A row with a null factory gets a disabled button, so its click handler never runs.
    button->setEnabled(static_cast<bool>(tool.factory));
    connect(button, &QPushButton::clicked, this,
            [this, factory = tool.factory] { OpenTool(factory); });
  }
}

void Frmmain::PlaceShellColumn() {
  auto place = [this](const char* name, const char* caption, int top,
                      int height, double point_size) {
    return PlaceButton(this, name, caption,
                       TwipsRect(kShellLeft, top, kShellWidth, height),
                       point_size);
  };
  connect(place("CmdOptions", "Options", 1440, kToolHeight, 10.5),
          &QPushButton::clicked, this, &Frmmain::ShowOptions);
  connect(place("CmdAbout", "About", 2280, kToolHeight, 10.5),
          &QPushButton::clicked, this, &Frmmain::ShowAbout);
  connect(place("CmdHelp", "Help", 3120, kToolHeight, 10.5),
          &QPushButton::clicked, this, [this] { services_.open_help(); });
  // Exit is taller (615 twips) with a 12-point caption; its click closes the main window, which
  // runs closeEvent and quits the program.
  connect(place("CmdExit", "Exit", 5760, 615, 12), &QPushButton::clicked, this,
          &QWidget::close);
}

void Frmmain::PlaceLabels() {
  PlaceCentredLine(this, "LblAbout1", kCredits, 6420);
  support_line_ = PlaceCentredLine(
      this, "LblAbout2", QString("Tech Support E-mail: ") + kSupportAddress,
      6675);
  // The event filter turns a mouse release on this line into a mailto link, and the cursor marks
  // it as clickable.
  support_line_->setCursor(Qt::PointingHandCursor);
  support_line_->installEventFilter(this);
}

bool Frmmain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == support_line_ && event->type() == QEvent::MouseButtonRelease) {
    QDesktopServices::openUrl(QUrl(QString("mailto:") + kSupportAddress));
    // Returning true consumes the release so the label does nothing further with it.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Frmmain::paintEvent(QPaintEvent* event) {
  // The backdrop is painted first, and the title is drawn over it in 22-point bold gold, in a band
  // from 600 to 7455 twips across.
  BackdropWindow::paintEvent(event);
  QPainter painter(this);
  QFont title_font = LabelFont();
  title_font.setPointSize(22);
  title_font.setBold(true);
  painter.setFont(title_font);
  painter.setPen(QColor(0xe8, 0xc5, 0x6a));
  painter.drawText(TwipsRect(600, 120, 6855, 840),
                   Qt::AlignLeft | Qt::AlignVCenter, kProductName);
}

void Frmmain::OpenTool(const ToolFactory& factory) {
  QWidget* tool = factory(services_);
  // A factory that returns null leaves the main window shown and nothing connected.
  if (!tool) return;
  // Deleting the tool on close is what fires destroyed and so brings ToolDestroyed into play.
  tool->setAttribute(Qt::WA_DeleteOnClose);
  connect(tool, &QObject::destroyed, this, &Frmmain::ToolDestroyed);
  tool->show();
  hide();
}

void Frmmain::ToolDestroyed() {
  // While the main window is closing, every window is being closed, and reshowing this one would
  // undo that.
  if (ending_) return;
  bool tool_still_open = false;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!IsOpenTool(window, this)) continue;
    tool_still_open = true;
    // A successor window a tool opened before closing is watched as well; UniqueConnection stops
    // repeated scans from connecting it twice.
    connect(window, &QObject::destroyed, this, &Frmmain::ToolDestroyed,
            Qt::UniqueConnection);
  }
  // The main window comes back only when no qualifying window remains.
  if (!tool_still_open) show();
}

void Frmmain::ShowOptions() {
  // Window() loads the dialog afresh from the settings file when it was closed, so edits from an
  // earlier, unsaved session are gone.
  FrmOptions* options = options_.Window();
  options->show();
  options->raise();
  options->activateWindow();
}

void Frmmain::ShowAbout() {
  // about_ is a QPointer, so it turns null once the About window is deleted and a new one is made
  // on the next click.
  if (!about_) about_ = new FrmAbout(this);
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void Frmmain::StartMusic() {
  // Each call makes a new music window; callers close the previous one through StopMusic first.
  music_ = new FrmMusic(this);
  music_->Load(options_.Window()->MusicText());
}

void Frmmain::StopMusic() {
  // music_ is null when the music window was already deleted, and then there is nothing to close.
  if (music_) music_->close();
}

void Frmmain::closeEvent(QCloseEvent* event) {
  // Set before anything closes, so tool destruction during this handler returns early.
  ending_ = true;
  StopMusic();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // This closes every visible top-level window, tools and dialogs alike, not only this window's
    // children.
    if (window != this && window->isVisible()) window->close();
  }
  event->accept();
  // An explicit quit is needed because quitting on the last closed window was turned off in the
  // constructor.
  QCoreApplication::quit();
}

}  // namespace corvane
