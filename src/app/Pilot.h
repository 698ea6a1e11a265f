#pragma once
// Who the autopilot plays as. The expert sees the whole track and holds the stick exactly, at once. The two
// newcomers play like a person on a first try, seeing only what the screen shows and acting a reaction time
// late: one on the arrow keys (KeyHands), one with a thumb on the on-screen joystick (ThumbHands).

#include <optional>
#include <string_view>

namespace app {

enum class Pilot { Expert, Newcomer, Thumb };

// The name the command line gives it ("expert", "newcomer", "thumb"); none for another word.
std::optional<Pilot> ParsePilot(std::string_view name);
std::string_view PilotName(Pilot pilot);

}  // namespace app
