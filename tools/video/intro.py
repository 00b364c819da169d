"""The intro. A robot is stranded on one deck plate with a heap of junk, until it has a bright idea. The idea
becomes a reactor, a station grows around it, its rockets lift off, and we follow them up to the title."""

import math

from audio.instruments import bass, chirp, glass, harp, pad, thump, whoosh, wood
from audio.signals import Mix
from make_sounds import render as effect

from . import cast, station
from .canvas import CYAN, GOLD, SPACE
from .motion import arch, ease, ease_out, lerp, overshoot, progress, squash, wave

SECONDS = 10

# The moments that picture and sound share.
IDEA = 1.1
THROW = 1.6
REACTOR = 2.0
LAUNCH = 5.6
TITLE = 7.6

ROCKETS_IN_FLIGHT = {"ship_2": (-290, -130), "ship_1": (0, 60), "ship_3": (290, -130)}


def height(t):
    return cast.SUMMIT * ease(progress(t, LAUNCH + 0.15, TITLE + 0.1 - LAUNCH))


def draw(canvas, t):
    pulled_back = ease(progress(t, REACTOR + 0.2, 2))
    zoom = lerp(2.7 + 0.12 * t, 1.06, ease_out(pulled_back) / 2 + pulled_back / 2)
    speed = (height(t + 0.01) - height(t)) / 0.01
    shake = 12 * (squash(t, REACTOR, 1)[0] - 1) + 4 * arch(progress(t, LAUNCH - 0.4, 1.2)) * wave(t, 0.09)

    cast.space(canvas, t, height(t), speed, zoom)
    with canvas.placed(lerp(215, 0, pulled_back), lerp(-190, -40, pulled_back) - height(t) + shake, zoom):
        station.draw(canvas, t - REACTOR, LAUNCH - REACTOR)
        junk(canvas, t)
        shuttle(canvas, t)
        for pad_of_ship in station.launch_pads():
            lift_off(canvas, t, *pad_of_ship)
    hero(canvas, t)
    idea(canvas, t)
    cast.title(canvas, t - TITLE)
    onlookers(canvas, t - TITLE)
    canvas.fill(SPACE, 1 - ease(progress(t, 0, 0.45)))


def junk(canvas, t):
    if t < REACTOR:
        canvas.draw("world/obstacles/mountain_1_hp4")
        return
    blast = progress(t, REACTOR, 0.7)
    canvas.draw("world/fx/ring", 0, -30, 4.5 * ease_out(blast), tint=CYAN, alpha=1 - blast)
    canvas.draw("world/fx/glow", 0, 20, 5, tint=GOLD, alpha=(1 - blast) ** 3)
    cast.burst(canvas, t, REACTOR, [f"world/fx/debris_{n}" for n in range(1, 5)], 9, (230, 260), size=0.9)


def hero(canvas, t):
    """The robot frets, points, cheers, and backs away to watch."""
    moods = [(-1, "robot_worried"), (IDEA, "robot_point"), (REACTOR + 0.1, "robot_cheer"), (3.6, "robot")]
    moods.append((LAUNCH, "robot_cheer"))
    since, mood = max(entry for entry in moods if entry[0] <= t)
    arm = {
        "robot_worried": 3 * wave(t, 1.5),
        "robot_point": 38 * overshoot(progress(t, IDEA, 0.2)) - 48 * overshoot(progress(t, THROW, 0.2)),
        "robot_cheer": -8 + 12 * wave(t, 0.35),
        "robot": -4 + 8 * wave(t, 1.2),
    }[mood]
    away = ease(progress(t, REACTOR + 0.3, 1.2))
    hop = 70 * arch(progress(t, since, 0.35))
    lean = 5 * wave(t, 2.2) + 14 * arch(away)
    x, y = lerp(-270, -350, away), lerp(-380, -900, away) + hop - 1.15 * height(t)
    with canvas.placed(x, y, lerp(1.55, 1.1, away), lean, squash(t, since, -0.16)):
        cast.robot(canvas, t, mood, arm, blink_at=0.6 if t < IDEA else 4.5)


def idea(canvas, t):
    """A bolt lights up over the robot's head, and is thrown at the junk."""

    def place(when):
        flown = progress(when, THROW, REACTOR - THROW) ** 1.4
        return lerp(-250, 215, flown), lerp(350, -130, flown) + 300 * arch(flown)

    if not IDEA < t < REACTOR:
        return
    for lag in range(1, 9):
        canvas.draw("world/fx/spark", *place(t - 0.016 * lag), 1.7 - 0.17 * lag, 40 * lag, alpha=t > THROW)
    with canvas.placed(*place(t), overshoot(progress(t, IDEA, 0.25))):
        canvas.draw("ui/frames/rays", scale=1.2, angle=60 * t, tint=GOLD, alpha=0.8)
        canvas.draw("world/fx/glow", scale=4, tint=GOLD, alpha=0.7)
        cast.burst(canvas, t, IDEA, ["world/fx/spark"], 8, (230, 230), seconds=0.5)
        canvas.draw("ui/icons/energy", scale=2.1, angle=8 * wave(t, 0.5) - 360 * progress(t, THROW, REACTOR - THROW))


