// SkyIndex: the menu from which the programs of the suite are started, by
// subject and key. Each item starts one program file as a child; when it ends,
// the submenu is drawn again.
#include <array>
#include <initializer_list>
#include <string_view>

#include "vt/crt.h"
#include "vt/runtime.h"
#include "vt/textkit.h"
#include "vt/types.h"

namespace {

using vt::String;

// One line of a submenu. The key is compared with an upper-cased key press, so a letter must be a
// capital here; the bracketed letter in the text is only what the user sees and has to be kept
// equal by hand. '@' cannot serve as a key, because it leaves the submenu.
struct SubmenuItem {
  int row;
  std::string_view text;
  char key;
  std::string_view file;
};

// A subject with its colours, title and programs. The items member does not own its elements: they
// stay alive because kSubjects is brace-initialised at namespace scope, which keeps the lists as
// long as the table. Assigning items from a list built inside a function would leave it dangling.
struct SubjectMenu {
  char key;
  int back, fore;
  std::string_view title;
  std::initializer_list<SubmenuItem> items;
};

// A line of the main menu, for display only; it has no key of its own.
struct MainLine {
  int row;
  std::string_view text;
};

// The letters shown here select nothing by themselves: RunSubject compares the key with kSubjects.
// A subject added or renamed in one table must be changed in the other too. The trailing blanks
// bring the texts to one width, so that the coloured bars end in the same column.
constexpr std::array<MainLine, 10> kMainLines{{
    {5, " [A]...[A]CERTAR DATA E HORA DO MICROCOMPUTADOR "},
    {7, " [E]...[E]SFERA CELESTE                         "},
    {8, " [C]...[C]ALENDARIOS                            "},
    {9, " [V]...[V]ISAO DAS ESTRELAS DE UMA CONSTELACAO  "},
    {11, " [S]...[S]ISTEMA SOLAR                          "},
    {12, " [L]...[L]UA                                    "},
    {13, " [I]...ECL[I]PSES                               "},
    {15, " [O]...C[O]METAS                                "},
    {17, " [N]...[N]ASCER, OCASO E CREPUSCULOS, REFRACAO  "},
    {19, " [D]...[D]IVERSOS                               "},
}};

// The subjects in the order their keys are tested.
const std::array<SubjectMenu, 10> kSubjects{{
    {'A', 5, 15, "******** ACERTO DA DATA E DA HORA DO MICROCOMPUTADOR  *******",
     {{3, " [A]  [A]certar a Data e a hora do micro para documentacao dos arquivos", 'A', "SetClock.exe"}}},
    {'E', 2, 15, "******** EXPLICANDO A ESFERA CELESTE  *******",
     {{3, "[?]  Como entender as figuras que aparecem nesse programa", '?', "ViewHelp.exe"},
      {5, "[S]  Movimento diurno aparente do [S]ol", 'S', "SunSweep.exe"},
      {6, "[T]  [T]rajetorias diurnas aparentes do Sol", 'T', "SunArcs.exe"},
      {7, "[V]  Mo[v]imentos diarios aparentes do Sol, da Lua e das Estrelas", 'V', "SkyRace.exe"},
      {9, "[G]  Sombra de um [g]nomon ao longo do dia", 'G', "ShadeDay.exe"},
      {10, "[M]  Sombra de um gnomon sempre ao [m]eio-dia verdadeiro", 'M', "NoonShad.exe"},
      {12, "[U]  Movimento noturno aparente de [u]ma estrela", 'U', "OneStar.exe"},
      {13, "[D]  Movimento noturno aparente de [d]iversas estrelas ao mesmo tempo", 'D', "StarSet.exe"},
      {14, "[P]  Movimento de estrelas [p]roximas de um polo", 'P', "CircStar.exe"},
      {16, "[A]  Movimento [a]nual aparente do Sol", 'A', "SunYear.exe"},
      {17, "[E]  Explicacao do motivo das [e]stacoes do ano", 'E', "Seasons.exe"},
      {19, "[C]  Explicacao dos tipos de [c]repusculos", 'C', "DuskKind.exe"},
      {21, "[O]  Movimento dos p[o]los", 'O', "AxisWalk.exe"},
      {22, "[N]  Precessao e [n]utacao", 'N', "AxisWob.exe"}}},
    {'C', 4, 15, "******** INFORMACOES SOBRE CALENDARIOS *******",
     {{3, "[T]  Diferentes [t]ipos de dias", 'T', "DayKinds.exe"},
      {4, "[D]  [D]iferenca entre dia solar e dia sideral", 'D', "DaySpan.exe"},
      {6, "[H]  Diferenca entre [h]ora solar e hora sideral", 'H', "TwoClock.exe"},
      {8, "[S]  [S]ombra de um gnomon ao longo do dia", 'S', "ShadeDay.exe"},
      {9, "[M]  Sombra de um gnomon sempre ao [m]eio-dia verdadeiro", 'M', "NoonShad.exe"},
      {11, "[A]  Definicao de [A]no Tropico", 'A', "YearLen.exe"},
      {12, "[B]  Definicao de Ano [B]issexto", 'B', "LeapYr.exe"},
      {14, "[F]  [F]eriados", 'F', "Rorezavi.exe"}}},
    {'V', 1, 15, "******** INFORMACOES SOBRE VISAO DAS CONSTELACOES *******",
     {{3, "[E]  Estrelas de uma constelacao: Sistema [E]quatorial", 'E', "EquMap.exe"},
      {4, "[H]  Estrelas de uma constelacao: Sistema [H]orizontal", 'H', "HorizMap.exe"},
      {5, "[C]  Estrelas de uma constelacao: Sistema E[c]liptico", 'C', "BeltMap.exe"}}},
    {'S', 13, 15, "#### INFORMACOES SOBRE  O SISTEMA SOLAR ####",
     {{3, "[S] [S]istemas do Mundo visto pelos antigos", 'S', "OldModel.exe"},
      {4, "[L] Movimentos Geo e Heliocentrico da [L]ua", 'L', "TwoViews.exe"},
      {6, "[C] [C]onfiguracoes Planetarias", 'C', "Aspects.exe"},
      {8, "[M] [M]ovimentos dos planetas no Sistema Solar", 'M', "OrbScale.exe"},
      {9, "[T] Movimentos do Sistema Sol-[T]erra-Lua", 'T', "SpinOrb.exe"},
      {11, "[K] Leis de [K]epler", 'K', "OrbLaws.exe"}}},
    {'L', 3, 15, "__________________ INFORMACOES SOBRE A LUA ___________________",
     {{3, "[M] Explicacao do [m]otivo das fases da Lua", 'M', "MoonFace.exe"},
      {5, "[L] [L]ua: movimentos geo e heliocentricos", 'L', "TwoViews.exe"}}},
    {'I', 14, 15, "__________________ INFORMACOES SOBRE ECLIPSES ___________________",
     {{3, "[M] Explicacao do [m]otivo das fases da Lua", 'M', "MoonFace.exe"},
      {5, "[T] [T]amanhos e distancias comparadas entre Sol-Terra-Lua", 'T', "ScaleCmp.exe"},
      {7, "[E] [E]clipses", 'E', "Zuvudov.exe"},
      {9, "[V] [V]isibilidade da Lua mesmo durante eclipse lunar total", 'V', "RedMoon.exe"}}},
    {'O', 3, 15, "__________________ INFORMACOES SOBRE COMETAS ___________________",
     {{3, "[E] Explicacao da [E]strutura de um cometa", 'E', "TailGrow.exe"},
      {4, "[O] Explicacao sobre a [o]rigem dos cometas", 'O', "IceCloud.exe"}}},
    {'N', 14, 0, ":::::::::::  NASCER, OCASO E CREPUSCULOS DO SOL ::::::::::::::",
     {{3, "[E] [E]xplicacao dos tipos de crepusculos", 'E', "DuskKind.exe"},
      {5, "[G] [G]rafico dos diferentes crepusculos", 'G', "DuskPlot.exe"},
      {7, "[R] [R]efracao atmosferica", 'R', "BentRay.exe"}}},
    {'D', 15, 0, ":::::::::::        DIVERSOS ASSUNTOS           ::::::::::::::",
     {{3, "[F] [F]orma da Terra: elipsoide de revolucao", 'F', "GeoShape.exe"},
      {4, "[Z] [Z]odiaco: constelacoes e signos", 'Z', "SignRing.exe"}}},
}};

// The groups who tried the programs and suggested changes: five lines of 23
// characters, each a name between blanks.
constexpr std::array<std::string_view, 5> kContributors{{
    " Professores de Fisica ",
    " Alunos de Astronomia  ",
    " Clubes de Astronomia  ",
    " Equipes de planetario ",
    " Leitores e monitores  ",
}};

// Checked while compiling, because AcknowledgementsScreen writes these lines without padding and a
// shorter one would leave a ragged edge. The size is tested first, so front() and back() are not
// reached for an empty line.
static_assert([] {
  for (std::string_view line : kContributors)
    if (line.size() != 23 || line.front() != ' ' || line.back() != ' ') return false;
  return true;
}());

// The main menu's choice, set by ShowMainMenu and read by RunSubject and main. It stays unchanged
// while a submenu is open, which is what keeps that submenu's loop running.
char MainKey = 0;
// The submenu's choice; '@' ends the loop in RunSubject.
char SubKey = 0;

void WriteAt(int col, int row, std::string_view text) {
  vt::GotoXY(col, row);
  vt::Write(text);
}

// A text already as long as the width comes back whole, never cut; the test also keeps the
// unsigned subtraction from wrapping round.
String PadTo(std::string_view text, std::size_t width) {
  String s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

void ShowTitle() {
  const String rule(23, '=');
  vt::TitleLines lines;
  // The fill comes before the single lines are set, as it would otherwise wipe them; lines not
  // named below stay a single blank.
  lines.fill(" ");
  lines[0] = "";
  lines[1] = "";
  lines[2] = rule;
  lines[5] = String(59, ' ');
  lines[6] = "VANTORIM";
  lines[7] = String(59, ' ');
  lines[9] = String(57, ' ');
  lines[10] = rule;
  lines[11] = String(57, ' ');
  lines[12] = String(57, ' ');
  // The key is upper-cased and kept, though nothing reads it.
  MainKey = vt::UpCase(vt::ShowTitleScreen(vt::TitleParamsFor("SkyIndex"), lines));
}

void ShowMainMenu() {
  vt::ClrScr();
  vt::SetTextColors(3, 1);
  vt::ClrScr();
  vt::SetTextColors(5, 15);
  WriteAt(22, 1, " VANTORIM ");
  WriteAt(69, 3, " T. Marvik ");
  // Cleared before the next choice. An '@' left over from the last submenu would make RunSubject's
  // loop end before it drew anything.
  SubKey = ' ';
  vt::SetTextColors(2, 15);
  for (const MainLine& line : kMainLines) WriteAt(15, line.row, line.text);
  vt::GotoXY(3, 25);
  vt::SetTextColors(4, 15);
  vt::Write(" [ ]Assunto escolhido  [?]Informacoes  [Q]uem   [!]Terminar esse programa = ");
  // Any key is accepted here. One that names no subject or screen passes through the tests in main
  // without effect, and the menu is drawn again.
  MainKey = vt::UpCase(vt::ReadKey());
  vt::Window(1, 1, 80, 25);
  vt::TextBackground(1);
  vt::TextColor(14);
  vt::ClrScr();
}

void CenterTitle(std::string_view title) {
  const String t(title);
  // Starts half the length to the left of column 40. The 46 characters of the calendar title start
  // at column 17 and end at 62. A title of 80 characters would give column 0, so 79 is the longest
  // that fits this formula.
  WriteAt(40 - static_cast<int>(t.size() / 2), 1, t);
}

void PromptSubmenuKey() {
  vt::GotoXY(15, 25);
  vt::SetTextColors(0, 15);
  vt::Write(" [ ]Teclar opcao   [@]Retornar ao indice geral = ");
  SubKey = vt::UpCase(vt::ReadKey());
  // Takes the answered prompt away before a chosen program is started.
  vt::DelLine();
}

// Called for all subjects in turn; the test on MainKey lets only the chosen one run. On '@' the
// loop ends with MainKey unchanged, and since the subjects have different keys, no later one opens
// in the same round.
void RunSubject(const SubjectMenu& subject) {
  while (MainKey == subject.key && SubKey != '@') {
    vt::SetTextColors(subject.back, subject.fore);
    vt::ClrScr();
    CenterTitle(subject.title);
    for (const SubmenuItem& item : subject.items) WriteAt(1, item.row, item.text);
    PromptSubmenuKey();
    // The first item with the key is started. SubKey then still holds that item's key and not '@',
    // so the submenu is drawn again afterwards, as it also is after a key that matches nothing.
    // From the main menu, L and then L starts TwoViews.exe.
    for (const SubmenuItem& item : subject.items) {
      if (SubKey == item.key) {
        vt::RunProgram(String(item.file));
        break;
      }
    }
  }
}

void InfoScreen() {
  vt::SetTextColors(4, 15);
  WriteAt(30, 1, "Informacoes");
  constexpr std::array<std::string_view, 5> kLines{{
      "Durante a execucao de um programa, tecle:",
      "       P : para congelar a imagem",
      "       C : para reassumir o movimento das imagens",
      "       F : para finalizar o programa que estiver sendo processado ",
      "           (as vezes precisa teclar F mais de uma vez! Obstinacao!",
  }};
  int row = 3;
  // Padding gives the coloured block a straight right edge. The first line has 41 characters and
  // gains 25 blanks; the last two already have 66, so a longer text needs a larger width here.
  for (std::string_view line : kLines) WriteAt(1, row++, PadTo(line, 66));
  vt::SetTextColors(15, 0);
  WriteAt(1, 9, "[C]ontinuar = ");
  // The key is dropped, so any key goes on, not just the C of the prompt.
  vt::ReadKey();
}

void AcknowledgementsScreen() {
  vt::SetTextColors(2, 15);
  WriteAt(32, 1, " Agradecimentos ");
  WriteAt(10, 3, " Pessoas que contribuiram com sujestoes para esse programa: ");
  int row = 5;
  // The five names fill rows 5 to 9.
  for (std::string_view line : kContributors) WriteAt(1, row++, line);
  vt::SetTextColors(15, 0);
  WriteAt(1, 25, " [C]ontinuar = ");
  vt::ReadKey();
}

}  // namespace

int main() {
  ShowTitle();
  do {
    ShowMainMenu();
    // The subjects come before the tests for '?' and 'Q'. No subject uses those keys or '!', so at
    // most one branch acts on a choice, and '!' falls through to the loop's end test.
    for (const SubjectMenu& subject : kSubjects) RunSubject(subject);
    if (MainKey == '?') {
      InfoScreen();
    } else if (MainKey == 'Q') {
      AcknowledgementsScreen();
    }
  } while (MainKey != '!');
  vt::ShowFarewell();
  vt::Halt(0);
}
