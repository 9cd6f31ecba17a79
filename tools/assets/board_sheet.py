"""Renders the board's sprites on one sheet at playing size: every sprite on the dark cells (the bomb
gems and scarabs among them), the cell elements over and under gems, the blocks, the goal icons on
a cream card, and a board assembled the way the game assembles it (frame layers, cells, a conveyor
loop and an open belt, pieces, elements and blocks, the selection ring and the hint glow).

It stands above the generators whose sprites it gathers; none of them imports it.

    python3 tools/assets/board_sheet.py OUT.png [WIDTH]
"""
import pathlib
import random
import subprocess
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
import atlas  # noqa: E402
import big_blocks  # noqa: E402
import blocks  # noqa: E402
import board  # noqa: E402
import collectables  # noqa: E402
import gems_extra  # noqa: E402
import generators  # noqa: E402
import linked_art  # noqa: E402
from kit import box, document  # noqa: E402

WIDTH = 1240
GAP = 12
BG = "#160d4a"
HOLES = {(0, 0), (8, 0), (0, 8), (8, 8), (4, 3)}
# Bomb gems, with the turns the game writes on them (red below 3), and scarabs on the board.
BOMBS = {(1, 4): ("Blue", 6), (7, 7): ("Red", 2)}
SCARABS = {(4, 5): "Green", (2, 8): "Purple"}
# A clockwise loop and an open belt that runs rightwards, each as its path of cells.
LOOP = [(5, 5), (6, 5), (7, 5), (7, 6), (6, 6), (5, 6)]
OPEN = [(1, 2), (2, 2), (3, 2)]
STEP = {(1, 0): 0, (0, 1): 90, (-1, 0): 180, (0, -1): 270}  # a step's heading, clockwise on screen


class Sheet:
    def __init__(self, sources):
        self.sources = sources
        self.parsed = {}
        self.body = []

    def place(self, name, cx, cy, scale=1, turn=0, by_pivot=True):
        """Puts a sprite with its pivot (or the middle of its box) at (cx, cy), as the game does."""
        sprite = self.parsed.get(name) or atlas.parse_sprite(name, self.sources[name])
        self.parsed[name] = sprite
        pivot = sprite.pivot if by_pivot else (.5, .5)
        sprite.x = -pivot[0] * sprite.w
        sprite.y = -(1 - pivot[1]) * sprite.h
        nested = atlas.nested(sprite, f"n{len(self.body)}-")
        self.body.append(f'<g transform="translate({cx:g} {cy:g}) rotate({turn:g}) scale({scale:g})">{nested}</g>')

    def raw(self, text):
        self.body.append(text)


def sprite_rows(sheet, names, top, on_cells=True):
    """Lays sprites out left to right on cell tiles, wrapping; returns the next free y."""
    x, y, row = GAP, top, 0
    for i, name in enumerate(names):
        sprite = atlas.parse_sprite(name, sheet.sources[name])
        w, h = max(sprite.w, board.CELL), max(sprite.h, board.CELL)
        if x + w > WIDTH - GAP:
            x, y, row = GAP, y + row + GAP, 0
        if on_cells:
            sheet.raw(box(x, y, w, h, 12, f'fill="{board.CELLS["CellDark" if i % 2 else "CellLight"]}"'))
        sheet.place(name, x + w / 2, y + h / 2, by_pivot=False)
        x, row = x + w + GAP, max(row, h)
    return y + row + 2 * GAP


SIDES = {(-1, 0): "L", (1, 0): "R", (0, -1): "U", (0, 1): "D"}


def belt_piece(cell, neighbours):
    """The base piece of a belt cell that joins the cells before and after it on its path."""
    joins = sorted(SIDES[(n[0] - cell[0], n[1] - cell[1])] for n in neighbours if n)
    for name, sides in board.BELTS.items():
        if sorted(sides) == joins:
            return f"Board/{name}"
    raise ValueError(f"no belt piece joins {joins}")


