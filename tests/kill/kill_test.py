#!/usr/bin/env python3
"""Kills the game at random moments of play and synchronisation, and checks that nothing stored was lost.

A child plays the game through zarnfolk-drive, winning chapters that are stored and reported one after the other,
and is killed by SIGKILL at a random moment; the next child starts on the same data. Every start must load its
tables without a complaint (the driver fails on any console error). At the end the server must have credited every
run that the device had stored exactly once, which its coins show: each run brings the same coins, and nothing else
brings any but the levels reached.

Then the same is done with paid matches (kill_races.py): killed over a finish popup or anywhere else, each next start
must hold the cups that the screens had shown, paid once.
"""

import argparse
import gzip
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import chapter_kills
import kill_races

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
RUN_COINS = 25  # What play.drive's runs pick up.
FIRST_START = 1_780_318_800  # Unix seconds.
LIFE_STEP = 3600  # Each life starts an hour after the last began, as a phone opened again later.


def server_profile(data):
    with sqlite3.connect(data / "server" / "server.db") as database:
        (state,) = database.execute("SELECT state FROM players ORDER BY id LIMIT 1").fetchone()
    return json.loads(state)["profile"]


def waiting_runs(data):
    """The runs on the device that the server has not confirmed."""
    table = data / "first" / "drask-db" / "runs.db"
    if not table.exists():
        return 0
    contents = table.read_bytes()
    tag, body = int.from_bytes(contents[:2], "little"), contents[2:]
    text = gzip.decompress(body) if tag == 1 else body
    return len(json.loads(text).get("body", []))


def level_table():
    """The experience that each level takes, and the coins paid for leaving it."""
    rows = json.loads((ASSETS / "Tables" / "LevelExp.json").read_text())
    thresholds, coins = {}, {}
    for row in rows:
        thresholds[row["level"]] = row.get("experience", 0)
        for part in row.get("awardStr", "").split(";"):
            kind, _, count = part.strip().partition(":")
            if kind == "COINS":
                coins[row["level"]] = coins.get(row["level"], 0) + int(count)
    return thresholds, coins


class Game:
    def __init__(self, drive, data, seed):
        self.drive, self.data, self.seed = drive, data, seed
        self.life = 0
        self.log = data / "life.log"

    def start(self, script):
        self.life += 1
        command = [self.drive, "--data-dir", str(self.data), "--seed", str(self.seed + self.life),
                   "--start-time", str(FIRST_START + self.life * LIFE_STEP), str(HERE / script)]
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        with open(self.log, "w") as log:
            return subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=environment)

    def play(self, script):
        if self.start(script).wait() != 0:
            self.fail(f"life {self.life} ({script}) failed")

    def fail(self, why):
        sys.stderr.write(f"kill test: {why}; the data is kept in {self.data}\n")
        sys.stderr.write(self.log.read_text(errors="replace")[-4000:] + "\n")
        os._exit(1)

    def stored_runs(self):
        """The experience of each run that this life stored: those followed by "stored", and the one it was storing
        when killed if that reached the disk. No frame passes between the two lines, so the server cannot have
        confirmed it yet."""
        runs, storing = [], None
        for line in self.log.read_text(errors="replace").splitlines():
            if line.startswith("storing a run of "):
                words = line.split()
                storing = (int(words[4]), int(words[-1]))
            elif line == "stored" and storing:
                runs.append(storing[0])
                storing = None
        if storing and waiting_runs(self.data) == storing[1] + 1:
            runs.append(storing[0])
        return runs


def total_experience(profile, thresholds):
    return sum(thresholds.get(level, 0) for level in range(1, profile["level"])) + profile.get("exp", 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", help="zarnfolk-drive")
    parser.add_argument("kills", type=int)
    parser.add_argument("--seed", type=int, default=random.randrange(1 << 30))
    parser.add_argument("--longest-life", type=float, default=7, help="real seconds; a kill comes before")
    parser.add_argument("--chapter-kills", type=int, default=3, help="kills of a chapter played to its victory")
    arguments = parser.parse_args()
    chance = random.Random(arguments.seed)
    print(f"kill test: seed {arguments.seed}, {arguments.kills} kills", flush=True)

    data = Path(tempfile.mkdtemp(prefix="zarnfolk-kill-"))
    try:
        game = Game(arguments.drive, data, arguments.seed)
        game.play("start.drive")
        # The start's own run is in these already.
        first = server_profile(data)
        runs, began = [], time.monotonic()
        for _ in range(arguments.kills):
            child = game.start("play.drive")
            try:
                child.wait(timeout=chance.uniform(0.2, arguments.longest_life))
                game.fail(f"life {game.life} ended by itself")
            except subprocess.TimeoutExpired:
                child.send_signal(signal.SIGKILL)
                child.wait()
            runs += game.stored_runs()
        game.play("finish.drive")

        last = server_profile(data)
        thresholds, paid = level_table()
        for_levels = sum(paid.get(level, 0) for level in range(first["level"], last["level"]))
        credited = (last["coins"] - first["coins"] - for_levels) / RUN_COINS
        experience = total_experience(last, thresholds) - total_experience(first, thresholds)
        if credited != len(runs) or experience != sum(runs):
            game.fail(f"the device stored {len(runs)} runs of {sum(runs)} experience, and the server's coins show "
                      f"{credited} runs and its experience {experience}")
        print(f"kill test: {arguments.kills} kills in {time.monotonic() - began:.0f} s; "
              f"{len(runs)} stored runs credited once each; level {first['level']} to {last['level']}")

        began = time.monotonic()
        cups = kill_races.run(game, server_profile, chance, arguments.kills, arguments.longest_life)
        print(f"kill test: {arguments.kills} kills in matches in {time.monotonic() - began:.0f} s; "
              f"{cups} cups shown, paid once")
        chapter_kills.play(Game, arguments.drive, chance, arguments.chapter_kills, arguments.seed)
    finally:
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
