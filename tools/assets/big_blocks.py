"""Draws the 2x2 blocks as SVG text (Game/...): each stands over four cells as one big object.

The fill-up blocks wear a row of step lamps at their foot: the syrup generator is a pink syrup pot,
the collectable generator a crystal chest, the lamp generator a lantern house; their lamps light one
by one as the block fills. The big bomb box is an iron crate with four brass caps that fly off one a
step. The multicolour box is a gift box split in four quarters, each wearing its gem's outline in
its colour, so the colour never rests on hue alone. A collection box is a stone vault stamped with
its gem, with a cream plate at its foot where the game writes the candies still to clear.
    python3 tools/assets/big_blocks.py OUT_DIR   writes each sprite to OUT_DIR for a look
"""
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
from board import CELL, GEMS, cell_document, halo  # noqa: E402
from kit import CREAM, GOLD, GOLD_DARK, INK, SHADE, at, faceted, mix, poly, sparkle  # noqa: E402

BIG = 2 * CELL
H = CELL  # half the big object
POINT = 46
COLOURS = ("Blue", "Green", "Orange", "Purple", "Red", "Yellow")

FILL_UPS = {
    # kind: (dark, body, light) of its material
    "SyrupGenerator": ("#8a1f5c", "#ff7ac4", "#ffd6ee"),
    "NMCollectableGenerator": ("#0f4f7a", "#4cc3ff", "#d4f4ff"),
    "LampGenerator": ("#7a4a00", "#ffc83a", "#fff3b0"),
}


def big_document(body, defs=""):
    return cell_document(body, defs, size=BIG)


def gradient(name, dark, body, light):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2=".4" y2="1">'
            f'<stop stop-color="{light}"/><stop offset=".35" stop-color="{body}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>')


def slab(fill, rim, r=26, inset=8):
    s = BIG / 2 - inset
    return (f'<rect x="{-s + 4:g}" y="{-s + 10:g}" width="{2 * s:g}" height="{2 * s:g}" rx="{r}" '
            f'fill="{SHADE}" opacity=".5" filter="url(#soft)"/>'
            f'<rect x="{-s:g}" y="{-s:g}" width="{2 * s:g}" height="{2 * s:g}" rx="{r}" fill="{fill}" '
            f'stroke="{rim}" stroke-width="6"/>'
            f'<path d="M{-s + r:g} {-s + 9:g}H{s - r:g}" stroke="#fff" stroke-opacity=".45" '
            'stroke-width="6" stroke-linecap="round"/>')


def emblem(kind, colours):
    dark, body, light = colours
    if kind == "SyrupGenerator":  # a pot with a drip
        return (f'<path d="M-52-18Q-56 40 0 44Q56 40 52-18Z" fill="{body}" stroke="{dark}" stroke-width="5"/>'
                f'<ellipse cy="-20" rx="56" ry="16" fill="{light}" stroke="{dark}" stroke-width="5"/>'
                f'<path d="M-20-20Q-24 6-14 10Q-4 14-6-20" fill="{dark}" opacity=".55"/>'
                + sparkle(-30, 8, 10))
    if kind == "NMCollectableGenerator":  # a crystal chest
        return (f'<rect x="-58" y="-14" width="116" height="58" rx="10" fill="{body}" stroke="{dark}" stroke-width="5"/>'
                f'<path d="M-58-14Q0-60 58-14Z" fill="{light}" stroke="{dark}" stroke-width="5"/>'
                + at(0, 12, faceted(*GEMS["Blue"][:3], GEMS["Blue"][3]), .42) + sparkle(30, -30, 10))
    # a lantern house
    return (f'<path d="M-50-10L0-56L50-10Z" fill="{dark}"/>'
            f'<rect x="-42" y="-12" width="84" height="60" rx="8" fill="{body}" stroke="{dark}" stroke-width="5"/>'
            f'<circle cy="16" r="18" fill="{light}"/>' + sparkle(0, 16, 12, "#fff"))


