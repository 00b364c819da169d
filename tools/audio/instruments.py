"""The instruments. A pitched one takes a note and how long it may sound; all peak near 1 and end in silence."""

import numpy as np

from .signals import Mix, band, fade, hertz, noise, phase, smooth, times


def struck(note, seconds, partials, attack):
    """Sums dying partials, each given as (frequency ratio, level, share of the note that it lasts)."""
    t = times(seconds)
    pitch = hertz(note)
    sound = sum(
        level * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-4.5 * t / (seconds * share))
        for ratio, level, share in partials
        if pitch * ratio < 12000
    )
    return fade(sound, attack, seconds / 4)


def bell(note, seconds):
    """A round celesta, with a slow shimmer from its doubled fundamental."""
    partials = [(1, 0.7, 1), (1.002, 0.2, 1), (2, 0.16, 0.5), (4, 0.09, 0.2), (6.27, 0.02, 0.06)]
    return struck(note, seconds, partials, 0.004)


def glass(note, seconds):
    return struck(note, seconds, [(1, 0.7, 1), (1.004, 0.15, 0.8), (2.76, 0.14, 0.35), (5.4, 0.04, 0.15)], 0.0015)


def wood(note, seconds):
    """A marimba under a soft mallet."""
    return struck(note, seconds, [(1, 0.8, 1), (2, 0.16, 0.6), (3.98, 0.2, 0.25), (9.2, 0.03, 0.08)], 0.003)


def harp(note, seconds):
    return struck(note, seconds, [(n, 0.7 / n**1.9, 1 / n**0.8) for n in range(1, 9)], 0.005)


def keys(note, seconds):
    """An electric piano: bright for a moment, then mellow, swaying between the ears."""
    t = times(seconds)
    turn = 2 * np.pi * hertz(note) * t
    sound = np.sin(turn + (0.35 + 1.1 * np.exp(-t / 0.25)) * np.sin(turn)) * np.exp(-2.5 * t / seconds)
    sway = 1 + 0.18 * np.sin(2 * np.pi * 2.4 * t) * np.array([1, -1])
    return fade(0.8 * sound * sway, 0.006, seconds / 4)


def flute(note, seconds):
    t = times(seconds)
    turn = phase(hertz(note) * (1 + 0.004 * smooth(t - 0.2) * np.sin(2 * np.pi * 4.8 * t)))
    sound = 0.8 * np.sin(turn) + 0.14 * np.sin(2 * turn) + 0.06 * np.sin(3 * turn)
    return fade(sound * np.exp(-0.25 * t), 0.09, min(0.5, seconds / 2))


def pad(note, seconds, swell=1.0):
    """Three soft strings a little out of tune with each other, spread from left to right."""
    t = times(seconds)
    pitch = hertz(note)
    cycle = np.linspace(0, 2 * np.pi, 2049)
    wave = sum(np.sin(n * cycle) / n / (1 + (n * pitch / 1000) ** 2) for n in range(1, 17))
    chance = np.random.default_rng(round(pitch))
    mix = Mix(seconds)
    for cents, level, position in ((-6, 0.22, -0.8), (0, 0.45, 0), (7, 0.22, 0.8)):
        drift = 0.5 * np.sin(2 * np.pi * chance.uniform(0.1, 0.3) * t + chance.uniform(0, 6))
        turn = 2 * np.pi * (pitch * 2 ** (cents / 1200) * t + chance.random()) + drift
        mix.add(0, np.interp(turn % (2 * np.pi), cycle, wave), level, position)
    return fade(mix.sound, swell, 1.3 * swell)


def bass(note, seconds):
    """With enough overtones to be heard on a small speaker."""
    t = times(seconds)
    turn = 2 * np.pi * hertz(note) * t
    sound = 0.75 * np.sin(turn) + 0.3 * np.sin(2 * turn) + 0.12 * np.sin(3 * turn) * np.exp(-t)
    return fade(sound * np.exp(-0.35 * t), 0.03, min(0.4, seconds / 2))


def bubble(start, end, seconds):
    """A drop that slides quickly from one note to another."""
    t = times(seconds)
    turn = phase(hertz(end) + (hertz(start) - hertz(end)) * np.exp(-7 * t / seconds))
    return fade((np.sin(turn) + 0.1 * np.sin(2 * turn)) * np.exp(-4 * t / seconds), 0.003, seconds / 3)


def chirp(start, end, seconds):
    """One syllable of the robot's."""
    t = times(seconds)
    slide = hertz(start) * (hertz(end) / hertz(start)) ** smooth(1.5 * t / seconds)
    turn = phase(slide * (1 + 0.015 * np.sin(2 * np.pi * 38 * t)))
    return fade(0.8 * np.sin(turn + 0.45 * np.sin(2 * turn)), 0.008, seconds / 2)


def thump(seconds):
    """Something heavy set down on felt."""
    t = times(seconds)
    turn = phase(hertz("G2") + 170 * np.exp(-t / 0.022))
    body = (np.sin(turn) + 0.35 * np.sin(2 * turn) * np.exp(-t / 0.05)) * np.exp(-5 * t / seconds)
    felt = band(noise(seconds, seed=2), 200, 900) * np.exp(-t / 0.02)
    return fade(0.8 * body + felt, 0.002, seconds / 3)


def gravel(seconds, seed, low=350, high=2400):
    """Stones that tumble thickly at first and then one by one."""
    chance = np.random.default_rng(seed)
    mix = Mix(seconds)
    t = times(0.03)
    for stone in range(round(170 * seconds)):
        when = chance.random() ** 1.8
        centre = low * (high / low) ** chance.random()
        grain = band(noise(0.03, seed + stone), centre / 1.3, centre * 1.3) * np.exp(-t / 0.006)
        grain = fade(grain / np.abs(grain).max(), 0.001, 0.01)
        mix.add(when * (seconds - 0.03), grain, 0.5 * (1 - 0.85 * when), chance.uniform(-0.4, 0.4))
    return mix.sound


def whoosh(seconds, start, end, seed=3):
    """Air whose pitch moves between two frequencies as it swells and fades."""
    progress = times(seconds) / seconds
    air = noise(seconds, seed, channels=2)
    sound = 0
    for share in np.linspace(0, 1, 6):
        centre = start * (end / start) ** share
        layer = band(air, centre / 1.3, centre * 1.3)
        sound = sound + layer / layer.std() * np.exp(-(((progress - share) / 0.2) ** 2))
    return fade(0.25 * sound, 0.45 * seconds, 0.55 * seconds)
