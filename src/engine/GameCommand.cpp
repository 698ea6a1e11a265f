/*
 * Runs this program's own executable or module again as a command and gathers what it prints, once
 * for the browser and once for the desktop. Start stops an earlier run and empties the output,
 * Poll is then called until it returns true, and Stop gives the run up but leaves the text
 * gathered so far. On the desktop child_ and pipe_ are -1 while nothing is held, so Stop may be
 * called again without harm.
 */
#include "engine/GameCommand.h"

#include <algorithm>
#include <array>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace engine {

GameCommand::~GameCommand() { Stop(); }

#ifdef __EMSCRIPTEN__
// The page runs the command in a Web Worker on this same module (web/command-worker.js) and keeps what it
// printed until the game takes it.
EM_JS(void, PageStartCommand, (const char* words), {
  if (Module.startCommand) Module.startCommand(UTF8ToString(words).split('\n'));
});
// The worker's output once it has ended (its length; the text in `out` when it fits), -1 while it runs.
EM_JS(int, PageCommandOutput, (char* out, int size), {
  const text = Module.commandOutput;
  if (text === undefined) return -1;
  stringToUTF8(text, out, size);
  return lengthBytesUTF8(text);
});
EM_JS(void, PageForgetCommand, (), { delete Module.commandOutput; });

bool GameCommand::Start(const std::vector<std::string>& args) {
  Stop();
  std::string words;
  // The words cross to the page as one string that it splits at newlines, so a word must not hold
  // a newline itself.
  for (const std::string& a : args) words += (words.empty() ? "" : "\n") + a;
  PageForgetCommand();
  PageStartCommand(words.c_str());
  output_.clear();
  running_ = true;
  return true;
}

bool GameCommand::Poll(bool) {
  if (!running_) return true;
  std::array<char, 8192> text;
  const int n = PageCommandOutput(text.data(), static_cast<int>(text.size()));
  if (n < 0) return false;
  output_.assign(text.data(), static_cast<size_t>(std::min(n, static_cast<int>(text.size()) - 1)));
  running_ = false;
  return true;
}

void GameCommand::Stop() { running_ = false; }
#else
bool GameCommand::Start(const std::vector<std::string>& args) {
  Stop();
  output_.clear();
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string exe = "/proc/self/exe";
  std::vector<std::string> words = args;
  // argv points into exe and words, so neither may change until the spawn has returned.
  std::vector<char*> argv{exe.data()};
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  const int failed = posix_spawn(&child, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its copy of the write end; while it stayed open, the read in Poll would not
  // reach the end of the output.
  close(ends[1]);
  if (failed != 0) {
    close(ends[0]);
    return false;
  }
  child_ = child;
  pipe_ = ends[0];
  fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) | O_NONBLOCK);
  running_ = true;
  return true;
}

bool GameCommand::Poll(bool wait) {
  if (!running_) return true;
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t n = read(pipe_, buffer.data(), buffer.size());
    if (n > 0) {
      output_.append(buffer.data(), static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN && !wait) return false;
    // Nothing to read yet and the caller wants to wait: sleep until there is data or the other end
    // closes, then read again.
    if (n < 0 && errno == EAGAIN) {
      pollfd fd{pipe_, POLLIN, 0};
      poll(&fd, 1, -1);
      continue;
    }
    break;
  }
  // The command has closed its output: it is done.
  close(pipe_);
  pipe_ = -1;
  int status = 0;
  waitpid(child_, &status, 0);
  child_ = -1;
  running_ = false;
  return true;
}

void GameCommand::Stop() {
  if (pipe_ >= 0) close(pipe_);
  pipe_ = -1;
  if (child_ > 0) {
    int status = 0;
    // A result of 0 means the child still runs. One that has already ended is reaped by this very
    // call and gets no signal.
    if (waitpid(child_, &status, WNOHANG) == 0) {
      kill(child_, SIGTERM);
      waitpid(child_, &status, 0);
    }
  }
  child_ = -1;
  running_ = false;
}
#endif

}  // namespace engine
