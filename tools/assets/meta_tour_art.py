"""Draws the pointing hand of the home screen's tours (Home/TourHand): a cream glove with its index
finger up, a gold cuff and a soft shadow, outlined in ink and lit from the upper left like the kit.
The fingertip is the sprite's pivot, so placing the sprite places the touch.
    python3 tools/assets/meta_tour_art.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import sys

from kit import CREAM, INK, box, document, ramp

OUTLINE = f'stroke="{INK}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"'
W, H = 150, 200
TIP = (52, 12)  # the fingertip, in the drawing's units from the top left


def hand():
    """The glove, finger straight up; the game turns it towards what it shows."""
    palm = ("M34 88C34 76 40 70 48 70L48 26C48 14 68 14 68 26L68 78C70 70 88 68 90 80"
            "C94 72 110 72 110 86C114 78 130 80 130 94L130 132C130 156 116 170 94 172L64 172"
            "C48 172 40 162 34 150L18 118C12 106 24 96 34 104Z")
    shadow = palm.replace("M34 88", "M40 96")
    out = f'<path d="{shadow}" fill="{INK}" opacity=".28" transform="translate(6 8)"/>'
    out += f'<path d="{palm}" fill="url(#glove)" {OUTLINE}/>'
    # Knuckle creases and the light along the finger.
    out += f'<path d="M68 80L68 96M90 82L90 98M110 88L110 102" stroke="#d9b98a" stroke-width="5" stroke-linecap="round"/>'
    out += '<path d="M54 28L54 66" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/>'
    out += box(58, 160, 78, 30, 10, f'fill="url(#cuff)" {OUTLINE}')
    out += '<path d="M66 168h40" stroke="#fff6c2" stroke-width="5" stroke-linecap="round" opacity=".8"/>'
    defs = ramp("glove", "#ffffff", CREAM) + ramp("cuff", "#ffe27a", "#d98c0a")
    pivot = (TIP[0] / W, 1 - TIP[1] / H)
    return document(W, H, out, defs, pivot=(f"{pivot[0]:.3f}", f"{pivot[1]:.3f}"))


def sprites():
    """Every sprite of the tours by name."""
    return {"Home/TourHand": hand()}


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
