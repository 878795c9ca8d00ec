#include "app/ini_file.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace corvane {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kNewLine = "\r\n";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::ranges::equal(Trim(a), Trim(b), {}, lower, lower);
}

struct Line {
  std::string text;
  std::string ending;  // "\r\n", "\r", "\n" or "" for a last line without one
};

// A file that cannot be read has no lines.
std::vector<Line> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!in) return {};
  const std::string content = buffer.str();
  std::vector<Line> lines;
  size_t start = 0;
  while (start < content.size()) {
    const size_t end = content.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back({content.substr(start), ""});
      break;
    }
    const size_t ending_length =
        content.compare(end, 2, kNewLine) == 0 ? kNewLine.size() : 1;
    lines.push_back({content.substr(start, end - start),
                     content.substr(end, ending_length)});
    start = end + ending_length;
  }
  return lines;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  return Trim(text.substr(1, text.find(']') - 1));
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

std::optional<Entry> KeyEntry(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Entry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Where a section's lines lie: its header and the line after its last line.
struct SectionSpan {
  size_t header;
  size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines,
                                       std::string_view section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i].text);
    if (!name || !SameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end].text)) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<Line>& lines, SectionSpan span,
                              std::string_view key) {
  for (size_t i = span.header + 1; i < span.end; ++i) {
    const auto entry = KeyEntry(lines[i].text);
    if (entry && SameName(entry->key, key)) return i;
  }
  return std::nullopt;
}

std::string Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  std::string result(value);
  std::erase(result, '\0');
  return result;
}

void WriteLines(const std::filesystem::path& path,
                const std::vector<Line>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const Line& line : lines) out << line.text << line.ending;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string IniFile::Read(std::string_view section,
                          std::string_view key) const {
  if (Trim(section).empty() || Trim(key).empty()) return {};
  const std::vector<Line> lines = ReadLines(path_);
  const auto span = FindSection(lines, section);
  if (!span) return {};
  const auto index = FindKey(lines, *span, key);
  if (!index) return {};
  return Unquoted(KeyEntry(lines[*index].text)->value);
}

bool IniFile::Write(std::string_view section, std::string_view key,
                    std::string_view value) const {
  if (Trim(section).empty() || Trim(key).empty() || Trim(value).empty()) {
    return false;
  }
  std::vector<Line> lines = ReadLines(path_);
  const auto span = FindSection(lines, section);
  const auto index = span ? FindKey(lines, *span, key) : std::nullopt;
  if (index) {
    Line& line = lines[*index];
    line.text =
        std::string(KeyEntry(line.text)->key) + "=" + std::string(value);
  } else {
    if (!lines.empty() && lines.back().ending.empty()) {
      lines.back().ending = kNewLine;
    }
    Line entry{std::string(key) + "=" + std::string(value),
               std::string(kNewLine)};
    if (span) {
      // After the section's last non-blank line, so that a blank line that
      // separates it from the next section stays where it is.
      size_t at = span->end;
      while (at > span->header + 1 && Trim(lines[at - 1].text).empty()) --at;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    } else {
      if (!lines.empty() && !Trim(lines.back().text).empty()) {
        lines.push_back({"", std::string(kNewLine)});
      }
      lines.push_back(
          {"[" + std::string(section) + "]", std::string(kNewLine)});
      lines.push_back(entry);
    }
  }
  WriteLines(path_, lines);
  return true;
}

std::filesystem::path SettingsFilePath(
    const std::filesystem::path& program_folder) {
  return program_folder / "user. Ini";
}

}  // namespace corvane
