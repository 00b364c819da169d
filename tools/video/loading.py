"""The short greeting of every later start: a rocket races by and leaves the title in its wake."""

from audio.instruments import bass, pad, whoosh
from audio.signals import Mix

from . import cast
from .canvas import SPACE
from .motion import ease, ease_out, lerp, progress

SECONDS = 2
TITLE = 0.5


def height(t):
    return cast.SUMMIT - 900 * (1 - ease_out(progress(t, 0, 0.9)))


def flight(t):
    return 0, lerp(-1150, 1400, (t / 0.7) ** 1.3), 2.6


def draw(canvas, t):
    cast.space(canvas, t, height(t), speed=(height(t + 0.01) - height(t)) / 0.01)
    cast.trail(canvas, t, 0, flight, life=0.35)
    with canvas.placed(*flight(t)):
        cast.rocket(canvas, t, "ship_1")
    cast.title(canvas, t - TITLE)
    canvas.fill(SPACE, 1 - ease(progress(t, 0, 0.2)))


def music():
    mix = Mix(SECONDS).add(0, whoosh(0.8, 250, 2500), 0.45).add(TITLE, bass("C2", 1.4), 0.2)
    for note in ("G3", "C4", "E4", "G4"):
        mix.add(TITLE - 0.1, pad(note, 1.6, swell=0.3), 0.16)
    return cast.fanfare(mix, TITLE, step=0.13)
