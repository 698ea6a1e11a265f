#pragma once
// Timed input for headless runs: presses widgets by their object path, keys and the joystick, through the same
// queue and pointer routing the window uses. One command a line:
//   at <seconds> click <object path>          press and release at the centre of the widget, e.g. Canvas/Menu/Play
//   at <seconds> key down|up <key>            a key by name (Space, Escape, LeftArrow, A, F3...), as the player
//                                             presses it: their bindings say what it does
//   at <seconds> joystick <h> <v>             press the first active joystick's area at its centre and drag to
//                                             (h, v) times its radius; "joystick 0 0" lets go
//   at <seconds> pointer [<id>] down|move|up <x> <y>
//                                             a pointer at canvas pixels of the first active canvas (origin at
//                                             its bottom left, 1080 wide in portrait); id 0, the default, is the
//                                             mouse, 1 to 7 are fingers, each pressed and lifted on its own
// Blank lines and lines starting with # are skipped. Seconds count from the start of the run and go on while the
// game is paused, so a script can resume what it paused.

#include <string>
#include <vector>

#include "engine/WidgetInput.h"
#include "platform/Input.h"
#include "platform/Math.h"

namespace engine {

class ScriptRunner {
 public:
  // Reads and checks the whole file; false with Error() naming the file and line of the first bad line.
  bool Load(const std::string& path);
  // The same from text; `source` names it in error messages.
  bool Parse(const std::string& text, const std::string& source);
  // Runs every command whose time has come; call once per frame, before the frame runs.
  void Tick();
  // A command could not be carried out; Error() says which and why. Nothing more runs after a failure.
  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  // Every command has run.
  bool Done() const { return next_ >= commands_.size(); }

 private:
  enum class Verb { Click, KeyDown, KeyUp, Joystick, PointerDown, PointerMove, PointerUp };
  struct Command {
    double at = 0;
    Verb verb = Verb::Click;
    std::string path;
    KeyCode key = KeyCode::None;
    Vec2 value{};
    int pointer = 0;
    int line = 0;
  };
  bool Run(const Command& c);
  bool Fail(const Command& c, const std::string& why);

  std::string source_;
  std::vector<Command> commands_;
  size_t next_ = 0;
  bool failed_ = false;
  std::string error_;
  // The joystick press the script is holding.
  JoystickDrag joystick_;
};

}  // namespace engine
