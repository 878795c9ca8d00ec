/*
 * Defines the table of batch conversion modes. Each mode ties a number, a short name, a
 * radio-button name and caption, a source format and an output suffix to the options it honours,
 * how it reads the last-line option, what it does with a failing file, what it reports at the end,
 * and its conversion call. Each entry's lambda adapts the shared BatchOptions to its converter's
 * arguments. Lookups by number or name scan the table and return null on no match, and
 * SourceFilter gives a source format's file-dialog filter.
 */
#include "batch/batch_modes.h"

#include <algorithm>

#include "convert/from_ksc.h"
#include "convert/from_lrc.h"
#include "convert/from_smi.h"
#include "convert/from_srt.h"
#include "convert/from_ssa.h"
#include "core/work_files.h"

namespace corvane {
namespace {

// Messages for modes that end the run on a bad file: mode 15 uses kInvalidFileMessage, and every
// other ending mode uses kInvalidSourceMessage.
constexpr std::u32string_view kInvalidSourceMessage =
    U"非法源文件或Disk I/O Error!";
constexpr std::u32string_view kInvalidFileMessage =
    U"Invalid File or Disk I/O Error!";

// The options a mode honours; any field not named stays false.
constexpr BatchOptionsUsed kHeaderOption{.keep_header = true};
constexpr BatchOptionsUsed kOffsetOption{.keep_offset = true};
constexpr BatchOptionsUsed kOffsetAndLastLine{.keep_offset = true,
                                              .last_line = true};
constexpr BatchOptionsUsed kNoOptions{};

// Work-file lists always have two slots, and an unused slot holds an empty string view, so
// kNoWorkFiles holds two empty ones.
constexpr std::array<std::string_view, 2> kBothLrcWorkFiles = {kRecordWorkFile,
                                                               kHeaderWorkFile};
constexpr std::array<std::string_view, 2> kRecordFileOnly = {kRecordWorkFile};
constexpr std::array<std::string_view, 2> kSmiWorkFileOnly = {kSmiWorkFile};
constexpr std::array<std::string_view, 2> kNoWorkFiles = {};

LrcTimedOptions TimedOptions(const BatchOptions& o) {
  // Only keep_offset and last_line carry over; any other LrcTimedOptions field keeps its default.
  return {.keep_offset = o.keep_offset, .last_line_seconds = o.last_line};
}

// clang-format off
const BatchMode kModes[] = {
    {1, "lrc2txt", "OptLrcToTxt", "LRC to TXT", SourceFormat::kLrc, U".txt",
     kHeaderOption, LastLineRead::kNever, BatchFailure::kReportAndGoOn, {},
     BatchEnd::kFilesConverted, false, kBothLrcWorkFiles,
     [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       // Mode 1 is the only one that reports kFilesConverted at the end, and it writes header
       // labels in English.
       return ConvertLrcToTxt(p, o.keep_header, work, HeaderLabels::kEnglish);
     }},
    {2, "lrc2srt", "OptLrcToSrt", "LRC to SRT", SourceFormat::kLrc, U".srt",
     kOffsetAndLastLine, LastLineRead::kOnceWithinRange,
     BatchFailure::kReportAndGoOn, {}, BatchEnd::kAllDone, false,
     kRecordFileOnly,
     [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       // Modes 2 and 8 read the last-line value once and only when it is within range, unlike mode
       // 14's kOnce.
       return ConvertLrcToSrt(p, TimedOptions(o), work);
     }},
    {3, "lrc-arrange", "OptLrcToLrc", "LRC to LRC", SourceFormat::kLrc,
     U"-new.lrc", kHeaderOption, LastLineRead::kNever,
     BatchFailure::kReportAndGoOn, {}, BatchEnd::kAllDone, false,
     kBothLrcWorkFiles,
     [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       // Arranging honours only keep_header and reports failures while carrying on, as do modes 1
       // and 2.
       return ArrangeLrc(p, o.keep_header, work);
     }},
    {4, "ksc2lrc", "OptKscToLrc", "KSC to LRC", SourceFormat::kKsc, U".lrc",
     kNoOptions, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, false, kNoWorkFiles,
     [](const ConversionPaths& p, const BatchOptions&,
        const std::filesystem::path& work) {
       // Modes 4 onward end the whole run on the first failing file and show their message.
       return ConvertKscToLrc(p, work);
     }},
    {5, "ksc2srt", "OptKscToSrt", "KSC to SRT", SourceFormat::kKsc, U".srt",
     kNoOptions, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, true, kNoWorkFiles,
     [](const ConversionPaths& p, const BatchOptions&,
        const std::filesystem::path& work) {
       return ConvertKscToSrt(p, work);
     }},
    {6, "srt2lrc", "OptSrtToLrc", "SRT to LRC", SourceFormat::kSrt, U".lrc",
     {.keep_blank_lines = true}, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, true, kNoWorkFiles,
     [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       // Blank lines are kept when the option is set, and an SRT block ends at a blank line.
       return ConvertSrtToLrc(p, o.keep_blank_lines, work,
                              SrtBlockEnd::kBlankLine);
     }},
    {7, "lrc2smi", "OptLrcToSmi", "LRC to SMI", SourceFormat::kLrc, U".smi",
     kOffsetOption, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, true, kBothLrcWorkFiles,
     [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       // Always the two-line coloured form, whatever the window last chose.
       return ConvertLrcToSmi(
           p, {.keep_offset = o.keep_offset, .form = SmiForm::kDoubleLines},
           work);
     }},
    {8, "lrc2ssa", "OptLrcToSsa", "LRC to SSA", SourceFormat::kLrc, U".ssa",
     kOffsetAndLastLine, LastLineRead::kOnceWithinRange,
     BatchFailure::kEndRun, kInvalidSourceMessage, BatchEnd::kAllDone, true,
     kRecordFileOnly,
     [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       return ConvertLrcToSsa(p, TimedOptions(o), work);
     }},
    {9, "srt2ssa", "OptSrtToSsa", "SRT to SSA", SourceFormat::kSrt, U".ssa",
     kNoOptions, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, true, kNoWorkFiles,
     [](const ConversionPaths& p, const BatchOptions&,
        const std::filesystem::path& work) {
       // The SSA header variant is fixed for this mode.
       return ConvertSrtToSsa(p, work, SsaHeader::kVariantA);
     }},
    {10, "ksc2ssa", "OptKscToSsa", "KSC to SSA", SourceFormat::kKsc, U".ssa",
     kNoOptions, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, true, kNoWorkFiles,
     [](const ConversionPaths& p, const BatchOptions&,
        const std::filesystem::path& work) {
       return ConvertKscToSsa(p, work);
     }},
    {11, "ssa2lrc", "OptSsaToLrc", "SSA to LRC", SourceFormat::kSsa, U".lrc",
     kNoOptions, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, true, kNoWorkFiles,
     [](const ConversionPaths& p, const BatchOptions&,
        const std::filesystem::path& work) {
       return ConvertSsaToLrc(p, work);
     }},
    {12, "ssa2srt", "OptSsaToSrt", "SSA to SRT", SourceFormat::kSsa, U".srt",
     kNoOptions, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, true, kNoWorkFiles,
     [](const ConversionPaths& p, const BatchOptions&,
        const std::filesystem::path& work) {
       return ConvertSsaToSrt(p, work);
     }},
    {13, "smi2lrc", "OptSmiToLrc", "SMI to LRC", SourceFormat::kSmi, U".lrc",
     kNoOptions, LastLineRead::kNever, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, false, kSmiWorkFileOnly,
     [](const ConversionPaths& p, const BatchOptions&,
        const std::filesystem::path& work) {
       // This is the only mode whose work-file list is the SMI work file.
       return ConvertSmiToLrc(p, work);
     }},
    {14, "lrc2ksc", "OptLrcToKsc", "LRC to KSC", SourceFormat::kLrc, U".ksc",
     kOffsetAndLastLine, LastLineRead::kOnce, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kAllDone, true, kRecordFileOnly,
     [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       LrcTimedOptions options = TimedOptions(o);
       // Mode 14 starts from the shared timed options and also sets any_last_line, reading the
       // last-line value once per run.
       options.any_last_line = true;
       return ConvertLrcToKsc(p, options, work);
     }},
    {15, "smi2srt", "OptSmiToSrt", "SMI to SRT", SourceFormat::kSmi, U".srt",
     {.last_line = true}, LastLineRead::kEveryFile, BatchFailure::kEndRun,
     kInvalidFileMessage, BatchEnd::kAllDone, true, kNoWorkFiles, [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       // Modes 15 and 16 honour only last_line, read it for every file, and pass true as the
       // second member.
       return ConvertSmiToSrt(p, {o.last_line, true}, work);
     }},
    {16, "smi2ssa", "OptSmiToSsa", "SMI to SSA", SourceFormat::kSmi, U".ssa",
     {.last_line = true}, LastLineRead::kEveryFile, BatchFailure::kEndRun,
     kInvalidSourceMessage, BatchEnd::kConvertedSuccessfully, true,
     kNoWorkFiles, [](const ConversionPaths& p, const BatchOptions& o,
        const std::filesystem::path& work) {
       // Mode 16 is the only one that reports kConvertedSuccessfully at the end.
       return ConvertSmiToSsa(p, {o.last_line, true}, work);
     }},
};
// clang-format on

}  // namespace

// The span points at the static table, so it stays valid for the whole run, in number order from 1
// to 16.
std::span<const BatchMode> BatchModes() { return kModes; }

const BatchMode* FindBatchMode(int number) {
  // This is a linear scan returning the first match; a number with no mode, such as 17, gives
  // nullptr.
  auto found =
      std::find_if(std::begin(kModes), std::end(kModes),
                   [&](const BatchMode& m) { return m.number == number; });
  return found == std::end(kModes) ? nullptr : found;
}

const BatchMode* FindBatchMode(std::string_view name) {
  // Names must match exactly, so "LRC2SRT" finds nothing where "lrc2srt" finds mode 2.
  auto found = std::find_if(std::begin(kModes), std::end(kModes),
                            [&](const BatchMode& m) { return m.name == name; });
  return found == std::end(kModes) ? nullptr : found;
}

const char* SourceFilter(SourceFormat source) {
  // Each filter is a description and a pattern separated by a bar.
  switch (source) {
    case SourceFormat::kLrc:
      return "LRC Lyrics File (*.lrc)|*.lrc";
    case SourceFormat::kSrt:
      return "SRT Subtitle Files (*.srt)|*.srt";
    case SourceFormat::kSsa:
      return "SSA Subtitle Files (*.ssa)|*.ssa";
    case SourceFormat::kSmi:
      return "SMI Lyrics, Subtitle File (*.smi)|*.smi";
    case SourceFormat::kKsc:
      return "KSCKaroake Builder 3 File (*.ksc)|*.ksc";
  }
  // Only a value outside the named enum cases reaches this line.
  return "";
}

}  // namespace corvane
