"""The intro's station, which grows outward from one deck plate. Its times count from the first building."""

import math

from .art import picture
from .canvas import CYAN
from .cast import burst
from .motion import arch, ease_out, lerp, overshoot, progress, squash, wave

CELL_WIDTH, CELL_HEIGHT = 140, 160

PLAN = """
    .            lab_2        ship_1    converter_2  .
    ship_2       energy_2     deck      battery_2    ship_3
    converter_1  deck         energy_1  office_1     converter_3
    office_4     lab_1        deck      lab_3        battery_1
    .            engineers_1  office_2  refiller_1   .
"""
CELLS = {
    (column - 2, 2 - row): name
    for row, line in enumerate(PLAN.strip().splitlines())
    for column, name in enumerate(line.split())
    if name != "."
}
HEART = (0, 0)

# The rest follow in a spiral, one every STEP seconds: the plate first, and its building a moment later.
STEP = 0.1
SPIRAL = sorted(CELLS, key=lambda cell: (math.hypot(*cell), math.atan2(cell[0], cell[1])))[1:]
LAID = {HEART: -math.inf} | {cell: 0.6 + STEP * index for index, cell in enumerate(SPIRAL)}
BUILT = {HEART: 0} | {cell: LAID[cell] + 3 * STEP for cell in SPIRAL if CELLS[cell] != "deck"}

# Picture, the cell it stands on, and the side of that cell.
DECOR = [
    ("left_solar", (-2, 0), (-1, 0)),
    ("right_solar", (2, 0), (1, 0)),
    ("left_dock", (-2, -1), (-1, 0)),
    ("right_dock", (2, -1), (1, 0)),
    ("back_dish", (-1, 2), (0, 1)),
    ("back_mast", (1, 2), (0, 1)),
    ("front_thruster", (-1, -2), (0, -1)),
    ("front_probe", (0, -2), (0, -1)),
    ("front_thruster", (1, -2), (0, -1)),
]

# The quarters of a cell, in the order that the rim's pictures are numbered.
QUARTERS = [(-1, 1), (-1, -1), (1, -1), (1, 1)]


def centre(cell):
    return cell[0] * CELL_WIDTH, cell[1] * CELL_HEIGHT


def foot(cell):
    return cell[0] * CELL_WIDTH, (cell[1] - 0.5) * CELL_HEIGHT


def draw(canvas, t, launch):
    """Ships keep their rockets until the time of the launch."""
    decor(canvas, t)
    ground(canvas, t)
    for cell, name in CELLS.items():
        if name == "deck":
            astronaut(canvas, t, cell)
        else:
            building(canvas, t, cell, launch)


def decor(canvas, t):
    for name, cell, (side_x, side_y) in DECOR:
        x, y = centre((cell[0] + side_x / 2, cell[1] + side_y / 2))
        with canvas.placed(x, y, overshoot(progress(t, LAID[cell] + 0.35, 0.35))):
            canvas.animate(f"world/decor/{name}", t)


def ground(canvas, t):
    laid = [cell for cell in CELLS if t >= LAID[cell]]
    for cell in CELLS:
        canvas.draw("world/ground/line/full", *centre(cell), alpha=progress(t, 0.1 + 0.15 * math.hypot(*cell), 0.2))
    for cell in laid:
        canvas.draw("world/ground/steel/full", *centre(cell))
    for piece, x, y in sorted(rim(laid), key=lambda tile: tile[0].startswith("outer")):
        canvas.draw(f"world/ground/steel/{piece}", x, y)
    for cell in CELLS:
        falling = progress(t, LAID[cell] - 0.22, 0.22)
        x, y = centre(cell)
        if falling < 1:
            canvas.draw("world/ground/steel/full", x, y + 110 * (1 - falling**2), lerp(1.2, 1, falling), alpha=falling)
        else:
            canvas.draw("world/ground/steel/full", x, y, tint=CYAN, alpha=0.7 * (1 - progress(t, LAID[cell], 0.3)))


def rim(laid):
    """Yields (picture, x, y) for the quarter-cell pieces that border the laid cells."""
    for x in range(-3, 4):
        for y in range(3, -4, -1):
            if (x, y) in laid:
                continue
            for number, (dx, dy) in enumerate(QUARTERS):
                beside, over, across = (x + dx, y) in laid, (x, y + dy) in laid, (x + dx, y + dy) in laid
                if beside and over:
                    kind = "inner"
                elif across:
                    kind = "vertical" if beside else "horizontal" if over else "outer"
                else:
                    continue
                yield f"{kind}_{number}", *centre((x + dx / 4, y + dy / 4))


def building(canvas, t, cell, launch):
    start = BUILT[cell]
    if t < start:
        return
    grown = ease_out(progress(t, start, 0.2))
    beam = progress(t, start, 0.5)
    tremble = 2.5 * progress(t, launch - 0.5, 0.4) * wave(t, 0.07)
    poses = {"rocket": {"x": tremble, "alpha": t < launch}}
    with canvas.placed(*foot(cell)):
        with canvas.placed(y=30 * (1 - grown), scale=grown, stretch=squash(t, start + 0.1, 0.3)):
            canvas.animate(f"world/buildings/{CELLS[cell]}", t + 7.3 * start, poses)
        canvas.draw("world/fx/build", stretch=(1, 0.6 + 0.6 * ease_out(beam)), alpha=1 - beam)
        with canvas.placed(y=110):
            burst(canvas, t, start, ["backdrop/sparkle"], 5, (110, 130), size=0.6, seconds=0.5)


def astronaut(canvas, t, cell):
    """Drops in on a free plate, and waves."""
    arrived = progress(t, LAID[cell] + 0.9, 0.6)
    x, y = foot(cell)
    pose = "fly" if arrived < 1 else "idle"
    address = f"world/craft/space_worker_{pose}_{1 + SPIRAL.index(cell)}up{1 + int(4 * t + cell[1]) % 2}"
    canvas.draw(address, x, y + 62 + 70 * arch(arrived), 1.15 * overshoot(arrived))


def launch_pads():
    """Yields (ship, x, y) for the nozzle of each rocket."""
    for cell, name in CELLS.items():
        if name.startswith("ship"):
            x, y = foot(cell)
            yield name, x, y + picture(f"world/buildings/{name}").anchor("nozzle")[1]
