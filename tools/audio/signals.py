"""Pitches, envelopes, filters and rooms: what the instruments are made of."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1:]) - 4)


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds))[:, None] / RATE


def smooth(x):
    """Rises from 0 to 1 without a corner as x does."""
    return 0.5 - 0.5 * np.cos(np.pi * np.clip(x, 0, 1))


def fade(sound, attack, release):
    """Brings both ends to zero, so that neither clicks."""
    t = times(len(sound) / RATE)
    return sound * smooth(t / attack) * smooth(t[::-1] / release)


def phase(frequencies):
    """The phase of an oscillator whose frequency changes from sample to sample."""
    return 2 * np.pi * np.cumsum(frequencies, axis=0) / RATE


def noise(seconds, seed, channels=1):
    return np.random.default_rng(seed).standard_normal((samples(seconds), channels))


def fft_size(length):
    return 1 << int(length - 1).bit_length()


def filtered(sound, response):
    """Weights each frequency by response(frequencies), without shifting it in time."""
    size = fft_size(len(sound) + samples(0.2))
    weights = response(np.fft.rfftfreq(size, 1 / RATE)[:, None] + 1e-6)
    return np.fft.irfft(np.fft.rfft(sound, size, axis=0) * weights, size, axis=0)[: len(sound)]


def band(sound, low, high):
    """Keeps what lies between two frequencies, with slopes of 12 dB an octave."""
    return filtered(sound, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5)


def pan(sound, position):
    """Places a sound between -1 (left) and 1 (right) at constant power."""
    angle = (position + 1) * np.pi / 4
    return sound * np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])


def reverb(sound, decay, wet):
    """Puts a sound in a soft room that takes `decay` seconds to die away, its highs sooner."""
    t = times(decay)
    air = noise(decay, seed=1, channels=2)
    bands = ((180, 900, 1), (900, 3000, 0.7), (3000, 6500, 0.35))
    room = sum(band(air, low, high) * gain(-60 * t / (decay * share)) * share for low, high, share in bands)
    room *= smooth(t / (decay * 0.015))
    room *= wet / np.sqrt(np.sum(room**2, axis=0))
    size = fft_size(len(sound) + len(room))
    tail = np.fft.irfft(np.fft.rfft(sound, size, axis=0) * np.fft.rfft(room, size, axis=0), size, axis=0)
    return sound + tail[: len(sound)]


def echo(sound, delay, feedback):
    """Adds duller repeats that swing from side to side."""
    mix = Mix(len(sound) / RATE).add(0, sound)
    repeat = band(sound.mean(axis=1, keepdims=True), 300, 2200)
    for count in range(1, 5):
        mix.add(count * delay, repeat, feedback**count, position=0.7 * (-1) ** count)
    return mix.sound


class Mix:
    """A stereo tape of fixed length that sounds are laid on."""

    def __init__(self, seconds):
        self.sound = np.zeros((samples(seconds), 2))

    def add(self, at, sound, level=1.0, position=0.0):
        stretch = self.sound[samples(at) :][: len(sound)]
        stretch += level * pan(sound[: len(stretch)], position)
        return self
