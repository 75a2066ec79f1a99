"""contour_reference.py CELLS RUNS LEVEL...: the median seconds in which matplotlib traces the benchmark's field."""
import statistics
import sys
import time

import numpy
from matplotlib import _tri
from matplotlib.tri import Triangulation

cells, runs, levels = int(sys.argv[1]), int(sys.argv[2]), [float(level) for level in sys.argv[3:]]
x, y = (axis.ravel().astype(float) for axis in numpy.meshgrid(range(cells + 1), range(cells + 1)))
low = numpy.flatnonzero((x < cells) & (y < cells))
high = low + cells + 1
triangles = numpy.stack([low, low + 1, high + 1, low, high + 1, high], axis=1).reshape(-1, 3)
values = numpy.sin(x / 20) * numpy.cos(y / 17)


def seconds():
    mesh = Triangulation(x, y, triangles).get_cpp_triangulation()
    start = time.perf_counter()
    generator = _tri.TriContourGenerator(mesh, values)
    for level in levels:
        generator.create_contour(level)
    return time.perf_counter() - start


print(statistics.median(seconds() for _ in range(runs)))
