/*
 * Builds catalogue text column by column, reads the reference and constellation tables into
 * vectors, and drives a chart program through one headless run. A test joins the results of Line
 * and FimLine with File and hands the text to RunChart, which puts it in place of BS6.Ord and
 * frames the keys so that the program reaches its end. FormShots and Charts then pick the screens
 * to check out of the RunResult.
 */
#include "support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "vt/chartcommon.h"

namespace charttest {

std::string Line(const std::string& code, const std::string& ra, const std::string& dec,
                 const std::string& magnitude, const std::string& spectral) {
  std::string mag = magnitude;
  // "2.00" becomes " 2.00", which keeps the spectral letter in column 49.
  if (mag.size() < 5) mag.insert(0, 5 - mag.size(), ' ');
  return "   1 test    " + code + "  " + ra + "  " + dec + "   " + mag + " " + spectral;
}

// Puts FIM in columns 14 to 16, where Line has the constellation code.
std::string FimLine() { return std::string(13, ' ') + "FIM"; }

std::string File(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

std::vector<std::string> TableCodes() {
  std::vector<std::string> codes;
  for (int column = 0; column < 4; ++column)
    for (const vt::String& line : vt::charts::ConstellationTable) codes.push_back(line.substr(18 * column, 3));
  return codes;
}

std::vector<ReferenceRow> ReferenceRows(char kind) {
  std::ifstream in(std::string(VT_SOURCE_DIR) + "/programs/charts/tests/chart_reference.txt");
  std::vector<ReferenceRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != kind) continue;
    std::istringstream fields(line.substr(1));
    ReferenceRow row;
    std::string field;
    while (fields >> field) {
      char* end = nullptr;
      const vt::Extended v = std::strtold(field.c_str(), &end);
      // A field that strtold does not read to its end is taken as the code, not a number.
      if (*end != '\0') row.code = field;
      else row.values.push_back(v);
    }
    rows.push_back(row);
  }
  return rows;
}

RunResult RunChart(const std::string& program, const std::string& keys, const std::string& catalogue,
                   const std::string& clock) {
  RunOptions options;
  options.keys = " " + keys + "/ ";
  options.clock = clock;
  if (!catalogue.empty()) options.files["BS6.Ord"] = catalogue;
  return vt::testkit::Run(program, options);
}

std::vector<const TextShot*> FormShots(const RunResult& run) {
  return TextShotsWithRowStarting(run, "[ ]Opcao  [=]Graficar  [/]Fim = ", 12, 25);
}

std::vector<const GraphShot*> Charts(const RunResult& run) {
  // The pointers lead into run.shots, so the run must outlive the result.
  std::vector<const GraphShot*> charts;
  for (const auto& shot : run.shots) {
    if (shot.graphics && vt::testkit::ReadBar(shot.graph).text == "[C]ontinuar") charts.push_back(&shot.graph);
  }
  return charts;
}

}  // namespace charttest
