// Rorezavi: the dates and weekdays of the Christian feasts of one year of the
// Gregorian calendar (1583 to 2499), on the screen and on the printer.
#include <array>
#include <cstdint>

#include "vt/calendarmath.h"
#include "vt/crt.h"
#include "vt/dos.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

using namespace vt;

// One line of the feast table: its label, how its date is found (a fixed
// day, or days from Easter), its screen background and whether an empty line
// follows it.
struct FeastLine {
  const char* label;
  int fixedMonth, fixedDay;  // 0: a movable feast
  int daysFromEaster;
  int background;
  bool emptyAfter;
};

constexpr std::array<FeastLine, 14> FeastTable = {{
    {"Dia do Ano Novo        = ", 1, 1, 0, 2, true},
    {"Septuagesima           = ", 0, 0, -63, 1, false},
    {"Domingo de Carnaval    = ", 0, 0, -49, 1, false},
    {"Quarta-feira de Cinzas = ", 0, 0, -46, 1, false},
    {"Domingo de Ramos       = ", 0, 0, -7, 1, false},
    {"Sexta-feira da Paixao  = ", 0, 0, -2, 1, true},
    {"Pascoa                 = ", 0, 0, 0, 4, true},
    {"Rogation Sunday        = ", 0, 0, 35, 1, false},
    {"Ascensao               = ", 0, 0, 39, 1, false},
    {"Espirito Santo (Pentec)= ", 0, 0, 49, 1, false},
    {"Santissima Trindade    = ", 0, 0, 56, 1, false},
    {"Corpus Christi         = ", 0, 0, 60, 1, true},
    {"Dia do Natal           = ", 12, 25, 0, 1, true},
    {"Vespera do Ano Novo    = ", 12, 31, 0, 2, true},
}};

constexpr int EasterLine = 6;

long Year = 0;

// Where the table goes: the screen (with each line's background) or the printer.
class TableOutput {
 public:
  explicit TableOutput(bool printer) : printer_(printer) {}
  void Line(const String& text, int background = 1) {
    if (!ok_) return;
    if (printer_) {
      ok_ = PrinterWriteLn(text);
      return;
    }
    TextBackground(background);
    Write(text);
    TextBackground(1);
    WriteLn();
  }
  bool Ok() const { return ok_; }

 private:
  bool printer_;
  bool ok_ = true;
};

// Text right-aligned in width (longer text as it is).
String RightAligned(const String& text, std::size_t width) {
  return text.size() < width ? String(width - text.size(), ' ') + text : text;
}

String FeastText(const FeastLine& f, Extended year, Extended month, Extended day, Extended jd) {
  return String(f.label) + FormatReal(year, 5, 0) + " " + RightAligned(MonthAbbrev(month), 3) +
         FormatReal(day, 4, 0) + "   " + RightAligned(WeekdayName(jd), 14);
}

void WriteTable(TableOutput& out) {
  std::int16_t easterMonth = 0, easterDay = 0;
  EasterDate(static_cast<std::int16_t>(Year), easterMonth, easterDay);
  Extended easterJD = 0;
  DateTimeToJD(Year, easterMonth, easterDay, 0, 0, 0, easterJD);

  out.Line("");
  out.Line(String(27, ' ') + "Ano Mes Dia");
  out.Line("");
  for (std::size_t i = 0; i < FeastTable.size(); ++i) {
    const FeastLine& f = FeastTable[i];
    String text;
    if (i == EasterLine) {
      text = FeastText(f, Year, easterMonth, easterDay, easterJD);
    } else {
      Extended jd = 0;
      if (f.fixedMonth != 0) {
        DateTimeToJD(Year, f.fixedMonth, f.fixedDay, 0, 0, 0, jd);
      } else {
        jd = easterJD + f.daysFromEaster;
      }
      Extended y = 0, m = 0, d = 0;
      JDToDate(jd, y, m, d);
      text = FeastText(f, y, m, d, jd);
    }
    out.Line(text, f.background);
    if (f.emptyAfter) out.Line("");
  }
}

// One year: the prompt, the table, and the keys after it. False when the
// program is to end.
bool YearLoopTurn() {
  ClrScr();
  Write(String(39, ' ') + "Entrar com Ano Gregoriano = ");
  ReadNumbers({&Year});
  if (Year < 1583 || Year > 2499) {
    WriteLn();
    WriteLn();
    WriteLn("Ano usado esta fora do limite do programa!");
    WriteLn("Valor possivel: de 1583 a 2499");
    WriteLn("Tecle <barra de espaco> para continuar");
    (void)ReadKey();
    return true;
  }
  TableOutput screen(false);
  WriteTable(screen);
  Write(String(31, ' ') + "[I]mprimir  [N]ova data  [T]erminar = ");
  char key = UpCase(ReadKey());
  WriteLn();
  if (key == 'N') return true;
  if (key != 'I') return false;

  // The printout is the table and one more line end, ended as one job before
  // the prompt, so that what became of it (a refused printer file, a spooler
  // that fails or does not answer) is known there.
  TableOutput printer(true);
  WriteTable(printer);
  printer.Line("");
  const bool printed = PrinterEndJob() && printer.Ok();
  // A printer that cannot print says so in one line; the table stays on the screen.
  if (!printed) WriteLn("Impressora nao disponivel");
  Write(String(43, ' ') + "[N]ova data  [/]Fim = ");
  key = UpCase(ReadKey());
  return key == 'N';
}

}  // namespace

int main() {
  ShowTitleScreen(TitleParamsFor("Rorezavi"),
                  TitleLinesAt({{1, String(43, '=')},
                                {3, "CALCULO DAS DATAS DAS FESTAS CRISTAS"},
                                {5, String(43, '=')},
                                {8, "Validade entre 1583 e 2499 do Calendario Gregoriano"}}));
  while (YearLoopTurn()) {
  }
  ShowFarewell();
  Halt(0);
}
