#!/usr/bin/env python3
"""Writes level texts of boards that mix many mechanics, drawn from a seed, for the robustness
runs of the autoplay tool.

    tools/levels/generate.py --seed 7 --count 200 --out /tmp/mixed

writes /tmp/mixed/1.txt to 200.txt; the same seed always writes the same boards. With
`--json /tmp/mixed_resources/Levels` it also writes them compiled, for `autoplay --resources
/tmp/mixed_resources`.

Every board keeps the rules a hand-made level keeps: nothing falls past a block and no gem
generator is drawn, so blocks that never leave the board stand only above holes or other such
blocks, and there is no chocolate, which grows; 2x2 blocks and linked groups stay off conveyors
and apart from each other; fruit stands in columns it can leave; goals name kinds that are on the
board; and no line of three stands at the start.
"""
import argparse
import pathlib
import random
import sys

sys.dont_write_bytecode = True  # the compiler is imported from the source tree; leave it clean
import compile as levels  # noqa: E402

ALL_COLORS = ["Red", "Green", "Blue", "Yellow", "Orange", "Purple"]
# Blocks that never leave the board: lamps, the generators and the items generator.
LASTING = ["Lamp", "LampActive", "LampActive2", "ItemsGenerator",
           "BonusGenerator", "BonusGeneratorActivated", "BonusGeneratorActivated2",
           "BonusBombGenerator", "BonusBombGeneratorActivated", "BonusBombGeneratorActivated2",
           "BonusDoubleGenerator", "BonusDoubleGeneratorActivated", "BonusDoubleGeneratorActivated2",
           "RainbowTileGenerator", "RainbowTileGeneratorActive", "RainbowTileGeneratorActive2",
           "RainbowTileGeneratorDisable", "ColorGenerator", "ColorGeneratorActive",
           "ColorGeneratorActive2", "ColorGeneratorDisable"]
# Chocolate is left out: it grows over the board into a wall that nothing falls past, so like a
# lasting block it needs a gem generator, which these boards do not draw yet.
BREAKABLE = ["Marshmallow", "Marshmallow2", "Marshmallow3", "Marshmallow4", "WaterLily",
             "WaterLilyActive", "Honeycomb4", "Honeycomb3", "Honeycomb2", "Honeycomb",
             "MultilayerBlock", "MultilayerBlock2", "MultilayerBlock3", "MultilayerBlock4",
             "MultilayerBlock5", "MultilayerBlock6", "MultilayerBlock7", "MultilayerBlock8",
             "LayeredObstacle", "LayeredObstacle2", "LayeredObstacle3", "LayeredObstacle4",
             "LayeredObstacle5", "LayeredObstacle6"]
COLOR_BOX = ["ColorBox{}", "ColorBox{}2"]
BIG_BREAKABLE = ["BigBombBox", "MultiColorBox"]
BIG_LASTING = ["SyrupGenerator", "NMCollectableGenerator", "LampGenerator", "UnbreakableCollection{}"]
COLLECTABLES = ["Cherry", "Watermelon", "Ball", "MultilayerCollectableLayer1",
                "MultilayerCollectableLayer2", "MultilayerCollectableLayer3",
                "MultilayerCollectableWithDropLayer1", "MultilayerCollectableWithDropLayer2",
                "MultilayerCollectableWithDropLayer3", "MovableWaterlilly", "MovableWaterlillyActive",
                "NewMultilayerCollectableLayer1", "NewMultilayerCollectableLayer2",
                "NewMultilayerCollectableLayer3", "MovableRainbowTileGeneratorLayer1",
                "MovableRainbowTileGeneratorLayer2", "MovableRainbowTileGeneratorLayer3",
                "ColorfulDropNeutral", "ColorfulDrop{}"]
BY_BOTTOM = ("Cherry", "Watermelon")
ELEMENTS = ["Ice", "Ice2", "PoisonedIce", "Honey", "Syrup1", "Syrup2", "RainbowTile1", "RainbowTile2"]
SPECIALS = ["{}CandyHorizontalStriped", "{}CandyVerticalStriped", "{}CandyWrapped", "ColorBomb"]
# Blocks keep out of the top rows, where the refill comes in: a row of them there would starve the
# board below.
FIRST_BLOCK_ROW = 2
# The families a board draws from; each board takes several of them.
FAMILIES = ["elements", "conveyors", "holes", "blocks", "lasting", "big", "linked", "keypath",
            "collectables", "lamps", "bombs", "scarabs", "specials"]


