"""The paid-match chapter of the kill test: matches raced and killed at points drawn from the seed, over a finish popup
or anywhere else, and the server's cups checked against what the screens had shown.

A round is paid as its finish popup shows it: a won round as it ends, a lost one once the player moves on, and a match
that the game was killed in at the next start, the round that the game was killed in counting as lost. Cups change for
nothing else, so the server's must have grown by what each match's popups showed, exactly once.
"""

import json
import signal
import subprocess
import time

from pathlib import Path

HERE = Path(__file__).resolve().parent
ROWS = json.loads((HERE.parent.parent / "assets" / "Tables" / "RunLevelRewards.json").read_text())
LOST = "You are out"


def row_cups(run_level, won, place):
    """The cups of the reward row that the server pays a place with, as it picks it."""
    wanted = place if place > 0 else 0 if won else -1
    same_outcome = None
    for row in ROWS:
        if row["runLevel"] != run_level:
            continue
        if row["place"] == wanted:
            return cups_of(row)
        if same_outcome is None and (row["place"] >= 0) == won:
            same_outcome = row
    return cups_of(same_outcome) if same_outcome else 0


def cups_of(row):
    total = 0
    for part in row.get("awardsStr", "").split(";"):
        kind, _, count = part.strip().partition(":")
        if kind == "RATING":
            total += int(count)
    return total


def shown_matches(log_text):
    """Each match of one life as its screens showed it: the rounds raced, and each shown end (won, place)."""
    matches = []
    for line in log_text.splitlines():
        target, _, text = line.partition(" shows ")
        if target == "RunnerUI/Round":
            number, _, count = text.partition("/")
            if number == "1":
                matches.append({"rounds": int(count), "ends": []})
        elif target == "FinishPopupMenu/Banner" and matches:
            matches[-1]["ends"].append([text != LOST, 0])
        elif target == "FinishPopupMenu/Place" and matches and matches[-1]["ends"]:
            matches[-1]["ends"][-1][1] = int(text)
    return matches


def match_cups(match):
    """What the server pays a match whose screens showed this, once its last round is reported."""
    cups = sum(row_cups(level + 1, won, place) for level, (won, place) in enumerate(match["ends"]))
    shown = len(match["ends"])
    if shown and match["ends"][-1][0] and shown < match["rounds"]:
        # Killed after a won round: the next one is reported as lost.
        cups += row_cups(shown + 1, False, 0)
    return cups


def kill_when_shown(game, child, chance, longest_life):
    """Kills the life at a point drawn from the seed: a moment after the n-th finish popup, or at a random time."""
    popups = chance.choice([0, 1, 2, 3, 3])
    linger = chance.uniform(0, 1.2)
    began = time.monotonic()
    while child.poll() is None:
        shown = game.log.read_text(errors="replace").count("FinishPopupMenu/Banner shows") if popups else 0
        if (popups and shown >= popups) or time.monotonic() - began > longest_life * (6 if popups else 1):
            time.sleep(linger)
            child.send_signal(signal.SIGKILL)
            child.wait()
            return
        time.sleep(0.02)
    game.fail(f"life {game.life} ended by itself")


def run(game, server_profile, chance, kills, longest_life):
    """Plays the chapter on the game's data; fails the test through `game` if the cups are off."""
    before = server_profile(game.data)["rating"]
    expected = 0
    for _ in range(kills):
        child = game.start("race_play.drive")
        kill_when_shown(game, child, chance, longest_life)
        expected += sum(match_cups(match) for match in shown_matches(game.log.read_text(errors="replace")))
    game.play("race_finish.drive")
    paid = server_profile(game.data)["rating"] - before
    if paid != expected:
        game.fail(f"the finish popups showed {expected} cups, and the server paid {paid}")
    return expected
