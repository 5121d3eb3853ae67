// The table file: its header and day lines, the check of its name, and the
// writer that puts a whole table in the name's place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "vt/duskplot.h"
#include "vt/numbers.h"
#include "vt/runtime.h"

namespace vt::duskplot {
namespace {

namespace fs = std::filesystem;

String Triple(const std::array<Extended, 3>& t) {
  return FormatReal(t[0], 3, 0) + FormatReal(t[1], 3, 0) + FormatReal(t[2], 3, 0);
}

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

// The table being written, for the exit hook that removes its temporary
// when the program ends in the middle of a run.
TableFile* OpenTable = nullptr;

}  // namespace

std::vector<String> TableHeaderLines(const TwilightFormValues& v) {
  return {
      "HORARIO DO INICIO E DO FIM DOS DIVERSOS CREPUSCULOS E DO NASCER E OCASO DO SOL",
      "",
      "Cidade                     = " + v.SiteName,
      "",
      "Latitude  do local  g m s  = " + Triple(v.SiteLatitudeDMS),
      "Longitude do local  g m s  = " + Triple(v.SiteLongitudeDMS),
      "",
      "Fuso   W+  L-       h      = " + FormatReal(v.SiteTimeZone, 3, 0),
      "",
      "Se estiver vigorando o Horario de Verao, somar 1 hora no valor tabelado",
      "                                    Hora Legal de Brasilia",
      "",
      "Convencao:",
      "",
      "I : Inicio do crepusculo",
      "F : Final  do crepusculo",
      "",
      "A : Astronomico",
      "N : Nautico",
      "C : Civil",
      "",
      "                   Crepusculos Matutinos               Crepusculos Vespertinos ",
      "                 -------------------------           --------------------------",
      "                         IN     FN                            IN     FN",
      "                  IA     FA     IC     FC              IC     FC     IA     FA",
      "                                              Pas.",
      "                                     Nascer  Merid.  Ocaso",
      "",
      "                 h  m   h  m   h  m   h  m    h  m    h  m   h  m   h  m   h  m",
      "",
      "",
  };
}

String DayLine(const std::array<Extended, 3>& date, const twilight::DayEventTimes& times) {
  String line = FormatReal(date[0], 4, 0) + FormatReal(date[1], 3, 0) + FormatReal(date[2], 3, 0) + " " +
                times.weekday;
  for (int e = 0; e < twilight::EventCount; ++e) {
    const twilight::EventTime& t = times.events[static_cast<std::size_t>(e)];
    const int hourWidth = e == twilight::Transit || e == twilight::Sunset ? 5 : 4;
    line += FormatReal(t.hour, hourWidth, 0) + FormatReal(t.minute, 3, 0);
  }
  return line;
}

String TrimBlanks(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = name.find_last_not_of(' ');
  return String(name.substr(first, last - first + 1));
}

TableNameProblem CheckTableFileName(const String& name) {
  if (name.empty()) return TableNameProblem::Empty;
  if (name.back() == '/') return TableNameProblem::NotAFile;
  if (HasSuiteEnding(fs::path(name).filename().string())) return TableNameProblem::SuiteFile;
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return TableNameProblem::None;  // a new file
  if (!S_ISREG(st.st_mode)) return TableNameProblem::NotAFile;
  // A program: every program file of the suite may be executed.
  if ((st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) return TableNameProblem::SuiteFile;
  // A link to a data or font file.
  std::error_code ec;
  const fs::path resolved = fs::canonical(name, ec);
  if (!ec && HasSuiteEnding(resolved.filename().string())) return TableNameProblem::SuiteFile;
  return TableNameProblem::None;
}

TableFile::~TableFile() { Discard(); }

bool TableFile::Create(const std::string& name) {
  Discard();
  failed_ = false;
  name_ = name;
  // An existing file that may not be written is not replaced.
  struct stat st {};
  const bool exists = ::stat(name.c_str(), &st) == 0;
  if (exists && ::access(name.c_str(), W_OK) != 0) return false;

  const fs::path path(name);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    AddExitHook([] {
      if (OpenTable) OpenTable->Discard();
    });
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temp = folder / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                                    std::to_string(attempt) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    // The new table keeps the permissions of the one it replaces.
    if (exists) (void)::fchmod(fd, st.st_mode & 07777);
    out_ = ::fdopen(fd, "wb");
    if (!out_) {
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    temp_ = temp.string();
    OpenTable = this;
    return true;
  }
  return false;
}

bool TableFile::WriteLine(std::string_view line) {
  if (!out_ || failed_) return false;
  if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fputs("\r\n", out_) == EOF) {
    failed_ = true;
  }
  return !failed_;
}

bool TableFile::Commit() {
  if (!out_ || failed_) {
    Discard();
    return false;
  }
  const bool flushed = std::fflush(out_) == 0 && ::fsync(::fileno(out_)) == 0;
  const bool closed = std::fclose(out_) == 0;
  out_ = nullptr;
  if (!flushed || !closed || std::rename(temp_.c_str(), name_.c_str()) != 0) {
    Discard();
    return false;
  }
  temp_.clear();
  if (OpenTable == this) OpenTable = nullptr;
  return true;
}

void TableFile::Discard() {
  if (out_) {
    std::fclose(out_);
    out_ = nullptr;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  if (OpenTable == this) OpenTable = nullptr;
}

}  // namespace vt::duskplot
