"""Draws the cell elements and the blocks as SVG text (Game/...), and the chip their bursts throw
(Fx/Chip). Each element and block has its own silhouette and material, and every kind with layers
shows how many hits it still takes: a row of pips along its foot, one a layer, and a look that is
one step more worn for each layer gone.
    python3 tools/assets/blocks.py OUT_DIR   writes each sprite to OUT_DIR for a look
"""
import math
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
from board import GEMS, cell_document, outline_path  # noqa: E402
from kit import INK, at, box, faceted, mix, ngon, poly, sparkle  # noqa: E402

BOX_COLOURS = ("Red", "Blue", "Green", "Yellow", "Purple", "Orange")  # the kinds' order
PIP = 6        # a layer pip's radius
PIP_GAP = 17   # from one pip's centre to the next
PIP_ROW = 38   # the pips' row, below the centre


def pips(count, y=PIP_ROW, fill="#fff6c2", rim=INK):
    """One pip a layer left, centred on a row (two rows past five)."""
    rows = [count] if count <= 5 else [count - count // 2, count // 2]
    out = ""
    for r, n in enumerate(rows):
        ry = y - (len(rows) - 1 - r) * (PIP_GAP - 2)
        for i in range(n):
            x = (i - (n - 1) / 2) * PIP_GAP
            out += f'<circle cx="{x:g}" cy="{ry:g}" r="{PIP + 2}" fill="{rim}"/><circle cx="{x:g}" cy="{ry:g}" r="{PIP}" fill="{fill}"/>'
    return out


def shade_defs(name, top, bottom):
    return f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'


# --- Cell elements ---------------------------------------------------------------------------------

# Honey's outline: a slab that runs down in drips.
HONEY_DRIPS = ("M-53 -36Q-53 -53 -36 -53H36Q53 -53 53 -36V10Q53 20 46 20Q40 20 40 8V0Q40 -6 34 -6Q28 -6 28 2V30"
               "Q28 40 20 40Q12 40 12 30V6Q12 -2 4 -2Q-4 -2 -4 8V44Q-4 53 -14 53Q-24 53 -24 44V10Q-24 2 -32 2"
               "Q-40 2 -40 12V24Q-40 32 -46 32Q-53 32 -53 24Z")

def ice(layers, tint="#c9f1ff", rim="#f2fcff", poisoned=False):
    """A pane of ice over the gem: the gem's colour shows through. Two layers are a thicker,
    frostier pane with a second rim; one layer is thin and cracked."""
    opacity = .62 if layers == 2 else .45
    out = box(-53, -53, 106, 106, 16, f'fill="{tint}" fill-opacity="{opacity}" stroke="{rim}" stroke-width="5"')
    out += '<path d="M-44 6L6-44H26L-44 26ZM10 44L44 10V22L22 44Z" fill="#fff" opacity=".55"/>'
    if layers == 2:
        out += box(-44, -44, 88, 88, 11, f'fill="none" stroke="{rim}" stroke-width="3" stroke-opacity=".8"')
        out += "".join(sparkle(x, y, 7) for x, y in ((-38, -38), (38, -36), (36, 38)))
    else:
        out += '<path d="M-53 -12L-22 -4L-8 -26M-22 -4L-14 20L18 30L53 22M18 30L12 53" fill="none" stroke="#fff" stroke-width="2.5" stroke-opacity=".85"/>'
    if poisoned:
        out += "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#7a2fb8" fill-opacity=".55" stroke="#d6a3ff" stroke-width="2"/>'
                       for x, y, r in ((-30, 30, 8), (-14, 40, 5), (32, -30, 6), (40, -14, 4)))
    return cell_document(out)


