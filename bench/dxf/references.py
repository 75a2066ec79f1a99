"""Makes the benchmark's drawing and measures other DXF libraries on it.

make FILE COUNT     writes COUNT scattered entities as R12
measure FILE RUNS   prints dxflib's seconds to read, ezdxf's peak megabytes in reading, and ezdxf's seconds to write
"""
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import ezdxf


def make(path, count):
    random.seed(1)
    drawing = ezdxf.new("R12")
    space = drawing.modelspace()
    for index in range(count):
        x, y = random.uniform(0, 1e5), random.uniform(0, 1e5)
        nearby = [(x + random.uniform(-200, 200), y + random.uniform(-200, 200)) for _ in range(5)]
        kind = index % 10
        if kind == 0:
            space.add_circle((x, y), random.uniform(1, 200))
        elif kind == 1:
            space.add_arc((x, y), random.uniform(1, 200), random.uniform(0, 360), random.uniform(0, 360))
        elif kind == 2:
            space.add_text(f"Pile {index}", dxfattribs={"insert": (x, y), "height": 30})
        elif kind == 3:
            space.add_polyline2d(nearby)
        else:
            space.add_line((x, y), nearby[0])
    drawing.saveas(path)


def seconds(work):
    start = time.perf_counter()
    work()
    return time.perf_counter() - start


def measure(path, runs):
    with tempfile.TemporaryDirectory() as folder:
        program = f"{folder}/dxflib_reference"
        subprocess.run(["g++", "-O2", Path(__file__).with_name("dxflib_reference.cpp"), "-o", program, "-ldxflib"],
                       check=True)
        reading = statistics.median(float(subprocess.check_output([program, path])) for _ in range(runs))
        drawing = ezdxf.readfile(path)
        megabytes = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
        writing = statistics.median(seconds(lambda: drawing.saveas(f"{folder}/copy.dxf")) for _ in range(runs))
    print(reading, megabytes, writing)


if __name__ == "__main__":
    {"make": make, "measure": measure}[sys.argv[1]](sys.argv[2], int(sys.argv[3]))
