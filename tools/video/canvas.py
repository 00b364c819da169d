"""Draws pictures on the game's 1080 x 1920 canvas: the origin in the middle, y upward, degrees anticlockwise."""

import math
from contextlib import contextmanager

import cairo

from .art import picture
from .motion import arch, wave

WIDTH, HEIGHT = 1080, 1920

SPACE = (0.06, 0.06, 0.22)
GOLD = (1, 0.85, 0.35)
CYAN = (0.37, 0.9, 1)

# What each data-motion does to its part at a time, as arguments of Canvas.draw.
MOTIONS = {
    "pulse": lambda t: {"scale": 1 + 0.05 * wave(t, 1)},
    "glow": lambda t: {"alpha": 0.7 + 0.3 * wave(t, 1.2)},
    "sway": lambda t: {"angle": 8 * wave(t, 2)},
    "spin": lambda t: {"angle": -120 * t},
    "bob": lambda t: {"y": 4 * wave(t, 2)},
    "puff": lambda t: {"y": 14 * (t % 1), "scale": 0.7 + 0.6 * (t % 1), "alpha": arch(t % 1)},
    "blink": lambda t: {"alpha": t % 1 < 0.6},
    None: lambda t: {},
}


class Canvas:
    def __init__(self, width, height):
        self.surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
        self.context = cairo.Context(self.surface)
        self.context.translate(width / 2, height / 2)
        self.context.scale(width / WIDTH, height / HEIGHT)

    def pixels(self):
        self.surface.flush()
        return self.surface.get_data()

    @contextmanager
    def placed(self, x=0, y=0, scale=1, angle=0, stretch=(1, 1)):
        """Moves, turns and scales all that is drawn inside."""
        scale = max(scale, 0.001)  # Cairo refuses a scale of zero.
        self.context.save()
        self.context.translate(x, -y)
        self.context.rotate(-math.radians(angle))
        self.context.scale(scale * stretch[0], scale * stretch[1])
        yield
        self.context.restore()

    def fill(self, colour, alpha=1):
        self.context.set_source_rgba(*colour, alpha)
        self.context.paint()

    def draw(self, address, x=0, y=0, scale=1, angle=0, stretch=(1, 1), alpha=1, tint=None, part=None):
        """Puts a picture's pivot at (x, y). A part stays where it is in its picture, and turns about its own pivot."""
        if alpha <= 0 or scale <= 0.001:
            return
        art = picture(address)
        centre_x, centre_y = art.anchor("pivot", part)
        with self.placed(x + centre_x, y + centre_y, scale, angle, stretch):
            self.context.translate(-centre_x - art.pivot[0], centre_y - art.pivot[1])
            shown = math.hypot(*self.context.user_to_device_distance(1, 0))
            density = min(4, max(0.5, 2 ** math.ceil(math.log2(shown))))
            self.context.scale(1 / density, 1 / density)
            pattern = cairo.SurfacePattern(art.raster(density, part))
            pattern.set_filter(cairo.FILTER_BILINEAR)
            if tint:
                self.context.set_source_rgba(*tint, alpha)
                self.context.mask(pattern)
            else:
                self.context.set_source(pattern)
                self.context.paint_with_alpha(alpha)

    def animate(self, address, t, poses=None):
        """Draws a picture at the origin with its parts in motion; `poses` overrides that for the parts it names."""
        parts = picture(address).parts
        if not parts:
            self.draw(address)
        for name, group in parts.items():
            idle = MOTIONS[group.get("data-motion")](t)
            self.draw(address, part=name, **(poses or {}).get(name, idle))
