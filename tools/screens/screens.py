#!/usr/bin/env python3
"""Photographs every screen of the game in every language at every screen size, and fails on a
clipped label, a logged error or a screen it cannot reach.

    tools/screens/screens.py --playtest build/release/playtest --out /tmp/screens
                             [--languages en,de] [--sizes 1080x1920,540x960] [--journeys menus,play]
                             [--jobs 2]

Each journey starts the playtest tool on a save of its own and walks the screens with taps on
the buttons the tool names; the pictures are written as OUT/<language>_<size>/<screen>.png.
A clipped label is reported with its screen, language and size. Exit status 0 when every picture
was taken and nothing was clipped or logged as an error.
"""
import argparse
import concurrent.futures
import json
import pathlib
import subprocess
import sys
import tempfile

LANGUAGES = ("en", "fr", "de", "ru", "es")
SIZES = ("1080x1920", "1080x2400", "1536x2048", "540x960")
NOW = "2027-01-15T10:00:00"
# A player well into the game: every side button of the home screen is shown.
# Its tours are taken, and today's gift too unless a journey wants the start-up sequence.
PLAYER = {"AgreeWithPrivacyPolicy": 1, "next_level": 45, "num_coins": 12345,
          "date_last_played": "01/15/2027 00:00:00", "SeasonPass_Tutorial_Completed": 1,
          "RewardedAdTutorial_on_start_after": 1, "RewardedAdTutorial_has_not_booster": 1,
          "Bonuses_Tutorial_Completed": 1, "WinStreak_Tutorial_Completed": 1}
RETURNING = dict(PLAYER, date_last_played="01/14/2027 00:00:00")
LEVEL = 45  # a level with no tutorial, replaced by the journeys below when they need a given end
SETTLE = 1.5  # seconds for a screen's opening motion to end before its picture


class Unreachable(Exception):
    pass


