// Reading the suite's data and state files.
//
// Every reader of an outside file goes through here, so that none of them can
// be made to block or to swallow memory by what it is given: only a regular
// file is read (a named pipe, a device or a folder counts as unreadable, and
// opening never waits), a file larger than the reader allows is unreadable,
// and so is one with a line longer than any record of it can be.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vt {

struct DataFileLimits {
  std::size_t maxBytes = std::size_t{16} << 20;  // the whole file
  std::size_t maxLine = 512;                     // one line, without its line end
};

// The whole file as bytes, or nothing when it cannot be read under the limits
// (the line limit does not apply here).
std::optional<std::string> ReadDataFile(const std::string& path, std::size_t maxBytes = DataFileLimits{}.maxBytes);

// The file's lines without their line ends (LF or CR LF); a last line without a
// line end counts as a line. Nothing when the file cannot be read, is larger than
// limits.maxBytes, or has a line longer than limits.maxLine.
std::optional<std::vector<std::string>> ReadDataLines(const std::string& path, DataFileLimits limits = {});

// True when path names a regular file that can be opened for reading.
bool IsReadableDataFile(const std::string& path);

}  // namespace vt
