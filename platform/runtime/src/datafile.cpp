#include "vt/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string_view>

#include "vt/types.h"

namespace vt {

namespace {

// Opens path for reading only when it is a regular file. O_NONBLOCK keeps the
// open of a named pipe from waiting for a writer; the type is then checked on
// what was opened, so nothing can swap the file in between.
int OpenRegular(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

namespace fs = std::filesystem;

// The endings of the suite's own files in build/bin: the data files (the city
// file "Cidades2.dad", the star catalogue "BS6.Ord", the planet table
// "Planetas.dad"), the graphics fonts and the menu's names of the programs.
constexpr std::string_view kSuiteEndings[] = {".dad", ".ord", ".jhf", ".psf.gz", ".exe"};

bool HasSuiteEnding(const std::string& fileName) {
  std::string lower = fileName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const std::string_view end : kSuiteEndings) {
    if (lower.size() >= end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0) return true;
  }
  return false;
}

// A program: every program file of the suite may be executed.
bool IsExecutable(const struct stat& st) { return (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0; }

}  // namespace

bool IsReadableDataFile(const std::string& path) {
  const int fd = OpenRegular(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::optional<std::string> ReadDataFile(const std::string& path, std::size_t maxBytes) {
  const int fd = OpenRegular(path);
  if (fd < 0) return std::nullopt;
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || data.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

std::optional<std::vector<std::string>> ReadDataLines(const std::string& path, DataFileLimits limits) {
  const auto data = ReadDataFile(path, limits.maxBytes);
  if (!data) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < data->size()) {
    std::size_t end = data->find('\n', start);
    const std::size_t next = end == std::string::npos ? data->size() : end + 1;
    if (end == std::string::npos) end = data->size();
    std::size_t len = end - start;
    if (len > 0 && (*data)[start + len - 1] == '\r') --len;
    if (len > limits.maxLine) return std::nullopt;
    lines.emplace_back(*data, start, len);
    start = next;
  }
  return lines;
}

OutputFileProblem CheckOutputFileName(const std::string& path) {
  if (path.empty()) return OutputFileProblem::Empty;
  if (path.back() == '/') return OutputFileProblem::NotAFile;
  if (HasSuiteEnding(fs::path(path).filename().string())) return OutputFileProblem::SuiteFile;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return OutputFileProblem::None;  // a new file
  if (!S_ISREG(st.st_mode)) return OutputFileProblem::NotAFile;
  if (IsExecutable(st)) return OutputFileProblem::SuiteFile;
  // A link to a data or font file.
  std::error_code ec;
  const fs::path resolved = fs::canonical(path, ec);
  if (!ec && HasSuiteEnding(resolved.filename().string())) return OutputFileProblem::SuiteFile;
  return OutputFileProblem::None;
}

int OpenOutputFileForAppend(const std::string& path) {
  // O_NONBLOCK keeps the open of a named pipe (put in the name's place since
  // the check) from waiting for a reader; the type is checked on what was
  // opened.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || IsExecutable(st)) {
    ::close(fd);
    errno = S_ISREG(st.st_mode) ? EPERM : EISDIR;
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::string FileNameOnDisk(const std::string& typed) { return Cp850ToUtf8(typed); }

}  // namespace vt
