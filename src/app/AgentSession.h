#pragma once
// `rollway agent`: the game headless, played by another program through JSON lines. Each line on the input is
// one command and gets one line of answer (the log goes to standard error):
//   {"op":"reset","level":N,"sight":25}                    load level N and start play, as the menu's play
//                                                          button does; answers an observation
//   {"op":"step","frames":K,"joystick":[h,v],"hop":false,  hold that input for K frames of 1/60 s, the keys
//    "hold":false,"keys":["left"],"use":"shield"}          named held down, a booster used at the start
//   {"op":"click","path":"Canvas/..."}                     press a widget as a script does (two frames)
//   {"op":"render","size":[W,H]}                           the frame as the game draws it, a PNG in base64
//   {"op":"quit"}                                          end
// A malformed command answers {"error":"..."} and the game goes on. The observation is described in
// docs/agents.md. Frames are fixed and every draw follows the seed, so the same seed, date and commands give
// the same answers byte for byte.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "app/AnswerText.h"
#include "app/HeadlessGame.h"
#include "app/TrackSight.h"
#include "engine/WidgetInput.h"
#include "platform/Json.h"
#include "platform/Ref.h"

class CheckpointManager;

namespace frontend {
class OffscreenRenderer;
}

namespace engine {
class AnalyticsStore;
class PrefsStore;
}  // namespace engine


namespace app {

class AgentSession {
 public:
  // The save is the one in `dataDir`, or a fresh one held in memory when it is empty.
  AgentSession(const std::string& dataDir, uint64_t seed, int today);
  ~AgentSession();
  AgentSession(const AgentSession&) = delete;
  AgentSession& operator=(const AgentSession&) = delete;

  // The answer to one command line, without its line end; it holds until the next command.
  const std::string& Answer(std::string_view line);
  bool QuitRequested() const { return quit_; }

 private:
  using Stores = std::pair<std::unique_ptr<engine::PrefsStore>, std::unique_ptr<engine::AnalyticsStore>>;
  AgentSession(Stores stores, uint64_t seed, int today);

  // Each command answers an error, or none when the observation it leaves is the answer.
  std::optional<Json> Reset(const Json& command);
  std::optional<Json> Step(const Json& command);
  std::optional<Json> Click(const Json& command);
  Json Render(const Json& command);
  void Frame();
  // Writes the observation into out_.
  void Observe();
  void Boosters();
  // Presses the keys of the actions in `wanted` (bits of ControlAction) not held yet and lets go of the rest.
  void HoldKeys(uint32_t wanted);
  void Note(const char* event);

  HeadlessGame game_;
  engine::JoystickDrag joystick_;
  TrackSight sight_;
  // The HUD's booster buttons, which count the charges owned and the seconds left.
  engine::PathLookup hud_;
  // The actions whose keys a step holds down, as bits of ControlAction.
  uint32_t heldKeys_ = 0;
  // "booster:shield"... one a booster kind, for the events.
  std::vector<std::string> boosterEvents_;
  // Events since the last answer, by name.
  std::vector<const char*> events_;
  // The checkpoint taken last in the scene watched, to tell when another is taken.
  Ref<CheckpointManager> checkpoints_;
  int lastCheckpoint_ = -1;
  bool quit_ = false;
  // Opened by the first render only: steps without pictures never draw.
  std::unique_ptr<frontend::OffscreenRenderer> renderer_;
  // The answers: an observation written in place, or any other answer.
  AnswerText out_;
  std::string other_;
};

// Reads commands from `in` until quit or its end, answering on `out`; returns the exit code.
int RunAgent(const Options& options, std::istream& in, std::ostream& out);

}  // namespace app
