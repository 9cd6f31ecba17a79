# Every sound of the game, one row a name; the build writes resources/sounds/<Name>.wav.
# This file is read as plain data (nothing in it is run), and a row is rebuilt only when it changes.
#
# An effect is a list of events: (instrument, start in seconds, pitch, length in seconds, gain).
#   bell, glass, wood, marimba, pluck, bass: pitch is a note name in D major, "D5", "F#6"...
#   whoosh: pitch is the band of breath that sweeps, (from Hz, to Hz).
# Each effect is then brought to the same loudness, so gains only balance events within a row.
# A row "<Name>.2", "<Name>.3"... is a further take of the sound <Name>, which the game may play
# in its place (the board climbs the takes of a match's pop with the cascade).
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
    # A single coin dropping onto a pile: bright clinks that bounce closer and closer together.
    "coin_drop": [("bell", 0.0, "A6", 0.35, 0.7), ("glass", 0.0, "E7", 0.2, 0.3), ("bell", 0.1, "A6", 0.3, 0.45),
                  ("bell", 0.17, "A6", 0.25, 0.3), ("bell", 0.21, "D7", 0.3, 0.2)],
    # The goals come into view: three glass notes climbing over a soft breath.
    "ShowTargets": [("whoosh", 0.0, (400, 2200), 0.35, 0.6), ("glass", 0.08, "D6", 0.45, 0.7),
                    ("glass", 0.16, "F#6", 0.45, 0.6), ("glass", 0.24, "A6", 0.6, 0.6)],
    # A goal is reached: two bell strokes, the second a fourth up, ringing on.
    "ReachedGoal": [("bell", 0.0, "A5", 0.6, 0.8), ("bell", 0.11, "D6", 0.9, 0.8), ("glass", 0.11, "A6", 0.5, 0.2)],
    # A star of the score bar lights: a quick glass sparkle upwards.
    "StarProgressBar": [("glass", 0.0, "F#6", 0.3, 0.6), ("glass", 0.06, "A6", 0.3, 0.6),
                        ("glass", 0.12, "D7", 0.5, 0.7), ("bell", 0.12, "D6", 0.5, 0.3)],
    # A compliment banner: a harp strummed up a D major chord, crowned by a bell.
    "ComplimentText": [("pluck", 0.0, "D5", 0.7, 0.6), ("pluck", 0.04, "F#5", 0.7, 0.55), ("pluck", 0.08, "A5", 0.7, 0.55),
                       ("pluck", 0.12, "D6", 0.8, 0.5), ("bell", 0.16, "F#6", 0.8, 0.35)],
    # Two pieces trade places: a short light breath.
    "woosh": [("whoosh", 0.0, (500, 2400), 0.22, 1.0)],
    # A match is cleared: a crystal pops, a glass chime over a small wooden tick. Each step of a
    # cascade plays the next take, a step up the scale, so a long cascade climbs an octave.
    "Trellowin": [("glass", 0.0, "D6", 0.28, 0.8), ("glass", 0.02, "A6", 0.22, 0.35), ("wood", 0.0, "A5", 0.04, 0.3)],
    "Trellowin.2": [("glass", 0.0, "E6", 0.28, 0.8), ("glass", 0.02, "B6", 0.22, 0.35), ("wood", 0.0, "B5", 0.04, 0.3)],
    "Trellowin.3": [("glass", 0.0, "F#6", 0.28, 0.8), ("glass", 0.02, "C#7", 0.22, 0.35), ("wood", 0.0, "C#6", 0.04, 0.3)],
    "Trellowin.4": [("glass", 0.0, "A6", 0.28, 0.8), ("glass", 0.02, "E7", 0.22, 0.35), ("wood", 0.0, "E6", 0.04, 0.3)],
    "Trellowin.5": [("glass", 0.0, "B6", 0.28, 0.8), ("glass", 0.02, "F#7", 0.22, 0.35), ("wood", 0.0, "F#6", 0.04, 0.3)],
    "Trellowin.6": [("glass", 0.0, "D7", 0.3, 0.8), ("glass", 0.02, "A7", 0.24, 0.35), ("bell", 0.0, "D6", 0.4, 0.3),
                    ("wood", 0.0, "A6", 0.04, 0.3)],
    # Pieces land on the ones below: a soft, low wooden knock.
    "CandyFalling": [("wood", 0.0, "D4", 0.12, 1.0), ("wood", 0.03, "A4", 0.08, 0.35)],
    # A special piece is made: glass shimmering upwards into a bell.
    "BoosterCreated": [("glass", 0.0, "A5", 0.25, 0.5), ("glass", 0.05, "D6", 0.25, 0.5), ("glass", 0.1, "F#6", 0.3, 0.5),
                       ("bell", 0.15, "A6", 0.7, 0.6)],
    # A move left over becomes a special piece: one bright bell ping with a glint.
    "BoosterAward": [("bell", 0.0, "D7", 0.45, 0.8), ("glass", 0.02, "A7", 0.2, 0.25)],
    # The level is won: a plucked run up to a ringing chord of bells.
    "Win": [("pluck", 0.0, "A4", 0.5, 0.6), ("pluck", 0.08, "D5", 0.5, 0.6), ("pluck", 0.16, "F#5", 0.5, 0.6),
            ("pluck", 0.24, "A5", 0.9, 0.6), ("bell", 0.24, "D6", 1.2, 0.45), ("bell", 0.24, "A6", 1.0, 0.25),
            ("bass", 0.24, "D3", 1.2, 0.5)],
    # A collectable reaches the bottom and is taken: a marimba hop up a fifth.
    "Collectable": [("marimba", 0.0, "D5", 0.35, 0.8), ("marimba", 0.09, "A5", 0.5, 0.8), ("glass", 0.09, "D7", 0.3, 0.15)],
    # A colour bomb bursts: a rush of air and glass raining down the scale.
    "ColorBomb": [("whoosh", 0.0, (200, 3200), 0.6, 0.8), ("glass", 0.1, "D7", 0.3, 0.45), ("glass", 0.16, "B6", 0.3, 0.45),
                  ("glass", 0.22, "A6", 0.3, 0.45), ("glass", 0.28, "F#6", 0.3, 0.45), ("glass", 0.34, "E6", 0.3, 0.45),
                  ("bell", 0.4, "D6", 0.8, 0.5)],
    # A stripe fires its beam: a fast bright sweep of air with a glass edge.
    "LineVerticalHorizontal": [("whoosh", 0.0, (600, 6000), 0.3, 1.0), ("glass", 0.05, "A6", 0.35, 0.35),
                               ("glass", 0.05, "E7", 0.25, 0.2)],
    # A wrapped piece goes off: a low, round knock and the air of the shock ring.
    "CandyWrap": [("marimba", 0.0, "D3", 0.5, 0.9), ("wood", 0.0, "A3", 0.12, 0.5), ("whoosh", 0.02, (150, 1200), 0.45, 0.6)],
    # The bomb booster: a deep thump under a wide rush of air.
    "BombBooster": [("bass", 0.0, "D2", 0.8, 0.8), ("marimba", 0.0, "D3", 0.7, 0.7), ("whoosh", 0.0, (90, 1400), 0.7, 0.8)],
    # The lollipop smashes one piece: a wooden rap and the crack of glass.
    "LollipopBooster": [("wood", 0.0, "G4", 0.1, 1.0), ("glass", 0.03, "E7", 0.25, 0.45), ("glass", 0.05, "B6", 0.25, 0.3)],
    # The colour-bomb booster charges a piece: glass running up the scale to a bell.
    "ColorBombBooster": [("glass", 0.0, "D6", 0.2, 0.5), ("glass", 0.04, "E6", 0.2, 0.5), ("glass", 0.08, "F#6", 0.2, 0.5),
                         ("glass", 0.12, "A6", 0.2, 0.5), ("glass", 0.16, "B6", 0.2, 0.5), ("bell", 0.2, "D7", 0.6, 0.6)],
    # Something lands on the goal panel: a clear little glass "dzing".
    "GoalDzinj": [("glass", 0.0, "D7", 0.4, 0.8), ("bell", 0.0, "A6", 0.35, 0.3)],
    # Ice cracks: a glass crack with a cold tinkle; the thick pane knocks first.
    "Ice": [("glass", 0.0, "E7", 0.25, 0.8), ("glass", 0.03, "B6", 0.3, 0.5), ("wood", 0.0, "A5", 0.04, 0.4)],
    "Ice2": [("wood", 0.0, "E5", 0.06, 0.6), ("glass", 0.02, "B6", 0.3, 0.7), ("glass", 0.06, "F#6", 0.3, 0.4)],
    # Honey comes away: a soft, sticky low pluck that slides down.
    "Honey": [("pluck", 0.0, "A4", 0.35, 0.8), ("pluck", 0.07, "F#4", 0.4, 0.6), ("whoosh", 0.0, (200, 700), 0.2, 0.3)],
    # Syrup gives: a wet marimba pop, lower for the deeper layer.
    "Syrup1": [("marimba", 0.0, "D5", 0.3, 0.8), ("pluck", 0.03, "A5", 0.2, 0.4)],
    "Syrup2": [("marimba", 0.0, "A4", 0.35, 0.8), ("pluck", 0.03, "E5", 0.2, 0.4)],
    # A rainbow tile fades: glass running up a chord.
    "RainbowTile1": [("glass", 0.0, "D6", 0.3, 0.6), ("glass", 0.05, "F#6", 0.3, 0.6), ("glass", 0.1, "A6", 0.5, 0.6)],
    "RainbowTile2": [("glass", 0.0, "A5", 0.3, 0.6), ("glass", 0.05, "D6", 0.3, 0.6), ("glass", 0.1, "F#6", 0.5, 0.6)],
    # Something creeps onto a new cell: a low marimba step with a breath.
    "ChocolateExpand": [("marimba", 0.0, "D3", 0.45, 0.8), ("whoosh", 0.0, (150, 600), 0.35, 0.4)],
    # Marshmallow layers: soft, muffled wooden puffs, higher as fewer are left.
    "Marshmallow": [("wood", 0.0, "D5", 0.12, 0.7), ("whoosh", 0.0, (300, 900), 0.15, 0.4)],
    "Marshmallow2": [("wood", 0.0, "A4", 0.12, 0.7), ("whoosh", 0.0, (300, 900), 0.15, 0.4)],
    "Marshmallow3": [("wood", 0.0, "F#4", 0.12, 0.7), ("whoosh", 0.0, (300, 900), 0.15, 0.4)],
    "Marshmallow4": [("wood", 0.0, "D4", 0.12, 0.7), ("whoosh", 0.0, (300, 900), 0.15, 0.4)],
    # A colour box opens: a wooden lid knock and a bright bell; its ribbon is cut with a pluck.
    "ColorBox": [("wood", 0.0, "G4", 0.1, 0.8), ("bell", 0.04, "D6", 0.5, 0.5)],
    "ColorBox2": [("pluck", 0.0, "A5", 0.25, 0.7), ("wood", 0.03, "D5", 0.08, 0.5)],
    # Honeycomb layers: waxy marimba taps; the release rings up to the goal panel.
    "Honeycomb4": [("marimba", 0.0, "E4", 0.25, 0.8), ("wood", 0.0, "B4", 0.05, 0.3)],
    "Honeycomb3": [("marimba", 0.0, "F#4", 0.25, 0.8), ("wood", 0.0, "C#5", 0.05, 0.3)],
    "Honeycomb2": [("marimba", 0.0, "A4", 0.25, 0.8), ("bell", 0.06, "D6", 0.5, 0.5), ("glass", 0.1, "A6", 0.4, 0.3)],
    "Honeycomb": [("marimba", 0.0, "D5", 0.3, 0.8), ("wood", 0.0, "A5", 0.05, 0.3)],
    # A water lily opens with a watery pluck and closes with a falling one.
    "WaterLily": [("pluck", 0.0, "D5", 0.4, 0.7), ("glass", 0.05, "A6", 0.4, 0.4), ("whoosh", 0.0, (600, 1800), 0.2, 0.2)],
    "WaterLilyActive": [("pluck", 0.0, "A5", 0.35, 0.6), ("pluck", 0.08, "E5", 0.45, 0.6)],
    # The items generator hands out a present: a box knock and two bright bells.
    "ItemsGenerator": [("wood", 0.0, "D5", 0.08, 0.6), ("bell", 0.04, "F#6", 0.4, 0.5), ("bell", 0.1, "A6", 0.5, 0.5)],
    # Chocolate snaps.
    "Chocolate": [("wood", 0.0, "B4", 0.06, 1.0), ("wood", 0.04, "E5", 0.05, 0.6)],
    # Multilayer stone: a slab cracks off, the knock rising as the block thins.
    "MultilayerBlock8": [("wood", 0.0, "D3", 0.15, 0.9), ("glass", 0.02, "D6", 0.15, 0.2)],
    "MultilayerBlock7": [("wood", 0.0, "E3", 0.15, 0.9), ("glass", 0.02, "E6", 0.15, 0.2)],
    "MultilayerBlock6": [("wood", 0.0, "F#3", 0.15, 0.9), ("glass", 0.02, "F#6", 0.15, 0.2)],
    "MultilayerBlock5": [("wood", 0.0, "G3", 0.15, 0.9), ("glass", 0.02, "G6", 0.15, 0.2)],
    "MultilayerBlock4": [("wood", 0.0, "A3", 0.15, 0.9), ("glass", 0.02, "A6", 0.15, 0.2)],
    "MultilayerBlock3": [("wood", 0.0, "B3", 0.15, 0.9), ("glass", 0.02, "B6", 0.15, 0.2)],
    "MultilayerBlock2": [("wood", 0.0, "C#4", 0.15, 0.9), ("glass", 0.02, "C#7", 0.15, 0.2)],
    "MultilayerBlock": [("wood", 0.0, "D4", 0.2, 0.9), ("marimba", 0.02, "D3", 0.4, 0.5), ("glass", 0.04, "D7", 0.2, 0.2)],
    # A crate's layer splinters: wooden raps, the last one with a deeper knock.
    "LayeredObstacle6": [("wood", 0.0, "E4", 0.08, 0.9), ("wood", 0.03, "A4", 0.06, 0.5)],
    "LayeredObstacle5": [("wood", 0.0, "F#4", 0.08, 0.9), ("wood", 0.03, "B4", 0.06, 0.5)],
    "LayeredObstacle4": [("wood", 0.0, "G4", 0.08, 0.9), ("wood", 0.03, "C#5", 0.06, 0.5)],
    "LayeredObstacle3": [("wood", 0.0, "A4", 0.08, 0.9), ("wood", 0.03, "D5", 0.06, 0.5)],
    "LayeredObstacle2": [("wood", 0.0, "B4", 0.08, 0.9), ("wood", 0.03, "E5", 0.06, 0.5)],
    "LayeredObstacle": [("wood", 0.0, "D4", 0.12, 1.0), ("marimba", 0.02, "D3", 0.35, 0.5)],
    # A lamp lights up stage by stage: a glass chime rising each time, the charge a bright chord.
    "Lamp": [("glass", 0.0, "D6", 0.3, 0.5), ("pluck", 0.0, "D5", 0.2, 0.4)],
    "LampActive": [("glass", 0.0, "F#6", 0.3, 0.5), ("pluck", 0.0, "F#5", 0.2, 0.4)],
    "LampActive2": [("bell", 0.0, "A5", 0.5, 0.5), ("glass", 0.04, "D6", 0.5, 0.4), ("glass", 0.08, "A6", 0.6, 0.4)],
    # Bonus generators: a crystal knock that rises with each stage, a bell chord on the charge.
    "BonusGenerator": [("glass", 0.0, "E6", 0.25, 0.5), ("wood", 0.0, "E5", 0.06, 0.4)],
    "BonusGeneratorActivated": [("glass", 0.0, "G6", 0.25, 0.5), ("wood", 0.0, "G5", 0.06, 0.4)],
    "BonusGeneratorActivated2": [("bell", 0.0, "E5", 0.5, 0.5), ("bell", 0.05, "B5", 0.5, 0.4), ("glass", 0.1, "E6", 0.5, 0.4)],
    "BonusBombGenerator": [("glass", 0.0, "D6", 0.25, 0.5), ("wood", 0.0, "D5", 0.06, 0.4)],
    "BonusBombGeneratorActivated": [("glass", 0.0, "F#6", 0.25, 0.5), ("wood", 0.0, "F#5", 0.06, 0.4)],
    "BonusBombGeneratorActivated2": [("bell", 0.0, "D5", 0.5, 0.5), ("bell", 0.05, "A5", 0.5, 0.4), ("glass", 0.1, "D6", 0.5, 0.4)],
    "BonusDoubleGenerator": [("glass", 0.0, "A5", 0.25, 0.5), ("wood", 0.0, "A4", 0.06, 0.4)],
    "BonusDoubleGeneratorActivated": [("glass", 0.0, "C#6", 0.25, 0.5), ("wood", 0.0, "C#5", 0.06, 0.4)],
    "BonusDoubleGeneratorActivated2": [("bell", 0.0, "A4", 0.5, 0.5), ("bell", 0.05, "E5", 0.5, 0.4), ("glass", 0.1, "A5", 0.5, 0.4)],
    # A moonstone wakes: a glass chime that rings on over a soft stone tap.
    "ConnectedObs": [("wood", 0.0, "A4", 0.05, 0.5), ("glass", 0.01, "A6", 0.5, 0.7), ("glass", 0.06, "E7", 0.4, 0.3)],
    # An amethyst plate chips off, brighter as fewer are left; a linked group lets go with a chain's rattle.
    "LinkedObsLayer5": [("glass", 0.0, "D5", 0.2, 0.7), ("wood", 0.0, "D4", 0.06, 0.6)],
    "LinkedObsLayer4": [("glass", 0.0, "E5", 0.2, 0.7), ("wood", 0.0, "E4", 0.06, 0.6)],
    "LinkedObsLayer3": [("glass", 0.0, "F#5", 0.2, 0.7), ("wood", 0.0, "F#4", 0.06, 0.6)],
    "LinkedObsLayer2": [("glass", 0.0, "A5", 0.2, 0.7), ("wood", 0.0, "A4", 0.06, 0.6)],
    "LinkedObs": [("bell", 0.0, "D6", 0.3, 0.5), ("bell", 0.04, "A5", 0.25, 0.4), ("bell", 0.08, "F#6", 0.25, 0.3),
                  ("marimba", 0.0, "D4", 0.4, 0.5)],
    # A flagstone of the key path lifts: a hollow wooden knock with a small rising pluck.
    "KeyPath": [("wood", 0.0, "D4", 0.1, 0.9), ("pluck", 0.04, "A5", 0.3, 0.5)],
    # The key is taken: a bright bell turn and a glass shimmer as it rises.
    "KeyPathKey": [("bell", 0.0, "A6", 0.5, 0.7), ("bell", 0.08, "D7", 0.6, 0.6), ("glass", 0.12, "F#7", 0.5, 0.3),
                   ("whoosh", 0.0, (500, 2600), 0.4, 0.4)],
    # The big bomb box goes off: a deep knock, a rushing blast and a glassy shimmer after it.
    "BigBombBox": [("wood", 0.0, "D2", 0.4, 1.0), ("whoosh", 0.0, (120, 2400), 0.6, 0.8),
                   ("glass", 0.12, "A6", 0.5, 0.25)],
    # The collectable generator chimes at every touch; the lamp generator rings a warm bell a step.
    "NMCollectableGenerator": [("glass", 0.0, "E6", 0.3, 0.5), ("glass", 0.05, "B6", 0.3, 0.3)],
    "LampGenerator": [("bell", 0.0, "F#5", 0.45, 0.6), ("marimba", 0.02, "D4", 0.3, 0.4)],
    # A collection box's vault opens: a stone knock and a rising pluck.
    "UnbreakableCollection": [("wood", 0.0, "A3", 0.2, 0.9), ("pluck", 0.06, "D5", 0.4, 0.6),
                              ("pluck", 0.14, "A5", 0.4, 0.5)],
    # The ball and the lilies and drops that end on it: a bouncy marimba pop with a bright glint.
    "Ball": [("marimba", 0.0, "A5", 0.18, 0.9), ("pluck", 0.04, "D6", 0.2, 0.5), ("glass", 0.06, "A6", 0.2, 0.2)],
    # An acorn's leaves rustle off; the bare acorn knocks like wood on its way to the goal.
    "MultilayerCollectableLayer3": [("whoosh", 0.0, (600, 2200), 0.14, 0.6), ("pluck", 0.02, "F#5", 0.15, 0.5)],
    "MultilayerCollectableLayer2": [("whoosh", 0.0, (600, 2200), 0.14, 0.6), ("pluck", 0.02, "A5", 0.15, 0.5)],
    "MultilayerCollectableLayer1": [("wood", 0.0, "D5", 0.1, 0.8), ("marimba", 0.05, "A5", 0.3, 0.6)],
    # A clam's valve clicks open; the last one reveals its gem with a small bell.
    "MultilayerCollectableWithDropLayer3": [("wood", 0.0, "B4", 0.08, 0.8), ("glass", 0.03, "E6", 0.15, 0.3)],
    "MultilayerCollectableWithDropLayer2": [("wood", 0.0, "D5", 0.08, 0.8), ("glass", 0.03, "F#6", 0.15, 0.3)],
    "MultilayerCollectableWithDropLayer1": [("wood", 0.0, "E5", 0.08, 0.7), ("bell", 0.04, "A6", 0.4, 0.5)],
    # A lantern's paper bands tear; the glow goes out with a soft glass ping.
    "NewMultilayerCollectableLayer3": [("whoosh", 0.0, (900, 3000), 0.1, 0.7), ("glass", 0.02, "D6", 0.2, 0.4)],
    "NewMultilayerCollectableLayer2": [("whoosh", 0.0, (900, 3000), 0.1, 0.7), ("glass", 0.02, "F#6", 0.2, 0.4)],
    "NewMultilayerCollectableLayer1": [("glass", 0.0, "A6", 0.35, 0.7), ("glass", 0.05, "D7", 0.3, 0.3)],
    # The crystal orb's glass rings chime off; the last one sweeps a rainbow of bells.
    "MovableRainbowTileGeneratorLayer3": [("glass", 0.0, "E6", 0.25, 0.7), ("glass", 0.03, "B6", 0.2, 0.3)],
    "MovableRainbowTileGeneratorLayer2": [("glass", 0.0, "F#6", 0.25, 0.7), ("glass", 0.03, "C#7", 0.2, 0.3)],
    "MovableRainbowTileGeneratorLayer1": [("bell", 0.0, "D6", 0.4, 0.5), ("bell", 0.06, "F#6", 0.4, 0.45),
                                          ("bell", 0.12, "A6", 0.4, 0.4), ("bell", 0.18, "D7", 0.6, 0.4)],
    # A lotus opens with a watery pluck and is picked with a higher one.
    "MovableWaterlilly": [("pluck", 0.0, "D5", 0.3, 0.7), ("whoosh", 0.0, (200, 700), 0.2, 0.3)],
    "MovableWaterlillyActive": [("pluck", 0.0, "A5", 0.3, 0.7), ("pluck", 0.06, "D6", 0.3, 0.5)],
    # Generators warm up a step at a time, then ring out when charged.
    "RainbowTileGenerator": [("glass", 0.0, "D6", 0.2, 0.7), ("wood", 0.0, "D5", 0.05, 0.3)],
    "RainbowTileGeneratorActive": [("glass", 0.0, "F#6", 0.2, 0.7), ("wood", 0.0, "F#5", 0.05, 0.3)],
    "RainbowTileGeneratorActive2": [("bell", 0.0, "A6", 0.5, 0.7), ("glass", 0.05, "D7", 0.4, 0.4)],
    "ColorGenerator": [("marimba", 0.0, "D4", 0.2, 0.8), ("whoosh", 0.0, (200, 600), 0.15, 0.3)],
    "ColorGeneratorActive": [("marimba", 0.0, "F#4", 0.2, 0.8), ("whoosh", 0.0, (200, 600), 0.15, 0.3)],
    "ColorGeneratorActive2": [("marimba", 0.0, "A4", 0.3, 0.8), ("bell", 0.05, "D6", 0.4, 0.4)],
    # A page of the season pass's help turns: a soft pluck and a glass chime a fifth above.
    "SeasonPassStep": [("pluck", 0.0, "D5", 0.25, 0.7), ("glass", 0.04, "A5", 0.35, 0.45)],
    # Earned bonus-rush points fly to the scale: a quick rising breath with a glint at its end.
    "RushFly": [("whoosh", 0.0, (500, 3000), 0.5, 0.9), ("glass", 0.4, "A6", 0.3, 0.3)],
    # The points land on the scale: a bright bell pair over a soft wooden knock.
    "RushLand": [("wood", 0.0, "D4", 0.1, 0.6), ("bell", 0.02, "D6", 0.5, 0.7), ("bell", 0.08, "A6", 0.6, 0.5)],
    # The lucky wheel turns: wooden clicks of its pegs on the pointer, quick at first and slowing to a stop.
    "SpinWheelTurn": [("wood", 0.03, "D6", 0.05, 0.5), ("wood", 0.11, "A5", 0.05, 0.51),
                      ("wood", 0.2, "D6", 0.05, 0.52), ("wood", 0.29, "A5", 0.05, 0.53),
                      ("wood", 0.39, "D6", 0.05, 0.53), ("wood", 0.46, "A5", 0.05, 0.54),
                      ("wood", 0.53, "D6", 0.05, 0.55), ("wood", 0.61, "A5", 0.05, 0.55),
                      ("wood", 0.69, "D6", 0.05, 0.56), ("wood", 0.78, "A5", 0.05, 0.57),
                      ("wood", 0.87, "D6", 0.05, 0.58), ("wood", 0.97, "A5", 0.05, 0.58),
                      ("wood", 1.09, "D6", 0.05, 0.59), ("wood", 1.21, "A5", 0.05, 0.61),
                      ("wood", 1.28, "D6", 0.05, 0.61), ("wood", 1.35, "A5", 0.05, 0.62),
                      ("wood", 1.51, "D6", 0.05, 0.63), ("wood", 1.6, "A5", 0.05, 0.64),
                      ("wood", 1.69, "D6", 0.05, 0.65), ("wood", 1.8, "A5", 0.05, 0.66),
                      ("wood", 1.93, "D6", 0.05, 0.67), ("wood", 2.07, "A5", 0.05, 0.68),
                      ("wood", 2.25, "D6", 0.05, 0.7), ("wood", 2.48, "A5", 0.05, 0.72),
                      ("wood", 2.81, "D6", 0.05, 0.74)],
    # The wheel comes to rest on a prize: a bright bell chord that rings on.
    "SpinWheelStop": [("bell", 0.0, "D6", 0.9, 0.7), ("bell", 0.0, "F#6", 0.8, 0.5), ("bell", 0.08, "A6", 0.9, 0.5),
                      ("glass", 0.12, "D7", 0.6, 0.3), ("pluck", 0.0, "D4", 0.8, 0.4)],
    # Today's gift is opened: a ribbon of rising glass notes over a soft breath.
    "DailyBonusCollect": [("whoosh", 0.0, (500, 2600), 0.3, 0.5), ("glass", 0.05, "A5", 0.3, 0.6),
                          ("glass", 0.12, "D6", 0.3, 0.6), ("glass", 0.19, "F#6", 0.35, 0.6), ("bell", 0.26, "A6", 0.7, 0.5)],
    # The garden at dusk: 24 bars at 80 beats a minute make a 72 second loop.
    "Music": {"bpm": 80,
              "chords": "D Bm G A D Bm Em A  G A F#m Bm G Em A A  D Bm G A D Bm Em A",
              "melody": [11, 24, 11]},
}
