"""Rollway as a reinforcement-learning environment, over `rollway agent` (standard library only).

    from rollway_env import RollwayEnv
    with RollwayEnv("build/rollway", seed=1) as env:
        observation, info = env.reset(3)
        observation, reward, terminated, truncated, info = env.step({"joystick": [0, 1]})

The calls have the shape of Gymnasium's environments, so a learning loop plugs in. An observation is the game's
own (docs/agents.md); an action is what a `step` command holds: "joystick", "hop", "hold", "keys", "use" and
"frames" (the environment's frames_per_step when left out).

`render(width, height)` answers the frame as a PNG's bytes, for an agent that learns from the picture.

The reward of a step: the share of the level covered (`progress`, 0 to 1) gained, times 100; plus one for each
coin picked up; minus 10 for each ball lost. A step ends the episode (terminated) when the level is won or
failed, and cuts it short (truncated) once the episode has run max_frames frames.
"""

import base64
import json
import subprocess

PROGRESS_REWARD = 100.0
COIN_REWARD = 1.0
LOST_BALL_REWARD = -10.0


class RollwayError(RuntimeError):
    """The game answered a command with an error, or stopped answering."""


class RollwayEnv:
    def __init__(self, binary="rollway", seed=1, today="2026-12-23", frames_per_step=1, max_frames=36000,
                 sight=25.0):
        self.frames_per_step = frames_per_step
        self.max_frames = max_frames
        self.sight = sight
        self._game = subprocess.Popen([binary, "agent", "--seed", str(seed), "--today", today],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                      text=True)
        self._last = None
        self._start_frame = 0

    def send(self, command):
        """One command to the game; its answer."""
        self._game.stdin.write(json.dumps(command) + "\n")
        self._game.stdin.flush()
        line = self._game.stdout.readline()
        if not line:
            raise RollwayError("the game stopped answering")
        answer = json.loads(line)
        if "error" in answer:
            raise RollwayError(answer["error"])
        return answer

    def reset(self, level=1, sight=None):
        """Starts `level` afresh: (observation, info)."""
        self._last = self.send({"op": "reset", "level": level, "sight": sight or self.sight})
        self._start_frame = self._last["frame"]
        return self._last, {"state": self._last["state"]}

    def step(self, action=None):
        """Holds `action` for its frames: (observation, reward, terminated, truncated, info)."""
        if self._last is None:
            raise RollwayError("step before reset")
        command = {"op": "step", "frames": self.frames_per_step}
        command.update(action or {})
        seen = self.send(command)
        events = seen["events"]
        reward = (PROGRESS_REWARD * (seen["progress"] - self._last["progress"])
                  + COIN_REWARD * max(0, seen["levelCoins"] - self._last["levelCoins"])
                  + LOST_BALL_REWARD * events.count("lost"))
        won, failed = "won" in events or seen["state"] == "Finish", "failed" in events or seen["state"] == "Fail"
        terminated = won or failed
        truncated = not terminated and seen["frame"] - self._start_frame >= self.max_frames
        self._last = seen
        return seen, reward, terminated, truncated, {"state": seen["state"], "won": won, "events": events}

    def render(self, width=390, height=844):
        """The frame as a PNG file's bytes, drawn by the game's own renderer without a window."""
        return base64.b64decode(self.send({"op": "render", "size": [width, height]})["png"])

    def close(self):
        if self._game.poll() is None:
            try:
                self.send({"op": "quit"})
            except (RollwayError, OSError):
                pass
            self._game.stdin.close()
            self._game.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
