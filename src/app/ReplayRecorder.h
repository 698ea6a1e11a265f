#pragma once
// Records every run of a level: from the frame its scene is built to the frame it is won or lost (or the scene
// is left), the run's start (seed, save, clock, input held) and then each frame's length, the ball's
// position and the input fed before it, written to <dir>/run.part as it goes. A finished run becomes
// <dir>/last.run; a win faster than the level's best (or the first win) also becomes <dir>/best-NN.run (the
// Daily Run's: <dir>/best-daily-YYYYMMDD.run, only the latest day's kept), and the log says "New best on level
// N: S s".
//
// As a level's scene is built the shared random generator is reseeded from itself, and the seed goes into
// the recording, so the run can be played again from its own start.
//
// The best run's ball positions of the level being played, one per frame with the time since the level's
// scene was built, are in BestPath() from the frame the scene is built (empty when the level has no best
// run yet): what a ghost ball follows. They are kept in GhostRun, where the level's own ghost reads them.

#include <filesystem>
#include <string>
#include <vector>

#include "app/ReplayFile.h"
#include "engine/InputSystem.h"
#include "engine/World.h"
#include "level/GhostRun.h"
#include "platform/Ref.h"

class GameObject;

namespace app {

using ::GhostPoint;

class ReplayRecorder final : public engine::WorldSystem, public engine::InputSystem::Tap {
 public:
  // Recordings go to `dir` (made when missing).
  explicit ReplayRecorder(std::filesystem::path dir);

  // The window's own calls into the game (Esc, losing the focus), noted before the frame they precede.
  void NoteWindow(ReplayEvent::Kind kind);
  const std::vector<GhostPoint>& BestPath() const { return GhostRun::Path(); }
  static std::filesystem::path BestFile(const std::filesystem::path& dir, int level);

  void Fed(const engine::InputSystem::RawEvent& e) override;
  void SceneUnloading() override;
  void SceneLoading(int buildIndex) override;
  void EndFrame(float dt, float unscaledDt) override;
  void Shutdown() override;

 private:
  void Note(const ReplayEvent& e);
  // Closes the run as it stands: finished runs are kept as the last run and maybe the best.
  void EndRun(const RunEnd& end);

  void LoadBestPath(int level);
  // Removes the best runs of the Daily Run's other days: their tracks are never played again.
  void ForgetOtherDays(const std::filesystem::path& kept) const;

  std::filesystem::path dir_;
  ReplayWriter writer_;
  int level_ = 0;
  uint32_t frames_ = 0;
  // The run as it stood after its last frame.
  RunEnd lastSeen_;
  // Fed since the last frame; raw device events are also in the input queue.
  std::vector<ReplayEvent> pending_;
  size_t pendingRaw_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  Ref<GameObject> ball_;
};

}  // namespace app
