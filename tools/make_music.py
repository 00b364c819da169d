#!/usr/bin/python3
"""Makes the three pieces in assets/music/. The game plays them in the order of their names.

They keep to the white keys, so that the sound effects are always in tune with them, and each rises from silence and
rings out to it, so that any of them can follow any other. audio/score.py explains the notation.
"""

from audio.instruments import bass, bell, flute, harp, keys, pad, wood
from audio.mastering import MUSIC_LOUDNESS, levelled, limited, write_ogg
from audio.score import Part, Piece, Section

PAD = Part(pad, level=-3, ring=1.2, room=0.7)
BASS = Part(bass, level=-7, ring=0.15, room=0.05)
BELL = Part(bell, level=-1.5, ring=2.4, room=0.6, echo=0.3, spread=0.25)
FLUTE = Part(flute, level=-1.5, ring=0.2, room=0.7, echo=0.18)


def first_light():
    """C major. The bells state the game's motif (G C D G), a flute answers, and the bells return."""
    theme = (
        "G4:1 C5:.5 D5:.5 G5:2 | -:1 E5:1 D5:2 | E5:1 G5:.5 A5:.5 G5:1 E5:1 | C5:3 -:1 |"
        "G4:1 C5:.5 D5:.5 G5:2 | A5:1.5 G5:.5 E5:2 | C5:1 D5:.5 E5:.5 A4:1 C5:1 | D5:4"
    )
    answer = (
        "-:1 A4:1 C5:1 E5:1 | G5:3 E5:1 | -:1 G5:1 A5:1 G5:1 | E5:3 D5:.5 C5:.5 |"
        "D5:1.5 E5:.5 A5:2 | G5:1.5 E5:.5 C5:2 | A4:1 C5:1 E5:1 G5:1 | D5:3 -:1"
    )
    beneath = "E4:4 | G4:4 | A4:2 C5:2 | A4:3 -:1 | G4:4 | F4:2 A4:2 | G4:2 A4:2 | G4:3 -:1"
    verse = "C G/B Am7 F C/E Dm9 F Gsus"
    held = {"pad": "1+2+3+4:4", "bass": "0:4"}
    sparse = {**held, "harp": "1:1 3:.5 4:1.5 2:1"}
    flowing = {**held, "bass": "0:2.5 0:1.5", "harp": "1:.5 2:.5 4:.5 5:1 4:.5 3:.5 2:.5"}
    parts = {"pad": PAD, "bass": BASS, "bell": BELL, "flute": FLUTE}
    parts["harp"] = Part(harp, level=-6, ring=1.6, spread=0.6)
    return Piece(80, 4, parts, [
        Section("C F C Gsus", sparse, strength=0.75),
        Section(verse, {**sparse, "bell": theme}, strength=0.9),
        Section("Am7 Em7 F C Dm9 Am7 F Gsus", {**flowing, "flute": answer}),
        Section(verse, {**flowing, "bell": theme}),
        Section(verse, {**sparse, "flute": beneath, "bell": "-:4 | -:2 G5:.5 A5:.5 D6:1"}, strength=0.8),
        Section("F C", {**held, "bell": "G4:1 C5:.5 D5:.5 G5:2 | C5+E5+C6:4"}, strength=0.75),
    ])


