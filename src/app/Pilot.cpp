/*
 * Turns pilot names into Pilot values and back by position in kNames, whose order must therefore
 * be the enum's.
 */
#include "app/Pilot.h"

namespace app {
namespace {

constexpr std::string_view kNames[] = {"expert", "newcomer", "thumb"};

}  // namespace

std::optional<Pilot> ParsePilot(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == name) return static_cast<Pilot>(i);
  return std::nullopt;
}

std::string_view PilotName(Pilot pilot) { return kNames[static_cast<size_t>(pilot)]; }

}  // namespace app