class Journey:
    """One playtest process on one save, in one language and size."""

    def __init__(self, playtest, folder, name, language, size, save, resources=None, log=None):
        self.folder = folder
        self.language, self.size = language, size
        self.problems = []
        save_file = folder / f"{name}.save.json"
        save_file.write_text(json.dumps(save))
        command = [str(playtest), "--seed", "7", "--save", str(save_file), "--now", NOW,
                   "--language", language, "--size", size]
        if resources:
            command += ["--resources", str(resources)]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=log or subprocess.DEVNULL, text=True, bufsize=1)
        self.answer = {}

    def do(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        reply = self.process.stdout.readline()
        if not reply:
            raise Unreachable(f"playtest stopped at '{line}'")
        self.answer = json.loads(reply)
        for error in self.answer.get("errors", []):
            self.problems.append(f"error after '{line}': {error}")
        return self.answer

    def wait(self, seconds):
        return self.do(f"wait {seconds}")

    def button(self, name):
        for button in self.answer.get("buttons", []):
            if button["name"] == name:
                return button
        return None

    def tap(self, name, settle=SETTLE):
        button = self.button(name)
        if not button:
            names = sorted({b["name"] for b in self.answer.get("buttons", [])})
            raise Unreachable(f"no button {name} (popups {self.answer.get('popups')}, buttons {names})")
        self.do(f"tap {button['x']} {button['y']}")
        return self.wait(settle)

    def wait_for(self, test, seconds=20, step=0.5, what="the screen"):
        waited = 0
        while not test(self.answer):
            if waited >= seconds:
                raise Unreachable(f"{what} did not come (popups {self.answer.get('popups')})")
            self.wait(step)
            waited += step
        return self.answer

    def popup(self, name, seconds=20):
        return self.wait_for(lambda a: name in a.get("popups", []), seconds, what=name)

    def shot(self, screen):
        self.wait(0)
        for text in self.answer.get("texts", []):
            if text.get("clipped"):
                self.problems.append(f"clipped on {screen}: {text['text']!r}")
        target = self.folder / f"{screen}.png"
        self.do(f"shot {target}")
        return target

    def close(self):
        try:
            self.process.stdin.close()
            self.process.wait(timeout=60)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


# --- The journeys ---------------------------------------------------------------------------------
# Each takes a started Journey and photographs the screens it reaches, by name.

def close_all(j):
    """Closes popups from the top until the screen under them shows."""
    for _ in range(6):
        if not j.answer["popups"]:
            return
        j.tap("Close")
    raise Unreachable(f"popups stay open: {j.answer['popups']}")


def open_shot(j, button, popup, screen):
    j.tap(button)
    j.popup(popup)
    j.wait(SETTLE)
    j.shot(screen)


def dismiss_reward(j):
    """Taps the reward popup away; it takes the tap once its prizes have landed."""
    for _ in range(10):
        if "RewardPopup" not in j.answer["popups"]:
            return
        if j.button("Continue"):
            j.tap("Continue", 1)
        else:
            j.wait(1)
    raise Unreachable("the reward popup stays open")


def start(j):
    """The home screen, past the bonus rush's news that opens it on a new rush."""
    j.wait(4)
    if "BonusRushPopup" in j.answer["popups"]:
        j.tap("Close")


def menus(j):
    j.wait(4)
    j.popup("DailyBonusPopup")
    j.shot("daily_bonus")
    open_shot(j, "Collect", "RewardPopup", "daily_bonus_reward")
    dismiss_reward(j)
    j.popup("BonusRushPopup")
    j.wait(SETTLE)
    j.shot("bonus_rush_news")
    close_all(j)
    j.wait(1)
    j.shot("home")
    open_shot(j, "Settings", "SettingsPopup", "settings")
    close_all(j)
    open_shot(j, "SpinWheel", "SpinWheelPopup", "spin_wheel")
    j.tap("Spin")
    j.popup("RewardPopup", 30)
    j.wait(SETTLE)
    j.shot("spin_wheel_prize")
    dismiss_reward(j)
    close_all(j)
    open_shot(j, "SeasonPass", "SeasonPassPopup", "season_pass")
    close_all(j)
    open_shot(j, "FreeGifts", "RewardedAdsPopup", "rewarded_ads")
    close_all(j)
    open_shot(j, "BonusRush", "BonusRushRewardsPopup", "bonus_rush")
    open_shot(j, "Info", "BonusRushPopup", "bonus_rush_info")
    close_all(j)
    j.tap("MapTab")
    j.wait(1)
    j.shot("map")
    open_shot(j, f"Level{LEVEL}", "StartLevelPopup", "prelevel")


def consent(j):
    j.wait(4)
    j.popup("ConsentPopup")
    j.wait(SETTLE)
    j.shot("consent")


def at_rest(answer):
    return answer["board"] and answer["board"]["ready"] and not answer["popups"]


def into_level(j, shoot=False):
    start(j)
    j.tap("Play")
    j.popup("StartLevelPopup")
    j.wait(SETTLE)
    if shoot:
        open_shot(j, "LineBonus", "BuyBonusPopup", "buy_bonus")
        j.tap("Close")
        open_shot(j, "Info", "WinStreakPopup", "win_streak")
        j.tap("Close")
    j.tap("Play")
    j.wait_for(lambda a: a["state"] == "gameplay", what="level play")


def level_play(j):
    into_level(j, shoot=True)
    j.popup("LevelGoalsPopup", 10)
    j.wait(0.5)
    j.shot("level_goals")
    j.wait_for(at_rest, what="a board at rest")
    j.wait(1)
    j.shot("level")
    open_shot(j, "Lollipop", "BuyBoostersPopup", "buy_boosters")
    close_all(j)
    open_shot(j, "SettingsButton", "InGameSettingsPopup", "ingame_settings")
    open_shot(j, "Exit", "ExitGamePopup", "exit")


def level_end(won):
    def journey(j):
        into_level(j)
        j.wait_for(at_rest, what="a board at rest")
        board = j.answer["board"]
        first, second = (board["cells"][i] for i in board["swaps"][0])
        j.do(f"drag {first['x']} {first['y']} {second['x']} {second['y']}")
        if won:
            j.popup("WinPopup", 60)
            j.wait(1.6)
            j.shot("win_season_stars")  # the season pass's bar, while its stars fly to it
            j.wait(4)
            j.shot("win")
        else:
            j.popup("NoMovesOrTimePopup", 60)
            j.wait(SETTLE)
            j.shot("no_moves")
            j.tap("Exit")
            j.popup("LosePopup", 20)
            j.wait(SETTLE)
            j.shot("lose")
    return journey


# Test levels: the win is a score of one match, the loss one move short of a goal out of reach.
WIN_LEVEL = """moves: 3
colors: Red Green Blue Yellow Orange
stars: 60 120 180
goal: reach 60 points

grid:
B R G B G G R O R
B B G R Y O G Y B
Y Y B O B R O G G
R G G R R G B G Y
O G G Y G R R O B
Y Y R G B G R R G
O B B G B R B Y O
Y G G R Y Y G B B
Y R G R B Y O R G
"""
LOSE_LEVEL = WIN_LEVEL.replace("moves: 3", "moves: 1").replace("reach 60 points", "collect 99 Red")

JOURNEYS = {
    "menus": (menus, RETURNING, None),
    "consent": (consent, {}, None),
    "play": (level_play, PLAYER, None),
    "win": (level_end(True), PLAYER, WIN_LEVEL),
    "lose": (level_end(False), PLAYER, LOSE_LEVEL),
}


def compile_level(text, folder, compiler):
    source = folder / f"{LEVEL}.txt"
    source.write_text(text)
    subprocess.run([sys.executable, str(compiler), str(source), "--out", str(folder / "Levels")],
                   check=True, stdout=subprocess.DEVNULL)
    return folder


def run(playtest, out, language, size, name, compiler):
    journey, save, level = JOURNEYS[name]
    folder = out / f"{language}_{size}"
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="lumiradel-screens-") as scratch:
        scratch = pathlib.Path(scratch)
        resources = compile_level(level, scratch, compiler) if level else None
        with open(folder / f"{name}.log", "w") as log:
            j = Journey(playtest, folder, name, language, size, dict(save), resources, log)
            try:
                journey(j)
            except Unreachable as error:
                j.problems.append(f"{name}: {error}")
            finally:
                j.close()
    return [f"{language} {size} {problem}" for problem in j.problems]