def pane_icon(layers, light, deep, edge, rim="#f2fcff", poisoned=False):
    """A pane's goal icon. On the board a pane lets the gem under it show through; on a cream
    panel that would leave it barely there, so its icon is the pane as it reads over a gem: solid,
    in its saturated colour, and outlined in a dark tone of it."""
    defs = shade_defs("pane", light, deep)
    out = box(-50, -50, 100, 100, 16, f'fill="url(#pane)" stroke="{edge}" stroke-width="7"')
    out += box(-44, -44, 88, 88, 11, f'fill="none" stroke="{rim}" stroke-width="4"')
    out += '<path d="M-40 6L6-40H24L-40 24ZM12 40L40 12V24L24 40Z" fill="#fff" opacity=".6"/>'
    if layers == 2:
        out += box(-36, -36, 72, 72, 8, f'fill="none" stroke="{rim}" stroke-width="3" stroke-opacity=".8"')
        out += "".join(sparkle(x, y, 7) for x, y in ((-34, -34), (34, -32), (32, 34)))
    else:
        out += f'<path d="M-46 -12L-22 -4L-8 -26M-22 -4L-14 20L18 30L46 22M18 30L12 46" fill="none" stroke="{rim}" stroke-width="2.5" stroke-opacity=".9"/>'
    if poisoned:
        out += "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#7a2fb8" stroke="#3d0f6e" stroke-width="2"/>'
                       for x, y, r in ((-28, 28, 8), (-12, 38, 5), (30, -28, 6), (38, -12, 4)))
    return cell_document(out, defs)


def honey_icon():
    """Honey's goal icon: the same drips, poured thick and outlined."""
    defs = shade_defs("honey", "#ffd65a", "#e08a00")
    out = f'<path d="{HONEY_DRIPS}" fill="url(#honey)" stroke="#6b3400" stroke-width="6"/>'
    out += '<path d="M-42 -42H10" stroke="#fff6c2" stroke-width="6" stroke-linecap="round" opacity=".9"/>'
    return cell_document(out, defs)


def honey():
    """Amber honey poured over the cell, running down in drips."""
    defs = shade_defs("honey", "#ffd65a", "#e08a00")
    out = f'<path d="{HONEY_DRIPS}" fill="url(#honey)" fill-opacity=".55" stroke="#a85a00" stroke-width="3"/>'
    out += '<path d="M-42 -42H10" stroke="#fff6c2" stroke-width="6" stroke-linecap="round" opacity=".8"/>'
    return cell_document(out, defs)


def syrup(layers):
    """Pink jelly on the cell floor, under the gem; two layers are deeper and wear a second rim."""
    top, bottom = ("#ff7fb8", "#c0206a") if layers == 2 else ("#ffb0d6", "#e8509a")
    defs = shade_defs("syrup", top, bottom)
    out = box(-54, -54, 108, 108, 22, 'fill="url(#syrup)" stroke="#8f0a4c" stroke-width="4"')
    out += '<path d="M-40 -38Q-10 -48 20 -40" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".6" fill="none"/>'
    if layers == 2:
        out += box(-45, -45, 90, 90, 16, 'fill="none" stroke="#ffd0e6" stroke-width="3"')
    out += "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" opacity=".45"/>' for x, y, r in ((38, 36, 5), (30, 44, 3), (-40, 40, 4)))
    return cell_document(out, defs)


def rainbow_tile(layers):
    """A tile of rainbow light under the gem, one ring of colours a layer."""
    order = ("Red", "Orange", "Yellow", "Green", "Blue", "Purple")
    out = box(-53, -53, 106, 106, 19, f'fill="none" stroke="{INK}" stroke-width="5"')
    out += box(-52, -52, 104, 104, 17, 'fill="#2a1f66" stroke="#fff3b0" stroke-width="3"')
    for ring in range(layers):
        inset = 6 + ring * 12
        side = 108 - 2 * inset
        for i, colour in enumerate(order):
            dash = side * 4 / 6
            out += box(-54 + inset, -54 + inset, side, side, 14 - ring * 3,
                       f'fill="none" stroke="{GEMS[colour][1]}" stroke-width="6" stroke-dasharray="{dash:.1f} {dash * 5:.1f}" stroke-dashoffset="{-i * dash:.1f}"')
    out += sparkle(-36, -36, 9) + sparkle(38, 34, 7)
    return cell_document(out)


# --- Blocks ----------------------------------------------------------------------------------------

