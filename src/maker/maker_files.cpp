/*
 * Reads and writes the one-line-per-line list files that the makers pass between steps. Both
 * readers share ReadLines, which keeps the lines read before a Failure and flags whether reading
 * finished. TakeListFile reads a work file and then deletes it.
 */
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

namespace {

template <typename OpenReader>
ListFileContents ReadLines(OpenReader open) {
  ListFileContents contents;
  try {
    // The file is opened inside the try, so a file that cannot be opened gives empty, incomplete
    // contents instead of a throw.
    LineReader in = open();
    while (!in.AtEnd()) contents.lines.push_back(in.ReadLine());
    contents.complete = true;
  } catch (const Failure&) {
  }
  return contents;
}

}  // namespace

ListFileContents ReadListFile(const std::filesystem::path& path) {
  return ReadLines([&path] { return LineReader::WorkFile(path); });
}

ListFileContents ReadTextFile(const std::filesystem::path& path) {
  return ReadLines([&path] { return LineReader(path); });
}

std::vector<std::u32string> TakeListFile(const std::filesystem::path& path) {
  std::vector<std::u32string> lines = ReadListFile(path).lines;
  // The file is deleted even when reading stopped early, and the completeness flag is not passed
  // on.
  RemoveIfPresent(path);
  return lines;
}

void RemoveIfPresent(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace corvane
