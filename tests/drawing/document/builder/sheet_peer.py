"""Reads a sheet with ezdxf.

describe FILE: prints its extents and the place of a caption.
compare FILE PICTURE: fails unless all that ezdxf draws of the A3 sheet, texts aside, is in the library's picture.
"""
import pathlib
import sys

import ezdxf
from ezdxf import bbox

sys.path.append(str(pathlib.Path(__file__).parents[2] / "entities"))
from compare_sheet import MOST_STRAY_SHARE, TOLERANCE_PIXELS, Image, draw_with_ezdxf, ink


def describe(path):
    space = ezdxf.readfile(path, encoding="gbk").modelspace()
    for name, kind in [("lines", "LINE"), ("polylines", "POLYLINE")]:
        low, high = bbox.extents(space.query(kind))
        print(f"{name} ({low.x:g}, {low.y:g}) to ({high.x:g}, {high.y:g})")
    caption = space.query('TEXT[text=="图名"]').first.dxf
    print(f"{caption.text} ({caption.insert.x:g}, {caption.insert.y:g})")


def compare(path, picture):
    ours = Image.open(picture).convert("RGB")
    theirs = draw_with_ezdxf(path, ours.size, (42000, 29700), without=("TEXT", "HATCH"))
    theirs.save(picture.replace(".png", "_by_ezdxf.png"))
    stray = (ink(theirs) & ~ink(ours, TOLERANCE_PIXELS)).sum()
    assert stray < MOST_STRAY_SHARE * ink(theirs).sum(), f"{stray} of {ink(theirs).sum()} pixels have no counterpart"


{"describe": describe, "compare": compare}[sys.argv[1]](*sys.argv[2:])