def marshmallow(layers):
    """A soft pink-and-white pillow; each layer a puff of its own, the top one the largest."""
    defs = shade_defs("mallow", "#fff7fb", "#ffb3d6")
    out = ""
    for i in range(layers - 1, -1, -1):
        grow = 1 - i * .09
        dy = -i * 5
        out += at(0, dy, box(-46, -40, 92, 84, 34, f'fill="{mix("#ffb3d6", "#e8509a", i * .2)}" stroke="#8f0a4c" stroke-width="4"'), grow)
    out += box(-44, -44, 88, 80, 32, 'fill="url(#mallow)" stroke="#c0206a" stroke-width="4"')
    out += '<path d="M-28 -30Q-8 -38 14 -32" stroke="#fff" stroke-width="7" stroke-linecap="round" fill="none"/>'
    out += '<path d="M-36 4Q0 14 36 4" stroke="#ff8ac0" stroke-width="4" stroke-linecap="round" fill="none"/>'
    return cell_document(out + pips(layers, fill="#ffe0ef"), defs)


def chocolate():
    """A square of dark chocolate in four pieces."""
    defs = shade_defs("choc", "#8a4a24", "#4a220c")
    out = box(-50, -46, 100, 98, 12, 'fill="#2e1204"')
    out += box(-50, -50, 100, 96, 12, 'fill="url(#choc)" stroke="#2e1204" stroke-width="4"')
    for x, y in ((-42, -42), (2, -42), (-42, 0), (2, 0)):
        out += box(x, y, 40, 38, 6, 'fill="#6b3416" stroke="#b8784a" stroke-width="2.5"')
        out += f'<path d="M{x + 6} {y + 7}H{x + 30}" stroke="#c98a5a" stroke-width="3" stroke-linecap="round"/>'
    return cell_document(out)


def lily(active):
    """A lily pad on a ring of water; open, a pink flower blooms on it."""
    out = f'<circle r="52" fill="none" stroke="{INK}" stroke-width="6"/>'
    out += '<circle r="51" fill="#1b5f9e" fill-opacity=".55" stroke="#8fd8ff" stroke-width="3"/>'
    out += '<path d="M0 0L46 -10A47 47 0 1 1 38 -28Z" fill="#2ea84a" stroke="#0c5a22" stroke-width="4"/>'
    out += '<path d="M0 0L-30 18M0 0L-8 -38M0 0L24 34" stroke="#7fe07a" stroke-width="3" stroke-linecap="round"/>'
    if active:
        for turn in range(0, 360, 45):
            out += at(0, -2, '<ellipse cy="-20" rx="11" ry="22" fill="#ff9ccd" stroke="#c0206a" stroke-width="3"/>', turn=turn)
        out += '<circle cy="-2" r="11" fill="#ffd91f" stroke="#b57b00" stroke-width="3"/>' + sparkle(30, -34, 10)
    return cell_document(out)


def gift(scale=1):
    """The item an items generator sends: a small wrapped present."""
    out = box(-30, -18, 60, 48, 8, 'fill="#2b8cff" stroke="#0b3fa8" stroke-width="4"')
    out += box(-34, -28, 68, 16, 6, 'fill="#6cd0ff" stroke="#0b3fa8" stroke-width="4"')
    out += '<path d="M0 -28V30" stroke="#ffd91f" stroke-width="9"/>'
    out += '<path d="M0 -28Q-22 -50 -20 -30Q-18 -24 0 -28Q18 -24 20 -30Q22 -50 0 -28" fill="#ffd91f" stroke="#b57b00" stroke-width="3"/>'
    return at(0, 4, out, scale)


def items_generator():
    """A golden chest that keeps giving: a present peeks out of its open lid."""
    out = box(-50, -10, 100, 60, 12, 'fill="#c97a1a" stroke="#5e2f12" stroke-width="4"')
    out += box(-50, -10, 100, 14, 6, 'fill="#ffc93c" stroke="#5e2f12" stroke-width="4"')
    out += at(0, -26, gift(.8))
    out += box(-14, 10, 28, 22, 5, 'fill="#ffc93c" stroke="#5e2f12" stroke-width="3"')
    out += sparkle(-34, -36, 10) + sparkle(36, -40, 8)
    return cell_document(out)


