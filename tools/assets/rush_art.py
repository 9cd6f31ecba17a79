"""Draws the sprites of the rewarded ads and the bonus rush: the free-gifts emblem (a screen that
plays a gift), the film ticket of each day's prize, the bonus rush's emblem and flying marker, its
scale plate, clock, amount badges and ladder parts, and the three pictures of its introduction.
Lit from the upper left, like the rest of the kit.
    python3 tools/assets/rush_art.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
import board  # noqa: E402
from bonus_art import piece, sunburst  # noqa: E402
from kit import (COLOURS, GOLD, GOLD_DARK, GOLD_MID, INK, NAVY, SHADE, at, box, document, faceted,  # noqa: E402
                 outlined, poly, ramp, sparkle, star_points)

BOLT = [(10, -52), (-26, 6), (-2, 6), (-12, 52), (26, -8), (2, -8)]
PLAY = [(-14, -20), (22, 0), (-14, 20)]


def centred(size_w, size_h, body, defs=""):
    return document(size_w, size_h, body, defs, view_box=f"{-size_w / 2:g} {-size_h / 2:g} {size_w} {size_h}")


def bolt(scale=1):
    return at(0, 0, poly(BOLT, f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="5"'), scale)


def ads_emblem():
    """A little screen playing a video, a gift bow peeking over its top."""
    purple = COLOURS["Purple"]
    out = box(-92, -50, 184, 130, 26, f'fill="{SHADE}" opacity=".35" transform="translate(0 8)"')
    out += box(-92, -56, 184, 130, 26, f'fill="url(#tv)" stroke="{INK}" stroke-width="6"')
    out += box(-74, -40, 148, 96, 16, 'fill="url(#glass)"')
    out += '<path d="M-66-30h60" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".45"/>'
    out += at(4, 8, poly(PLAY, f'fill="#fff6e3" stroke="{INK}" stroke-width="5"'), 1.5)
    out += (f'<path d="M0-56C-36-96-66-62-16-56M0-56C36-96 66-62 16-56" fill="url(#gold)" stroke="{INK}" stroke-width="5"/>'
            f'<circle cy="-58" r="11" fill="url(#gold)" stroke="{INK}" stroke-width="5"/>')
    out += box(-30, 74, 60, 14, 6, f'fill="{purple[2]}"')
    out += sparkle(78, -64, 14) + sparkle(-84, 60, 10, "#fff6c2")
    defs = ramp("tv", purple[0], purple[1]) + ramp("glass", "#3fe0e6", "#1d4fb8")
    return centred(200, 200, out, defs)


def ticket():
    """A film frame that holds one ad's prize: sprocket holes down both sides."""
    w, h = 210, 230
    out = box(4, 10, w - 8, h - 14, 30, f'fill="{SHADE}" opacity=".35"')
    out += box(4, 4, w - 8, h - 14, 30, f'fill="url(#film)" stroke="{COLOURS["Purple"][2]}" stroke-width="6"')
    out += box(30, 22, w - 60, h - 88, 18, f'fill="{NAVY}" opacity=".55"')
    for i in range(5):
        y = 26 + i * 36
        out += box(12, y, 12, 20, 4, 'fill="#fff6e3" opacity=".7"') + box(w - 24, y, 12, 20, 4, 'fill="#fff6e3" opacity=".7"')
    out += box(20, 10, w - 40, 18, 9, 'fill="#fff" opacity=".28"')
    return document(w, h, out, ramp("film", "#8d5cff", "#4a23b0"), border=(40, 40, 40, 40))


def film():
    """The progress bar's reel."""
    out = f'<circle r="44" fill="url(#reel)" stroke="{INK}" stroke-width="5"/>'
    for i in range(5):
        out += at(0, 0, f'<circle cy="-24" r="10" fill="{NAVY}"/>', 1, i * 72)
    out += f'<circle r="8" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
    out += '<path d="M-30-20A36 36 0 0 1-10-34" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round" opacity=".7"/>'
    return centred(96, 96, out, ramp("reel", "#dcd8e8", "#8f89a8"))


