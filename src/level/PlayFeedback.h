#pragma once
// What the player sees and hears when something happens in play, beyond the game's own reactions: a burst for
// every event, each with its sound, a camera shake for a lost ball, and two events for the HUD (a coin's "+1"
// and the checkpoint banner). The callers are the pieces where the event happens; each call emits at once and
// allocates nothing. The player's "reduced motion" setting, read as an effect starts, leaves out the shake and
// the flashes and makes the bursts gentler.

#include "platform/Material.h"
#include "platform/Math.h"
#include "platform/WorldEvent.h"
#include "profile/Resource.h"

class PlayFeedback {
 public:
  // A coin was taken where it lay (world position).
  static WorldEvent<Vec3> OnCoin;
  // A checkpoint was taken; true when it gave a life.
  static WorldEvent<bool> OnCheckpoint;

  static void Coin(const Vec3& at);
  static void BoosterPicked(const Vec3& at, PickType type);
  // A trickle of sparks about the ball while the booster runs; meant to be called once a frame.
  static void Aura(const Vec3& ball, float radius, PickType type);
  static void BoosterEnded(const Vec3& ball, PickType type);
  static void Checkpoint(const Vec3& gate, bool lifeGiven);
  static void BallLost(const Vec3& at);
  static void Respawn(const Vec3& at);
  static void Finish(const Vec3& gate);
  // A shielded ball bounced off spikes: sparks, a flare of the shield and the sound "ShieldBounce".
  static void ShieldBounce(const Vec3& at);

  // The colour of a booster everywhere it is shown.
  static Color BoosterColor(PickType type);
};
