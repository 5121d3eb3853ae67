// SetClock: shows the suite's date and time and lets the user set either, so
// that the programs started afterwards take their defaults from it.
#include <cstdint>

#include "vt/crt.h"
#include "vt/dos.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace {

char ClockKey = 0;
std::uint16_t Year = 0, Month = 0, Day = 0, DayOfWeek = 0;
std::uint16_t Hour = 0, Minute = 0, Second = 0, Hundredths = 0;

void ShowTitle() {
  vt::ShowTitleScreen(vt::TitleParamsFor("SetClock"),
                      vt::TitleLinesAt({{3, "CONTROLE DA DATA E DA HORA DO MICROCOMPUTADOR"}}));
}

// A date or time the clock took but could not save (the user's state folder
// cannot be written): said on the screen, and a key goes back to the clock
// screen, which shows the old reading. An impossible value is refused
// silently.
void TellIfNotSaved(vt::ClockChange change) {
  if (change != vt::ClockChange::NotSaved) return;
  vt::SetTextColors(4, 15);
  vt::Write("Nao foi possivel gravar a data e a hora.  [C]ontinuar = ");
  (void)vt::ReadKey();
}

// The typed values are read wide and handed to the clock unchanged: the clock
// refuses an impossible date or time and then keeps its value.
void AskDate() {
  vt::SetTextColors(1, 14);
  vt::Write(" Entre com a data correta: AAAA MM DD = ");
  long year = Year, month = Month, day = Day;
  vt::ReadNumbers({&year, &month, &day});
  TellIfNotSaved(vt::SetDate(year, month, day));
}

void AskTime() {
  vt::SetTextColors(1, 14);
  vt::WriteLn(" Teclar a hora correta e teclar <CR> no instante definido");
  vt::SetTextColors(4, 15);
  vt::Write("                           Tecle a hora correta: HH MM SS = ");
  long hour = Hour, minute = Minute, second = Second;
  vt::ReadNumbers({&hour, &minute, &second});
  // Set at the moment the line is ended, as the prompt asks.
  TellIfNotSaved(vt::SetTime(hour, minute, second, 0));
}

void ClockScreen() {
  vt::SetTextColors(0, 14);
  vt::ClrScr();
  vt::SetTextColors(5, 15);
  vt::GotoXY(35, 1);
  vt::WriteLn("CONTROLE DA DATA E HORA DO MICROCOMPUTADOR");

  vt::SetTextColors(1, 14);
  vt::GetDate(Year, Month, Day, DayOfWeek);
  vt::GotoXY(19, 3);
  vt::WriteLn(" Data = " + vt::FormatInt(Year, 4) + vt::FormatInt(Month, 3) + vt::FormatInt(Day, 3) + " ");

  vt::GetTime(Hour, Minute, Second, Hundredths);
  if (ClockKey == 'J') {
    vt::SetTextColors(4, 15);
  } else {
    vt::SetTextColors(3, 15);
  }
  const vt::Extended seconds = static_cast<vt::Extended>(Second) + static_cast<vt::Extended>(Hundredths) / 100;
  vt::GotoXY(1, 5);
  vt::WriteLn(" Hora = " + vt::FormatInt(Hour, 4) + vt::FormatInt(Minute, 3) + vt::FormatReal(seconds, 6, 2) + " ");

  vt::SetTextColors(2, 15);
  vt::GotoXY(25, 7);
  vt::Write(" SetClock[J]a      Corrigir [D]ata  [H]ora  [N]ada = ");
  ClockKey = vt::UpCase(vt::ReadKey());
  vt::WriteLn();
  vt::GotoXY(1, 10);

  if (ClockKey == 'D') {
    AskDate();
  } else if (ClockKey == 'H') {
    AskTime();
  }
}

}  // namespace

int main() {
  ClockKey = 'Q';
  ShowTitle();
  while (ClockKey != 'N') ClockScreen();
  vt::ShowFarewell();
  vt::Halt(0);
}
