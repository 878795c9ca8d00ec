/*
 * Builds the main window's button list as a fixed table of grid places; a few tools carry their
 * factories directly, and converter buttons get theirs afterwards from the converter table. Rows
 * still without a factory become disabled buttons.
 */
#include "app/ui/tool_table.h"

#include <string>

#include "convert/ui/converter_table.h"
#include "convert/ui/converter_window.h"
#include "maker/ui/lyrics_list_window.h"
#include "player/ui/frm_lrc_show.h"

namespace corvane {
namespace {

// A converter button opens its window once the window's conversion exists.
void AddConverterWindows(std::vector<ToolButtonRow>& rows) {
  // Converters without a conversion are skipped; each one left is matched to rows by control name,
  // so one whose main_button names no row adds nothing.
  for (const ConverterRow& converter : ConverterTable()) {
    if (converter.convert == nullptr) continue;
    for (ToolButtonRow& row : rows) {
      if (std::string(row.control_name) != converter.main_button) continue;
      // The window name is copied into a std::string that the factory lambda owns.
      const std::string window_name = converter.name;
      row.factory = [window_name](const ToolServices& services) {
        return MakeConverterWindow(window_name, services);
      };
    }
  }
}

}  // namespace

std::vector<ToolButtonRow> ToolTable() {
  // Fields are control name, caption, row, column and factory; slots (7, 3) and (8, 1) of the 8 by
  // 3 grid stay empty.
  std::vector<ToolButtonRow> rows = {
      {"CmdLrcToTxt", "LRC to TXT", 1, 1, nullptr},
      {"CmdLrcToSrt", "LRC to SRT", 1, 2, nullptr},
      {"CmdLrcToLrc", "LRC Arrange", 1, 3, nullptr},
      {"CmdLrcToSmi", "LRC to SMI", 2, 1, nullptr},
      {"CmdLrcToSsa", "LRC to SSA", 2, 2, nullptr},
      {"CmdLrcToKsc", "LRC to KSC", 2, 3, nullptr},
      {"CmdLrc", "LRC Maker", 3, 1, MakeLrcMaker},
      {"CmdBatch2", "LRC Combine", 3, 2, nullptr},
      {"CmdLrcAdjuct", "LRC 2 to 1", 3, 3, nullptr},
      {"CmdSrtToSsa", "SRT to SSA", 4, 1, nullptr},
      {"CmdSrtToLrc", "SRT to LRC", 4, 2, nullptr},
      {"CmdSsaToSrt", "SSA to SRT", 4, 3, nullptr},
      {"CmdSmiToLrc", "SMI to LRC", 5, 1, nullptr},
      {"CmdSmiToSrt", "SMI to SRT", 5, 2, nullptr},
      {"CmdSmiToSsa", "SMI to SSA", 5, 3, nullptr},
      {"CmdKscToLrc", "KSC to LRC", 6, 1, nullptr},
      {"CmdKscToSrt", "KSC to SRT", 6, 2, nullptr},
      {"CmdKscToSsa", "KSC to SSA", 6, 3, nullptr},
      {"CmdSsaToLrc", "SSA to LRC", 7, 1, nullptr},
      {"CmdLrcShow", "LRC Show", 7, 2,
       [](const ToolServices& services) -> QWidget* {
         // The window is returned unshown; the main window shows it and hides itself.
         return new FrmLrcShow(services);
       }},
      {"CmdBatch", "Batch Convert", 8, 2, nullptr},
      {"CmdSrt", "SRT Maker", 8, 3, MakeSrtMaker},
  };
  // This runs after the table is built, so a matching converter's factory replaces whatever the
  // row held.
  AddConverterWindows(rows);
  return rows;
}

}  // namespace corvane
