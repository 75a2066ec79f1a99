"""Compares the contour lines that a field traced with those of matplotlib's tricontour on the same mesh.

The file holds the nodes (x, y, value), the triangles (0-based node numbers) and, for each level, the traced lines.
Every traced point must lie on a line of matplotlib's and every point of matplotlib's on a traced one, and the lines of
a level must be as long, each to five digits of the 10-unit mesh.
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np
from matplotlib.tri import Triangulation

Tolerance = 1e-4


def read(path):
    with open(path) as lines:
        words = iter(lines.read().split())
    take = lambda: next(words)
    assert take() == "nodes"
    nodes = np.array([[float(take()) for _ in range(3)] for _ in range(int(take()))])
    assert take() == "triangles"
    triangles = np.array([[int(take()) for _ in range(3)] for _ in range(int(take()))])
    levels = []
    for word in words:
        assert word == "level"
        level, count = float(take()), int(take())
        lines = []
        for _ in range(count):
            points = int(take())
            lines.append(np.array([[float(take()), float(take())] for _ in range(points)]).reshape(-1, 2))
        levels.append((level, lines))
    return nodes, triangles, levels


def length(lines):
    return sum(np.hypot(*np.diff(line, axis=0).T).sum() for line in lines if len(line) > 1)


def farthest(points, others):
    """The largest distance of a point from the nearest of the others."""
    if len(points) == 0:
        return 0.0
    if len(others) == 0:
        return np.inf
    return max(np.min(np.hypot(*(others - point).T)) for point in points)


def main(path):
    nodes, triangles, levels = read(path)
    mesh = Triangulation(nodes[:, 0], nodes[:, 1], triangles)
    contours = plt.tricontour(mesh, nodes[:, 2], levels=[level for level, _ in levels])
    faults = []
    for (level, ours), theirs in zip(levels, contours.allsegs):
        ours_points = np.concatenate(ours) if ours else np.empty((0, 2))
        their_points = np.concatenate(theirs) if theirs else np.empty((0, 2))
        astray = max(farthest(ours_points, their_points), farthest(their_points, ours_points))
        ours_length, their_length = length(ours), length(theirs)
        if astray > Tolerance or abs(ours_length - their_length) > Tolerance * (1 + their_length):
            faults.append(f"level {level:g}: points up to {astray:g} apart, lengths {ours_length:.6f} and "
                          f"{their_length:.6f}")
    if not any(theirs for theirs in contours.allsegs):
        faults.append("matplotlib traced nothing")
    print("\n".join(faults) or f"{len(levels)} levels agree")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
