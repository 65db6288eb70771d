"""A chapter played from its start to its victory, with the game killed at moments drawn from the seed.

The moments are those at which a run is most easily lost: in a fight, just after a gate has opened while its loot
flies in and its level-ups' picks stand open, over the offer of a second chance, and in the second between the last
gate and the result. Each next start must offer to go on with the run, and the run must hold what the screen showed
as earned: the coins counted when the game was killed after a gate, those of the last gate before a fight, and the
picks that stood open. At the end the run is reported once, and the game agrees with the server.
"""

import gzip
import json
import shutil
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent

START = """allow "CreatePet is disabled!"
until RunnerPage/Play 60
wait 1
tap Campaign
until CampaignPage/Play 20
wait 0.5
expect CampaignPage/ChapterName "1. *"
tap CampaignPage/Play
until NewAbilityWindow/Ability2/Frame 30
autoplay on
characters pass
let banked 0
"""

# The next start offers to go on with the run, and goes on with it.
RESUME = """restart
until MessageBox/Ok 30
wait 0.5
expect MessageBox/Title "Attention"
tap MessageBox/Ok
until Controls/MovementStick|NewAbilityWindow/Ability2/Frame 30
wait 1
"""

FIGHT = """wait {seconds:.1f}
{resume}expect BattleUI/Coins/Count >= banked
"""

# Killed as the stage's loot comes in, with whatever picks its level-ups opened left open.
GATE = """gate open 600
offers none
wait {seconds:.2f}
read BattleUI/Coins/Count shown
let owed 0
when NewAbilityWindow/Ability2/Frame
let owed 1
end
{resume}when owed = 1
until NewAbilityWindow/Ability2/Frame 15
end
offers take
wait 2
expect BattleUI/Coins/Count >= shown
let banked shown
"""

# The hero walks into the monsters, and the game is killed over the offer of a second chance.
OFFER = """offers leave
autoplay reckless
until GameOverMenu/ReviveForPrice 900
wait {seconds:.1f}
{resume}offers take
autoplay on
expect BattleUI/Coins/Count >= banked
"""

# Killed after the last gate, before the result: the rebuilt last stage is walked out of again, and the run reported.
LAST = """offers take
autoplay on
gate last 1800
wait {seconds:.2f}
{resume}until LevelUpPopup/Ok|VictoryMenu/Close 120
when LevelUpPopup/Ok
wait 1
tap LevelUpPopup/Ok
gone LevelUpPopup/Ok
end
until VictoryMenu/Stages 20
wait 1
expect VictoryMenu/Stages "10"
tap VictoryMenu/Close
until NewChapterUnblockedWindow/Continue 20
wait 1
tap NewChapterUnblockedWindow/Continue
gone NewChapterUnblockedWindow/Continue
until CampaignPage/Play 20
wait 5
synced
server runs {runs}
restart
until CampaignPage/Play|RunnerPage/Play 30
wait 2
absent MessageBox/Ok
synced
"""

KINDS = {"fight": (FIGHT, 3, 25), "gate": (GATE, 1.3, 2.4), "offer": (OFFER, 0.5, 3)}


def script(chance, kills, runs):
    """A chapter killed `kills` times at moments drawn from `chance`, then after its last gate; `runs` is what the
    server has credited at the end."""
    parts = [START]
    for _ in range(kills):
        text, low, high = KINDS[chance.choice(sorted(KINDS))]
        parts.append(text.format(seconds=chance.uniform(low, high), resume=RESUME))
    parts.append(LAST.format(seconds=chance.uniform(0, 0.9), resume=RESUME, runs=runs))
    return "".join(parts)


def left_save_point(data):
    table = data / "first" / "drask-db" / "savepoint.db"
    if not table.exists():
        return False
    contents = table.read_bytes()
    body = gzip.decompress(contents[2:]) if int.from_bytes(contents[:2], "little") == 1 else contents[2:]
    return bool(json.loads(body).get("body"))


def play(game_type, drive, chance, kills, seed):
    """Plays the chapter on a device of its own, from a new player's start. A failure keeps the data for a look."""
    data = Path(tempfile.mkdtemp(prefix="zarnfolk-kill-chapter-"))
    game = game_type(drive, data, seed)
    game.play("start.drive")
    # The start's run, and this chapter's.
    (data / "chapter.drive").write_text(script(chance, kills, runs=2))
    game.play(data / "chapter.drive")
    if left_save_point(data):
        game.fail("a reported chapter left its save point")
    print(f"kill test: a chapter killed {kills + 1} times, resumed each time and reported once", flush=True)
    shutil.rmtree(data, ignore_errors=True)
