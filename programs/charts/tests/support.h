// What the chart programs' tests share beside the test kit: catalogue lines
// in the file's layout, the reference table, running a chart program headless
// and finding its form and chart screens.
#pragma once
#include <string>
#include <vector>

#include "vt/testfixtures.h"
#include "vt/testkit.h"
#include "vt/testscreens.h"
#include "vt/types.h"

namespace charttest {

using namespace vt::testkit;

// One catalogue line: ra "hh mm ss.s" in columns 19-28, dec "+dd mm ss" in
// 31-39, the magnitude right-aligned in 43-47 and the spectral letter in 49.
std::string Line(const std::string& code, const std::string& ra, const std::string& dec,
                 const std::string& magnitude, const std::string& spectral);
std::string FimLine();
// Lines joined with line ends.
std::string File(const std::vector<std::string>& lines);

// The 88 codes of the constellation table, down its columns.
std::vector<std::string> TableCodes();

// The rows of one kind of the reference table (programs/charts/tests/chart_reference.txt).
struct ReferenceRow {
  std::string code;             // the code of an M or C row
  std::vector<vt::Extended> values;  // the numbers of the row
};
std::vector<ReferenceRow> ReferenceRows(char kind);

// Runs a chart program: the title key, the keys, then "/" and the farewell
// key. catalogue: the BS6.Ord of the run ("" keeps the committed one).
RunResult RunChart(const std::string& program, const std::string& keys, const std::string& catalogue = "",
                   const std::string& clock = "1995-06-15 10:00:00.00");

// The text screens of a run that show the chart form (a row holds its prompt), in order.
std::vector<const TextShot*> FormShots(const RunResult& run);
// The graphics screens saved at the chart's "[C]ontinuar", in order.
std::vector<const GraphShot*> Charts(const RunResult& run);

}  // namespace charttest
