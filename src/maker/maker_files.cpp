#include "maker/maker_files.h"

#include "core/errors.h"
#include "core/line_io.h"

namespace corvane {

void WriteListFile(const std::filesystem::path& path,
                   const std::vector<std::u32string>& lines) {
  LineWriter out(path);
  for (const std::u32string& line : lines) out.WriteLine(line);
  out.Close();
}

ListFileContents ReadListFile(const std::filesystem::path& path) {
  ListFileContents contents;
  try {
    LineReader in(path);
    while (!in.AtEnd()) contents.lines.push_back(in.ReadLine());
    contents.complete = true;
  } catch (const Failure&) {
  }
  return contents;
}

void RemoveIfPresent(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace corvane
