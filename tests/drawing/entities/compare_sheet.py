"""Draws a DXF file with ezdxf and compares it, cell by cell, with the library's picture of the same sheet.

Usage: compare_sheet.py SHEET.dxf PICTURE.png. Both pictures are left one above the other in PICTURE_and_ezdxf.png.
"""
import sys
from pathlib import Path

import ezdxf
import numpy
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.config import Configuration, LinePolicy
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties
from matplotlib.backends.backend_agg import FigureCanvasAgg
from matplotlib.figure import Figure
from PIL import Image, ImageFilter

COLUMNS, ROWS, CELL_UNITS = 5, 3, 100
# The last row holds fonts, lettered lines and patterns, which each program draws in its own way.
EXACT_ROWS = 2
DPI = 100
INK_BELOW = 200
TOLERANCE_PIXELS = 3
MOST_STRAY_SHARE = 0.02
LEAST_INK_PIXELS = 150


def draw_with_ezdxf(path, size, extent=(COLUMNS * CELL_UNITS, ROWS * CELL_UNITS), without=()):
    document = ezdxf.readfile(path, encoding="gbk")
    figure = Figure(figsize=(size[0] / DPI, size[1] / DPI), dpi=DPI)
    axes = figure.add_axes((0, 0, 1, 1))
    paper = LayoutProperties.from_layout(document.modelspace())
    paper.set_colors("#ffffff")
    configuration = Configuration.defaults().with_changes(line_policy=LinePolicy.ACCURATE)
    frontend = Frontend(RenderContext(document), MatplotlibBackend(axes, adjust_figure=False), configuration)
    frontend.draw_layout(document.modelspace(), layout_properties=paper,
                         filter_func=lambda entity: entity.dxftype() not in without)
    axes.set_aspect("auto")
    axes.set(xlim=(0, extent[0]), ylim=(0, extent[1]))
    canvas = FigureCanvasAgg(figure)
    canvas.draw()
    return Image.fromarray(numpy.asarray(canvas.buffer_rgba())).convert("RGB")


def ink(picture, spread=0):
    if spread:
        picture = picture.filter(ImageFilter.MinFilter(2 * spread + 1))
    return numpy.asarray(picture).min(axis=2) < INK_BELOW


def differences(ours, theirs):
    side = ours.width // COLUMNS
    for row in range(ROWS):
        for column in range(COLUMNS):
            box = (column * side, row * side, (column + 1) * side, (row + 1) * side)
            cells = {"our": ours.crop(box), "ezdxf's": theirs.crop(box)}
            for (name, cell), other in zip(cells.items(), reversed(cells.values())):
                drawn = ink(cell).sum()
                stray = (ink(cell) & ~ink(other, TOLERANCE_PIXELS)).sum()
                if drawn < LEAST_INK_PIXELS or (row < EXACT_ROWS and stray > MOST_STRAY_SHARE * drawn):
                    yield f"row {row}, column {column}: {stray} of {name} {drawn} pixels have no counterpart"


def main(sheet, picture):
    ours = Image.open(picture).convert("RGB")
    theirs = draw_with_ezdxf(sheet, ours.size)
    both = Image.fromarray(numpy.vstack([numpy.asarray(ours), numpy.asarray(theirs)]))
    both.save(Path(picture).with_name(Path(picture).stem + "_and_ezdxf.png"))
    return "\n".join(differences(ours, theirs)) or None


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