def honeycomb(stage, released=True):
    """A comb of waxy hexagons: four stages, each with fewer cells left whole; the stage that
    releases a honeycomb glows gold, the one that will not is dry and grey."""
    hexes = [(-24, -26), (24, -26), (-48, 2), (0, 2), (48, 2), (-24, 30), (24, 30)]
    whole = {4: 7, 3: 5, 2: 3, 1: 1}[stage]
    out = ""
    dry = not released
    for i, (x, y) in enumerate(hexes):
        full = i < whole or (stage == 1 and (x, y) == (0, 2))
        if stage == 1 and (x, y) != (0, 2):
            continue
        body = "#b7a98a" if dry else ("#ffc23a" if full else "#7a4a10")
        rim = "#6b5a3a" if dry else "#a85a00"
        out += at(x, y, poly(ngon(6, 27, 0), f'fill="{body}" stroke="{rim}" stroke-width="4"'))
        if full and not dry:
            out += at(x - 6, y - 8, '<ellipse rx="8" ry="4" fill="#fff6c2" opacity=".8"/>')
    if stage == 1:
        out = at(0, -2, out, 1.7)
    if stage == 2 and released:
        out += sparkle(38, -40, 12) + sparkle(-40, 38, 9)
    return cell_document(out + ("" if stage == 1 else pips(stage, y=44)))


def colour_box(colour, layers):
    """A box in a gem's colour with the gem's outline on its lid; two layers are tied with a
    ribbon that the first matching blast cuts."""
    dark, body, light, outline = GEMS[colour]
    out = box(-50, -46, 100, 98, 12, f'fill="{mix(dark, "#000000", .3)}"')
    out += box(-50, -50, 100, 96, 12, f'fill="{body}" stroke="{mix(dark, "#000000", .25)}" stroke-width="4"')
    out += box(-44, -44, 88, 22, 8, f'fill="{light}" fill-opacity=".45"')
    out += at(0, 0, poly(outline, f'fill="{light}" stroke="{dark}" stroke-width="6"'), .45)
    if layers == 2:
        out += '<path d="M-50 0H50M0 -50V46" stroke="#fff6e3" stroke-width="10"/>'
        out += '<path d="M-50 0H50M0 -50V46" stroke="#ffc93c" stroke-width="5"/>'
        out += '<path d="M0 0Q-26 -30 -24 -8Q-22 0 0 0Q22 0 24 -8Q26 -30 0 0" fill="#ffc93c" stroke="#8a4a00" stroke-width="3"/>'
    return cell_document(out + pips(layers, y=40))


def all_colours_box():
    """The goal's picture for colour boxes of any colour: one box whose lid is quartered in four
    gem colours, each quarter with its gem's outline."""
    out = box(-50, -46, 100, 98, 12, 'fill="#1e0f3c"')
    out += '<clipPath id="lid"><rect x="-50" y="-50" width="100" height="96" rx="12"/></clipPath><g clip-path="url(#lid)">'
    for colour, (x, y) in zip(("Red", "Blue", "Green", "Yellow"), ((-50, -50), (0, -50), (-50, -2), (0, -2))):
        dark, body, light, outline = GEMS[colour]
        out += f'<rect x="{x}" y="{y}" width="50" height="48" fill="{body}"/>'
        out += at(x + 25, y + 24, poly(outline, f'fill="{light}" stroke="{dark}" stroke-width="7"'), .22)
    out += '</g>'
    out += box(-50, -50, 100, 96, 12, 'fill="none" stroke="#2a1654" stroke-width="4"')
    out += '<path d="M0 -50V46M-50 -2H50" stroke="#fff6e3" stroke-width="4"/>'
    out += box(-44, -44, 88, 16, 8, 'fill="#ffffff" fill-opacity=".25"')
    return cell_document(out)


