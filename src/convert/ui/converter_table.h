#ifndef CORVANE_CONVERT_UI_CONVERTER_TABLE_H_
#define CORVANE_CONVERT_UI_CONVERTER_TABLE_H_

#include <span>
#include <string_view>

#include "convert/ui/converter_row.h"

namespace corvane {

// The 17 converter windows.
std::span<const ConverterRow> ConverterTable();

// The row of a window name, or null.
const ConverterRow* FindConverter(std::string_view window_name);

}  // namespace corvane

#endif  // CORVANE_CONVERT_UI_CONVERTER_TABLE_H_
