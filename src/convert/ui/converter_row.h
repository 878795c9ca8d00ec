#ifndef CORVANE_CONVERT_UI_CONVERTER_ROW_H_
#define CORVANE_CONVERT_UI_CONVERTER_ROW_H_

#include <filesystem>
#include <string>

#include "convert/conversion.h"
#include "core/output_naming.h"

namespace corvane {

// What a converter window's option controls hold when Start is pressed.
struct ConverterOptionValues {
  bool ticked = false;       // the window's check box
  std::u32string last_line;  // TxtLastLine
  int form_index = 0;        // CmbMode's selected position
};

using ConvertFunction = Outcome (*)(const ConversionPaths& paths,
                                    const ConverterOptionValues& options,
                                    const std::filesystem::path& work_folder);

// The option controls a converter window has; all absent by default.
struct ConverterOptions {
  const char* check_name = nullptr;  // "Chkpy", "Chkbl" or "Chkblkh"
  const char* check_caption = nullptr;
  bool check_default = false;
  bool last_line = false;  // TxtLastLine "10" labelled by LblLastLine
  bool form_list = false;  // CmbMode labelled by LblMode
  bool tip_label = false;  // LblTip, the status label of LRC 2-to-1

  bool any() const { return check_name || last_line || form_list; }
};

// One of the 17 converter windows.
struct ConverterRow {
  const char* name;         // the window's objectName, "FrmLrcToSrt"
  const char* main_button;  // the main window's button, "CmdLrcToSrt"
  const char* caption;
  const char* title;
  const char* input_label;
  const char* output_label;
  int width_twips;
  int height_twips;
  const char* open_filter;
  const char* save_filter;
  OutputNaming naming;
  ConverterOptions options;
  // Null while the conversion is not built: the window is not offered.
  ConvertFunction convert = nullptr;
  // LRC 2-to-1 reports success in LblTip and stays open for the next file.
  bool stays_open_after_success = false;
  // KSC to LRC stays open after a failure.
  bool stays_open_after_failure = false;
};

}  // namespace corvane

#endif  // CORVANE_CONVERT_UI_CONVERTER_ROW_H_