def play_icon():
    return centred(70, 70, at(4, 0, poly(PLAY, f'fill="#fff" stroke="{COLOURS["Green"][2]}" stroke-width="5"'), 1.3))


def spinner():
    out = ""
    for i in range(8):
        out += at(0, 0, f'<circle cy="-26" r="{4 + i * .8:g}" fill="{COLOURS["Purple"][1]}" opacity="{.25 + i * .1:g}"/>', 1, i * 45)
    return centred(70, 70, out)


def rush_emblem():
    """The bonus rush: a gold bolt on a violet medallion with a gold rim and rays behind it."""
    out = sunburst(GOLD, rays=12, inner=50, outer=74, opacity=.5)
    out += f'<circle cy="5" r="58" fill="{SHADE}" opacity=".35"/>'
    out += f'<circle r="58" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="4"/><circle r="47" fill="url(#violet)"/>'
    out += '<ellipse cx="-16" cy="-28" rx="22" ry="9" fill="#fff" opacity=".35" transform="rotate(-30 -16 -28)"/>'
    out += bolt(.85) + sparkle(44, -46, 13) + sparkle(-50, 40, 9, "#fff6c2")
    return centred(150, 150, out, ramp("violet", "#b083ff", "#4a23b0"))


def marker():
    """The flying token of earned points: a bolt in a bright disc that shows the count."""
    green = COLOURS["Green"]
    out = f'<circle cy="4" r="48" fill="{SHADE}" opacity=".35"/>'
    out += f'<circle r="48" fill="url(#mark)" stroke="{green[2]}" stroke-width="5"/>'
    out += at(0, 0, poly(BOLT, 'fill="#fff" opacity=".35"'), .7)
    out += '<ellipse cx="-16" cy="-24" rx="18" ry="8" fill="#fff" opacity=".5" transform="rotate(-30 -16 -24)"/>'
    return centred(110, 110, out, ramp("mark", green[0], green[1]))


def plate():
    """The scale's navy plate with a gold rim."""
    w, h, r = 220, 150, 44
    out = box(4, 10, w - 8, h - 14, r, f'fill="{SHADE}" opacity=".4"')
    out += box(4, 4, w - 8, h - 14, r, f'fill="url(#well)" stroke="{GOLD_MID}" stroke-width="6"')
    out += box(24, 12, w - 48, 14, 7, 'fill="#fff" opacity=".12"')
    return document(w, h, out, border=(60, 60, 60, 60))


def clock():
    out = f'<circle cy="3" r="24" fill="{SHADE}" opacity=".35"/><circle r="24" fill="#fff6e3" stroke="{INK}" stroke-width="4"/>'
    out += f'<path d="M0-14V0L10 6" stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round"/>'
    out += f'<rect x="-6" y="-34" width="12" height="8" rx="3" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
    return centred(60, 72, out)


def amount_pill():
    w, h = 120, 48
    out = box(2, 2, w - 4, h - 4, (h - 4) / 2, f'fill="url(#pill)" stroke="{GOLD_DARK}" stroke-width="4"')
    out += box(14, 7, w - 28, 9, 4, 'fill="#fff" opacity=".45"')
    return document(w, h, out, ramp("pill", "#ffe066", "#ec9412"), border=(24, 24, 24, 24))


def amount_disc():
    pink = COLOURS["Pink"]
    out = f'<circle r="27" fill="url(#disc)" stroke="{pink[2]}" stroke-width="4"/>'
    out += '<ellipse cx="-8" cy="-14" rx="11" ry="5" fill="#fff" opacity=".45"/>'
    return centred(60, 60, out, ramp("disc", pink[0], pink[1]))


