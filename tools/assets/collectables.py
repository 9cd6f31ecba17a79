"""Draws the collectables and the rainbow-tile and colour generators as SVG text (Game/...), and
the sparks that fly from a generator to its gems (Fx/...). Every collectable has its own shape
and material; the layered ones wear a row of pips, one a layer left, and lose one wrapping a hit.
A generator shows its charge on a ring of three lamps round its crown: none lit at first, one,
two, and all three ablaze once charged; a spent generator is grey stone with its lamps dark.
    python3 tools/assets/collectables.py OUT_DIR   writes each sprite to OUT_DIR for a look
"""
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
from blocks import pips, shade_defs  # noqa: E402
from board import GEMS, RAINBOW, cell_document, gem_body, outline_path  # noqa: E402
from kit import INK, at, box, mix, ngon, poly, sparkle  # noqa: E402

DROP_COLOURS = ("Red", "Blue", "Green", "Orange", "Purple", "Yellow")  # the kinds' order
DROP = "M0 -50C14 -30 38 -6 38 16A38 38 0 0 1 -38 16C-38 -6 -14 -30 0 -50Z"


# --- Fruit and the ball: collected whole -----------------------------------------------------------

def cherry():
    """Two glossy cherries on forked stems, with a leaf."""
    out = '<path d="M-20 14Q-10 -20 6 -40M22 18Q18 -16 6 -40" fill="none" stroke="#3a6b12" stroke-width="6" stroke-linecap="round"/>'
    out += '<path d="M6 -40Q30 -52 40 -32Q22 -26 6 -40Z" fill="#4fc24a" stroke="#1f5a10" stroke-width="3"/>'
    for x, y in ((-20, 22), (22, 26)):
        out += f'<circle cx="{x}" cy="{y}" r="23" fill="#d3123a" stroke="#5e0418" stroke-width="4"/>'
        out += f'<ellipse cx="{x - 8}" cy="{y - 8}" rx="7" ry="5" fill="#ffc9cf" opacity=".9"/>'
    return cell_document(out)


def watermelon():
    """A thick slice of watermelon: green rind, pale band, red flesh and black seeds."""
    out = '<path d="M-50 -14A50 50 0 0 0 50 -14Z" transform="translate(0,6)" fill="#1f8a3a" stroke="#0c4a1c" stroke-width="4"/>'
    out += '<path d="M-42 -8A42 42 0 0 0 42 -8Z" fill="#e6ffc2"/>'
    out += '<path d="M-36 -8A36 36 0 0 0 36 -8Z" fill="#ff3e5c" stroke="#a0102c" stroke-width="2"/>'
    out += "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="5" fill="#2a0a12"/>' for x, y in ((-18, 2), (0, 12), (18, 2), (-8, -2), (9, -2)))
    out += '<path d="M-28 -8H10" stroke="#ffc9cf" stroke-width="4" stroke-linecap="round" opacity=".8"/>'
    return cell_document(out)


def ball():
    """A beach ball of blue, white and gold panels with a shine."""
    out = '<circle r="44" fill="#fff6e3" stroke="#0b3fa8" stroke-width="5"/>'
    out += '<path d="M0 -44C-26 -22 -26 22 0 44C-40 34 -52 -30 0 -44Z" fill="#2b8cff"/>'
    out += '<path d="M0 -44C26 -22 26 22 0 44C40 34 52 -30 0 -44Z" fill="#ffc93c"/>'
    out += '<circle r="44" fill="none" stroke="#0b3fa8" stroke-width="5"/><circle r="8" fill="#ff2e56" stroke="#0b3fa8" stroke-width="3"/>'
    out += '<ellipse cx="-18" cy="-22" rx="12" ry="7" fill="#fff" opacity=".7" transform="rotate(-35 -18 -22)"/>'
    return cell_document(out)


# --- Layered collectables --------------------------------------------------------------------------

