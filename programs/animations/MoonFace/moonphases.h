// MoonFace and MoonCyc: a text menu of two scenes, the luminous Sun and the
// lit Moon, and the Moon going round the Earth with an inset that shows its
// face as seen from the southern hemisphere. MoonCyc is an earlier build of
// the same program; the points where the two differ are its variant record.
#pragma once
#include <optional>

#include "vt/types.h"

namespace vt::moonface {

struct MoonPhasesVariant {
  const char* program = "MoonFace";  // the title screen's row of parameters
  bool driverInBgiDir = false;       // InitGraphicsBgiDir in place of InitGraphics
  // Where the scene titles go: centred (nothing) or at (x, 0) with
  // DrawTitleFrameAt and no pause.
  std::optional<int> litBodiesTitleX;
  std::optional<int> phasesTitleX;
  const char* menuPrompt = "[ ]Opcao   [#]Finalizar o processamento = ";
  const char* restartPrompt = "[R]ecomecar  [/]Finalizar o processamento = ";
};

inline constexpr MoonPhasesVariant kMoonFace{};
inline constexpr MoonPhasesVariant kMoonCyc{"MoonCyc", true, 70, 185, "[ ]Opcao   [/]Fim do processamento = ",
                                            "[R]ecomecar  [/]Fim do processamento = "};

// The phase angle of frame q of the phases animation: 150 - q, folded into
// -180..180 (150 .. -180 for q = 0..330, then 179 .. 150 for q = 331..360).
// 0 is the full Moon, +-180 the new Moon, 90 the first and -90 the last quarter.
int PhaseAngle(int q);

// The whole program, from the title screen to the farewell box; ends with
// exit code 0.
[[noreturn]] void RunMoonPhases(const MoonPhasesVariant& variant);

}  // namespace vt::moonface
