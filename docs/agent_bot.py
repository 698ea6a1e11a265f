import json, subprocess, sys

game = subprocess.Popen([sys.argv[1] if len(sys.argv) > 1 else "rollway", "agent", "--seed", "1",
                         "--today", "2026-12-23"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

def send(command):
    game.stdin.write(json.dumps(command) + "\n")
    game.stdin.flush()
    return json.loads(game.stdout.readline())

seen = send({"op": "reset", "level": 1})
while seen["state"] == "Play" and seen["frame"] < 20000:
    x, _, z = seen["ahead"][2]["pos"] if seen["ahead"] else (0, 0, 1)
    steer = max(-1.0, min(1.0, x / max(z, 1.0)))   # head for the line four units ahead
    speed = 0.6 if abs(steer) > 0.3 else 1.0       # and ease off where it bends
    seen = send({"op": "step", "frames": 3, "joystick": [steer, speed], "hop": False})
send({"op": "quit"})
game.wait()
print("won" if "won" in seen["events"] else "lost", "level 1 in", seen["time"], "s")
sys.exit(0 if "won" in seen["events"] else 1)