def fill_up(kind):
    dark, body, light = FILL_UPS[kind]
    defs = gradient("mat", mix(dark, INK, .3), mix(body, dark, .35), body)
    glow, halo_defs = halo(body, radius=H, strength=.3)
    out = glow + slab("url(#mat)", mix(dark, INK, .4)) + at(0, -24, emblem(kind, (dark, body, light)))
    # The groove in which the step lamps sit.
    out += f'<rect x="-86" y="{H * .62 - 30:g}" width="172" height="60" rx="30" fill="{INK}" opacity=".55"/>'
    return big_document(out, defs + halo_defs)


def step_point(kind):
    dark, body, light = FILL_UPS[kind]
    return cell_document(f'<circle r="20" fill="{light}" stroke="{dark}" stroke-width="4"/>'
                         f'<circle cx="-6" cy="-6" r="6" fill="#fff" opacity=".8"/>', size=POINT)


def big_bomb_box():
    defs = gradient("iron", "#17112f", "#3b3366", "#8c84c4")
    out = slab("url(#iron)", "#0d0920", r=18)
    for sx in (-1, 1):  # riveted straps
        out += f'<rect x="{sx * 60 - 10}" y="-104" width="20" height="208" fill="#5a5290" stroke="#0d0920" stroke-width="3"/>'
    out += (f'<circle cy="-20" r="46" fill="#17112f" stroke="{GOLD_DARK}" stroke-width="5"/>'
            f'<path d="M-22-38L22-2M22-38L-22-2" stroke="#ff7a2e" stroke-width="9" stroke-linecap="round"/>')
    return big_document(out, defs)


def bomb_cap():
    return cell_document(f'<circle r="20" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/>'
                         '<circle r="7" fill="#ff7a2e"/>', size=POINT)


def multicolour_box():
    defs = gradient("gift", "#7a4a00", "#f0b43a", "#fff0b0")
    out = slab("url(#gift)", GOLD_DARK, r=22)
    out += (f'<rect x="-10" y="-104" width="20" height="208" fill="#ff5a9a"/>'
            f'<rect x="-104" y="-10" width="208" height="20" fill="#ff5a9a"/>'
            + sparkle(0, 0, 16, "#fff"))
    return big_document(out, defs)


def multicolour_part(colour):
    dark, body, light, outline = GEMS[colour]
    out = (f'<rect x="-48" y="-48" width="96" height="96" rx="16" fill="{mix(body, dark, .45)}" '
           f'stroke="{dark}" stroke-width="5"/>' + at(0, 0, faceted(dark, body, light, outline), .72))
    return cell_document(out, size=CELL)


def collection_box(colour):
    dark, body, light, outline = GEMS[colour]
    defs = gradient("stone", "#2a2450", "#6f68a8", "#c9c2e8")
    out = slab("url(#stone)", "#17112f", r=14)
    out += f'<rect x="-92" y="-92" width="184" height="184" rx="10" fill="none" stroke="{body}" stroke-width="8"/>'
    out += at(0, -22, faceted(dark, body, light, outline), 1.05)
    out += (f'<rect x="-64" y="32" width="128" height="60" rx="22" fill="{CREAM}" stroke="{GOLD_DARK}" '
            'stroke-width="4"/>')
    return big_document(out, defs)


def spark():
    return cell_document('<circle r="18" fill="#fff3b0"/>' + sparkle(0, 0, 28, "#fff"), size=64)


def sprites():
    """Every 2x2 block sprite by name."""
    out = {}
    for kind in FILL_UPS:
        out[f"Game/{kind}"] = fill_up(kind)
        out[f"Game/{kind}Point"] = step_point(kind)
    out["Game/BigBombBox"] = big_bomb_box()
    out["Game/BigBombBoxPoint"] = bomb_cap()
    out["Game/MultiColorBox"] = multicolour_box()
    for colour in COLOURS:
        out[f"Game/MultiColorBox{colour}Part"] = multicolour_part(colour)
    names = {"Red": "Red", "Green": "Green", "Yellow": "Yellow", "Blue": "Blue", "Orange": "Orange",
             "Purple": "Purple"}
    for colour, name in names.items():
        out[f"Game/UnbreakableCollection{name}"] = collection_box(colour)
    out["Game/GeneratorSpark"] = spark()
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