def acorn(layers):
    """A golden acorn in its cap, wrapped in one green leaf a layer past the first; it flies to
    the goal panel once the last leaf is off."""
    defs = shade_defs("nut", "#ffd65a", "#c97a1a")
    out = '<ellipse cy="8" rx="30" ry="34" fill="url(#nut)" stroke="#5e2f12" stroke-width="4"/>'
    out += '<path d="M-34 -12Q0 -40 34 -12Q0 -2 -34 -12Z" fill="#8a4a1c" stroke="#5e2f12" stroke-width="4"/>'
    out += '<path d="M0 -28V-42" stroke="#5e2f12" stroke-width="5" stroke-linecap="round"/>'
    out += '<ellipse cx="-12" cy="4" rx="6" ry="10" fill="#fff6c2" opacity=".75"/>'
    for i in range(layers - 1):
        turn = -40 + i * 80
        out += at(0, 6, '<path d="M0 -46Q30 -20 0 44Q-30 -20 0 -46Z" fill="#3fae4a" fill-opacity=".9" stroke="#0c5a22" stroke-width="4"/>'
                  '<path d="M0 -40V38" stroke="#7fe07a" stroke-width="3"/>', turn=turn)
    return cell_document(out + pips(layers, y=44), defs)


def shell(layers):
    """A pink clam that hides a gem: each layer is a closed valve; the last one gapes open on the
    gem it will turn into."""
    out = ""
    if layers == 1:
        out += at(0, 4, gem_body("Blue"), .42)
    for i in range(min(layers, 2)):
        lift = -18 if layers == 1 else -4 * i
        out += at(0, lift, '<path d="M-46 0Q-40 -44 0 -46Q40 -44 46 0Q0 12 -46 0Z" fill="#ffb3d6" stroke="#8f0a4c" stroke-width="4"/>'
                  + "".join(f'<path d="M0 -4L{x} -36" stroke="#e8509a" stroke-width="3"/>' for x in (-30, -12, 12, 30)))
    out += '<path d="M-46 10Q0 54 46 10Q0 22 -46 10Z" fill="#ff8ac0" stroke="#8f0a4c" stroke-width="4"/>'
    if layers == 3:
        out += '<path d="M-40 6Q0 20 40 6" stroke="#fff0a0" stroke-width="6" fill="none"/>' + sparkle(30, -30, 9)
    return cell_document(out + pips(layers, y=44, fill="#ffe0ef"), "")


def lantern(layers):
    """A paper lantern of cyan light; each layer a paper band round it, the last a bare glow that
    simply goes out."""
    defs = '<radialGradient id="lamp"><stop stop-color="#fff" /><stop offset=".5" stop-color="#8cf0ff"/><stop offset="1" stop-color="#1b9ec8"/></radialGradient>'
    out = box(-10, -50, 20, 10, 3, 'fill="#ffc93c" stroke="#5e2f12" stroke-width="3"')
    out += '<ellipse rx="34" ry="38" fill="url(#lamp)" stroke="#0b5a7a" stroke-width="4"/>'
    for i in range(layers - 1):
        y = -14 + i * 24
        out += box(-36, y - 6, 72, 12, 6, 'fill="#ff8a1f" stroke="#8a3a00" stroke-width="3"')
    out += box(-10, 36, 20, 10, 3, 'fill="#ffc93c" stroke="#5e2f12" stroke-width="3"')
    return cell_document(out + pips(layers, y=48), defs)


def prism_orb(layers):
    """A falling rainbow-tile generator: a crystal orb with a rainbow inside; each layer a
    ring of cut glass round it. Its last layer bursts into rainbow light on the cells about it."""
    out = ""
    for i, colour in enumerate(RAINBOW):
        out += at(0, 0, f'<path d="M0 0L0 -30A30 30 0 0 1 26 -15Z" fill="{GEMS[colour][1]}"/>', turn=i * 60)
    out += f'<circle r="30" fill="#fff" fill-opacity=".25" stroke="{INK}" stroke-width="9"/>'
    out += '<circle r="30" fill="none" stroke="#fff3b0" stroke-width="4"/>'
    # Each ring of glass wears a dark line, as the orb does, to stand out on light panels.
    for i in range(layers - 1):
        r = 38 + i * 8
        out += poly(ngon(8, r, -90 + 22.5), f'fill="none" stroke="{INK}" stroke-width="9"')
        out += poly(ngon(8, r, -90 + 22.5), f'fill="none" stroke="{mix("#c4ecff", "#ffffff", i * .4)}" stroke-width="5"')
    out += sparkle(-14, -14, 10)
    return cell_document(out + pips(layers, y=46))


