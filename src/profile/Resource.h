#pragma once
// What the player owns and what can be picked up. The numbers are saved and reported: append new
// values, never renumber.

#include <string_view>

enum class Resource { Coin = 0, Life = 1, Shield = 2, Magnet = 3 };

enum class PickType { Coin = 0, Life = 1, Increase = 2, Decrease = 3, Magnet = 4, Shield = 5, Level = 6 };

// What one coin picked up on a level is worth in coins: a won level pays it for each, and a coin quest counts
// in it.
inline constexpr int kCoinValue = 10;

// The enumerator's name ("Coin", "Life", ...); "Unknown" for a value outside the list.
std::string_view Name(Resource resource);
std::string_view Name(PickType type);