def contact_sheet(folder, columns=6, width=300):
    """All pictures of one language and size on one page, OUT/<language>_<size>.png, for a look
    at a whole set at once."""
    pictures = sorted(folder.glob("*.png"))
    if not pictures:
        return None
    w, h = (int(n) for n in folder.name.split("_")[1].split("x"))
    height = round(width * h / w)
    label = 28
    rows = -(-len(pictures) // columns)
    cells = []
    for n, picture in enumerate(pictures):
        x, y = n % columns * width, n // columns * (height + label)
        cells.append(f'<image x="{x}" y="{y + label}" width="{width}" height="{height}" href="{picture.name}"/>'
                     f'<text x="{x + 6}" y="{y + 21}" font-family="sans-serif" font-size="20" fill="#fff">'
                     f'{picture.stem}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * width}" height="{rows * (height + label)}">'
           f'<rect width="100%" height="100%" fill="#222"/>{"".join(cells)}</svg>')
    # Written beside the pictures, which the renderer then reads by their relative names.
    source = folder / "sheet.svg"
    source.write_text(svg)
    target = folder.parent / f"{folder.name}.png"
    subprocess.run(["rsvg-convert", "-f", "png", "-o", str(target), str(source)], check=True)
    source.unlink()
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--journeys", default=",".join(JOURNEYS))
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--sheets", action="store_true", help="also write a contact sheet of each set")
    args = parser.parse_args()
    compiler = pathlib.Path(__file__).resolve().parents[1] / "levels" / "compile.py"
    runs = [(language, size, name) for language in args.languages.split(",")
            for size in args.sizes.split(",") for name in args.journeys.split(",")]
    problems = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for found in pool.map(lambda r: run(args.playtest.resolve(), args.out.resolve(), *r, compiler), runs):
            problems += found
    for problem in problems:
        print(problem)
    if args.sheets:
        for folder in sorted(p for p in args.out.resolve().iterdir() if p.is_dir()):
            contact_sheet(folder)
    print(f"{len(runs)} journeys, {len(problems)} problems; pictures in {args.out}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
