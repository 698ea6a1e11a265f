#pragma once
// What the scene is showing. The numbers are fixed (there is no 8): append, never renumber.

#include <string_view>

enum class GameState { Wait = 0, Start = 1, Play = 2, Pause = 3, Restart = 4, Respawn = 5, Finish = 6, Fail = 7,
                       Profile = 9 };

// The enumerator's name ("Wait", "Play", ...); "Unknown" for a value outside the list.
std::string_view Name(GameState state);
