"""Prints seeded random polygons against pole plans, and whether GEOS finds each polygon inside its plan.

Usage: plan_cases.py COUNT; for each plan, winding and placement, COUNT lines of
    n  x y of the plan's n corners  m  x y of the polygon's m corners  inside
Corners lie on a grid of halves of the plan's units, many of them on the plan's sides, so that polygons touch the sides, run along them
and cut across the corners; half of the polygons take a run of the plan's own corners, and so share sides with it.
A polygon is inside when no part of it lies outside the plan (GEOS "covers"). Every coordinate is held exactly by a
float.
"""
import math
import random
import sys

from shapely.geometry import Point, Polygon

PLANS = {
    "L": [(0, 0), (10, 0), (10, 4), (4, 4), (4, 10), (0, 10)],
    "U": [(0, 6), (2, 6), (2, 2), (4, 2), (4, 6), (6, 6), (6, 0), (0, 0)],
    "H": [(0, 0), (6, 0), (6, 2), (4, 2), (4, 4), (6, 4), (6, 6), (0, 6), (0, 4), (2, 4), (2, 2), (0, 2)],
    "square": [(0, 0), (8, 0), (8, 8), (0, 8)],
    "star": [(round(2 * (5 + r * math.cos(i * math.pi / 5))) / 2, round(2 * (5 + r * math.sin(i * math.pi / 5))) / 2)
             for i, r in zip(range(10), [5, 2] * 5)],
    "comb": [(0, 0), (9, 0), (9, 8), (8, 8), (8, 2), (6, 2), (6, 8), (5, 8), (5, 2), (3, 2), (3, 8), (2, 8), (2, 2),
             (1, 2), (1, 8), (0, 8)],
    "spiral": [(0, 0), (10, 0), (10, 10), (2, 10), (2, 4), (6, 4), (6, 6), (4, 6), (4, 8), (8, 8), (8, 2), (0, 2)],
}
# A scale and a shift: plans of a few units near the origin, and of some thousands far from it.
PLACEMENTS = [(1, 0, 0), (1, -3.25, 7.75), (640, 3000.5, -1250.25)]
STEP = 0.5


def snapped(point):
    return round(point[0] / STEP) * STEP, round(point[1] / STEP) * STEP


def random_plan():
    """A star-shaped outline about its centre, on the grid."""
    while True:
        count = random.randint(5, 9)
        angles = sorted(random.uniform(0, 2 * math.pi) for _ in range(count))
        corners = [snapped((5 + r * math.cos(a), 5 + r * math.sin(a)))
                   for a, r in ((a, random.uniform(1.5, 5)) for a in angles)]
        shape = Polygon(corners)
        if len(set(corners)) == count and shape.is_valid:
            return corners


def grid(plan):
    xs, ys = [x for x, _ in plan], [y for _, y in plan]
    columns = range(int((min(xs) - 1) / STEP), int((max(xs) + 1) / STEP) + 1)
    rows = range(int((min(ys) - 1) / STEP), int((max(ys) + 1) / STEP) + 1)
    return [(i * STEP, j * STEP) for i in columns for j in rows]


def scattered(boundary, inner, outer):
    corners = set()
    for _ in range(random.randint(3, 6)):
        pick = random.random()
        corners.add(random.choice(boundary if pick < 0.55 else inner if pick < 0.95 else outer))
    corners = list(corners)
    if len(corners) < 3:
        return None
    # Ordered around their centre, which mostly gives a simple polygon.
    cx, cy = sum(x for x, _ in corners) / len(corners), sum(y for _, y in corners) / len(corners)
    corners.sort(key=lambda p: math.atan2(p[1] - cy, p[0] - cx))
    return corners


def sharing(plan, inner, outer):
    """A run of the plan's corners, closed through a few other points or straight back."""
    start, run = random.randrange(len(plan)), random.randint(2, len(plan))
    corners = [plan[(start + i) % len(plan)] for i in range(run)]
    others = inner if random.random() < 0.85 else outer
    corners += random.sample(others, random.choice([0, 1, 1, 2]))
    return corners if len(corners) >= 3 else None


def main():
    random.seed(7)
    count = int(sys.argv[1])
    plans = list(PLANS.values()) + [random_plan() for _ in range(3)]
    for corners in plans:
        for plan in (corners, corners[::-1]):
            for scale, dx, dy in PLACEMENTS:
                region = Polygon(plan)
                points = grid(plan)
                boundary = [p for p in points if region.boundary.distance(Point(p)) == 0]
                inner = [p for p in points if region.contains(Point(p))]
                outer = [p for p in points if not region.intersects(Point(p))]
                made = 0
                while made < count:
                    polygon = (sharing(plan, inner, outer) if random.random() < 0.5 else
                               scattered(boundary, inner, outer))
                    if polygon is None or not Polygon(polygon).is_valid or Polygon(polygon).area == 0:
                        continue
                    if random.random() < 0.5:
                        polygon.reverse()
                    made += 1
                    moved = [[(x * scale + dx, y * scale + dy) for x, y in shape] for shape in (plan, polygon)]
                    numbers = [len(plan), *[c for p in moved[0] for c in p], len(polygon),
                               *[c for p in moved[1] for c in p]]
                    print(" ".join(repr(float(n)) if isinstance(n, float) else str(n) for n in numbers),
                          int(region.covers(Polygon(polygon))))


main()
