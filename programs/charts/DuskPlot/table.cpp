// The table file: its header and day lines, the check of its name, and the
// writer that puts a whole table in the name's place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "duskparts.h"
#include "vt/datafile.h"
#include "vt/numbers.h"
#include "vt/runtime.h"

namespace vt::duskplot {
namespace {

namespace fs = std::filesystem;

String Triple(const std::array<Extended, 3>& t) {
  return FormatReal(t[0], 3, 0) + FormatReal(t[1], 3, 0) + FormatReal(t[2], 3, 0);
}

// The table being written, for the exit hook that removes its temporary
// when the program ends in the middle of a run.
TableFile* OpenTable = nullptr;

// The hidden ".NAME.PID.N.tmp" beside the table. A long NAME is cut short
// (at a whole UTF-8 character) so that the temporary's name is never longer
// than the folder allows, whenever the table's own name fits.
fs::path TemporaryName(const fs::path& folder, const std::string& fileName, int attempt) {
  const std::string tail = "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp";
  const long asked = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t longest = asked > 0 ? static_cast<std::size_t>(asked) : NAME_MAX;
  const std::size_t room = longest > tail.size() + 1 ? longest - tail.size() - 1 : 0;
  std::size_t cut = std::min(fileName.size(), room);
  while (cut > 0 && cut < fileName.size() && (static_cast<unsigned char>(fileName[cut]) & 0xC0) == 0x80) --cut;
  return folder / ("." + fileName.substr(0, cut) + tail);
}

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

// The rule of every file the suite writes, on the name as it is on disk.
TableNameProblem CheckTableFileName(const String& name) { return CheckOutputFileName(FileNameOnDisk(name)); }

TableFile::~TableFile() { Discard(); }

// The name is the program's text (code page 850); the file on disk is named
// by the same text in UTF-8, and so is its temporary. A name that is a
// symbolic link leads to where the table goes: the table replaces the file
// the link names (the temporary is made in that file's folder), and the link
// stays a link.
bool TableFile::Create(const std::string& typedName) {
  Discard();
  failed_ = false;
  const std::string name = OutputFileTarget(FileNameOnDisk(typedName));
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
    // Ended in the middle of a run: by Ctrl-Break (or an error) the earlier
    // table stays; by a signal (the session ends, the program is told to
    // stop) the run counts as stopped, as "F" stops it, and the lines
    // written so far become the table.
    AddExitHook([] {
      if (!OpenTable) return;
      if (PendingSignal() != 0) (void)OpenTable->Commit();
      else OpenTable->Discard();
    });
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temp = TemporaryName(folder, path.filename().string(), attempt);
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
