// Reading the suite's data and state files, and the rule for the names of
// the files it writes.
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

// The files the suite writes for the user (DuskPlot's table, the printer's
// file, the trace) go only where nothing of the suite's own can be hurt: a
// regular file or a new one, never one of the suite's own files, whatever
// name or link leads to it.
enum class OutputFileProblem {
  None,
  Empty,      // no name at all
  NotAFile,   // a folder (or a name ending in "/"), a device, a pipe: anything but a regular file
  SuiteFile,  // one of the suite's own files, as build/bin holds them, or another name of one
};
// The check of a name on disk. The suite's own files are the names ending,
// in any case, in ".dad" or ".ord" (the data files), ".jhf" or ".psf.gz" (the
// fonts) or ".exe" (the menu's names of the programs), and every existing file
// that may be executed (the program files). A symbolic link is judged by what
// it leads to (OutputFileTarget), a file there or not. A file with more than
// one name (a hard link) is one of the suite's own when it is the same file
// (device and inode) as a file of such a name in its own folder, the current
// folder (where the programs read their data) or the programs' folder.
OutputFileProblem CheckOutputFileName(const std::string& path);

// The problem in words, for the error stream ("it is not a regular file").
std::string OutputFileProblemText(OutputFileProblem problem);

// The name that path leads to: path itself, or, when it is a symbolic link,
// the name the link holds (links after links followed, a relative link taken
// from the link's own folder), whether a file is there or not. A writer that
// replaces a file puts the new one there, so that the link stays a link. A
// loop of links gives path itself (which cannot be opened).
std::string OutputFileTarget(const std::string& path);

// The folder of the running program's file ("" when it cannot be told).
std::string ProgramFolder();

// Opens the file for adding at its end, creating it when it is not there,
// for a name that CheckOutputFileName has let through (the caller checks, and
// says why a name is refused). Opening never waits (a named pipe without a
// reader, a device), and what was opened must still be a regular file that
// no one may execute and that is no other name of one of the suite's own
// files. The descriptor, or -1 with errno set (EISDIR for something that is
// not a regular file, EPERM for one of the suite's own files).
int OpenOutputFileForAppend(const std::string& path);

// The name on disk of a file name typed in a program: the same text in UTF-8
// (the programs' texts are code page 850).
std::string FileNameOnDisk(const std::string& typed);

}  // namespace vt
