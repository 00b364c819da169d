"""Plays written music.

A piece is a row of sections. A section has one chord a bar, and says what each part plays over them:
a melody is "G4:1 C5:.5 -:.5 | ..." (note and beats, "-" a rest, "|" a bar line), and a figure is the same with
numbers for notes, repeated every bar, where 0 is the chord's bass and 1 and up are its voices ("1+2+3" together).
"""

from dataclasses import dataclass
from functools import cache
from typing import Callable

import numpy as np

from .mastering import levelled
from .signals import Mix, band, echo, fade, reverb

CHORDS = {
    "C": "C2 G3 C4 D4 E4 G4",
    "Cmaj7": "C2 G3 B3 E4 G4 D5",
    "C/E": "E2 G3 C4 D4 G4 C5",
    "Dm9": "D2 F3 A3 C4 E4 A4",
    "Em7": "E2 G3 B3 D4 G4 B4",
    "F": "F2 A3 C4 E4 G4 A4",
    "F6": "F2 A3 C4 D4 G4 C5",
    "G": "G2 G3 B3 D4 A4 B4",
    "Gsus": "G2 G3 C4 D4 G4 A4",
    "G/B": "B1 G3 B3 D4 G4 A4",
    "G/F": "F2 G3 B3 D4 G4 B4",
    "Am7": "A1 A3 C4 E4 G4 C5",
    "Am9": "A1 G3 C4 E4 G4 B4",
}

RING_OUT = 4.5


@dataclass
class Part:
    instrument: Callable
    level: float  # In dB, against the other parts.
    ring: float  # How many seconds a note sounds past its written end.
    room: float = 0.5
    echo: float = 0.0
    spread: float = 0.0  # How far its notes stray to the left and right.


@dataclass
class Section:
    chords: str
    lines: dict  # By the name of a part.
    strength: float = 1.0


@dataclass
class Piece:
    tempo: int
    beats_in_bar: int
    parts: dict
    sections: list

    def render(self):
        beat = 60 / self.tempo
        bars = sum(len(section.chords.split()) for section in self.sections)
        seconds = bars * self.beats_in_bar * beat + RING_OUT
        mix = Mix(seconds)
        for name, part in self.parts.items():
            sound = self.play(name, Mix(seconds))
            if part.echo:
                sound = echo(sound, 0.75 * beat, part.echo)
            mix.add(0, levelled(reverb(sound, decay=3.8, wet=part.room), part.level))
        return fade(band(mix.sound, 38, 11000), 0.05, RING_OUT - 0.5)

    def play(self, name, mix):
        """One part, a little uneven in time and touch, as a player's would be."""
        part = self.parts[name]
        instrument = cache(part.instrument)
        beat = 60 / self.tempo
        chance = np.random.default_rng(list(name.encode()))
        for start, note, beats, strength in self.notes(name):
            touch = strength * chance.uniform(0.85, 1) * (1 if start % 1 == 0 else 0.8)
            sound = instrument(note, beats * beat + part.ring)
            mix.add(start * beat + chance.uniform(0, 0.012), sound, touch, part.spread * chance.uniform(-1, 1))
        return mix.sound

    def notes(self, name):
        """Yields (starting beat, note, beats, strength) for all that a part plays."""
        first_bar = 0
        for section in self.sections:
            chords = section.chords.split()
            if name in section.lines:
                bars = section.lines[name].split("|")
                for index, chord in enumerate(chords):
                    for start, note, beats in self.read_bar(bars[index % len(bars)], CHORDS[chord].split()):
                        yield (first_bar + index) * self.beats_in_bar + start, note, beats, section.strength
            first_bar += len(chords)

    def read_bar(self, bar, voices):
        start = 0
        for word in bar.split():
            notes, beats = word.split(":")
            for note in notes.split("+"):
                if note != "-":
                    yield start, voices[int(note)] if note.isdigit() else note, float(beats)
            start += float(beats)
        if start != self.beats_in_bar:
            raise ValueError(f'The bar "{bar.strip()}" has {start} beats.')
