#include "profile/Resource.h"

std::string_view Name(Resource resource) {
  switch (resource) {
    case Resource::Coin: return "Coin";
    case Resource::Life: return "Life";
    case Resource::Shield: return "Shield";
    case Resource::Magnet: return "Magnet";
  }
  return "Unknown";
}

std::string_view Name(PickType type) {
  switch (type) {
    case PickType::Coin: return "Coin";
    case PickType::Life: return "Life";
    case PickType::Increase: return "Increase";
    case PickType::Decrease: return "Decrease";
    case PickType::Magnet: return "Magnet";
    case PickType::Shield: return "Shield";
    case PickType::Level: return "Level";
  }
  return "Unknown";
}