def belt_flows(path, closed):
    """(cell, flow sprite stem, turn) for each cell of a path."""
    out = []
    for i, cell in enumerate(path):
        before = path[i - 1] if closed or i > 0 else None
        after = path[(i + 1) % len(path)] if closed or i + 1 < len(path) else None
        way_in = STEP[(cell[0] - before[0], cell[1] - before[1])] if before else None
        way_out = STEP[(after[0] - cell[0], after[1] - cell[1])] if after else None
        way_in = way_out if way_in is None else way_in
        way_out = way_in if way_out is None else way_out
        kind = {0: "Straight", 90: "TurnRight", 270: "TurnLeft"}[(way_out - way_in) % 360]
        if not closed and kind == "Straight":
            kind = "Start" if i == 0 else "End" if i == len(path) - 1 else kind
        out.append((cell, belt_piece(cell, (before, after)), kind, way_in))
    return out


def assembled_board(sheet, left, top, frame=0):
    cell = board.CELL
    spots = {(x, y): (left + x * cell + cell / 2, top + y * cell + cell / 2)
             for y in range(9) for x in range(9) if (x, y) not in HOLES}
    for name, *_ in board.FRAME:
        for px, py in spots.values():
            sheet.place(f"Board/{name}", px, py)
    for (x, y), (px, py) in spots.items():
        sheet.place("Board/CellDark" if (x + y) % 2 == 0 else "Board/CellLight", px, py)
    for path, closed in ((LOOP, True), (OPEN, False)):
        for (x, y), piece, kind, turn in belt_flows(path, closed):
            sheet.place(piece, *spots[x, y])
            sheet.place(f"Board/BeltFlow{kind}{frame}", *spots[x, y], turn=turn)
    sheet.place("Board/Hint", *spots[2, 4])
    sheet.place("Board/Hint", *spots[3, 4])
    sheet.place("Board/Selected", *spots[6, 1])
    draw, picked = random.Random(18), {}
    specials = {(2, 1): "Game/YellowHorizontalStriped", (6, 3): "Game/BlueVerticalStriped",
                (3, 6): "Game/GreenWrapped", (5, 1): "Game/ColorBomb", (1, 7): "Game/RedVerticalStriped",
                (7, 2): "Game/PurpleWrapped", (4, 7): "Game/OrangeHorizontalStriped"}
    for (x, y), (px, py) in spots.items():
        if (x, y) in ((6, 6),):  # an empty belt cell shows the belt itself
            continue
        # No three in a row, as a board at rest has none.
        banned = {picked.get((x - 1, y)) if picked.get((x - 2, y)) == picked.get((x - 1, y)) else None,
                  picked.get((x, y - 1)) if picked.get((x, y - 2)) == picked.get((x, y - 1)) else None}
        colour = picked[x, y] = draw.choice([c for c in board.GEMS if c not in banned])
        if (x, y) in UNDER:
            sheet.place(UNDER[x, y], px, py)
        if (x, y) in BLOCKS:
            sheet.place(BLOCKS[x, y], px, py)
            continue
        if (x, y) in BOMBS:
            colour, turns = BOMBS[x, y]
            sheet.place(f"Game/{colour}BombGem", px, py)
            ink = "#ff0000" if turns < 3 else "#000000"
            sheet.raw(f'<text x="{px:g}" y="{py + 15:g}" font-family="Comfortaa" font-weight="bold" font-size="44" '
                      f'text-anchor="middle" fill="{ink}">{turns}</text>')
            continue
        if (x, y) in SCARABS:
            sheet.place(f"Game/{SCARABS[x, y]}Scarab", px, py)
            continue
        sheet.place(specials.get((x, y), f"Game/{colour}"), px, py)
        if (x, y) in OVER:
            sheet.place(OVER[x, y], px, py)
    return top + 9 * cell