class Board:
    def __init__(self, rng, width, height, colors):
        self.rng, self.width, self.height, self.colors = rng, width, height, colors
        self.content = [[None] * width for _ in range(height)]  # None is a random candy
        self.element = [[None] * width for _ in range(height)]
        self.hole = [[False] * width for _ in range(height)]
        self.lasting = [[False] * width for _ in range(height)]
        self.fixed = [[False] * width for _ in range(height)]  # a 2x2 block or a linked group
        self.big = []  # top-left corners of 2x2 blocks
        self.collection_colors = set()  # colours of the 2x2 collection boxes
        self.present = {}  # kind name -> cells holding it

    def free(self, x, y, conveyor_ok=False):
        return (0 <= x < self.width and 0 <= y < self.height and not self.hole[y][x]
                and self.content[y][x] is None and (conveyor_ok or not self.on_conveyor(x, y)))

    def on_conveyor(self, x, y):
        return self.element[y][x] in ("TransporterClockwise", "TransporterAnticlockwise")

    def put(self, x, y, kind):
        self.content[y][x] = kind
        self.present.setdefault(kind, []).append((x, y))

    def cells(self):
        return [(x, y) for y in range(self.height) for x in range(self.width)]

    def only_lasting_below(self, x, y):
        return all(self.hole[b][x] or self.lasting[b][x] for b in range(y + 1, self.height))

    def color(self):
        return self.rng.choice(self.colors)

    def near_big(self, x, y):
        """A 2x2 block in the 4x4 square around a square at (x, y), which would touch it."""
        return any(abs(bx - x) < 3 and abs(by - y) < 3 for bx, by in self.big)


def add_conveyors(board):
    rng = board.rng
    for element in rng.sample(["TransporterClockwise", "TransporterAnticlockwise"], rng.randint(1, 2)):
        for _ in range(20):
            w, h = rng.randint(2, 4), rng.randint(2, 4)
            x0, y0 = rng.randint(0, board.width - w), rng.randint(0, board.height - h)
            ring = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                    if x in (x0, x0 + w - 1) or y in (y0, y0 + h - 1)]
            around = [(x, y) for y in range(y0 - 1, y0 + h + 1) for x in range(x0 - 1, x0 + w + 1)
                      if 0 <= x < board.width and 0 <= y < board.height]
            if all(board.element[y][x] is None and board.free(x, y) for x, y in around):
                for x, y in ring:
                    board.element[y][x] = element
                break


def add_holes(board):
    rng = board.rng
    corner = rng.randint(0, 2)
    for x, y in [(0, 0), (board.width - 1, 0), (0, board.height - 1), (board.width - 1, board.height - 1)]:
        for dx in range(corner):
            cx = x + dx if x == 0 else x - dx
            if board.free(cx, y):
                board.hole[y][cx] = True
    for _ in range(rng.randint(0, 3)):
        x, y = rng.randrange(board.width), rng.randrange(1, board.height - 1)
        if board.free(x, y) and board.element[y][x] is None:
            board.hole[y][x] = True


def add_big(board, lasting):
    rng = board.rng
    for _ in range(rng.randint(1, 2)):
        kind = rng.choice(BIG_LASTING if lasting else BIG_BREAKABLE)
        if "{}" in kind:
            color = board.color()
            kind = kind.format(color)
            board.collection_colors.add(color)
        rows = [board.height - 2] if lasting else list(range(FIRST_BLOCK_ROW, board.height - 1))
        spots = [(x, y) for y in rows for x in range(board.width - 1)
                 if all(board.free(x + dx, y + dy) and board.element[y + dy][x + dx] is None
                        for dx in (0, 1) for dy in (0, 1))
                 and not board.near_big(x, y)
                 and (not lasting or all(board.only_lasting_below(x + dx, y + 1) for dx in (0, 1)))]
        if not spots:
            continue
        x, y = rng.choice(spots)
        board.big.append((x, y))
        for dx in (0, 1):
            for dy in (0, 1):
                board.put(x + dx, y + dy, kind)
                board.fixed[y + dy][x + dx] = True
                board.lasting[y + dy][x + dx] = lasting


def add_lasting(board, kinds):
    rng = board.rng
    for _ in range(rng.randint(1, 3)):
        x = rng.randrange(board.width)
        y = board.height - 1
        while y >= 0 and (board.hole[y][x] or board.lasting[y][x]):
            y -= 1
        if y >= FIRST_BLOCK_ROW and board.free(x, y):
            board.put(x, y, rng.choice(kinds))
            board.lasting[y][x] = True