def slow_orbit():
    """A waltz in F Lydian, turning on a marimba figure."""
    theme = (
        "A5:2 G5:.5 E5:.5 | D5:3 | C5:1 E5:1 A5:1 | G5:3 |"
        "G5:2 E5:.5 D5:.5 | E5:2 C5:1 | A4:1 C5:1 E5:1 | D5:3"
    )
    closing = (
        "A5:2 G5:.5 E5:.5 | D5:2 G5:1 | A5:1 C6:1 A5:1 | B5:2 G5:1 |"
        "E5:2 G5:1 | A5:1.5 G5:.5 E5:1 | D5:1 C5:1 D5:1 | C5:3"
    )
    middle = (
        "E5:3 | D5:1.5 E5:.5 G5:1 | A5:3 | G5:2 E5:1 |"
        "F5:1.5 E5:.5 D5:1 | E5:1.5 D5:.5 C5:1 | A4:2 C5:1 | D5:2 -:1"
    )
    verse, cadence = "F G/F F G/F Em7 Am7 Dm9 G", "F G/F F G/F Em7 Am7 Gsus F"
    held = {"pad": "1+2+3+4:3", "bass": "0:3"}
    waltz = {**held, "wood": "1:1 2+4:1 3+5:1"}
    turning = {**held, "wood": "1:.5 3:.5 4:.5 5:.5 4:.5 3:.5"}
    parts = {"pad": PAD, "bass": BASS, "bell": BELL, "flute": FLUTE}
    parts["wood"] = Part(wood, level=-6.5, ring=0.7, room=0.45, spread=0.5)
    return Piece(84, 3, parts, [
        Section("F G/F F G/F", turning, strength=0.75),
        Section(verse, {**waltz, "flute": theme}, strength=0.9),
        Section(cadence, {**waltz, "flute": closing}, strength=0.95),
        Section("Am7 Em7 F C Dm9 Am7 F6 Gsus", {**turning, "bell": middle}, strength=0.9),
        Section(verse, {**turning, "bell": theme}),
        Section(cadence, {**waltz, "bell": closing}),
        Section("G/F F", {**held, "bell": "G5:1 D5:1 B4:1 | A4+C5+G5:3"}, strength=0.7),
    ])


def night_shift():
    """A minor, on a lazy electric piano. The motif comes back upside down, and the end turns to the major."""
    theme = (
        "-:1 A5:.5 E5:.5 D5:1 A4:1 | C5:1.5 E5:2.5 | -:1 G5:.5 E5:.5 D5:1 C5:1 | D5:3 -:1 |"
        "-:1 A5:.5 E5:.5 D5:1 A4:1 | C5:1.5 G5:2.5 | A5:1 G5:.5 E5:1.5 D5:1 | E5:3 -:1"
    )
    middle = (
        "A4:1.5 C5:.5 E5:2 | D5:1.5 B4:.5 G4:2 | A4:1.5 C5:.5 G5:2 | E5:3 -:1 |"
        "F5:1.5 E5:.5 A5:2 | G5:1.5 E5:.5 D5:2 | C5:1 D5:1 E5:1 G5:1 | D5:3 -:1"
    )
    verse = "Am9 F Cmaj7 G Am9 F Dm9 Em7"
    held = {"pad": "1+2+3:4", "bass": "0:4"}
    lazy = {**held, "bass": "0:1.5 0:2 -:.5", "keys": "1+2+3+4:1.5 2+3+4:2 5:.5 | 1+2+3+4:2.5 4:.5 3:1"}
    parts = {"pad": Part(pad, level=-6, ring=1.2, room=0.7), "bass": BASS, "bell": BELL, "flute": FLUTE}
    parts["keys"] = Part(keys, level=-3, ring=0.5, room=0.4, spread=0.3)
    parts["stars"] = Part(harp, level=-11, ring=1.2, room=0.8, echo=0.45, spread=0.8)
    return Piece(76, 4, parts, [
        Section("Am9 F Am9 Em7", {**held, "keys": "1:.5 2:.5 3:.5 4:2.5"}, strength=0.8),
        Section(verse, {**lazy, "bell": theme}, strength=0.9),
        Section("Dm9 Em7 F Am7 Dm9 Em7 F Gsus", {**lazy, "flute": middle}),
        Section(verse, {**lazy, "bell": theme, "stars": "-:4 | -:2.5 E6:.5 D6:.5 A5:.5"}),
        Section("F Gsus C", {**held, "keys": "1:.5 2:.5 3:.5 4:2.5", "bell": "A5:2 E5:2 | D5:4 | C5+G5:4"}, 0.75),
    ])


if __name__ == "__main__":
    for piece in (first_light, night_shift, slow_orbit):
        write_ogg(f"music/{piece.__name__}", limited(levelled(piece().render(), MUSIC_LOUDNESS)), quality=4)
