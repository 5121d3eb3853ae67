// The clock, program start and the printer device.
#pragma once
#include <cstdint>
#include "vt/types.h"

namespace vt {

// The suite's clock: the system clock plus the offset the user set (a small
// file in the user's state directory), or the virtual clock in headless runs.
void GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::uint16_t& dayOfWeek);
void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& hundredths);
// Impossible values (years outside 1980..2099, days the month lacks, hours
// outside 0..23, minutes or seconds outside 0..59, hundredths outside 0..99)
// are ignored and the clock keeps its value. The result says what became of
// the change; a caller may leave it unread, as the platform's callers did.
enum class ClockChange {
  Set,         // the clock has the new value
  Impossible,  // ignored: the clock keeps its value
  NotSaved,    // the user's clock could not be saved (the state folder): it keeps its value
};
ClockChange SetDate(long year, long month, long day);
ClockChange SetTime(long hour, long minute, long second, long hundredths);
// Milliseconds of the suite's clock since an arbitrary start, never wrapping
// (for calibration and timing).
std::int64_t ClockMillis();

// Program start. SwapVectors does nothing on this platform. Exec runs the
// program file of that name from the current directory as a child process
// (a ".exe" suffix is dropped; nothing is looked up on the PATH), hands it the
// keys still queued, waits for it, and takes back the keys it left unread.
// Returns the platform's error code: 0 when it ran, 2 when the file is not there
// or the name holds a path ("/" or "\"), which is never run.
void SwapVectors();
int Exec(const String& path, const String& commandLine);

// The printer device "LPT1", opened at the first write of a printout: it
// reaches the system's print spooler where one exists, else the text file
// named by VT_PRINTER_FILE (default "LPT1.txt" in the current directory), to
// whose end the text is added, so a later printout never erases an earlier
// one. The file follows the rule of the files the suite writes
// (CheckOutputFileName in vt/datafile.h): a regular file or a new one, never
// one of the suite's own files. Returns false (and says why on the error
// stream) when the text could not be printed; once a write of a printout has
// failed, the rest of it is not written.
bool PrinterWrite(std::string_view text);
bool PrinterWriteLn(std::string_view text = {});
// Ends the printout written since the device was opened: the file is closed,
// or the spooler's job is closed and its result read (never waiting more than
// 10 s for the spooler: one still running then is stopped and counts as
// failed). True when the whole printout was printed; the next write opens the
// device again for a new printout. A printout left open is ended when the
// program ends.
bool PrinterEndJob();

}  // namespace vt