def add_group(board, kinds, size, first=None, last=None):
    """An orthogonal chain of blocks off conveyors, apart from other fixed cells."""
    rng = board.rng
    for _ in range(30):
        x, y = rng.randrange(board.width), rng.randrange(FIRST_BLOCK_ROW, board.height)
        chain = [(x, y)]
        while len(chain) < size:
            cx, cy = chain[-1]
            steps = [(cx + dx, cy + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                     if (cx + dx, cy + dy) not in chain]
            if not steps:
                break
            chain.append(rng.choice(steps))
        if len(chain) == size and all(
                board.free(cx, cy) and cy >= FIRST_BLOCK_ROW and not any(board.fixed[ny][nx] for nx, ny in neighbours(board, cx, cy))
                for cx, cy in chain):
            for i, (cx, cy) in enumerate(chain):
                kind = first if i == 0 and first else last if i == size - 1 and last else rng.choice(kinds)
                board.put(cx, cy, kind)
                board.fixed[cy][cx] = True
            return


def neighbours(board, x, y):
    return [(nx, ny) for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))
            if 0 <= nx < board.width and 0 <= ny < board.height]


def scatter(board, kinds, count, conveyor_ok=True, where=None):
    rng = board.rng
    for _ in range(count):
        spots = [(x, y) for x, y in board.cells() if board.free(x, y, conveyor_ok) and (not where or where(x, y))]
        if spots:
            x, y = rng.choice(spots)
            board.put(x, y, rng.choice(kinds) if isinstance(kinds, list) else kinds())


def fruit_column(board):
    def ok(x, y):
        return not any(board.lasting[b][x] for b in range(board.height))
    return ok


def add_specials(board):
    def draw():
        kind = board.rng.choice(SPECIALS)
        return kind.format(board.color()) if "{}" in kind else kind
    scatter(board, draw, board.rng.randint(1, 3))


def no_opening_lines(board):
    """Fixed colours (special pieces) never stand three in a line."""
    def color_at(x, y):
        kind = board.content[y][x] if 0 <= x < board.width and 0 <= y < board.height else None
        if not kind or kind == "ColorBomb" or not kind.endswith(("Striped", "Wrapped")):
            return None
        return next(c for c in ALL_COLORS if kind.startswith(c))
    for x, y in board.cells():
        for dx, dy in ((1, 0), (0, 1)):
            line = [color_at(x + dx * i, y + dy * i) for i in range(3)]
            if line[0] and line.count(line[0]) == 3:
                return False
    return True


def draw_board(rng, number):
    colors = rng.sample(ALL_COLORS, rng.randint(4, 5))
    board = Board(rng, rng.randint(7, 9), rng.randint(7, 9), colors)
    families = set(rng.sample(FAMILIES, rng.randint(4, 8)))
    header = []
    if "conveyors" in families:
        add_conveyors(board)
    if "big" in families:
        add_big(board, lasting=False)
    if "lasting" in families:
        add_big(board, lasting=True)
        add_lasting(board, LASTING)
    if "lamps" in families:
        add_lasting(board, ["Lamp", "LampActive", "LampActive2"])
    if "holes" in families:
        add_holes(board)
    if "linked" in families:
        add_group(board, ["ConnectedObs"], rng.randint(2, 4))
        add_group(board, ["LinkedObs", "LinkedObsLayer2", "LinkedObsLayer3", "LinkedObsLayer4",
                          "LinkedObsLayer5"], rng.randint(2, 4))
    if "keypath" in families:
        add_group(board, ["KeyPath"], rng.randint(3, 6), last="KeyPathKey")
    if "blocks" in families:
        def block():
            kind = rng.choice(BREAKABLE + COLOR_BOX)
            return kind.format(board.color()) if "{}" in kind else kind
        scatter(board, block, rng.randint(2, 6), where=lambda x, y: y >= FIRST_BLOCK_ROW)
    if "collectables" in families:
        def collectable():
            kind = rng.choice(COLLECTABLES)
            return kind.format(board.color()) if "{}" in kind else kind
        for _ in range(rng.randint(1, 4)):
            kind = collectable()
            scatter(board, [kind], 1, where=fruit_column(board) if kind in BY_BOTTOM else None)
        header.append(f"collectableChance: {rng.randint(0, 6)}")
        header.append(f"dropGemsColor: {board.color()}")
        header.append(f"dropGemsWithCrystals: {rng.choice(['yes', 'no'])}")
    if "bombs" in families:
        scatter(board, ["bomb random"], rng.randint(1, 3))
        header.append(f"bombGemChance: {rng.randint(0, 4)}")
    if "scarabs" in families:
        scatter(board, ["scarab"], rng.randint(1, 3))
        header.append(f"maxScarabsCount: {rng.randint(1, 3)}")
    if "specials" in families:
        add_specials(board)
        while not no_opening_lines(board):
            for x, y in board.cells():
                kind = board.content[y][x]
                if kind and kind.endswith(("Striped", "Wrapped")):
                    board.content[y][x] = None
                    board.present[kind].remove((x, y))
                    break
    if "elements" in families:
        for _ in range(rng.randint(3, 10)):
            spots = [(x, y) for x, y in board.cells()
                     if not board.hole[y][x] and board.element[y][x] is None
                     and (board.content[y][x] is None or board.content[y][x].endswith(("Striped", "Wrapped")))]
            if spots:
                x, y = rng.choice(spots)
                board.element[y][x] = rng.choice(ELEMENTS)
    if "MultiColorBox" in board.present:
        header.append("multicolorBoxColors: " + " ".join(rng.choice(colors) for _ in range(4)))
    if board.collection_colors:
        header.append("unbreakable4x4Count: " + " ".join(
            f"{c}={rng.randint(3, 12)}" for c in sorted(board.collection_colors)))
    header.append(f"colorGeneratorCandyColor: {board.color()}")
    if rng.random() < 0.3:
        header.append("honeycombFilledShare: 50")
    return board, colors, header, goals(board, colors)


