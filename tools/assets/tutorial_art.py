"""Draws the in-level tutorials' props: the soft veil that darkens the board, the cream text card
they speak from, the pointing hand, and the gold arrow of the pre-level popup's tutorial. The hand
is a white glove with an ink outline, lit from the upper left like the kit; it points down, and its
fingertip is the middle of its lower edge.
    python3 tools/assets/tutorial_art.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import pathlib
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
from kit import GOLD, GOLD_DARK, INK, SHADE, box, document  # noqa: E402

HAND_W, HAND_H = 190, 240


def veil():
    """The cover: a dusk-navy veil, a touch lighter in its middle so the board still reads."""
    defs = ('<radialGradient id="veil" cx=".5" cy=".5" r=".75"><stop stop-color="#140a33" stop-opacity=".58"/>'
            '<stop offset="1" stop-color="#07031a" stop-opacity=".74"/></radialGradient>')
    return document(64, 64, '<rect width="64" height="64" fill="url(#veil)"/>', defs)


def card(w=240, h=160, r=48, rim=10):
    """The text card: cream paper in a gold rim with a lilac inner line, nine-sliced."""
    body = (box(3, 7, w - 6, h - 6, r, f'fill="{SHADE}" opacity=".35"')
            + box(2, 2, w - 4, h - 8, r, f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="4"')
            + box(6, 5, w - 12, h - 16, r - 4, 'fill="none" stroke="#fff8c8" stroke-opacity=".8" stroke-width="2.5"')
            + box(rim, rim, w - 2 * rim, h - 8 - 2 * rim, r - rim, 'fill="url(#paper)" stroke="#b79cf0" stroke-width="3"'))
    edge = r + rim
    return document(w, h, body, border=(edge, edge, edge, edge + 8))


def hand():
    """A gloved hand pointing down: the index finger reaches the bottom edge's middle."""
    # Drawn pointing up in a 190 x 240 box around the fingertip at (95, 8), then turned over.
    finger = "M80 70 L80 26 Q80 8 95 8 Q110 8 110 26 L110 92"
    palm = ("M80 70 Q62 64 56 80 L52 96 Q36 92 32 108 Q28 124 40 140 L64 186 Q74 206 96 212 "
            "L132 214 Q158 212 164 186 L170 130 Q172 112 156 108 Q150 94 134 96 Q128 82 110 84")
    knuckles = ("M110 92 Q112 104 124 106 M134 96 Q138 110 150 112 M56 96 Q66 108 80 104")
    cuff = box(70, 206, 104, 30, 10, f'fill="url(#cuff)" stroke="{INK}" stroke-width="7"')
    shape = f"{palm} {finger}"
    defs = ('<linearGradient id="glove" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#ffffff"/>'
            '<stop offset=".6" stop-color="#f4ecff"/><stop offset="1" stop-color="#cfc2ef"/></linearGradient>'
            f'<linearGradient id="cuff" x2="0" y2="1"><stop stop-color="{GOLD}"/><stop offset="1" stop-color="#d98a10"/>'
            '</linearGradient><filter id="soft"><feGaussianBlur stdDeviation="4"/></filter>')
    body = (f'<path d="{shape}" transform="translate(5 8)" fill="{SHADE}" opacity=".45" filter="url(#soft)"/>'
            f'<path d="{shape}" fill="url(#glove)" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="{knuckles}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" opacity=".7"/>'
            '<path d="M88 30 Q88 20 95 18" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>'
            + cuff +
            '<rect x="80" y="212" width="40" height="7" rx="3.5" fill="#fff3b0" opacity=".8"/>')
    turned = f'<g transform="rotate(180 {HAND_W / 2} {HAND_H / 2})">{body}</g>'
    return document(HAND_W, HAND_H, turned, defs)


def arrow():
    """A fat gold arrow pointing down, with an ink outline and a light edge on its left."""
    shape = "M40 6 L80 6 L80 70 L108 70 L60 124 L12 70 L40 70 Z"
    body = (f'<path d="{shape}" transform="translate(3 6)" fill="{SHADE}" opacity=".4"/>'
            f'<path d="{shape}" fill="url(#gold)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            '<path d="M48 14 L48 74" stroke="#fff8c8" stroke-width="6" stroke-linecap="round" opacity=".8"/>')
    return document(120, 136, body)


def sprites():
    """Every sprite of this file by name."""
    return {"Tutorial/Cover": veil(), "Tutorial/Label": card(), "Tutorial/Hand": hand(),
            "Tutorial/Arrow": arrow()}


if __name__ == "__main__":
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, svg in sprites().items():
        (out / (name.replace("/", "_") + ".svg")).write_text(svg)
