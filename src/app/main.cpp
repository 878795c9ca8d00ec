#include <QApplication>

#include "app/ui/frmmain.h"
#include "app/ui/program_icon.h"
#include "app/ui/tool_table.h"
#include "core/program_folder.h"
#include "core/ui/dialog_seam.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setWindowIcon(corvane::ProgramIcon());
  corvane::QtDialogs dialogs;
  corvane::Frmmain main_window(&dialogs, corvane::ProgramFolder(),
                               corvane::ToolTable());
  main_window.Start();
  return app.exec();
}
