// The text-mode form of the chart programs and their main loop.
#include "vt/chartcommon.h"
#include "vt/crt.h"
#include "vt/fielddomains.h"
#include "vt/numbers.h"
#include "vt/runtime.h"

namespace vt::charts {

namespace {

// The empty rows between the row last written (its number as the layout
// gives it) and the next one: line ends, so that a row that wraps pushes the
// rows after it down.
void SkipRows(int& lastRow, int row) {
  // Both ends are left out: with lastRow 10 and row 13 the loop writes rows 11 and 12. A row at or
  // above the last one gets no line end, so rows have to come in rising order.
  for (int r = lastRow + 1; r < row; ++r) WriteLn();
  lastRow = row;
}

// A string already as wide as asked returns whole, which also keeps the unsigned subtraction from
// wrapping. With width 3, an empty code becomes three blanks.
String RightAligned(const String& s, std::size_t width) {
  return s.size() >= width ? s : String(width - s.size(), ' ') + s;
}

void DrawForm(const ChartFormConfig& form, const ChartState& state) {
  SetTextColors(1, 14);
  ClrScr();
  SetTextColors(2, 0);
  GotoXY(5, 1);
  WriteLn(" Representacao de uma Constelacao com suas estrelas visiveis a olho nu ");
  WriteLn();
  SetTextColors(15, 4);
  WriteLn(form.constellationLabel + RightAligned(state.SelectedConstellation, 3));
  WriteLn();
  WriteLn("Magnitude Minima = Maximo Brilho               Minimo Brilho = Maxima Magnitude");
  WriteLn("                              -2 -1 0 1 2 3 4 5 6   ");
  WriteLn();
  WriteLn(form.minLabel + FormatReal(state.MinMagnitude, 4, 1) + "  Maximo Brilho");
  WriteLn(form.maxLabel + FormatReal(state.MaxMagnitude, 4, 1) + "  Minimo Brilho");
  WriteLn();
  // Rows counted from the title on row 1: label 3, scale 5 and 6, magnitudes 8 and 9. A line added
  // above has to move this number too.
  int lastRow = 10;  // the empty row after the magnitudes
  for (const ChartFormRow& row : form.ownRows) {
    SkipRows(lastRow, row.row);
    WriteLn(row.text());
  }
  SkipRows(lastRow, form.promptRow);
  SetTextColors(4, 15);
  Write("[ ]Opcao  [=]Graficar  [/]Fim = ");
}

}  // namespace

// Handles one key per call and returns false only for '/'. After any other key the caller draws
// the form anew, which shows the changed values.
bool ChartForm(const ChartFormConfig& form, const ChartVariant& chart, ChartState& state) {
  DrawForm(form, state);
  const char key = UpCase(ReadKey());
  WriteLn();
  WriteLn();
  switch (key) {
    case 'C':
      AskConstellation(state);
      break;
    case 'N':
      Write("Entrar com a minima magnitude a representar = ");
      // The two bounds are not compared here, so a minimum above the maximum can be entered.
      ReadNumbers({&state.MinMagnitude}, field::Magnitude);
      break;
    case 'X':
      Write("Entrar com a maxima magnitude a representar = ");
      ReadNumbers({&state.MaxMagnitude}, field::Magnitude);
      break;
    case '=':
      if (form.beforeRead) form.beforeRead();
      ReadConstellationStars(state);
      // The chart depends on the flag that the read just before it leaves in the state; when
      // nothing was found, control goes back to the form.
      if (state.ConstellationNotFound == 0) ConstellationChart(chart, state);
      break;
    case '/':
      return false;
    default:
      if (form.extraKey) (void)form.extraKey(key);
      break;
  }
  return true;
}

void RunChartProgram(const String& programName, const TitleLines& titleLines, const ChartFormConfig& form,
                     const ChartVariant& chart, ChartState& state) {
  ShowTitleScreen(TitleParamsFor(programName), titleLines);
  // Runs once, before the loop, so what the user enters lasts from one form to the next.
  if (form.defaults) form.defaults();
  while (ChartForm(form, chart, state)) {
  }
  ShowFarewell();
  Halt(0);
}

TitleLines ChartTitleLines(const String& referenceLine, std::initializer_list<std::pair<int, String>> more) {
  TitleLines lines = TitleLinesAt(more);
  // Set after the caller's lines, so these two replace any given for 1 or 4.
  lines[1] = "REPRESENTACAO DAS ESTRELAS DE UMA CONSTELACAO ";
  lines[4] = referenceLine;
  return lines;
}

}  // namespace vt::charts
