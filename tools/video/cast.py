"""What both videos use: space, the robot, rockets, sparks, and the title with its fanfare."""

import math
import random

from audio.instruments import bell, glass, thump

from .art import picture
from .canvas import CYAN, GOLD, HEIGHT, SPACE, WIDTH
from .motion import arch, ease_out, lerp, overshoot, progress, squash, wave

SUMMIT = 3600  # How far above the station the title hangs.
LOGO_Y = 230

# Address, place with the camera at the station, scale, share of the camera's movement, degrees a second.
SCENERY = [
    ("planet_ringed", 250, 660, 1.25, 0.5, 0),
    ("planet_ice", -380, 1290, 1.2, 0.16, 0),
    ("asteroid", 400, 1150, 0.62, 0.5, 0),
    ("rock_1", 400, -720, 1.1, 0.45, 9),
    ("rock_2", -420, 520, 1, 0.35, -14),
    ("rock_3", 250, -850, 1, 0.55, 20),
    ("rock_2", 410, 2850, 1.2, 0.6, 12),
    ("rock_3", -300, 1530, 1.2, 0.65, -18),
]


def space(canvas, t, height, speed=0, zoom=1):
    """The sky from a height above the station. Stars streak with the camera's speed and follow its zoom a little."""
    canvas.fill(SPACE)
    canvas.draw("backdrop/nebula", 0, lerp(-150, 150, 1 - height / SUMMIT), 2.25 * zoom**0.04)
    with canvas.placed(scale=zoom**0.12):
        chance = random.Random(1)
        for _ in range(130):
            depth = chance.random() ** 3
            share = lerp(0.08, 0.6, depth)
            x = chance.uniform(-WIDTH / 2, WIDTH / 2)
            y = (chance.uniform(0, HEIGHT) - share * height) % (HEIGHT + 200) - HEIGHT / 2 - 100
            twinkle = wave(t, chance.uniform(1.2, 2.6), chance.random())
            size = lerp(0.13, 0.55, depth) * (1 + 0.2 * twinkle)
            canvas.draw("backdrop/sparkle", x, y, size, stretch=(1, 1 + speed / 450), alpha=0.75 + 0.25 * twinkle)
        for name, x, y, scale, share, spin in SCENERY:
            canvas.draw(f"backdrop/{name}", x, y - share * height + 6 * wave(t, 5, x / 700), scale, spin * t)


def robot(canvas, t, mood, arm=0, blink_at=-1):
    """The robot afloat above the origin, its right arm raised by some degrees."""
    with canvas.placed(y=8 * wave(t, 1.6)):
        poses = {
            "jet": {"stretch": (1, 1.1 + 0.15 * wave(t, 0.14))},
            "right-arm": {"angle": arm},
            "left-arm": {"angle": -arm if mood == "robot_cheer" else 4 * wave(t, 1.6, 0.2)},
            "eyes": {"stretch": (1, 1 - 0.9 * arch(progress(t, blink_at, 0.2)))},
        }
        canvas.animate(f"ui/characters/{mood}", t, poses)


def rocket(canvas, t, ship, thrust=1):
    """A ship's rocket with its nozzle at the origin."""
    address = f"world/buildings/{ship}"
    nozzle_x, nozzle_y = picture(address).anchor("nozzle")
    canvas.draw("world/fx/glow", 0, -30, 2 * thrust, tint=GOLD, alpha=0.6)
    canvas.draw(f"world/craft/flame_{1 + int(t * 15) % 3}", scale=1.15 * thrust)
    canvas.draw(address, -nozzle_x, -nozzle_y, part="rocket")


def trail(canvas, t, start, path, life=0.55):
    """The smoke left since the start by something whose (x, y, scale) at any time the path gives."""
    rate = 70
    for index in range(max(0, math.ceil((t - life - start) * rate)), math.ceil((t - start) * rate)):
        born = start + index / rate
        age = (t - born) / life
        chance = random.Random(index)
        x, y, scale = path(born)
        x += scale * chance.uniform(-1, 1) * (5 + 34 * age)
        size = scale * chance.uniform(0.75, 1.15) * (0.55 + 0.9 * ease_out(age)) * (1 - age**3)
        canvas.draw("world/fx/smoke_puff", x, y - 50 * scale, size, chance.uniform(-30, 30), alpha=1 - age**2)


def burst(canvas, t, start, addresses, count, reach, size=1, seconds=0.7):
    """Pieces that fly from the origin as far as the reach (across, up), and shrink away."""
    age = progress(t, start, seconds)
    if not 0 < age < 1:
        return
    chance = random.Random(start)
    for index in range(count):
        direction = 2 * math.pi * (index + chance.random()) / count
        distance = chance.uniform(0.55, 1) * ease_out(age)
        x, y = reach[0] * distance * math.cos(direction), reach[1] * distance * math.sin(direction)
        scale = size * chance.uniform(0.6, 1.2) * (1 - age**2)
        canvas.draw(addresses[index % len(addresses)], x, y, scale, chance.uniform(-200, 200) * age)


def title(canvas, t):
    """The logo bursts in at time zero, and the robot comes up under it to wave."""
    if t <= 0:
        return
    with canvas.placed(y=LOGO_Y):
        opened = ease_out(progress(t, 0, 0.6))
        canvas.draw("ui/frames/rays", scale=3.3 * opened, angle=-9 * t, tint=CYAN, alpha=0.3)
        canvas.draw("ui/frames/glow", scale=1200 / picture("ui/frames/glow").size[0] * opened, stretch=(1, 0.6),
                    tint=CYAN, alpha=lerp(1, 0.3, opened))
        burst(canvas, t, 0, ["world/fx/spark", "backdrop/sparkle"], 26, (640, 560), size=1.7, seconds=1.1)
        canvas.draw("ui/logo", scale=0.92 * overshoot(progress(t, 0, 0.4)), stretch=squash(t, 0.22, 0.08))
        for start, x, y in ((0.7, -395, 78), (1.1, 120, -70), (1.6, 330, 80)):
            glint = progress(t, start, 0.5)
            canvas.draw("backdrop/sparkle", x, y, 2 * arch(glint), 90 * glint)

    risen = overshoot(progress(t, 0.15, 0.6))
    with canvas.placed(0, lerp(-1600, -690, risen), 1.6, angle=3 * wave(t, 2.4)):
        robot(canvas, t, "robot", arm=-6 + 15 * wave(t, 0.55), blink_at=1.05)


def fanfare(mix, at, step):
    """The game's motif, arriving on its top note as the logo does."""
    for steps, note in ((-3, "G4"), (-2, "C5"), (-1, "D5"), (0, "G5")):
        mix.add(at + steps * step, bell(note, 2 if steps == 0 else 0.8), 0.4)
    for index, note in enumerate("C5 E5 C6 E6 G6".split()):
        mix.add(at + 0.05 * index, glass(note, 1.6), 0.14, 0.5 * (-1) ** index)
    return mix.add(at, thump(0.5), 0.45)
