#!/usr/bin/python3
"""Makes the sound effects in assets/sounds/.

All are in C major pentatonic, which suits every chord of the music. What adds something rises and what takes
something away falls; building is round and wooden, demolition is gravel, and money is glass.
"""

from audio.instruments import bell, bubble, chirp, glass, gravel, harp, thump, whoosh, wood
from audio.mastering import EFFECT_LOUDNESS, burst_loudness, levelled, write_ogg
from audio.signals import RATE, Mix, band, fade, reverb

LONGEST = 0.395


def run(instrument, notes, step, start=0.0, level=1.0):
    """Notes one after another, each ringing on to the end of the effect."""
    starts = [start + index * step for index in range(len(notes.split()))]
    return [(at, instrument(note, LONGEST - at), level) for at, note in zip(starts, notes.split())]


# Each effect is its loudness in dB from the common level, and its layers as (start, sound, level).
# Those that come in quick succession are the quieter ones.
EFFECTS = {
    "button_click": (-2, [(0, bubble("C5", "G5", 0.08), 1), (0, wood("G4", 0.05), 0.3)]),
    "not_enough_resources": (0, [(0, wood("E4", 0.2), 1), (0.13, wood("C4", 0.26), 1), (0.13, harp("C3", 0.26), 0.5)]),
    "sell_energy_click": (0, [(0, bubble("C4", "C5", 0.14), 0.9), *run(glass, "G5 C6", 0.06, start=0.04)]),
    "coins_loot": (-3, [(0, glass("E6", 0.09), 0.7), (0.04, glass("A6", 0.17), 1)]),
    "building_item_click": (-1, [(0, bubble("G4", "D5", 0.08), 0.8), (0.055, wood("A5", 0.16), 1)]),
    "upgrade_bought_click": (1, [(0, bubble("G3", "C4", 0.14), 0.7), *run(harp, "C5 E5 G5 C6", 0.05)]),
    "research_bought_click": (1, [(0, whoosh(0.3, 900, 4000), 0.2), *run(bell, "D5 A5 D6 E6 A6", 0.04)]),
    "building_marker_placed": (-2, [(0, bubble("G4", "E5", 0.1), 0.7), (0.01, wood("E5", 0.13), 1)]),
    "building_marker_removed": (-2, [(0, bubble("E5", "G4", 0.13), 1)]),
    "building_placed": (1, [(0, thump(0.26), 1), *run(wood, "G4 C5", 0.075, start=0.06, level=0.5)]),
    "building_cancelled": (-1, [(0, bubble("A5", "E5", 0.1), 0.8), (0.08, bubble("E5", "A4", 0.18), 1)]),
    "erase_marker_placed": (-2, [(0, gravel(0.08, seed=10), 0.9), (0, wood("D4", 0.13), 0.8)]),
    "erase_marker_removed": (-2, [(0, gravel(0.06, seed=20, low=900), 0.5), (0.015, bubble("A4", "D4", 0.13), 0.8)]),
    "erase_placed": (1, [(0, thump(0.2), 0.6), (0.01, gravel(0.37, seed=30, low=220, high=1900), 1)]),
    "erase_cancelled": (
        -1,
        [(0, whoosh(0.2, 1800, 400), 0.5), (0.02, wood("G4", 0.12), 0.8), (0.1, wood("D4", 0.2), 1)],
    ),
    "robot_dialogue": (
        -1,
        [
            (0, chirp("G5", "C6", 0.07), 0.9),
            (0.085, chirp("A5", "E5", 0.06), 0.8),
            (0.16, chirp("G5", "A5", 0.05), 0.8),
            (0.225, chirp("A5", "E6", 0.11), 0.8),
        ],
    ),
}


def render(name):
    offset, layers = EFFECTS[name]
    seconds = min(LONGEST, 0.06 + max(at + len(sound) / RATE for at, sound, _ in layers))
    mix = Mix(seconds)
    for layer in layers:
        mix.add(*layer)
    sound = fade(band(reverb(mix.sound, decay=0.4, wet=0.14), 50, 9000), 0.002, 0.06)
    return levelled(sound, EFFECT_LOUDNESS + offset, burst_loudness)


if __name__ == "__main__":
    for effect in EFFECTS:
        write_ogg(f"sounds/{effect}", render(effect), quality=6)
