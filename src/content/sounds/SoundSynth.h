#pragma once
// The game's sounds, made by code: the effects named by the game ("Victory", "Checkpoint", "Respawn", "Coin",
// "Booster", "Chest", "Reward", "Star"), the feedback of play ("Lost", "BoosterEnd", "ShieldBounce"), the
// rolling loops "Move" and "Rails", and the main music loop "Music".
// Every clip is synthesised once per process, on the first request, and shared from then on.
//
// The loops ("Move", "Rails", "Music") join seamlessly end to start; the rolling loops are voiced so that
// raising their pitch with the ball's speed sounds like rolling faster.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

class SoundSynth {
 public:
  static constexpr std::string_view kMusic = "Music";
  static constexpr int kRate = 44100;

  // The named clip, or none for a name the game has no sound for.
  static std::shared_ptr<AudioClip> Clip(std::string_view name);
  // Makes every clip afresh (the cache does this once; benchmarks time it).
  static std::vector<std::shared_ptr<AudioClip>> SynthesizeAll();
};
