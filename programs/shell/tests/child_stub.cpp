// A stand-in for a program of the suite, started by the menu under that
// program's file name: it notes the name it was started by in "started.log"
// of the current directory, shows the farewell box and ends, so the key that
// closes the box is left for the menu.
#include <filesystem>
#include <fstream>

#include "vt/runtime.h"
#include "vt/textkit.h"

int main(int argc, char** argv) {
  if (argc > 0) {
    std::ofstream("started.log", std::ios::app) << std::filesystem::path(argv[0]).filename().string() << '\n';
  }
  vt::ShowFarewell();
  vt::Halt(0);
}
