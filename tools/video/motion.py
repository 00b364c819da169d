"""Curves of time."""

import math


def progress(t, start, seconds):
    """0 until the start, then evenly up to 1."""
    return min(1, max(0, (t - start) / seconds))


def ease(x):
    return x * x * (3 - 2 * x)


def ease_out(x):
    return 1 - (1 - x) ** 3


def overshoot(x):
    """From 0 to a little past 1, and back."""
    return 1 + 2.9 * (x - 1) ** 3 + 1.9 * (x - 1) ** 2


def arch(x):
    """From 0 up to 1 and down to 0."""
    return math.sin(math.pi * x)


def lerp(a, b, x):
    return a + (b - a) * x


def wave(t, period, offset=0.0):
    return math.sin(2 * math.pi * (t / period + offset))


def squash(t, start, amount=0.2):
    """The scale across and up of a soft thing that was bumped at the start."""
    wobble = 0 if t < start else amount * math.exp(-8 * (t - start)) * wave(t - start, 0.3)
    return 1 + wobble, 1 - wobble
