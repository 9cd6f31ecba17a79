"""Draws the game's application icon: a wrapped gem glowing over the dusk garden, in a rounded
square, rendered at the sizes a desktop's icon theme asks for.

    python3 tools/assets/icon.py OUT_DIR    writes lumiradel-<size>.png for every size

The build writes them to resources/icons/; installing copies them into the hicolor theme.
"""
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
import board  # noqa: E402
from kit import GOLD, GOLD_DARK, sparkle  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
SIDE = 512


def icon_svg():
    """The icon at 512 units; the gem is the board's own wrapped red gem, drawn larger."""
    gem = board.wrapped("Red")
    gem = gem.replace("<svg ", '<svg x="76" y="84" width="360" height="360" ', 1)
    gem = gem.replace(' width="112" height="112"', "", 1)
    leaves = "".join(
        f'<path d="M0 0C40 -30 96 -26 130 0C96 26 40 30 0 0Z" fill="{colour}" '
        f'transform="translate({x} {y}) rotate({turn})"/>'
        for x, y, turn, colour in ((36, 456, -38, "#2f8a4a"), (70, 486, -12, "#3fae5c"),
                                   (476, 450, -142, "#2f8a4a"), (446, 488, -168, "#3fae5c")))
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff6d8" opacity="{a}"/>'
                    for x, y, r, a in ((96, 92, 5, .9), (408, 70, 4, .8), (440, 170, 3, .7),
                                       (64, 210, 3, .6), (300, 52, 3, .7)))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIDE}" height="{SIDE}" viewBox="0 0 {SIDE} {SIDE}">'
        '<defs>'
        '<linearGradient id="iconSky" x1="0" y1="0" x2="0" y2="1">'
        '<stop stop-color="#2a1a6e"/><stop offset=".6" stop-color="#5b2c9c"/><stop offset="1" stop-color="#c0568f"/>'
        '</linearGradient>'
        '<radialGradient id="iconGlow" cx=".5" cy=".52" r=".5">'
        '<stop stop-color="#ffd98a" stop-opacity=".75"/><stop offset=".6" stop-color="#ff9ac0" stop-opacity=".25"/>'
        '<stop offset="1" stop-color="#ff9ac0" stop-opacity="0"/></radialGradient>'
        '<clipPath id="iconShape"><rect x="16" y="16" width="480" height="480" rx="108"/></clipPath>'
        '</defs>'
        f'<rect x="16" y="24" width="480" height="480" rx="108" fill="#12062e" opacity=".45"/>'
        '<g clip-path="url(#iconShape)">'
        '<rect width="512" height="512" fill="url(#iconSky)"/>'
        '<circle cx="256" cy="266" r="240" fill="url(#iconGlow)"/>'
        f'{stars}'
        '<path d="M0 430C90 392 170 420 256 404C350 386 420 400 512 420V512H0Z" fill="#1d5a3a"/>'
        '<path d="M0 460C110 430 190 452 270 444C360 436 430 446 512 462V512H0Z" fill="#15452d"/>'
        f'{leaves}'
        '</g>'
        f'<rect x="16" y="16" width="480" height="480" rx="108" fill="none" stroke="{GOLD}" stroke-width="12"/>'
        f'<rect x="26" y="26" width="460" height="460" rx="99" fill="none" stroke="{GOLD_DARK}" stroke-width="3" opacity=".7"/>'
        f'{gem}'
        f'<g transform="translate(372 128) scale(2.2)">{sparkle(0, 0, 30)}</g>'
        '</svg>')


def render(out_dir):
    """Writes every size; the small ones are drawn from the same picture, scaled down."""
    out_dir = pathlib.Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    svg = icon_svg().encode()
    written = []
    for size in SIZES:
        target = out_dir / f"lumiradel-{size}.png"
        subprocess.run(["rsvg-convert", "-f", "png", "-w", str(size), "-h", str(size), "-o", str(target)],
                       input=svg, check=True)
        written.append(target)
    return written


if __name__ == "__main__":
    for path in render(sys.argv[1] if len(sys.argv) > 1 else "."):
        print(path)
