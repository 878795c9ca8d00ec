#ifndef CORVANE_APP_UI_FRMMAIN_H_
#define CORVANE_APP_UI_FRMMAIN_H_

#include <QPointer>
#include <filesystem>
#include <vector>

#include "app/ui/options_host.h"
#include "app/ui/tool_table.h"
#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"

class QLabel;

namespace corvane {

class FrmAbout;
class FrmMusic;

// The main window: one button per tool, plus Options, About, Help and Exit.
// A tool button opens the tool's window and hides the main window until that
// window is destroyed. A tool that hands over to a next window shows it before
// closing itself; the main window then waits for that one. Closing the main
// window ends the program and closes every other window.
class Frmmain : public BackdropWindow {
  Q_OBJECT

 public:
  Frmmain(DialogSeam* dialogs, std::filesystem::path program_folder,
          std::vector<ToolButtonRow> tools);

  // Loads the options hidden, starts the music when one is set, then shows
  // the window.
  void Start();

  const ToolServices& services() const { return services_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void PlaceToolButtons();
  void PlaceShellColumn();
  void PlaceLabels();
  void OpenTool(const ToolFactory& factory);
  void ToolDestroyed();
  void ShowOptions();
  void ShowAbout();
  void StartMusic();
  void StopMusic();

  std::vector<ToolButtonRow> tools_;
  OptionsHost options_;
  ToolServices services_;
  QLabel* support_line_ = nullptr;
  QPointer<FrmMusic> music_;
  QPointer<FrmAbout> about_;
  bool ending_ = false;
};

}  // namespace corvane

#endif  // CORVANE_APP_UI_FRMMAIN_H_
