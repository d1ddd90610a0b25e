#!/usr/bin/python3
"""Draws the plan of Level_A for docs/level.md: a picture in docs/pictures/ and, with --ascii, the text plan.

The places below are the plan that the level is built to, in metres, with x to the east and z to the north and the
origin at the middle of the land. The builders read them from here; the scene's own data is what the game uses.
"""

import argparse
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

DOCS = Path(__file__).resolve().parent.parent.parent / "docs" / "pictures"
FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"
HALF = 200  # The land runs from -200 to 200 m on both axes.
SCALE = 3  # Pixels per metre.

# Named map zones: (name, x, z, landmark letter). The letter is the zone's mark on the text plan.
ZONES = [
    ("Cordon", -10, -168, "C"),
    ("Woodsman's Yard", -95, -115, "Y"),
    ("Old Culvert", -18, -80, "U"),
    ("The Lookout", 78, -58, "L"),
    ("Black Pool", -70, -18, "P"),
    ("Lesnoy", 0, 45, "V"),
    ("Exchange Hill", -125, 98, "X"),
    ("Burial Ground", 80, 40, "B"),
    ("Fuel Depot", 150, -5, "D"),
    ("The Jetty", 60, 118, "J"),
]

# Doors into the level parts: (part id, name, x, z).
DOORS = [
    (1, "raft to the island", 66, 128),
    (2, "shelter", 18, 30),
    (3, "exchange", -128, 92),
    (4, "fire station", 146, 6),
]

# Roads and paths as polylines of (x, z).
ROADS = [
    [(-10, -200), (-10, -168), (-16, -120), (-18, -80), (-8, -40), (0, 0), (0, 45), (6, 80), (40, 108), (60, 118)],
    [(0, 45), (45, 42), (54, 40)],  # The village to the burial ground's west gate.
]
PATHS = [
    [(-16, -120), (-60, -118), (-95, -115)],  # Track to the hut.
    [(-18, -80), (20, -76), (55, -66), (78, -58)],  # Up the hill to the tower.
    [(78, -58), (40, -40), (0, -28), (-40, -22), (-70, -18)],  # Along the poles to the pond.
    [(-70, -18), (-45, 10), (-20, 32), (0, 45)],  # The pond to the village.
    [(0, 45), (-40, 62), (-85, 82), (-125, 98)],  # The cutting up to the exchange.
    [(54, 40), (80, 34), (104, 18), (118, 10), (140, 2)],  # Across the burial ground to the depot.
    [(30, 100), (70, 96), (100, 92)],  # The lakeshore path, which ends at the compound's fence.
    [(-95, -115), (-140, -60), (-120, 0), (-110, 60), (-125, 98)],  # The western ridge track, a way round.
]

# Water: the lake in the north-east, the river down the east side, the stream under the culvert and the pond.
LAKE = [(-40, 200), (-30, 150), (20, 132), (70, 128), (120, 118), (170, 100), (200, 95), (200, 200)]
RIVER = [(170, 100), (182, 40), (176, -20), (186, -90), (180, -150), (190, -200), (200, -200), (200, 95)]
STREAM = [(-120, -40), (-70, -60), (-18, -80), (40, -100), (100, -130), (180, -150)]
POND = [(-92, -28), (-78, -36), (-55, -30), (-50, -12), (-62, -4), (-85, -6)]
BOG = [(-200, -200), (200, -200), (200, -188), (100, -182), (20, -190), (-60, -178), (-140, -186), (-200, -176)]
RIDGE = [(-200, -176), (-182, -120), (-188, -40), (-178, 40), (-186, 120), (-170, 200), (-200, 200)]
# The burial ground's fence, with its west gate toward the village and its east gate toward the depot, and the fence
# that runs on from it to the lake. South of the field the dry gully runs from the lookout's hill to the river.
FENCES = [
    [(54, 44), (54, 66), (118, 66), (118, 124)],
    [(54, 36), (54, 4), (118, 4), (118, 6)],
    [(118, 14), (118, 66)],
]
GULLY = [(118, 4), (112, -20), (124, -38), (150, -42), (178, -36)]