# Elements and blocks on the assembled board: ice over a row of gems, syrup and rainbow tiles
# under them, and a bottom row of blocks.
OVER = {(2, 7): "Game/Ice2", (3, 7): "Game/Ice", (4, 7): "Game/PoisonedIce", (5, 7): "Game/Ice", (6, 7): "Game/Honey"}
UNDER = {(1, 4): "Game/Syrup2", (2, 5): "Game/Syrup1", (6, 4): "Game/RainbowTile2", (7, 4): "Game/RainbowTile1"}
BLOCKS = {(1, 8): "Game/LayeredObstacle3", (2, 8): "Game/Marshmallow2", (3, 8): "Game/Chocolate",
          (4, 8): "Game/ColorBoxRed2", (5, 8): "Game/Honeycomb4", (6, 8): "Game/MultilayerBlock5",
          (7, 8): "Game/WaterLily", (0, 1): "Game/ItemsGenerator", (8, 1): "Game/WaterLilyActive",
          (0, 8): "Game/Unbreakable", (8, 0): "Game/GemGenerator"}


ELEMENTS_OVER = ("Ice", "Ice2", "PoisonedIce", "Honey")
ELEMENTS_UNDER = ("Syrup1", "Syrup2", "RainbowTile1", "RainbowTile2")


def element_row(sheet, top):
    """Each element with a gem, as the game layers them: ice and honey over, syrup and tiles under."""
    x = GAP
    for i, name in enumerate(ELEMENTS_OVER + ELEMENTS_UNDER):
        cx, cy = x + board.CELL / 2, top + board.CELL / 2
        sheet.raw(box(x, top, board.CELL, board.CELL, 12, f'fill="{board.CELLS["CellDark" if i % 2 else "CellLight"]}"'))
        if name in ELEMENTS_UNDER:
            sheet.place(f"Game/{name}", cx, cy)
        sheet.place(f"Game/{list(board.GEMS)[i % 6]}", cx, cy)
        if name in ELEMENTS_OVER:
            sheet.place(f"Game/{name}", cx, cy)
        x += board.CELL + GAP
    return top + board.CELL + 2 * GAP


# Blocks that act together, laid out as the game joins them: a linked group with its chains, a
# lit and a dormant moonstone group, and a bent key path to its key with one segment free.
LINKED_GROUP = {(0, 0): "LinkedObs", (1, 0): "LinkedObsLayer5", (0, 1): "LinkedObsLayer3", (1, 1): "LinkedObs",
                (2, 1): "LinkedObsLayer2", (3, 0): "LinkedObsLayer4"}
MOONSTONES = {(5, 0): "ConnectedObsActive", (6, 0): "ConnectedObsActive", (5, 1): "ConnectedObs", (6, 1): "ConnectedObsActive"}
KEY_PATH = [(0, 3), (1, 3), (2, 3), (2, 2), (3, 2), (4, 2)]  # the far end first, the key last


def linked_rows(sheet, drawn, top):
    """Every sprite of the family on cells, its goal icons on the card, then the pieces assembled."""
    y = sprite_rows(sheet, [n for n in drawn if "Connector" not in n], top)
    y = sprite_rows(sheet, [n for n in drawn if "Connector" in n], y)
    icons = ["Game/KeyPathKey", "Game/KeyPath", "Game/ConnectedObs", "Game/LinkedObs"]
    sheet.raw(box(GAP, y, len(icons) * 84 + 24, 112, 28, 'fill="#fff6e3" stroke="#d98c0a" stroke-width="4"'))
    for i, name in enumerate(icons):
        sheet.place(name, GAP + 54 + i * 84, y + 56, .7)
    y += 112 + 2 * GAP
    cell = board.CELL
    spot = lambda x, yy: (GAP + x * cell + cell / 2, y + yy * cell + cell / 2)  # noqa: E731
    for yy in range(4):
        for x in range(8):
            sheet.place("Board/CellDark" if (x + yy) % 2 == 0 else "Board/CellLight", *spot(x, yy))
    reach = cell / 2 - linked_art.REACH / 2 + 4
    sides = ((-1, 0, "H"), (1, 0, "H"), (0, -1, "V"), (0, 1, "V"))

    def connectors(cells, stem):
        """Drawn over the blocks, as the game sorts them."""
        for at in cells:
            for dx, dy, axis in sides:
                if (at[0] + dx, at[1] + dy) in cells:
                    cx, cy = spot(*at)
                    sheet.place(f"Game/{stem}Connector{axis}", cx + dx * reach, cy + dy * reach)

    for at, kind in LINKED_GROUP.items():
        sheet.place(f"Game/{kind}", *spot(*at))
    connectors(LINKED_GROUP, "LinkedObs")
    for at, kind in MOONSTONES.items():
        sheet.place(f"Game/{kind}", *spot(*at))
    for i, at in enumerate(KEY_PATH):
        key = i == len(KEY_PATH) - 1
        sheet.place("Game/KeyPathKeyLocked" if key else ("Game/KeyPath" if i == 0 else "Game/KeyPathLocked"), *spot(*at))
    connectors(set(KEY_PATH), "KeyPath")
    return y + 4 * cell + 2 * GAP


