// The printer device "LPT1": the system's print spooler when the machine has
// a default printer, else a text file.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "vt/backend.h"
#include "vt/dos.h"
#include "vt/runtime.h"
#include "vt/types.h"

namespace vt {
namespace {

struct Printer {
  bool opened = false;
  bool spooler = false;
  bool closed = false;
  std::FILE* out = nullptr;
  std::string target;  // the file's name, or "the print spooler"
};

Printer& P() {
  static Printer* p = new Printer;  // the exit hook closes it
  return *p;
}

void Report(const std::string& what) {
  std::cerr << "vantorim: printer: " << what << std::endl;
}

// True when `lpstat -d` names a default printer.
bool HasDefaultPrinter() {
  std::FILE* p = ::popen("lpstat -d 2>/dev/null", "r");
  if (!p) return false;
  std::string text;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p)) text += buf;
  const int status = ::pclose(p);
  return status == 0 && text.find("system default destination:") != std::string::npos;
}

void Close() {
  Printer& p = P();
  if (!p.out || p.closed) return;
  p.closed = true;
  if (p.spooler) {
    const int status = ::pclose(p.out);
    if (status != 0) {
      Report("the print spooler (lp) failed" +
             (WIFEXITED(status) ? " with status " + std::to_string(WEXITSTATUS(status)) : std::string()));
    }
  } else if (std::fclose(p.out) != 0) {
    Report("cannot write " + p.target + ": " + std::strerror(errno));
  }
  p.out = nullptr;
}

bool Open() {
  Printer& p = P();
  if (p.opened) return p.out != nullptr;
  p.opened = true;
  AddExitHook(Close);
  std::atexit(Close);
  const char* file = std::getenv("VT_PRINTER_FILE");
  // Headless runs and a named file never reach a real printer.
  if (!(file && *file) && !backend::IsHeadless() && HasDefaultPrinter()) {
    p.spooler = true;
    p.target = "the print spooler";
    ::signal(SIGPIPE, SIG_IGN);  // a spooler that fails is reported, not fatal
    p.out = ::popen("lp -s", "w");
    if (!p.out) Report("cannot start the print spooler (lp): " + std::string(std::strerror(errno)));
    return p.out != nullptr;
  }
  p.target = file && *file ? file : "LPT1.txt";
  // Added at the end, as a printer adds pages: what an earlier run printed stays.
  p.out = std::fopen(p.target.c_str(), "a");
  if (!p.out) Report("cannot open " + p.target + ": " + std::strerror(errno));
  return p.out != nullptr;
}

}  // namespace

bool PrinterWrite(std::string_view text) {
  if (!Open()) return false;
  Printer& p = P();
  if (p.closed) return false;
  // Code page 850 becomes UTF-8; the control codes (line ends, form feeds) pass.
  std::string out;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) out += c;
    else out += Cp850ToUtf8(std::string(1, c));
  }
  if (std::fwrite(out.data(), 1, out.size(), p.out) != out.size() || std::fflush(p.out) != 0) {
    Report("cannot write to " + p.target + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

bool PrinterWriteLn(std::string_view text) { return PrinterWrite(std::string(text) + "\n"); }

}  // namespace vt
