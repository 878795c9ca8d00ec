/*
 * Holds the table of converter windows and the adapters that feed each window's option values to
 * its conversion. Each row gives the window and button names, texts, size in twips, dialog
 * filters, output naming, option controls, conversion and stay-open flags. Each With* template
 * binds a conversion at compile time and passes it only the fields of ConverterOptionValues that
 * conversion takes. ConverterTable exposes the rows in table order, and FindConverter looks one up
 * by window name.
 */
#include "convert/ui/converter_table.h"

#include <algorithm>

#include "convert/from_ksc.h"
#include "convert/from_lrc.h"
#include "convert/from_smi.h"
#include "convert/from_srt.h"
#include "convert/from_ssa.h"

namespace corvane {
namespace {

// Each filter is a "description|pattern" pair handed to the window's open or save dialog.
constexpr const char* kLrcFilter = "LRC Lyrics File (*.lrc)|*.lrc";
constexpr const char* kSrtFilter = "SRT Subtitle Files (*.srt)|*.srt";
constexpr const char* kSsaFilter = "SSA Subtitle Files (*.ssa)|*.ssa";
constexpr const char* kSmiFilter = "SMI Lyrics, Subtitle File (*.smi)|*.smi";
constexpr const char* kKscFilter = "KSC卡拉OK字幕文件 (*.ksc)|*.ksc";
constexpr const char* kKscBuilderFilter =
    "Karoake Builder 3 File (*.ksc)|*.ksc";
constexpr const char* kTxtFilter = "TXT文本文件 (*.txt)|*.txt";

// Positional fields are check_name, check_caption, check_default and last_line, so this gives a
// "Keep offset" box ticked by default plus the last-line box. form_list and tip_label stay false.
const ConverterOptions kOffsetAndLastLine{"Chkpy", "Keep offset", true, true};
// Only the last-line box is present. With no check name, BuildOptionRow starts the label at the
// box column.
const ConverterOptions kLastLineOnly{nullptr, nullptr, false, true};
// any() is false for this value, so such windows get no option row and the shorter layout.
const ConverterOptions kNoOptions{};

// The conversions, fed from their windows' option controls.
using TimedLrcConversion = Outcome (*)(const ConversionPaths&,
                                       const LrcTimedOptions&,
                                       const std::filesystem::path&);
using TickedConversion = Outcome (*)(const ConversionPaths&, bool,
                                     const std::filesystem::path&);
using PlainConversion = Outcome (*)(const ConversionPaths&,
                                    const std::filesystem::path&);
using LastLineConversion = Outcome (*)(const ConversionPaths&,
                                       const SmiTimedOptions&,
                                       const std::filesystem::path&);

// "Keep offset" and the last-line box.
template <TimedLrcConversion kConvert>
Outcome WithOffsetAndLastLine(const ConversionPaths& paths,
                              const ConverterOptionValues& o,
                              const std::filesystem::path& work_folder) {
  // The options are built from the tick and the raw last-line text, in that order. Any parsing of
  // the text is left to the conversion.
  return kConvert(paths, {o.ticked, o.last_line}, work_folder);
}

// The window's one check box.
template <TickedConversion kConvert>
Outcome WithCheckBox(const ConversionPaths& paths,
                     const ConverterOptionValues& o,
                     const std::filesystem::path& work_folder) {
  // The adapter passes the check box state alone, ignoring the last-line text and the form index.
  return kConvert(paths, o.ticked, work_folder);
}

// A window without options.
template <PlainConversion kConvert>
Outcome WithoutOptions(const ConversionPaths& paths,
                       const ConverterOptionValues& /*unused*/,
                       const std::filesystem::path& work_folder) {
  // The adapter ignores every option value, since these windows show no option controls.
  return kConvert(paths, work_folder);
}

// The last-line box alone.
template <LastLineConversion kConvert>
Outcome WithLastLine(const ConversionPaths& paths,
                     const ConverterOptionValues& o,
                     const std::filesystem::path& work_folder) {
  // The conversion receives the last-line text only, because these windows have no check box.
  return kConvert(paths, {o.last_line}, work_folder);
}

// The LRC-to-SMI row is the only one with a form list. Its options {"Chkpy", "Keep offset", true,
// false, true} give a ticked check box and CmbMode but no last-line box.
Outcome LrcToSmi(const ConversionPaths& paths, const ConverterOptionValues& o,
                 const std::filesystem::path& work_folder) {
  // Position 1 is "Single Line"; anything else gives two lines.
  const SmiForm form =
      o.form_index == 1 ? SmiForm::kSingleLine : SmiForm::kDoubleLines;
  return ConvertLrcToSmi(paths, {o.ticked, form}, work_folder);
}

// clang-format off
const ConverterRow kConverters[] = {
    {"FrmLrcToSrt", "CmdLrcToSrt", "Corvane - LRC To SRT",
     "LRC-->SRT Converter", "LRC In", "SRT Out", 7590, 3375, kLrcFilter,
     kSrtFilter, {U"srt"}, kOffsetAndLastLine,
     WithOffsetAndLastLine<ConvertLrcToSrt>},
    {"FrmLrcToSsa", "CmdLrcToSsa", "Corvane - LRC To SSA",
     "LRC-->SSA Converter", "LRC In", "SSA Out", 7590, 3375, kLrcFilter,
     kSsaFilter, {U"ssa"}, kOffsetAndLastLine,
     WithOffsetAndLastLine<ConvertLrcToSsa>},
    {"FrmLrcToSmi", "CmdLrcToSmi", "Corvane - LRC To SMI",
     "LRC --> SMI Converter", "LRC In", "SMI Out", 7890, 3450, kLrcFilter,
     kSmiFilter, {U"smi", false, true},
     {"Chkpy", "Keep offset", true, false, true}, LrcToSmi},
    {"FrmLrcToKsc", "CmdLrcToKsc", "Corvane - LRC To KSC",
     "LRC To KSC Converter", "LRC In", "KSC Out", 7605, 3450, kLrcFilter,
     kKscFilter, {U"ksc"}, kOffsetAndLastLine,
     WithOffsetAndLastLine<ConvertLrcToKsc>},
    {"FrmLrcToTxt", "CmdLrcToTxt", "Corvane - LRC To TXT",
     "LRC --> TXT Converter", "LRC In", "TXT Out", 7605, 3375, kLrcFilter,
     kTxtFilter, {U"txt"}, {"Chkbl", "Keep HeaderInfo"},
     WithCheckBox<ConvertLrcToTxt>},
    {"FrmLrcToLrc", "CmdLrcToLrc", "Corvane - LRC To LRC",
     "LRC Arrange (LRC To LRC)", "LRC In", "LRC Out", 7665, 3330, kLrcFilter,
     kLrcFilter, {U"lrc", true}, {"Chkbl", "Keep HeaderInfo"},
     WithCheckBox<ArrangeLrc>},
    {"FrmLrcAdjust", "CmdLrcAdjuct", "Corvane - LRC Adjust",
     "LRC Adjust - 2 to 1", "LRC In", "LRC Out", 7665, 3330, kLrcFilter,
     kLrcFilter, {U"lrc", true},
     {"Chkbl", "Combine to the even lines", false, false, false, true},
     WithCheckBox<CombineLrcPairs>, true},
    {"FrmSrtToLrc", "CmdSrtToLrc", "Corvane - SRT To LRC",
     "SRT --> LRC Converter", "SRT In", "LRC Out", 7605, 3150, kSrtFilter,
     kLrcFilter, {U"lrc"}, {"Chkblkh", "各段字幕之间保留空行"},
     WithCheckBox<ConvertSrtToLrc>},
    {"FrmSrtToSsa", "CmdSrtToSsa", "Corvane - SRT To Ssa",
     "SRT --> SSA Converter", "SRT In", "SSA Out", 7590, 3015, kSrtFilter,
     kSsaFilter, {U"ssa"}, kNoOptions, WithoutOptions<ConvertSrtToSsa>},
    {"FrmSsaToLrc", "CmdSsaToLrc", "Corvane - SSA To LRC",
     "SSA --> LRC Converter", "SSA In", "LRC Out", 7590, 3015, kSsaFilter,
     kLrcFilter, {U"lrc"}, kNoOptions, WithoutOptions<ConvertSsaToLrc>},
    {"FrmSsaToSrt", "CmdSsaToSrt", "Corvane - SSA To SRT",
     "SSA --> SRT Converter", "SSA In", "SRT Out", 7590, 3015, kSsaFilter,
     kSrtFilter, {U"srt"}, kNoOptions, WithoutOptions<ConvertSsaToSrt>},
    {"FrmSmiToLrc", "CmdSmiToLrc", "Corvane - SMI To LRC",
     "SMI --> LRC Converter", "SMI In", "LRC Out", 7590, 3015, kSmiFilter,
     kLrcFilter, {U"lrc"}, kNoOptions, WithoutOptions<ConvertSmiToLrc>},
    {"FrmSmiToSrt", "CmdSmiToSrt", "Corvane - SMI To SRT",
     "SMI --> SRT Converter", "SMI In", "SRT Out", 7605, 3135, kSmiFilter,
     kSrtFilter, {U"srt"}, kLastLineOnly, WithLastLine<ConvertSmiToSrt>},
    {"FrmSmiToSsa", "CmdSmiToSsa", "Corvane - SMI To SSA",
     "SMI --> SSA Converter", "SMI In", "SSA Out", 7605, 3135, kSmiFilter,
     kSsaFilter, {U"ssa"}, kLastLineOnly, WithLastLine<ConvertSmiToSsa>},
    {"FrmKscToLrc", "CmdKscToLrc", "Corvane - KSC To LRC",
     "KSC To LRC Converter", "KSC In", "LRC Out", 7590, 3015,
     kKscBuilderFilter, kLrcFilter, {U"lrc"}, kNoOptions, WithoutOptions<ConvertKscToLrc>,
     false, true},
    {"FrmKscToSrt", "CmdKscToSrt", "Corvane - KSC To SRT",
     "KSC To SRT Converter", "KSC In", "SRT Out", 7590, 3015, kKscFilter,
     kSrtFilter, {U"srt"}, kNoOptions, WithoutOptions<ConvertKscToSrt>},
    {"FrmKscToSsa", "CmdKscToSsa", "Corvane - KSC To SSA",
     "KSC To SSA Converter", "KSC In", "SSA Out", 7590, 3015, kKscFilter,
     kSsaFilter, {U"ssa"}, kNoOptions, WithoutOptions<ConvertKscToSsa>},
};
// clang-format on

}  // namespace

// The span covers the whole array in table order, LRC windows first and KSC last. Only
// FrmLrcAdjust stays open after success, and only FrmKscToLrc stays open after a failure.
std::span<const ConverterRow> ConverterTable() { return kConverters; }

const ConverterRow* FindConverter(std::string_view window_name) {
  // This is a linear search. Comparing the const char* name with a string_view compares the text,
  // not the pointer.
  auto found = std::find_if(
      std::begin(kConverters), std::end(kConverters),
      [&](const ConverterRow& row) { return row.name == window_name; });
  // An unknown name gives null rather than an end iterator.
  return found == std::end(kConverters) ? nullptr : found;
}

}  // namespace corvane
