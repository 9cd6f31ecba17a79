# Every sound of the game, one row a name; the build writes resources/sounds/<Name>.wav.
# This file is read as plain data (nothing in it is run), and a row is rebuilt only when it changes.
#
# An effect is a list of events: (instrument, start in seconds, pitch, length in seconds, gain).
#   bell, glass, wood, marimba, pluck, bass: pitch is a note name in D major, "D5", "F#6"...
#   whoosh: pitch is the band of breath that sweeps, (from Hz, to Hz).
# Each effect is then brought to the same loudness, so gains only balance events within a row.
#
# Music is a dict: beats a minute, one chord a bar, and one seed a phrase of eight bars for the
# melody (the same seed over the same chords plays the same tune).
RECIPES = {
    # A light glass tick with a small wooden tap under it.
    "Button": [("glass", 0.0, "A5", 0.22, 0.8), ("wood", 0.0, "D6", 0.05, 0.35)],
    # Air rushing past, with three bright sparkles as the popup lands.
    "PopupOpenWhoosh": [("whoosh", 0.0, (350, 2600), 0.42, 1.0), ("glass", 0.2, "D7", 0.35, 0.22),
                        ("glass", 0.25, "A6", 0.3, 0.18), ("glass", 0.3, "F#7", 0.3, 0.15)],
    # Two soft low knocks on wood: no, but kindly.
    "Error": [("wood", 0.0, "D3", 0.22, 1.0), ("wood", 0.13, "A2", 0.26, 0.9)],
    # A handful of coins: small bright bells that tumble over each other.
    "GetCoins": [("bell", 0.0, "D6", 0.5, 0.6), ("bell", 0.055, "A6", 0.45, 0.5), ("bell", 0.11, "F#6", 0.5, 0.5),
                 ("bell", 0.17, "D7", 0.5, 0.45), ("bell", 0.24, "A6", 0.6, 0.4), ("glass", 0.3, "E7", 0.4, 0.2)],
    # A deep, wide rush of air for big moments, settling on a low marimba note.
    "BigWoosh": [("whoosh", 0.0, (120, 1500), 0.85, 1.0), ("marimba", 0.5, "D3", 0.9, 0.4)],
    # Rising plucks over bells, ending on a ringing D major chord.
    "WinPopup": [("pluck", 0.0, "D5", 0.6, 0.6), ("pluck", 0.09, "F#5", 0.6, 0.6), ("pluck", 0.18, "A5", 0.6, 0.6),
                 ("bell", 0.27, "D6", 1.2, 0.5), ("bell", 0.27, "F#6", 1.0, 0.3), ("bell", 0.27, "A6", 0.9, 0.25),
                 ("pluck", 0.27, "D4", 1.2, 0.5)],
    # Four soft marimba notes walking down to the home note.
    "Lose": [("marimba", 0.0, "A4", 0.7, 0.8), ("marimba", 0.3, "F#4", 0.7, 0.75), ("marimba", 0.6, "E4", 0.7, 0.7),
             ("marimba", 0.9, "D4", 1.4, 0.8), ("marimba", 0.9, "D3", 1.4, 0.35)],
    # The garden at dusk: 24 bars at 80 beats a minute make a 72 second loop.
    "Music": {"bpm": 80,
              "chords": "D Bm G A D Bm Em A  G A F#m Bm G Em A A  D Bm G A D Bm Em A",
              "melody": [11, 24, 11]},
}
