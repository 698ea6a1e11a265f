#pragma once
// Booster durations in seconds as scene data; the boosters in play keep their own.

struct BoosterSettings {
  float increaseTime = 0.0f;
  float decreaseTime = 0.0f;
  float magnetTime = 0.0f;
  float shieldTime = 0.0f;
};
