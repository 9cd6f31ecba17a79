"""Draws the blocks that act together as SVG text (Game/...): connected obstacles, linked obstacles
with their connectors, and the key path's segments and key.

A connected obstacle is a moonstone slab with a carved rune ring: dormant it is dull slate, lit its
ring and rune glow cyan with rays round them. A linked obstacle is an amethyst block with a brass
ring bolted to each side, so the gold chain links drawn between two neighbours read as holding them
together; its stacked plates and pips show the layers left (one to five). A key-path segment is a
flagstone: held by its neighbours it is grey with a small padlock, free it is warm sandstone with a
gold rim and an arrow. The key rests on a cushion, held behind two iron bars until the path to it
is gone, then bare and glowing.
    python3 tools/assets/linked_art.py OUT_DIR   writes each sprite to OUT_DIR for a look
"""
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
from blocks import pips, shade_defs  # noqa: E402
from board import cell_document, radial  # noqa: E402
from kit import GOLD, GOLD_DARK, GOLD_MID, INK, at, box, document, mix, ngon, poly, sparkle  # noqa: E402

# The sizes the game draws the connectors at: the reach across the gap and the width.
REACH, WIDTH = 34, 40
LIT, LIT_CORE = "#5ff0ff", "#e0ffff"
SLATE, SLATE_DARK = "#6a6494", "#2a2452"
AMETHYST, AMETHYST_DARK, AMETHYST_LIGHT = "#9a6ae0", "#3a1670", "#d8c0ff"
SAND, SAND_DARK = "#f0c878", "#8a5a1e"
FLAG, FLAG_DARK = "#8d8aa8", "#3b3866"


# --- Connected obstacles ---------------------------------------------------------------------------

def moonstone(lit):
    """An eight-sided slab with a rune ring; lit, the ring and rune glow and throw rays."""
    top, bottom = ("#9ad8f0", "#3a6a9e") if lit else ("#8a84b4", "#4a4478")
    defs = shade_defs("slab", top, bottom)
    out = ""
    if lit:
        defs += radial("glow", LIT, ((0, .7), (.55, .35), (1, 0)))
        out += '<circle r="56" fill="url(#glow)"/>'
    out += at(0, 4, poly(ngon(8, 56, 22.5), f'fill="{SLATE_DARK}"'))
    out += poly(ngon(8, 54, 22.5), f'fill="url(#slab)" stroke="{SLATE_DARK}" stroke-width="4"')
    out += '<path d="M-34 -38L-8 -48" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".6"/>'
    ring = LIT if lit else "#3e3868"
    out += f'<circle r="30" fill="{"#1a3a6a" if lit else "#4e4880"}" stroke="{ring}" stroke-width="6"/>'
    rune = "M0 -20V20M-14 -8L0 -20L14 -8M-12 10H12"
    if lit:
        out += f'<path d="{rune}" stroke="{LIT}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" fill="none" opacity=".45"/>'
    out += (f'<path d="{rune}" stroke="{LIT_CORE if lit else "#2e2858"}" stroke-width="5" '
            'stroke-linecap="round" stroke-linejoin="round" fill="none"/>')
    if lit:
        for turn in range(0, 360, 45):
            out += at(0, 0, f'<path d="M0 -36V-44" stroke="{LIT_CORE}" stroke-width="4" stroke-linecap="round"/>', turn=turn)
        out += sparkle(36, -36, 10) + sparkle(-38, 34, 7)
    else:
        out += '<path d="M22 -44L30 -26L44 -22" fill="none" stroke="#2e2858" stroke-width="3"/>'
    return cell_document(out, defs)


# --- Linked obstacles ------------------------------------------------------------------------------

def ring_bolt(x, y, turn):
    """A brass ring bolted to the block's side, where a chain link hooks on."""
    return at(x, y, f'<rect x="-9" y="-6" width="18" height="12" rx="3" fill="{GOLD_MID}" stroke="{GOLD_DARK}" stroke-width="3"/>'
              f'<circle cx="0" cy="0" r="3" fill="{GOLD_DARK}"/>', turn=turn)


