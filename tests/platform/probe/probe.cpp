// A small program for the platform's whole-process tests. What it does
// depends on the name it is started by (tests link it under several names).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vt/crt.h"
#include "vt/dos.h"
#include "vt/headless.h"
#include "vt/screen.h"
#include "vt/types.h"

using namespace vt::literals;

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void SayKey(const char* who) { Say(std::string(who) + " " + std::to_string(static_cast<unsigned char>(vt::ReadKey()))); }

// Reads a key, one code, runs its child, then reads keys until the script runs out.
int KeyParent() {
  vt::Write("parent");
  SayKey("parent");
  SayKey("parent");
  Say("missing " + std::to_string(vt::Exec("NoSuchProgram.exe", " ")));
  const std::int64_t before = vt::ClockMillis();
  Say("exec " + std::to_string(vt::Exec("KeyChild.exe", " ")));
  Say("child took " + std::to_string(vt::ClockMillis() - before));
  for (;;) SayKey("parent");
}

// Reads two codes, waits a second, then waits for a key without reading it.
int KeyChild() {
  vt::Write("child");
  SayKey("child");
  SayKey("child");
  vt::Delay(1000);
  while (!vt::KeyPressed()) {
  }
  return 0;
}

// A coloured text screen, a graphics screen with text drawn through the BIOS,
// then a short animation that a key may stop.
int Screens() {
  vt::TextBackground(vt::Blue);
  vt::TextColor(vt::Yellow);
  vt::ClrScr();
  vt::GotoXY(3, 2);
  vt::Write("Olá ç"_cp);
  (void)vt::ReadKey();

  vt::SetVideoMode(vt::VideoMode::Graphics);
  vt::Screen& s = vt::TheScreen();
  s.Pixel(10, 20) = 4;
  s.palette[0] = 1;
  s.Touch();
  vt::SetDirectVideo(false);
  vt::GotoXY(1, 3);
  vt::TextColor(vt::LightGreen);
  vt::Write("A");
  (void)vt::ReadKey();

  for (int i = 0; i < 10; ++i) {
    s.Pixel(i, 0) = 15;
    s.Touch();
    vt::Delay(10);
    if (vt::KeyPressed()) {
      Say("key at " + std::to_string(vt::headless::VirtualMillis()));
      (void)vt::ReadKey();
      break;
    }
  }
  (void)vt::ReadKey();
  return 0;
}

int OpenGraphics() {
  Say(vt::SetVideoMode(vt::VideoMode::Graphics) ? "graphics" : "no display");
  Say(vt::TheScreen().mode == vt::VideoMode::Text ? "text" : "not text");
  return 0;
}

int Printer() {
  const bool a = vt::PrinterWriteLn("Páscoa 1995"_cp);
  const bool b = vt::PrinterWrite("fim\n");
  Say(a && b ? "printed" : "not printed");
  return 0;
}

// Printouts (PROBE_JOBS of them, at most two), each ended as a job, and what
// became of each.
int PrintJobs() {
  const char* jobs = std::getenv("PROBE_JOBS");
  const int count = jobs && std::string(jobs) == "1" ? 1 : 2;
  for (int i = 0; i < count; ++i) {
    const char* text = i == 0 ? "um" : "dois";
    const bool wrote = vt::PrinterWriteLn(text);
    const bool ended = vt::PrinterEndJob();
    Say(std::string(text) + (wrote && ended ? " printed" : " not printed"));
  }
  return 0;
}

// Shows a prompt and prints the codes of the keys typed until Esc, then waits
// for one more key, leaving it unread.
int SdlKeys() {
  vt::TextBackground(vt::Blue);
  vt::TextColor(vt::White);
  vt::ClrScr();
  vt::Write("Tecle:");
  Say("ready");
  for (;;) {
    const unsigned char k = static_cast<unsigned char>(vt::ReadKey());
    Say("key " + std::to_string(k));
    if (k == 27) break;
  }
  while (!vt::KeyPressed()) {
  }
  Say("done");
  return 0;
}

// Reads a key, runs SdlKeys, then reads the key it left.
int SdlParent() {
  vt::ClrScr();
  vt::Write("Menu");
  Say("ready");
  SayKey("parent");
  Say("exec " + std::to_string(vt::Exec("SdlKeys.exe", " ")));
  SayKey("parent");
  return 0;
}

// Ten steps of an animation, 25 ms each, then a key.
int Paced() {
  vt::SetVideoMode(vt::VideoMode::Graphics);
  Say("ready");
  for (int i = 0; i < 10; ++i) {
    vt::TheScreen().Pixel(i, 0) = 15;
    vt::TheScreen().Touch();
    vt::Delay(25);
  }
  (void)vt::ReadKey();
  return 0;
}

// Waits for a key: in ReadKey, or in a loop that only polls.
int Idle() {
  vt::Write("idle");
  vt::Delay(1);
  Say("ready");
  (void)vt::ReadKey();
  return 0;
}

int IdlePoll() {
  vt::Write("idle");
  vt::Delay(1);
  Say("ready");
  while (!vt::KeyPressed()) {
  }
  return 0;
}

}  // namespace

int main() {
  const std::string name = program_invocation_short_name;
  if (name == "KeyParent") return KeyParent();
  if (name == "KeyChild") return KeyChild();
  if (name == "Screens") return Screens();
  if (name == "Printer") return Printer();
  if (name == "PrintJobs") return PrintJobs();
  if (name == "OpenGraphics") return OpenGraphics();
  if (name == "SdlKeys") return SdlKeys();
  if (name == "SdlParent") return SdlParent();
  if (name == "Idle") return Idle();
  if (name == "Paced") return Paced();
  if (name == "IdlePoll") return IdlePoll();
  std::fprintf(stderr, "probe: unknown name %s\n", name.c_str());
  return 2;
}