# --- The movable lily and the drops ----------------------------------------------------------------

def lotus(active):
    """A lotus on a round pad that falls with the gems: a closed bud, or open in bloom with a
    golden heart and a glow when a first hit has woken it."""
    out = '<ellipse cy="22" rx="46" ry="22" fill="#2ea84a" stroke="#0c5a22" stroke-width="4"/>'
    out += '<path d="M0 22L30 8" stroke="#7fe07a" stroke-width="3"/>'
    if active:
        out = '<circle r="52" fill="#fff6c2" fill-opacity=".25"/>' + out
        for turn in (-70, -35, 0, 35, 70):
            out += at(0, 10, '<ellipse cy="-26" rx="12" ry="26" fill="#ffe0ef" stroke="#c0206a" stroke-width="3"/>', turn=turn)
        out += '<circle cy="6" r="10" fill="#ffd91f" stroke="#b57b00" stroke-width="3"/>' + sparkle(34, -34, 11) + sparkle(-36, -26, 8)
    else:
        out += '<path d="M0 14Q-26 -10 0 -44Q26 -10 0 14Z" fill="#ff9ccd" stroke="#c0206a" stroke-width="4"/>'
        out += '<path d="M0 14Q-12 -10 0 -30" fill="none" stroke="#ffe0ef" stroke-width="3"/>'
    return cell_document(out)


def drop(colour=None):
    """A drop of paint: clear glass with a rainbow sheen before it takes a colour, then the
    colour with its gem's outline on it, so a drop never reads by colour alone."""
    if colour is None:
        defs = '<linearGradient id="sheen6" x2="1" y2="1">' + "".join(
            f'<stop offset="{i / 5:g}" stop-color="{GEMS[c][1]}"/>' for i, c in enumerate(RAINBOW)) + '</linearGradient>'
        out = f'<path d="{DROP}" fill="#e6ecf6" fill-opacity=".55" stroke="#4a5680" stroke-width="5"/>'
        out += f'<path d="{DROP}" fill="url(#sheen6)" opacity=".35" transform="scale(.7) translate(0,10)"/>'
    else:
        dark, body, light, outline = GEMS[colour]
        defs = ""
        out = f'<path d="{DROP}" fill="{body}" stroke="{mix(dark, "#000000", .2)}" stroke-width="4"/>'
        out += at(0, 14, poly(outline, f'fill="{light}" fill-opacity=".8" stroke="{dark}" stroke-width="6"'), .38)
    out += '<ellipse cx="-14" cy="-6" rx="6" ry="12" fill="#fff" opacity=".7" transform="rotate(20 -14 -6)"/>'
    return cell_document(out, defs)


# --- Generators ------------------------------------------------------------------------------------

def lamps(lit, ablaze=False):
    """Three lamps on an arc over the crown: lit ones gold, the rest dark glass."""
    out = ""
    for i, turn in enumerate((-45, 0, 45)):
        on = i < lit
        fill = "#fff6c2" if ablaze else ("#ffc93c" if on else "#3a2a6a")
        out += at(0, 4, f'<circle cy="-42" r="8" fill="{fill}" stroke="{INK}" stroke-width="3"/>'
                  + ('<circle cy="-42" r="12" fill="#ffd91f" opacity=".35"/>' if on or ablaze else ""), turn=turn)
    return out