# Radiation: (x, z, radius, kind), where "point" grows toward its middle and "ground" burns while stood on.
RADIATION = [
    (30, -150, 9, "point"), (-20, -86, 5, "point"), (-66, -26, 6, "point"), (98, 46, 8, "point"),
    (160, -20, 6, "point"), (86, 35, 30, "ground"), (20, 60, 6, "ground"), (88, -46, 5, "ground"),
]
# Where the Hollowgrin walks: its patrol points, joined in order.
HOLLOWGRIN = [(-60, -5), (-20, 70), (30, 100), (60, 118), (100, 96), (108, 70), (100, 40), (54, 40), (20, 20),
              (-60, -5)]
# Locks: (letter, what opens it, x, z). K key, R removed object, P pick, C combination.
LOCKS = [
    ("R", "shelter door: the kit on its wheel", 18, 30), ("K", "exchange door: the watchman's key", -128, 92),
    ("P", "fire station gate: a lock pick", 146, 6), ("C", "flamethrower locker (inside part 4)", 146, 6),
    ("K", "ferry shed: the ferry key", 66, 128),
]

COLOURS = {
    "forest": (46, 58, 50), "clearing": (74, 82, 66), "water": (52, 78, 92), "bog": (62, 70, 52),
    "ridge": (92, 88, 80), "gully": (34, 40, 36), "road": (150, 140, 120), "path": (190, 180, 150),
    "zone": (232, 226, 210), "door": (220, 180, 90), "radiation": (130, 190, 60), "hollowgrin": (200, 64, 47),
    "wall": (170, 170, 170),
}


def to_pixel(x, z):
    """Maps metres to the picture, with north up."""
    return (x + HALF) * SCALE, (HALF - z) * SCALE


def points(polyline):
    """Maps a polyline to the picture."""
    return [to_pixel(x, z) for x, z in polyline]


def dashed(draw, polyline, colour, width, dash=6):
    """Draws a line broken into dashes of `dash` metres."""
    for (x0, z0), (x1, z1) in zip(polyline, polyline[1:]):
        length = math.hypot(x1 - x0, z1 - z0)
        steps = max(1, int(length / dash))
        for step in range(0, steps, 2):
            a, b = step / steps, min(1, (step + 1) / steps)
            draw.line([to_pixel(x0 + (x1 - x0) * a, z0 + (z1 - z0) * a),
                       to_pixel(x0 + (x1 - x0) * b, z0 + (z1 - z0) * b)], fill=colour, width=width)


def draw_picture(path):
    size = 2 * HALF * SCALE
    picture = Image.new("RGB", (size, size), COLOURS["forest"])
    draw = ImageDraw.Draw(picture)
    font = ImageFont.truetype(FONT, 17)
    small = ImageFont.truetype(FONT, 13)
    for name, x, z, _ in ZONES:  # Clearings around the places people lived in.
        cx, cy = to_pixel(x, z)
        draw.ellipse([cx - 60, cy - 50, cx + 60, cy + 50], fill=COLOURS["clearing"])
    draw.polygon(points(BOG), fill=COLOURS["bog"])
    draw.polygon(points(RIDGE), fill=COLOURS["ridge"])
    draw.polygon(points(LAKE), fill=COLOURS["water"])
    draw.polygon(points(RIVER), fill=COLOURS["water"])
    draw.polygon(points(POND), fill=COLOURS["water"])
    draw.line(points(STREAM), fill=COLOURS["water"], width=7)
    draw.line(points(GULLY), fill=COLOURS["gully"], width=16)
    for fence in FENCES:
        draw.line(points(fence), fill=COLOURS["wall"], width=4)
    for road in ROADS:
        draw.line(points(road), fill=COLOURS["road"], width=12, joint="curve")
    for path_line in PATHS:
        dashed(draw, path_line, COLOURS["path"], 4)
    for x, z, radius, kind in RADIATION:
        cx, cy = to_pixel(x, z)
        r = radius * SCALE
        if kind == "ground":
            draw.rectangle([cx - r, cy - r, cx + r, cy + r], outline=COLOURS["radiation"], width=3)
            for offset in range(int(-r), int(r), 10):
                draw.line([cx + offset, cy - r, cx + offset + 8, cy + r], fill=COLOURS["radiation"])
        else:
            draw.ellipse([cx - r, cy - r, cx + r, cy + r], outline=COLOURS["radiation"], width=3)
            draw.ellipse([cx - 4, cy - 4, cx + 4, cy + 4], fill=COLOURS["radiation"])
    dashed(draw, HOLLOWGRIN, COLOURS["hollowgrin"], 3, dash=4)
    for name, x, z, letter in ZONES:
        cx, cy = to_pixel(x, z)
        draw.ellipse([cx - 7, cy - 7, cx + 7, cy + 7], fill=COLOURS["zone"])
        draw.text((cx + 10, cy - 22), name, fill=COLOURS["zone"], font=font)
    for part, name, x, z in DOORS:
        cx, cy = to_pixel(x, z)
        draw.rectangle([cx - 9, cy - 9, cx + 9, cy + 9], fill=COLOURS["door"])
        draw.text((cx - 4, cy - 9), str(part), fill=(20, 20, 20), font=small)
    stacked = {}
    for letter, _, x, z in LOCKS:  # To the left of the door, one under the other where a door has two.
        row = stacked.setdefault((x, z), 0)
        stacked[(x, z)] += 1
        cx, cy = to_pixel(x, z)
        draw.text((cx - 34, cy - 9 + row * 15), f"[{letter}]", fill=COLOURS["door"], font=small)
    legend = ["road, path (dashed); grey: fences; dark: the dry gully", "square: door into level part n",
              "[K] key [R] removed object [P] pick [C] combination",
              "green ring: radiation by distance; hatched: on the ground",
              "red dashes: where the Hollowgrin walks", "north is up; 400 m a side, 100 m = 300 px"]
    for row, line in enumerate(legend):
        draw.text((14, 14 + row * 18), line, fill=COLOURS["zone"], font=small)
    picture.save(path, optimize=True)


