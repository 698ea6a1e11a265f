/*
 * Turns resource and pick-up values into names: the fixed kinds are spelled out here, while
 * boosters take theirs from the row FindBooster returns, so a value with no row reads "Unknown".
 */
#include "profile/Resource.h"

#include "profile/BoosterKinds.h"

std::string_view Name(Resource resource) {
  switch (resource) {
    case Resource::Coin: return "Coin";
    case Resource::Life: return "Life";
    default: break;
  }
  const BoosterKind* booster = FindBooster(resource);
  return booster ? booster->name : "Unknown";
}

std::string_view Name(PickType type) {
  switch (type) {
    case PickType::Coin: return "Coin";
    case PickType::Life: return "Life";
    case PickType::Level: return "Level";
    default: break;
  }
  const BoosterKind* booster = FindBooster(type);
  return booster ? booster->name : "Unknown";
}
