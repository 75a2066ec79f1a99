"""Reads what the builder wrote with ezdxf, as another program would, and fails on what it can't draw.

dimensions FILE COUNT   the audit finds no error and keeps COUNT dimensions; each has its block, which ezdxf draws
                        with lines and one text, and its text is its length to a whole unit
shapes FILE DIAMETER    the audit finds no error, every arc has a radius above 0, and every polyline, a circle of
                        that diameter, draws as one
"""
import math
import pathlib
import sys

import ezdxf
from ezdxf import bbox
from ezdxf.addons.drawing import Frontend, RenderContext

sys.path.append(str(pathlib.Path(__file__).parents[1]))
from ezdxf_peer import Recorder


def audited(path):
    drawing = ezdxf.readfile(path)
    auditor = drawing.audit()
    assert not auditor.has_errors, [str(error.message) for error in auditor.errors]
    return drawing


def dimensions(path, count):
    drawing = audited(path)
    found = drawing.modelspace().query("DIMENSION")
    assert len(found) == int(count), f"{len(found)} of {count} dimensions"
    for dimension in found:
        name = dimension.dxf.geometry
        assert name in drawing.blocks, f"{name} is missing"
        recorder = Recorder()
        Frontend(RenderContext(drawing), recorder).draw_entities([dimension])
        assert recorder.lines + recorder.fills >= 3 and recorder.texts == 1, (name, vars(recorder))
        first, second = dimension.dxf.defpoint2, dimension.dxf.defpoint3
        if dimension.dimtype == 0:
            angle = math.radians(dimension.dxf.angle)
            length = abs((second - first).dot((math.cos(angle), math.sin(angle), 0)))
        else:
            length = (second - first).magnitude
        assert abs(float(dimension.dxf.text) - length) <= 0.5 + 1e-3 * length, (name, dimension.dxf.text, length)


def shapes(path, diameter):
    drawing = audited(path)
    space = drawing.modelspace()
    faults = [f"an arc of radius {arc.dxf.radius:g}" for arc in space.query("ARC") if not arc.dxf.radius > 0]
    polylines = space.query("POLYLINE LWPOLYLINE")
    assert len(polylines) > 0
    for polyline in polylines:
        recorder = Recorder()
        Frontend(RenderContext(drawing), recorder).draw_entities([polyline])
        extents = bbox.extents([polyline])
        size = extents.size if extents.has_data else ezdxf.math.Vec3()
        drawn = recorder.lines + recorder.fills > 0
        if not (drawn and all(math.isclose(side, float(diameter), rel_tol=0.05) for side in (size.x, size.y))):
            faults.append(f"a circle drawn {size.x:g} by {size.y:g} through {list(polyline.points())}")
    assert not faults, "\n".join(faults)


{"dimensions": dimensions, "shapes": shapes}[sys.argv[1]](*sys.argv[2:])