def stone(layers):
    """A block of stacked stone slabs; every layer gone shows one fewer slab edge and more cracks."""
    defs = shade_defs("slate", "#9d98c3", "#5c5893")
    out = ""
    for i in range(min(layers, 4) - 1, 0, -1):
        out += box(-50 + i * 2, -50 + i * 5, 100 - i * 4, 96, 12, f'fill="{mix("#5c5893", "#2a1654", i * .2)}" stroke="#2a1654" stroke-width="3"')
    out += box(-50, -50, 100, 92, 12, 'fill="url(#slate)" stroke="#2a1654" stroke-width="4"')
    out += '<path d="M-40 -40H30" stroke="#dcd8e8" stroke-width="5" stroke-linecap="round"/>'
    cracks = ("M-50 -8L-28 -2L-20 -20", "M50 -20L30 -12L34 8", "M-10 -50L-4 -30L12 -28", "M20 42L14 22L30 14",
              "M-50 24L-30 20L-24 34", "M4 -6L-12 8L0 20")
    for crack in cracks[:8 - layers]:
        out += f'<path d="{crack}" fill="none" stroke="#2a1654" stroke-width="3" stroke-linejoin="round"/>'
    return cell_document(out + pips(layers, y=30), defs)


def crate(layers):
    """A wooden crate; two steel straps hold the upper layers, and each layer left is a pip."""
    defs = ('<linearGradient id="wood" x2="0" y2="1"><stop stop-color="#e0a060"/><stop offset="1" stop-color="#a8652a"/></linearGradient>'
            '<linearGradient id="steel" x2="0" y2="1"><stop stop-color="#e6ecf6"/><stop offset="1" stop-color="#8c96b3"/></linearGradient>')
    out = box(-52, -48, 104, 102, 14, 'fill="#5e2f12"') + box(-52, -52, 104, 98, 14, 'fill="url(#wood)" stroke="#5e2f12" stroke-width="4"')
    out += '<path d="M-48-20H48M-48 12H48" stroke="#8a4a1c" stroke-width="3"/><path d="M-40-44H40" stroke="#ffe0a8" stroke-width="4" stroke-linecap="round"/>'
    for turn in (45, -45)[:min(2, (layers - 1 + 1) // 2)]:
        out += at(0, -3, box(-58, -9, 116, 18, 8, 'fill="url(#steel)" stroke="#39415e" stroke-width="3"')
                  + '<circle cx="-46" r="3.5" fill="#39415e"/><circle cx="46" r="3.5" fill="#39415e"/>', turn=turn)
    return cell_document(out + pips(layers, y=36), defs)


def unbreakable():
    """A block of riveted iron that no blast moves: dark metal plates, four bolts and a padlock,
    so that it reads as a wall and not as a layer to wear down (it has no pips)."""
    defs = ('<linearGradient id="iron" x2="0" y2="1"><stop stop-color="#7d86a8"/><stop offset="1" stop-color="#363c5a"/></linearGradient>'
            '<linearGradient id="lock" x2="0" y2="1"><stop stop-color="#ffe27a"/><stop offset="1" stop-color="#c98a12"/></linearGradient>')
    out = box(-52, -48, 104, 102, 10, 'fill="#14122a"')
    out += box(-52, -52, 104, 98, 10, 'fill="url(#iron)" stroke="#14122a" stroke-width="4"')
    out += '<path d="M-52 -3H52M-3 -52V46" stroke="#262a44" stroke-width="4"/>'
    out += '<path d="M-42 -42H-12" stroke="#c9cfe8" stroke-width="4" stroke-linecap="round"/>'
    for x, y in ((-40, -40), (40, -40), (-40, 34), (40, 34)):
        out += f'<circle cx="{x}" cy="{y}" r="6" fill="#c9cfe8" stroke="#14122a" stroke-width="3"/>'
    out += '<path d="M-13 -4V-16A13 13 0 0 1 13 -16V-4" fill="none" stroke="#14122a" stroke-width="11"/>'
    out += '<path d="M-13 -4V-16A13 13 0 0 1 13 -16V-4" fill="none" stroke="#dfe4f6" stroke-width="5"/>'
    out += box(-20, -6, 40, 32, 7, 'fill="url(#lock)" stroke="#5e3a00" stroke-width="4"')
    out += '<circle cy="6" r="5" fill="#5e3a00"/><path d="M0 8V18" stroke="#5e3a00" stroke-width="5" stroke-linecap="round"/>'
    return cell_document(out, defs)


def gem_generator():
    """A crystal well that pours gems into the cells below it: a violet portal in a gold ring,
    with three small gems of different colours rising out of it."""
    defs = ('<radialGradient id="well"><stop stop-color="#fff3b0"/><stop offset=".35" stop-color="#b06cff"/>'
            '<stop offset="1" stop-color="#2a1654"/></radialGradient>')
    out = '<circle r="52" fill="#14122a"/>'
    out += '<circle cy="-2" r="50" fill="#ffc93c" stroke="#5e3a00" stroke-width="4"/>'
    out += '<circle cy="-2" r="38" fill="url(#well)" stroke="#8a4a00" stroke-width="4"/>'
    for x, y, colour in ((-20, 8, "Red"), (20, 8, "Blue"), (0, -18, "Green")):
        dark, body, light, outline = GEMS[colour]
        out += at(x, y, poly(outline, f'fill="{body}" stroke="{dark}" stroke-width="7"'), .26)
    out += '<path d="M0 44L-12 30H12Z" fill="#fff6c2" stroke="#5e3a00" stroke-width="3" stroke-linejoin="round"/>'
    out += sparkle(-36, -38, 9) + sparkle(38, -34, 7)
    return cell_document(out, defs)


def gem_spark():
    """What flies from a gem generator to the cell it fills: a bright crystal seed."""
    out = poly([(0, -22), (14, 0), (0, 22), (-14, 0)], 'fill="#fff6c2" stroke="#b06cff" stroke-width="5"')
    return cell_document(out + sparkle(14, -16, 8), size=64)


def chip():
    """A white chip that a burst tints with the colour of what broke."""
    return cell_document(poly([(-10, -12), (12, -8), (8, 12), (-12, 8)], 'fill="#fff"'), size=28)


def generator_item():
    return cell_document(gift(1.2))


def sprites():
    """Every element and block sprite by name. A goal's icon is the same picture, but for the
    panes drawn over a gem, whose icons (...Goal) are solid."""
    out = {
        "Game/IceGoal": pane_icon(1, "#a8e8ff", "#45b4ee", "#17508f"),
        "Game/Ice2Goal": pane_icon(2, "#8fdcff", "#2f9be0", "#123f7a"),
        "Game/PoisonedIceGoal": pane_icon(1, "#d2ff84", "#7ccf2c", "#2b5e0c", rim="#f0ffd0", poisoned=True),
        "Game/HoneyGoal": honey_icon(),
        "Game/Ice": ice(1), "Game/Ice2": ice(2),
        "Game/PoisonedIce": ice(1, tint="#b8ff6a", rim="#e6ffc2", poisoned=True),
        "Game/Honey": honey(), "Game/Syrup1": syrup(1), "Game/Syrup2": syrup(2),
        "Game/RainbowTile1": rainbow_tile(1), "Game/RainbowTile2": rainbow_tile(2),
        "Game/Chocolate": chocolate(), "Game/WaterLily": lily(False), "Game/WaterLilyActive": lily(True),
        "Game/ItemsGenerator": items_generator(), "Game/GeneratorItem": generator_item(),
        "Game/Honeycomb4": honeycomb(4), "Game/Honeycomb3": honeycomb(3), "Game/Honeycomb2": honeycomb(2),
        "Game/Honeycomb": honeycomb(1), "Game/Honeycomb2Alt": honeycomb(2, released=False),
        "Game/Unbreakable": unbreakable(), "Game/GemGenerator": gem_generator(),
        "Fx/Chip": chip(), "Fx/GemSpark": gem_spark(),
    }
    for layers, suffix in ((1, ""), (2, "2"), (3, "3"), (4, "4")):
        out[f"Game/Marshmallow{suffix}"] = marshmallow(layers)
    for colour in BOX_COLOURS:
        out[f"Game/ColorBox{colour}"] = colour_box(colour, 1)
        out[f"Game/ColorBox{colour}2"] = colour_box(colour, 2)
    out["Game/ColorBoxAllColors"] = all_colours_box()
    for layers in range(1, 9):
        out[f"Game/MultilayerBlock{'' if layers == 1 else layers}"] = stone(layers)
    for layers in range(1, 7):
        out[f"Game/LayeredObstacle{'' if layers == 1 else layers}"] = crate(layers)
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