def goals(board, colors):
    rng = board.rng
    options = [f"collect {rng.randint(5, 20)} {rng.choice(colors)}", f"reach {rng.randint(2, 8) * 1000} points"]
    elements = {e for row in board.element for e in row}
    if elements & {"Ice", "Ice2"}:
        options.append("collect all Ice")
    if "PoisonedIce" in elements:
        options.append("destroy all poisoned ice")
    if "Chocolate" in board.present:
        options.append("destroy all chocolate")
    for kind, cells in board.present.items():
        if not cells or kind in ("bomb random",):
            continue
        if kind == "scarab":
            options.append(f"collect {rng.randint(1, 3)} scarabs")
        elif kind.startswith("Lamp") and not kind.startswith("LampGenerator"):
            options.append(f"collect {rng.randint(2, 8)} from lamp")
        elif levels.CONTENT.get(kind) in ("SpecialBlockType", "CollectableType"):
            count = len(cells) // 4 if kind in levels_2x2() else len(cells)
            options.append(f"collect {max(1, count)} {kind}")
    return rng.sample(options, min(len(options), rng.randint(1, 3)))


def levels_2x2():
    return set(BIG_BREAKABLE) | {k.format(c) for k in BIG_LASTING for c in ALL_COLORS}


def level_text(seed, number):
    rng = random.Random(f"{seed}:{number}")
    board, colors, header, goal_lines = draw_board(rng, number)
    symbols = {}
    legend = []

    def symbol(description):
        if description not in symbols:
            symbols[description] = f"c{len(symbols)}"
            legend.append(f"{symbols[description]} = {description}")
        return symbols[description]

    rows = []
    for y in range(board.height):
        row = []
        for x in range(board.width):
            if board.hole[y][x]:
                row.append("#")
                continue
            content = board.content[y][x] or "random"
            element = board.element[y][x]
            row.append("." if content == "random" and not element else
                       symbol(f"{element} {content}" if element else content))
        rows.append(" ".join(row))
    lines = [f"// A generated board that mixes several mechanics: seed {seed}, board {number}.",
             f"moves: {rng.randint(12, 20)}",
             "colors: " + " ".join(colors),
             "stars: 1000 2000 3000"]
    lines += header + [f"goal: {goal}" for goal in goal_lines]
    lines += ["", "grid:"] + rows + ["", "legend:"] + legend
    return "\n".join(lines) + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1, help="the boards' seed")
    parser.add_argument("--count", type=int, default=100, help="how many boards, numbered from 1")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="the folder for <number>.txt")
    parser.add_argument("--json", type=pathlib.Path, help="also the compiled <number>.json, into this folder")
    args = parser.parse_args(argv)
    for folder in (args.out, args.json):
        if folder:
            folder.mkdir(parents=True, exist_ok=True)
    for number in range(1, args.count + 1):
        text = level_text(args.seed, number)
        level = levels.compile_text(text, f"{number}.txt", number)  # a refused board is a fault here
        (args.out / f"{number}.txt").write_text(text)
        if args.json:
            (args.json / f"{number}.json").write_text(levels.to_json(level))
    return 0


if __name__ == "__main__":
    sys.exit(main())
