#pragma once
// One of this game's own commands (`rollway daily --today D`) run beside the game, so that work of whole
// seconds never holds up a frame: a child process of the same executable on the desktop, the page's Web Worker
// running the same module in the browser. What the command prints comes back a frame at a time; its log is
// dropped (it would mix into this game's).

#include <string>
#include <vector>

namespace engine {

class GameCommand {
 public:
  GameCommand() = default;
  // A command still running when its owner goes is stopped: its output is not wanted any more.
  ~GameCommand();
  GameCommand(const GameCommand&) = delete;
  GameCommand& operator=(const GameCommand&) = delete;

  // Starts `args` (the words after the program's name); false when it cannot be started.
  bool Start(const std::vector<std::string>& args);
  bool Running() const { return running_; }
  // Takes what the command printed so far, all of it and its end when `wait`; true once it has ended, with the
  // whole of its output in `output()`.
  bool Poll(bool wait);
  const std::string& output() const { return output_; }
  void Stop();

 private:
  bool running_ = false;
  int child_ = -1;
  int pipe_ = -1;
  std::string output_;
};

}  // namespace engine