def shuttle(canvas, t):
    """The first customer swings by under the station."""
    flown = progress(t, 3.9, 1.9)
    x, y = lerp(-150, 700, flown), -1000 + 760 * arch(flown / 2)
    heading = math.degrees(math.atan2(380 * math.pi * math.cos(math.pi * flown / 2), 850))
    with canvas.placed(x, y, 1.4 * (0 < flown < 1), heading - 90):
        canvas.draw(f"world/craft/flame_{1 + int(t * 15) % 3}", 0, -14, 0.45)
        canvas.draw("world/craft/shuttle_1")


def lift_off(canvas, t, ship, pad_x, pad_y):
    """A rocket leaves its pad, flies in formation close to the camera, and races off just ahead of the title."""
    slot_x, slot_y = ROCKETS_IN_FLIGHT[ship]

    def path(when):
        joined = ease(progress(when, LAUNCH + 0.2, 1.1))
        lift = 260 * ease(progress(when, LAUNCH, 0.7)) * (1 - joined)
        dash = progress(when, TITLE - 0.65 + abs(slot_x) / 2900, 0.6) ** 2.5
        x = lerp(pad_x, slot_x, joined) + slot_x * dash + 14 * joined * wave(when, 1.1, slot_x / 800)
        return x, lerp(pad_y, slot_y, joined) + lift + height(when) + 1500 * dash, lerp(1, 2.2, joined)

    if LAUNCH <= t < TITLE + 0.7:
        cast.trail(canvas, t, LAUNCH + 0.1, path)
        x, y, scale = path(t)
        ahead_x, ahead_y, _ = path(t + 0.05)
        with canvas.placed(x, y, scale, -math.degrees(math.atan2(ahead_x - x, ahead_y - y + 20))):
            cast.rocket(canvas, t, ship, thrust=ease_out(progress(t, LAUNCH, 0.3)))
    cloud = progress(t, LAUNCH - 0.35, 1.2)
    canvas.draw("world/fx/takeoff", pad_x, pad_y - 22, 1.15 * ease_out(cloud), alpha=1 - cloud**3)


def onlookers(canvas, t):
    """Two astronauts drift in beside the robot."""
    for side, who, start in ((-1, "space_worker_fly_1up", 0.55), (1, "engineer_fly_", 0.75)):
        arrived = ease_out(progress(t, start, 0.8))
        x, y = side * lerp(720, 365, arrived), lerp(-760, -380 + 50 * side, arrived) + 14 * wave(t, 1.9, side / 4)
        address = f"world/craft/{who}{1 + int(t * 8) % 2}"
        canvas.draw(address, x, y, 3, 6 * wave(t, 2.3, side / 3), stretch=(-side, 1))


def music():
    """A minor while the robot frets, C as the station grows, F and G for the flight, and the motif home to C."""
    mix = Mix(SECONDS)
    chords = [
        (0, REACTOR, "A2 E3 C4 E4", 0.1),
        (REACTOR, 3.8, "C2 G3 C4 E4", 0.13),
        (3.8, LAUNCH, "A1 A3 C4 G4", 0.14),
        (LAUNCH, 6.6, "F2 A3 C4 G4 A4", 0.17),
        (6.6, TITLE, "G2 B3 D4 G4 D5", 0.19),
        (TITLE, SECONDS, "C2 G3 C4 E4 G4 D5", 0.19),
    ]
    for start, end, notes, level in chords:
        lowest, *voices = notes.split()
        mix.add(start, bass(lowest, end - start + 0.1), level)
        for note in voices:
            mix.add(start, pad(note, end - start + 0.35, swell=0.3), 0.7 * level)

    mix.add(0.35, chirp("E5", "C5", 0.16), 0.2, -0.3).add(0.58, chirp("C5", "A4", 0.28), 0.2, -0.3)
    mix.add(IDEA, glass("E6", 0.9), 0.3, -0.3).add(IDEA + 0.07, glass("A6", 1), 0.3, -0.3)
    mix.add(THROW, whoosh(REACTOR - THROW + 0.1, 700, 3000), 0.35)
    mix.add(REACTOR, thump(0.45), 0.6, 0.2).add(REACTOR, effect("erase_placed"), 1.3, 0.2)
    mix.add(REACTOR + 0.25, effect("robot_dialogue"), 1.8, -0.3)

    climb = "C4 E4 G4 A4 G4 A4 C5 D5 C5 D5 E5 G5 E5 G5 A5 C6 A5 C6 D6 E6".split()
    for cell, note in zip(station.SPIRAL, climb, strict=True):
        mix.add(REACTOR + station.LAID[cell] + 3 * station.STEP, wood(note, 0.4), 0.27, cell[0] / 3)

    mix.add(LAUNCH - 0.5, whoosh(2.2, 70, 500), 0.6).add(LAUNCH, thump(0.6), 0.45)
    mix.add(TITLE - 0.9, whoosh(1.1, 400, 3500, seed=5), 0.35)
    for index, note in enumerate("F4 A4 C5 F5 A5 G4 B4 D5".split()):
        mix.add(LAUNCH + 0.2 * index, harp(note, 1), 0.2, 0.4 * (-1) ** index)
    return cast.fanfare(mix, TITLE, step=0.2).add(TITLE + 0.9, effect("robot_dialogue"), 1.3)