def big_block_row(sheet, top):
    """The 2x2 blocks as the board shows them: each fill-up block one step filled (the bomb box with
    one cap gone), the multicolour box with its red part open, and the collection boxes with their
    counts; returns the next free y."""
    size = 2 * board.CELL
    x, y = GAP, top
    pieces = [(f"Game/{kind}", kind) for kind in ("SyrupGenerator", "NMCollectableGenerator", "LampGenerator",
                                                 "BigBombBox")]
    pieces += [("Game/MultiColorBox", None)] + [(f"Game/UnbreakableCollection{c}", None) for c in ("Red", "Blue")]
    for name, kind in pieces:
        if x + size > WIDTH - GAP:
            x, y = GAP, y + size + GAP
        sheet.raw(box(x, y, size, size, 12, f'fill="{board.CELLS["CellLight"]}"'))
        cx, cy = x + size / 2, y + size / 2
        sheet.place(name, cx, cy, by_pivot=False)
        if kind:
            steps = 4 if kind == "BigBombBox" else 3
            shown = range(1, steps) if kind == "BigBombBox" else range(1)
            for i in shown:
                sheet.place(f"Game/{kind}Point", cx + (i - (steps - 1) / 2) * 46 * 1.25, cy + board.CELL * .62,
                            by_pivot=False)
        elif name == "Game/MultiColorBox":
            for i, colour in enumerate(("Red", "Red", "Blue", "Green")):
                if i:
                    sheet.place(f"Game/MultiColorBox{colour}Part", cx + (i % 2 - .5) * board.CELL,
                                cy + (i // 2 - .5) * board.CELL, .92, by_pivot=False)
        else:
            sheet.raw(f'<text x="{cx:g}" y="{cy + board.CELL * .55 + 22:g}" font-family="Comfortaa" font-weight="bold" '
                      f'font-size="56" text-anchor="middle" fill="#5a2a00">{8 if "Red" in name else 12}</text>')
        x += size + GAP
    return y + size + 2 * GAP


def render(png, width=None):
    drawn_blocks = blocks.sprites()
    drawn_generators = generators.sprites()
    drawn_linked = linked_art.sprites()
    drawn_big = big_blocks.sprites()
    drawn_collectables = collectables.sprites()
    sources = {**board.sprites(), **drawn_blocks, **gems_extra.sprites(), **drawn_generators, **drawn_linked, **drawn_big, **drawn_collectables}
    sheet = Sheet(sources)
    names = sorted(sources)
    game = [n for n in names if n.startswith("Game/") and n not in drawn_blocks and n not in drawn_generators and n not in drawn_linked and n not in drawn_big and n not in drawn_collectables]
    plain = [f"Game/{c}" for c in board.GEMS] + ["Game/ColorBomb"]
    specials = ([f"Game/{c}HorizontalStriped" for c in board.GEMS] + [f"Game/{c}VerticalStriped" for c in board.GEMS]
                + [f"Game/{c}Wrapped" for c in board.GEMS])
    living = ([f"Game/{c}BombGem" for c in board.GEMS] + [f"Game/{c}Scarab" for c in board.GEMS]
              + ["Game/Scarab"])
    assert sorted(plain + specials + living) == game
    y = sprite_rows(sheet, plain, GAP)
    y = sprite_rows(sheet, specials, y)
    y = sprite_rows(sheet, living, y)
    # Goal icons as the HUD shows them: on the cream card, a little smaller than on the board.
    sheet.raw(box(GAP, y, 6 * 96 + 24, 112, 28, 'fill="#fff6e3" stroke="#d98c0a" stroke-width="4"'))
    for i, colour in enumerate(board.GEMS):
        sheet.place(f"Game/{colour}", GAP + 60 + i * 96, y + 56, .8)
    sheet.raw(box(GAP + 6 * 96 + 48, y, 7 * 56 + 24, 112, 28, 'fill="#fff6e3" stroke="#d98c0a" stroke-width="4"'))
    for i, name in enumerate([f"Game/{c}" for c in board.GEMS] + ["Game/Scarab"]):
        sheet.place(name, GAP + 6 * 96 + 88 + i * 56, y + 56, .45)
    y += 112 + 2 * GAP
    y = element_row(sheet, y)
    y = sprite_rows(sheet, [n for n in drawn_blocks if n.startswith("Game/")], y)
    # The lamps and bonus generators stage by stage, charged last, then the lamp candies.
    y = sprite_rows(sheet, list(drawn_generators), y)
    # The collectables layer by layer, then the rainbow-tile and colour generators stage by stage.
    y = sprite_rows(sheet, [n for n in drawn_collectables if n.startswith("Game/")], y)
    y = linked_rows(sheet, drawn_linked, y)
    y = big_block_row(sheet, y)
    # The element and block goal icons on the card.
    icons = ["Game/Ice", "Game/Ice2", "Game/PoisonedIce", "Game/Honey", "Game/Syrup1", "Game/RainbowTile1",
             "Game/Chocolate", "Game/Marshmallow", "Game/ColorBoxBlue", "Game/Honeycomb", "Game/WaterLilyActive",
             "Game/ItemsGenerator", "Game/Unbreakable", "Game/GemGenerator", "Game/MultilayerBlock", "Game/LayeredObstacle", "Game/Lamp", "Game/BonusGenerator",
             "Game/BigBombBox", "Game/SyrupGenerator", "Game/NMCollectableGenerator", "Game/LampGenerator",
             "Game/MultiColorBox"]
    step = min(84, (WIDTH - 2 * GAP - 24) // len(icons))
    sheet.raw(box(GAP, y, len(icons) * step + 24, 112, 28, 'fill="#fff6e3" stroke="#d98c0a" stroke-width="4"'))
    for i, name in enumerate(icons):
        # A 2x2 object's picture is two cells across; its icon is as wide as the others.
        big = .5 if name in drawn_big else 1
        sheet.place(name, GAP + 12 + step / 2 + i * step, y + 56, .7 * step / 84 * big)
    y += 112 + 2 * GAP
    y = sprite_rows(sheet, [n for n in names if n.startswith("Board/") and "Flow" not in n], y)
    y = sprite_rows(sheet, [n for n in names if "BeltFlow" in n], y)
    effects = [f"Fx/Shard{c}" for c in board.GEMS] + ["Fx/Sparkle", "Fx/Puff", "Fx/Glow", "Fx/BeamH", "Fx/BeamV",
                                                    "Fx/ShockRing", "Fx/Ray", "Fx/Chip"]
    # Then every other effect sprite, family by family.
    effects += [n for n in names if n.startswith("Fx/") and n not in effects]
    y = sprite_rows(sheet, effects, y)
    y = assembled_board(sheet, (WIDTH - 9 * board.CELL) / 2, y + 20) + 40
    svg = document(WIDTH, y, box(0, 0, WIDTH, y, 0, f'fill="{BG}"') + "".join(sheet.body))
    command = ["rsvg-convert", "-f", "png", "-o", str(png)] + (["-w", str(width)] if width else [])
    subprocess.run(command, input=svg.encode(), check=True)


if __name__ == "__main__":
    render(pathlib.Path(sys.argv[1]), *sys.argv[2:3])