def connector():
    out = "".join(f'<circle cx="12" cy="{8 + i * 26}" r="7" fill="#fff6e3" opacity=".6"/>' for i in range(7))
    return document(24, 170, out)


def number(kind):
    """A step's medallion: gold for the current step, green once done, grey while locked."""
    colours = {"Active": ("#fff09a", GOLD, GOLD_DARK), "Done": COLOURS["Green"], "Locked": COLOURS["Grey"]}[kind]
    out = f'<circle cy="5" r="50" fill="{SHADE}" opacity=".35"/>'
    out += f'<circle r="50" fill="url(#face)" stroke="{colours[2]}" stroke-width="6"/>'
    out += '<ellipse cx="-14" cy="-26" rx="22" ry="9" fill="#fff" opacity=".45" transform="rotate(-24 -14 -26)"/>'
    if kind == "Active":
        out += sparkle(38, -38, 12)
    return centred(110, 110, out, ramp("face", colours[0], colours[1]))


def how_striped():
    gem = at(-10, 10, piece(board.striped("Blue", "Horizontal"), "s"), 1.05, -12)
    badge = at(44, -40, f'<circle r="26" fill="url(#violet)" stroke="{GOLD_DARK}" stroke-width="4"/>' + bolt(.38))
    return centred(180, 180, sunburst("#6cd0ff", rays=10, inner=40, outer=86, opacity=.35) + gem + badge,
                   ramp("violet", "#b083ff", "#4a23b0"))


def how_win():
    stars = ""
    for x, y, s, turn in ((-50, 14, .7, -14), (50, 14, .7, 14), (0, -8, .95, 0)):
        stars += at(x, y, faceted("#d07a00", GOLD, "#fffbd0", star_points(50, 27)), s, turn)
    tick = at(42, 52, outlined("M-22 0L-6 18L26-20", "#0c6b22", 13).replace('stroke="#fff"', 'stroke="#6cf05a"'), .9)
    return centred(180, 180, sunburst(GOLD, rays=12, inner=40, outer=86, opacity=.35) + stars + tick)


def how_prize():
    """The scale full and the chest bursting with coins."""
    out = box(-76, 46, 152, 30, 15, f'fill="{NAVY}" stroke="{GOLD_MID}" stroke-width="4"')
    out += box(-70, 52, 140, 18, 9, 'fill="url(#fill)"')
    out += box(-50, -30, 100, 64, 12, f'fill="url(#wood)" stroke="{INK}" stroke-width="5"')
    out += f'<path d="M-54-30Q0-78 54-30Z" fill="url(#wood)" stroke="{INK}" stroke-width="5"/>'
    out += box(-8, -22, 16, 24, 4, f'fill="url(#gold)" stroke="{INK}" stroke-width="3"')
    for x, y in ((-30, -64), (4, -80), (34, -62)):
        out += f'<circle cx="{x}" cy="{y}" r="13" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="3"/>'
    out += sparkle(-62, -50, 12) + sparkle(64, -10, 10)
    defs = ramp("wood", "#d9883c", "#8a4a17") + ramp("fill", "#9af04a", "#27b133")
    return centred(180, 180, out, defs)


def sprites():
    """Every sprite of this file by name."""
    return {
        "Ads/Emblem": ads_emblem(), "Ads/Ticket": ticket(), "Ads/Film": film(), "Ads/Play": play_icon(),
        "Ads/Spinner": spinner(),
        "Rush/Emblem": rush_emblem(), "Rush/Marker": marker(), "Rush/Plate": plate(), "Rush/Clock": clock(),
        "Rush/AmountPill": amount_pill(), "Rush/AmountDisc": amount_disc(), "Rush/Connector": connector(),
        "Rush/NumberActive": number("Active"), "Rush/NumberDone": number("Done"), "Rush/NumberLocked": number("Locked"),
        "Rush/HowStriped": how_striped(), "Rush/HowWin": how_win(), "Rush/HowPrize": how_prize(),
    }


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
