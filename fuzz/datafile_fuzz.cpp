// The safe reader of data files: the whole file under a size limit and its
// lines under a line limit, held against a plain reading of the same bytes.
//
// The first two bytes choose the limits (the file size limit around the size
// of the rest, the line limit 0..255); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzkit.h"
#include "vt/datafile.h"

namespace {

// The lines as the reader documents them: split at LF, one CR before the LF
// (or before the end) dropped, a last line without a line end counted.
std::vector<std::string> PlainLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = next;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::UseHeadless();
  vt::fuzz::EnterWorkDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view text = vt::fuzz::AsText(data + 2, size - 2);
  const std::size_t slack = data[0] % 8;
  const std::size_t maxBytes = data[0] < 128 ? text.size() + slack : (text.size() >= slack ? text.size() - slack : 0);
  const vt::DataFileLimits limits{.maxBytes = maxBytes, .maxLine = data[1]};

  vt::fuzz::WriteFile("data.txt", text);
  if (!vt::IsReadableDataFile("data.txt")) std::abort();

  const auto whole = vt::ReadDataFile("data.txt", maxBytes);
  if (text.size() <= maxBytes ? (!whole || *whole != text) : whole.has_value()) std::abort();

  const auto lines = vt::ReadDataLines("data.txt", limits);
  const std::vector<std::string> plain = PlainLines(text);
  bool fits = text.size() <= maxBytes;
  for (const std::string& line : plain) fits = fits && line.size() <= limits.maxLine;
  if (fits ? (!lines || *lines != plain) : lines.has_value()) std::abort();
  return 0;
}
