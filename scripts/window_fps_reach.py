#!/usr/bin/env python3
"""Brings a driven game to the scene scripts/window-fps measures, by the driver's commands.

Usage: window_fps_reach.py save - DRIVER ARGS...
       window_fps_reach.py restaurant GO_FILE DRIVER ARGS...

`save` (a headless driver started with --debug) opens the Western restaurant and presses its debug key U
five times: the lessons end and the restaurant has five stars, kept in the save of the data folder.
`restaurant` (the same data folder, a driver with --window) opens that restaurant, opens the day by taps
(the opening talk skipped, two dishes, the menu confirmed), lets guests come in until every one of the six
tables has its group, creates GO_FILE and goes on playing frames until it is stopped. With
WINDOW_FPS_SHOT naming a file, the room measured is saved there as a picture first.
"""
import json
import os
import signal
import subprocess
import sys

RESTAURANT = "西式餐厅内景"
TITLES = ("欢迎场景", "Pantrovia欢迎场景")  # a new save's title, and a returning player's


class Drive:
    def __init__(self, argv):
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def run(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            sys.exit(f"the driver ended at '{line}'")
        answer = json.loads(answer)
        if not answer.get("ok"):
            sys.exit(f"the driver refused '{line}': {answer.get('error')}")
        return answer

    def until(self, done, frames, chunk=10):
        for _ in range(0, frames, chunk):
            if done():
                return True
            self.run(f"step {chunk}")
        return done()

    def scene(self):
        return self.run("step 0")["scene"]

    def target(self, part):
        for t in self.run("targets")["targets"]:
            if part in t["path"]:
                return int(t["x"] + t["w"] / 2), int(t["y"] + t["h"] / 2)
        return None

    def tap(self, part, wait=300):
        """Taps the target whose path holds `part` once it has come to rest."""
        if not self.until(lambda: self.target(part) is not None, wait):
            sys.exit(f"no target '{part}' showed")
        self.run("step 30")
        x, y = self.target(part) or sys.exit(f"the target '{part}' went away")
        self.run(f"down 1 {x} {y}")
        self.run("step 2")
        self.run(f"up 1 {x} {y}")
        self.run("step 2")

    def customers(self):
        return len(self.run("find OrderCustomerControl")["objects"])

    def open_restaurant(self):
        # A save left in the restaurant goes back to it after the start; a new one comes to the title.
        if not self.until(lambda: self.scene() in TITLES + (RESTAURANT,), 3600):
            sys.exit("neither the title nor the restaurant showed")
        if self.scene() == RESTAURANT:
            return
        self.run(f"open {RESTAURANT}")
        if not self.until(lambda: self.scene() == RESTAURANT, 1800):
            sys.exit("the restaurant never opened")


def main():
    mode, go, argv = sys.argv[1], sys.argv[2], sys.argv[3:]
    drive = Drive(argv)
    signal.signal(signal.SIGTERM, lambda *_: (drive.proc.kill(), sys.exit(0)))
    drive.open_restaurant()
    if mode == "save":
        drive.run("step 60")
        for _ in range(5):
            drive.run("key U")
            drive.run("step 2")
        drive.run("quit")
        return
    drive.tap("Canvas/Skip")  # the opening talk
    drive.run("step 120")
    drive.tap("Cards/Dish1")
    drive.run("step 20")
    drive.tap("Cards/Dish2")
    drive.run("step 20")
    drive.tap("Show/Confirm")
    # The guests walk in group by group; the room is full when their count has held for five seconds
    # (every table taken, nobody served), after a minute at most.
    counts = []
    for _ in range(60):
        drive.run("step 60")
        counts.append(drive.customers())
        if len(counts) >= 15 and len(set(counts[-5:])) == 1:
            break
    print(f"guests in the room when measured: {counts[-1]}", flush=True)
    if os.environ.get("WINDOW_FPS_SHOT"):
        drive.run(f"shot {os.environ['WINDOW_FPS_SHOT']}")
    open(go, "w").close()
    while True:
        drive.run("step 10")


if __name__ == "__main__":
    main()
