"""Measures loudness, sets it, and writes Ogg Vorbis."""

import subprocess
from pathlib import Path

import numpy as np

from .signals import RATE, filtered, gain, samples

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# The game plays effects at full volume and music at a tenth, 20 dB down; these leave the music 10 dB under.
EFFECT_LOUDNESS = -23
MUSIC_LOUDNESS = -13

# Leaves room for what the encoder adds to a peak.
CEILING = gain(-1.8)


def window_powers(sound, seconds):
    """The power of every stretch of that length, weighted for the ear much as ITU-R BS.1770 does."""
    heard = filtered(sound, lambda f: f**2 / (f**2 + 38**2) * np.sqrt(1 + 1.51 * f**4 / (f**4 + 1680**4)))
    window = samples(seconds)
    energy = np.cumsum(np.pad(np.sum(heard**2, axis=1), window))
    return (energy[window:] - energy[:-window])[:: window // 16] / window


def decibels(power):
    return 10 * np.log10(power) - 0.691


def loudness(sound):
    """The loudness of a long sound in LUFS, leaving out its silences."""
    powers = window_powers(sound, 0.4)
    return decibels(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """The loudness of a short sound: that of its loudest fifth of a second."""
    return decibels(window_powers(sound, 0.2).max())


def levelled(sound, target, measure=loudness):
    return sound * gain(target - measure(sound))


def limited(sound):
    """Turns the sound down around each peak above the ceiling, slowly enough not to be heard."""
    block = samples(0.01)
    peaks = np.pad(np.abs(sound).max(axis=1), (0, -len(sound) % block)).reshape(-1, block).max(axis=1)
    allowed = CEILING / np.maximum(peaks, CEILING)
    reach = 6
    held = np.lib.stride_tricks.sliding_window_view(np.pad(allowed, 2 * reach, "edge"), 2 * reach + 1).min(axis=1)
    window = np.hanning(2 * reach + 1)
    eased = np.convolve(held, window / window.sum(), "valid")
    return sound * np.interp(np.arange(len(sound)) / block - 0.5, np.arange(len(eased)), eased)[:, None]


def pcm(sound):
    """The bytes of 16-bit stereo."""
    if np.abs(sound).max() >= 1:
        raise ValueError("The sound clips.")
    return np.round(sound * 32767).astype("<i2").tobytes()


def write_ogg(address, sound, quality):
    path = ASSETS / f"{address}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number makes the same sound the same file.
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1"]
    subprocess.run([*command, "--output", path, "-"], input=pcm(sound), check=True)
    peak = 20 * np.log10(np.abs(sound).max())
    print(f"{address}: {len(sound) / RATE:.2f} s, peak {peak:.1f} dB, {path.stat().st_size // 1024} KiB")
