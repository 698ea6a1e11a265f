#pragma once
// How the window shows a scene change. Building a level takes longer than a frame may, so it gets a frame of
// its own behind a short fade: once the game asks for another scene the world waits while the picture fades
// out (game time stands still, so the run is the same frame for frame as without the fade), the load runs in
// a frame that draws nothing but the cover, and the new scene fades in while it plays. Before anything has
// been shown (the start-up scene asking for the first level) no frame is shown at all, so the first picture
// is the built menu. Headless runs have no fade.
//
//   if (fade.WorldRuns()) world.AdvanceFrame(dt);
//   fade.Advance(dt, world.loadPending());
//   if (fade.ShowFrame()) { window.SetCover(fade.cover()); window.Draw(world); window.Present(); }

namespace app {

class SceneFade {
 public:
  static constexpr float kOutSeconds = 0.15f, kInSeconds = 0.25f;

  // Whether the world steps in this frame (not while the picture fades out).
  bool WorldRuns() const { return phase_ != Phase::Out; }
  // After the frame's step: moves on by `dt` real seconds; `loadPending` says a scene load waits for the
  // world's next frame.
  void Advance(float dt, bool loadPending);
  // Whether this frame is drawn and shown.
  bool ShowFrame() const { return show_; }
  // Share of the picture the cover hides, 0 to 1; at 1 nothing else needs drawing.
  float cover() const { return cover_; }

 private:
  enum class Phase { Clear, Out, Covered, In };
  Phase phase_ = Phase::Clear;
  float cover_ = 0;
  bool shown_ = false, show_ = false;
};

}  // namespace app