def linked(layers):
    """An amethyst block: one stacked plate a layer under its face, a ring bolt on each side."""
    defs = shade_defs("amethyst", AMETHYST_LIGHT, AMETHYST)
    out = ""
    for i in range(layers - 1, 0, -1):
        out += box(-46 + i, -44 + i * 4, 92 - 2 * i, 90, 14,
                   f'fill="{mix(AMETHYST, AMETHYST_DARK, .25 + i * .12)}" stroke="{AMETHYST_DARK}" stroke-width="3"')
    out += box(-46, -48, 92, 88, 14, f'fill="url(#amethyst)" stroke="{AMETHYST_DARK}" stroke-width="4"')
    out += at(0, -6, poly([(0, -28), (24, -6), (14, 22), (-14, 22), (-24, -6)],
                          f'fill="{mix(AMETHYST, "#ffffff", .25)}" stroke="{AMETHYST_DARK}" stroke-width="3"'))
    out += at(0, -6, poly([(0, -28), (24, -6), (0, -2), (-24, -6)], f'fill="{AMETHYST_LIGHT}" opacity=".8"'))
    out += '<path d="M-36 -40H16" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7"/>'
    if layers == 1:
        out += '<path d="M-46 8L-26 2L-20 20M46 -20L30 -14L32 4" fill="none" stroke="#3a1670" stroke-width="3"/>'
    out += ring_bolt(-48, 0, 90) + ring_bolt(48, 0, 90) + ring_bolt(0, -48, 0) + ring_bolt(0, 48, 0)
    return cell_document(out + pips(layers, y=30, fill="#f0e0ff"), defs)


def chain(across):
    """Half of the chain between two linked blocks: two gold links in a row over the gap."""
    links = ('<ellipse cx="-8" rx="11" ry="8" fill="none" stroke="#5e2f12" stroke-width="8"/>'
             f'<ellipse cx="-8" rx="11" ry="8" fill="none" stroke="{GOLD}" stroke-width="4.5"/>'
             '<rect x="-1" y="-4" width="20" height="8" rx="4" fill="#5e2f12"/>'
             f'<rect x="1" y="-2" width="16" height="4" rx="2" fill="{GOLD}"/>'
             '<path d="M-14 -5H-6" stroke="#fff6c2" stroke-width="2" stroke-linecap="round"/>')
    if across:
        return document(REACH, WIDTH, at(0, 0, links), view_box=f"{-REACH / 2} {-WIDTH / 2} {REACH} {WIDTH}")
    return document(WIDTH, REACH, at(0, 0, links, turn=90), view_box=f"{-WIDTH / 2} {-REACH / 2} {WIDTH} {REACH}")


# --- The key path ----------------------------------------------------------------------------------

def padlock(scale=1):
    return at(0, 0, '<path d="M-9 -4V-12Q-9 -22 0 -22Q9 -22 9 -12V-4" fill="none" stroke="#39415e" stroke-width="5"/>'
              '<rect x="-14" y="-6" width="28" height="22" rx="5" fill="#c9cfe0" stroke="#39415e" stroke-width="3"/>'
              '<circle cy="3" r="3.5" fill="#39415e"/>', scale)


def flagstone(free):
    """A paving stone; free it is warm sandstone with a gold rim and an arrow, held it is grey."""
    top, bottom = ("#ffe0a0", SAND) if free else ("#a8a4c0", FLAG)
    rim = GOLD if free else FLAG_DARK
    defs = shade_defs("flag", top, bottom)
    out = ""
    if free:
        defs += radial("warm", GOLD, ((0, .5), (.6, .25), (1, 0)))
        out += '<circle r="56" fill="url(#warm)"/>'
    out += box(-48, -44, 96, 94, 20, f'fill="{SAND_DARK if free else FLAG_DARK}"')
    out += box(-50, -50, 100, 100, 22, f'fill="none" stroke="{INK}" stroke-width="4"')
    out += box(-48, -48, 96, 92, 20, f'fill="url(#flag)" stroke="{rim}" stroke-width="5"')
    out += f'<path d="M-36 -36H10" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="{.8 if free else .4}"/>'
    for x, y, r in ((-24, 20, 7), (26, -18, 5), (20, 26, 4)):
        out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{mix(bottom, "#000000", .2)}" opacity=".6"/>'
    if free:
        out += '<path d="M-16 -10L0 -24L16 -10M0 -24V20" stroke="#8a4a00" stroke-width="8" stroke-linecap="round" stroke-linejoin="round" fill="none"/>'
        out += '<path d="M-16 -10L0 -24L16 -10M0 -24V20" stroke="#fff6c2" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round" fill="none"/>'
        out += sparkle(34, -32, 9)
    else:
        out += padlock()
    return cell_document(out, defs)