def ascii_plan(columns=50, rows=25):
    """Prints the plan in letters: one column for 8 m and one row for 16 m."""
    cell_x, cell_z = 2 * HALF / columns, 2 * HALF / rows
    grid = [["." for _ in range(columns)] for _ in range(rows)]

    def put(x, z, mark):
        column, row = int((x + HALF) / cell_x), int((HALF - z) / cell_z)
        if 0 <= column < columns and 0 <= row < rows:
            grid[row][column] = mark

    def inside(polygon, x, z):
        flat = list(polygon)
        hit = False
        for (x0, z0), (x1, z1) in zip(flat, flat[1:] + flat[:1]):
            if (z0 > z) != (z1 > z) and x < x0 + (z - z0) * (x1 - x0) / (z1 - z0):
                hit = not hit
        return hit

    for row in range(rows):
        for column in range(columns):
            x, z = -HALF + (column + 0.5) * cell_x, HALF - (row + 0.5) * cell_z
            for polygon, mark in ((LAKE, "~"), (RIVER, "~"), (POND, "~"), (BOG, ","), (RIDGE, "^")):
                if inside(polygon, x, z):
                    grid[row][column] = mark

    def trace(polyline, mark):
        for (x0, z0), (x1, z1) in zip(polyline, polyline[1:]):
            steps = int(math.hypot(x1 - x0, z1 - z0) / 3) + 1
            for step in range(steps + 1):
                put(x0 + (x1 - x0) * step / steps, z0 + (z1 - z0) * step / steps, mark)

    trace(STREAM, "~")
    trace(HOLLOWGRIN, "h")
    for path_line in PATHS:
        trace(path_line, ":")
    for road in ROADS:
        trace(road, "=")
    trace(GULLY, "v")
    for fence in FENCES:
        trace(fence, "#")
    for x, z, radius, kind in RADIATION:
        put(x, z, "%" if kind == "ground" else "*")
    for part, _, x, z in DOORS:
        put(x, z, str(part))
    for _, x, z, letter in ZONES:
        put(x, z, letter)
    return "\n".join("".join(row) for row in grid)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--ascii", action="store_true", help="print the text plan instead of drawing the picture")
    options = parser.parse_args()
    if options.ascii:
        print(ascii_plan())
        return
    DOCS.mkdir(parents=True, exist_ok=True)
    draw_picture(DOCS / "level_a_plan.png")


if __name__ == "__main__":
    main()
