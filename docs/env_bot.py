import sys
sys.path.insert(0, __file__.rsplit("/", 2)[0] + "/clients/python")
from rollway_env import RollwayEnv

def act(seen):
    """Head for the line, hop where the ground ends ahead, make for the lane beside the nearest wall."""
    if not seen["ahead"]:
        return {"joystick": [0, 0]}
    x, _, z = seen["ahead"][1]["pos"]
    steer = x / max(z, 1.0)
    ahead_speed = max(seen["ball"]["vel"][0] ** 2 + seen["ball"]["vel"][2] ** 2, 1.0) ** 0.5
    speed = 0.0 if ahead_speed > 9 else 0.6 if abs(steer) > 0.3 else 1.0   # never faster than it can turn
    gap_ahead = not all(p["ground"] for p in seen["ahead"][:5])   # the line crosses a gap soon
    hop = False
    for thing in seen["objects"]:
        _, _, tz = thing["pos"]
        near_edge = tz - thing["size"][2] / 2
        if thing["kind"] == "gap" and gap_ahead and 0 < near_edge < 0.18 * ahead_speed:
            hop = seen["ball"]["grounded"]                       # take off just short of its near edge
        if thing["kind"] == "spike_wall" and 0 < tz < 8:      # a wall ahead: make for the lane beside it
            lane = min(seen["ahead"], key=lambda p: abs(p["pos"][2] - tz))["pos"]
            steer = 3 * lane[0] / max(tz, 1.0)
            speed = min(speed, 0.2) if abs(lane[0]) > 0.4 else speed   # wait until the ball is in it
            break
    return {"joystick": [max(-1.0, min(1.0, steer)), speed], "hop": hop, "frames": 2}

def play(binary, level):
    with RollwayEnv(binary, seed=1) as env:
        seen, info = env.reset(level)
        total, done = 0.0, False
        while not done:
            seen, reward, terminated, truncated, info = env.step(act(seen))
            total, done = total + reward, terminated or truncated
        return info["won"], total, seen

if __name__ == "__main__":
    binary, levels = sys.argv[1], [int(n) for n in sys.argv[2:]] or [3, 4, 14]
    wins = 0
    for level in levels:
        won, total, seen = play(binary, level)
        wins += won
        print(("won" if won else "lost"), "level", level, "in", seen["time"], "s, reward", round(total, 1))
    sys.exit(0 if wins == len(levels) else 1)
