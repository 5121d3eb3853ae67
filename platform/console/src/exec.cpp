// Program start: a program file of the current directory runs as a child
// process and takes over the keyboard until it ends.
#include <errno.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "vt/backend.h"
#include "vt/dos.h"
#include "vt/runtime.h"

extern char** environ;

namespace vt {
namespace {

// The DOS error of a program that could not be loaded.
constexpr int kNotEnoughMemory = 8;

}  // namespace

void SwapVectors() {}

int Exec(const String& path, const String& commandLine) {
  std::string name = path;
  if (name.size() >= 4 && ::strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0) name.resize(name.size() - 4);
  // Only a program of the current directory runs: a name with a path in it
  // (a "/", or the DOS "\") is not looked for: it gives what a missing file does.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos) return kFileNotFound;
  const std::string file = "./" + name;

  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return kFileNotFound;
  if (!S_ISREG(st.st_mode) || ::access(file.c_str(), X_OK) != 0) return kFileAccessDenied;

  backend::ChildStart start = backend::PrepareChild();

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (entry.substr(0, 11) != "VT_HANDOFF=" && entry.substr(0, 13) != "VT_WINDOW_FD=") env.emplace_back(*e);
  }
  if (!start.handoffPath.empty()) env.push_back("VT_HANDOFF=" + start.handoffPath);
  for (const std::string& e : start.env) env.push_back(e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::vector<std::string> args = {name};
  for (std::size_t i = 0; i < commandLine.size();) {
    while (i < commandLine.size() && commandLine[i] == ' ') ++i;
    const std::size_t start0 = i;
    while (i < commandLine.size() && commandLine[i] != ' ') ++i;
    if (i > start0) args.push_back(commandLine.substr(start0, i - start0));
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  backend::Trace("run " + args[0]);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, file.c_str(), nullptr, nullptr, argv.data(), envp.data());
  if (rc != 0) {
    backend::ChildNotStarted(start);
    return rc == ENOENT ? kFileNotFound : rc == EACCES ? kFileAccessDenied : kNotEnoughMemory;
  }
  backend::AwaitChild(pid, start, args[0]);
  return 0;
}

}  // namespace vt