def key_shape():
    bow = '<circle cx="-22" r="17" fill="none" stroke="#8a4a00" stroke-width="13"/><circle cx="-22" r="17" fill="none" stroke="#ffd23a" stroke-width="8"/>'
    shaft = ('<rect x="-8" y="-6" width="50" height="12" rx="4" fill="#ffd23a" stroke="#8a4a00" stroke-width="3"/>'
             '<path d="M26 6V20H34V6M38 6V16" fill="#ffd23a" stroke="#8a4a00" stroke-width="3" stroke-linejoin="round"/>')
    gem = '<circle cx="-22" r="6" fill="#ff5a78" stroke="#8a0a2a" stroke-width="2"/>'
    shine = '<path d="M-34 -10Q-28 -18 -18 -16M0 -3H30" stroke="#fff6c2" stroke-width="3" stroke-linecap="round" fill="none"/>'
    return at(-4, 0, bow + shaft + gem + shine, turn=-30)


def key(free):
    """The key on a velvet cushion; held, two iron bars lie across it."""
    out = ""
    defs = ""
    if free:
        defs = radial("keyglow", GOLD, ((0, .75), (.55, .4), (1, 0)))
        out += '<circle r="56" fill="url(#keyglow)"/>'
    out += box(-44, 12, 88, 36, 16, 'fill="#8a1a4a" stroke="#4a0a24" stroke-width="4"')
    out += '<path d="M-34 22Q0 14 34 22" stroke="#e05a9a" stroke-width="4" fill="none" stroke-linecap="round"/>'
    out += at(0, -6, key_shape(), 1.05)
    if free:
        out += sparkle(34, -38, 12) + sparkle(-38, -30, 8) + sparkle(40, 20, 7)
    else:
        for x in (-18, 18):
            out += f'<rect x="{x - 6}" y="-50" width="12" height="100" rx="5" fill="#5c6480" stroke="{INK}" stroke-width="3"/>'
            out += f'<path d="M{x - 2} -44V40" stroke="#aab2cc" stroke-width="3" stroke-linecap="round"/>'
        out += at(0, 30, padlock(.9))
    return cell_document(out, defs)


def trail(across):
    """Half of the stone step between two path pieces: a sandstone slab with a gold stud."""
    body = ('<rect x="-17" y="-11" width="34" height="22" rx="7" fill="#b88a4a" stroke="#5e3a12" stroke-width="3"/>'
            '<rect x="-14" y="-8" width="28" height="8" rx="4" fill="#e8c890" opacity=".8"/>'
            f'<circle r="4.5" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2"/>')
    if across:
        return document(REACH, WIDTH, body, view_box=f"{-REACH / 2} {-WIDTH / 2} {REACH} {WIDTH}")
    return document(WIDTH, REACH, at(0, 0, body, turn=90), view_box=f"{-WIDTH / 2} {-REACH / 2} {WIDTH} {REACH}")


def sprites():
    """Every sprite of the family by name; a goal's icon is the kind's own picture."""
    out = {
        "Game/ConnectedObs": moonstone(False), "Game/ConnectedObsActive": moonstone(True),
        "Game/LinkedObsConnectorH": chain(True), "Game/LinkedObsConnectorV": chain(False),
        "Game/KeyPath": flagstone(True), "Game/KeyPathLocked": flagstone(False),
        "Game/KeyPathKey": key(True), "Game/KeyPathKeyLocked": key(False),
        "Game/KeyPathConnectorH": trail(True), "Game/KeyPathConnectorV": trail(False),
    }
    for layers in range(1, 6):
        out[f"Game/LinkedObs{'' if layers == 1 else f'Layer{layers}'}"] = linked(layers)
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