def rainbow_generator(lit, filled=False, spent=False):
    """A crystal fountain on a stone plinth that pours rainbow light; its lamps show the charge."""
    stone_top, stone_bottom = ("#b8b4c8", "#6b6880") if spent else ("#9d98c3", "#5c5893")
    defs = shade_defs("plinth", stone_top, stone_bottom)
    out = box(-44, 10, 88, 40, 10, 'fill="url(#plinth)" stroke="#2a1654" stroke-width="4"')
    crystal = [(0, -34), (20, -10), (14, 14), (-14, 14), (-20, -10)]
    if spent:
        out += poly(crystal, 'fill="#8c8aa0" stroke="#4a4860" stroke-width="4"')
        out += '<path d="M-6 -20L4 -6L-4 8" fill="none" stroke="#4a4860" stroke-width="3"/>'
    else:
        for i, colour in enumerate(RAINBOW):
            out += f'<path d="M{-30 + i * 12} 30h12v-8h-12z" fill="{GEMS[colour][1]}" opacity="{1 if filled else .55}"/>'
        out += poly(crystal, 'fill="#c4ecff" fill-opacity=".8" stroke="#0b3fa8" stroke-width="4"')
        out += '<path d="M0 -34L0 14M-20 -10L20 -10" stroke="#fff" stroke-width="2" opacity=".8"/>'
        if filled:
            out = "".join(at(0, -8, f'<path d="M0 0L-7 -52H7Z" fill="{GEMS[c][1]}" opacity=".7"/>', turn=-75 + i * 30)
                          for i, c in enumerate(RAINBOW)) + out + sparkle(-30, -30, 10) + sparkle(32, -20, 8)
        out += lamps(3 if filled else lit, ablaze=filled)
    return cell_document(out, defs)


def color_generator(lit, spent=False):
    """A cauldron of paint with a palette of the six gem colours on its rim; its lamps show the
    charge, and a spent one is cold grey iron."""
    body = "#6b6880" if spent else "#3a2a6a"
    out = '<path d="M-44 -6H44Q44 44 0 46Q-44 44 -44 -6Z" fill="' + body + '" stroke="#12062e" stroke-width="4"/>'
    out += box(-48, -14, 96, 14, 7, f'fill="{"#8c8aa0" if spent else "#c07aff"}" stroke="#12062e" stroke-width="4"')
    if not spent:
        for i, colour in enumerate(RAINBOW):
            out += at(-30 + i * 12, 20, poly(GEMS[colour][3], f'fill="{GEMS[colour][1]}" stroke="{GEMS[colour][0]}" stroke-width="8"'), .13)
        out += '<path d="M-30 -14Q-20 -26 -8 -14Q4 -30 16 -14Q26 -24 34 -14" fill="#ff8ac0" stroke="#8f0a4c" stroke-width="3"/>'
        out += lamps(lit)
    return cell_document(out)


def spark(colours):
    """A round spark that flies from a generator to a gem."""
    out = f'<circle r="16" fill="{colours[0]}" opacity=".5"/><circle r="9" fill="#fff"/>'
    return cell_document(out + sparkle(0, 0, 14, colours[1]), size=48)


def sprites():
    out = {
        "Game/Cherry": cherry(), "Game/Watermelon": watermelon(), "Game/Ball": ball(),
        "Game/MovableWaterlilly": lotus(False), "Game/MovableWaterlillyActive": lotus(True),
        "Game/ColorfulDropNeutral": drop(),
        "Game/RainbowTileGenerator": rainbow_generator(0),
        "Game/RainbowTileGeneratorActive": rainbow_generator(1),
        "Game/RainbowTileGeneratorActive2": rainbow_generator(2),
        "Game/RainbowTileGeneratorActive2Charged": rainbow_generator(3, filled=True),
        "Game/RainbowTileGeneratorDisable": rainbow_generator(0, spent=True),
        "Game/ColorGenerator": color_generator(0), "Game/ColorGeneratorActive": color_generator(1),
        "Game/ColorGeneratorActive2": color_generator(2),
        "Game/ColorGeneratorDisable": color_generator(0, spent=True),
        "Fx/RainbowSpark": spark(("#fff3b0", "#ffd91f")), "Fx/PaintSpark": spark(("#c07aff", "#ff8ac0")),
    }
    for layers in (1, 2, 3):
        out[f"Game/MultilayerCollectableLayer{layers}"] = acorn(layers)
        out[f"Game/MultilayerCollectableWithDropLayer{layers}"] = shell(layers)
        out[f"Game/NewMultilayerCollectableLayer{layers}"] = lantern(layers)
        out[f"Game/MovableRainbowTileGeneratorLayer{layers}"] = prism_orb(layers)
    for colour in DROP_COLOURS:
        out[f"Game/ColorfulDrop{colour}"] = drop(colour)
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
