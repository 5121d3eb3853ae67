#include "vt/datafile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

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

// True when the folder holds, under a name of the suite's own files, the
// file that st describes (links in the folder followed, as the programs
// follow them when they read their data).
bool FolderHoldsAsSuiteFile(const std::string& folder, const struct stat& st) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  bool found = false;
  while (const dirent* e = ::readdir(dir)) {
    if (!HasSuiteEnding(e->d_name)) continue;
    struct stat other {};
    if (::fstatat(::dirfd(dir), e->d_name, &other, 0) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// True when a file of more than one name is one of the suite's own files
// under another name: the same file as a data or font file in the folder of
// target (the name it is written under), in the current folder or in the
// programs' folder. A file of one name only is its own (and was judged by
// that name); one with names elsewhere as well, a user's file kept in two
// places, is the user's.
bool IsOtherNameOfSuiteFile(const struct stat& st, const std::string& target) {
  if (st.st_nlink <= 1) return false;
  const fs::path t(target);
  std::vector<std::string> folders = {t.has_parent_path() ? t.parent_path().string() : std::string("."), "."};
  if (const std::string programs = ProgramFolder(); !programs.empty()) folders.push_back(programs);
  std::vector<std::pair<dev_t, ino_t>> seen;
  for (const std::string& folder : folders) {
    struct stat fst {};
    if (::stat(folder.c_str(), &fst) != 0) continue;
    const std::pair<dev_t, ino_t> id{fst.st_dev, fst.st_ino};
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    seen.push_back(id);
    if (FolderHoldsAsSuiteFile(folder, st)) return true;
  }
  return false;
}

}  // namespace

std::string ProgramFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}

std::string OutputFileTarget(const std::string& path) {
  // As many links in a row as the system itself follows.
  constexpr int kMostLinks = 40;
  std::string name = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    std::error_code ec;
    const fs::path to = fs::read_symlink(name, ec);
    if (ec || to.empty()) return name;
    // Not made lexically normal: "folder/.." is the parent of where the
    // folder really is, which only the system can tell.
    const fs::path from(name);
    name = to.is_absolute() || !from.has_parent_path() ? to.string() : (from.parent_path() / to).string();
  }
  return path;
}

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
  // A link is judged by the name it leads to, whether a file is there yet or not.
  const std::string target = OutputFileTarget(path);
  if (HasSuiteEnding(fs::path(target).filename().string())) return OutputFileProblem::SuiteFile;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return OutputFileProblem::None;  // a new file
  if (!S_ISREG(st.st_mode)) return OutputFileProblem::NotAFile;
  if (IsExecutable(st) || IsOtherNameOfSuiteFile(st, target)) return OutputFileProblem::SuiteFile;
  return OutputFileProblem::None;
}

std::string OutputFileProblemText(OutputFileProblem problem) {
  switch (problem) {
    case OutputFileProblem::None: break;
    case OutputFileProblem::Empty: return "no file is named";
    case OutputFileProblem::NotAFile: return "it is not a regular file";
    case OutputFileProblem::SuiteFile: return "it is one of the suite's own files (or another name of one)";
  }
  return {};
}

int OpenOutputFileForAppend(const std::string& path) {
  // O_NONBLOCK keeps the open of a named pipe (put in the name's place since
  // the check) from waiting for a reader; the type is checked on what was
  // opened.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || IsExecutable(st) ||
      IsOtherNameOfSuiteFile(st, OutputFileTarget(path))) {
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
