"""Drawings of other programs as ezdxf reads them, against what the library reads and saves of them.

fixtures FOLDER   writes our own drawings of the cases into the folder, and prints the path of every drawing to try:
                  those and the sample drawings of LibreCAD whose group codes are right-justified
compare FOLDER    compares, drawing by drawing, ezdxf's reading of each with the library's ("N.ours"), and with ezdxf's
                  reading of the library's saves ("N.r12.dxf", "N.2000.dxf"); prints each difference and fails on any

Each entity becomes its kind, layer, world coordinates and text, with "\\U+" escapes read as the characters that
they stand for, as CAD programs read them. The library's kinds are those that it reads, with
LWPOLYLINE as POLYLINE; ezdxf's others are left out. Coordinates agree within 1e-9 of the drawing's size, and
extents, which the library holds in single precision, within that precision. Paper space is compared in the saves
alone, since the library keeps it apart from the drawing.
"""
import glob
import math
import random
import sys
from collections import Counter
from pathlib import Path

import ezdxf
import re
from ezdxf.math import OCS, Vec3

SAMPLES = "/usr/share/librecad"
DOWN = {"extrusion": (0, 0, -1)}
READ_KINDS = {"POINT", "LINE", "CIRCLE", "ARC", "TEXT", "POLYLINE", "LWPOLYLINE", "SOLID", "3DFACE", "INSERT",
              "DIMENSION", "HATCH"}
# Kinds whose extents don't depend on fonts or blocks.
MEASURED = {"POINT", "LINE", "CIRCLE", "ARC", "POLYLINE", "SOLID", "3DFACE"}
SPACES = {"*MODEL_SPACE", "*PAPER_SPACE"}


def mirrored_drawing(path, version):
    drawing = ezdxf.new(version)
    drawing.layers.add("MIRRORED", color=3)
    space = drawing.modelspace()
    on = {**DOWN, "layer": "MIRRORED"}
    space.add_arc((10, 0), 2, 0, 90, dxfattribs=on)
    space.add_arc((-4, 6, 1), 1.5, 300, 45, dxfattribs=on)
    space.add_circle((30, 5), 3, dxfattribs=on)
    space.add_circle((30, 5), 1)
    space.add_text("mirrored", dxfattribs={**on, "insert": (3, 4, 1), "rotation": 30, "height": 2})
    block = drawing.blocks.new("ARROW")
    block.add_line((0, 0), (4, 0))
    block.add_arc((4, 0), 1, 90, 270)
    block.add_circle((0, 2), 0.5, dxfattribs=DOWN)
    space.add_blockref("ARROW", (7, 8), dxfattribs={**on, "rotation": 30, "xscale": 2, "yscale": 3})
    space.add_blockref("ARROW", (-7, 8), dxfattribs={"rotation": 45})
    space.add_solid([(1, 1), (4, 1), (1, 3), (4, 3)], dxfattribs=on)
    points = [(0, 0, 0), (5, 0, 0.5), (5, 5, -1), (0, 5, 0)]
    if version == "R12":
        space.add_polyline2d([point[:2] for point in points], dxfattribs={**on, "closed": True})
        bulged = space.add_polyline2d([(20, 0), (25, 0), (25, 5)], dxfattribs=on)
        for vertex, bulge in zip(bulged.vertices, (0.5, -1, 0)):
            vertex.dxf.bulge = bulge
        space.add_polyline3d([(1, 2, 3), (4, 5, 6)], dxfattribs=DOWN)
    else:
        space.add_lwpolyline(points, format="xyb", close=True, dxfattribs={**on, "elevation": 2})
        hatch = space.add_hatch(color=2, dxfattribs=on)
        hatch.paths.add_polyline_path([(0, 0, 0), (10, 0, 0.5), (10, 10, 0), (0, 10, 0)], is_closed=True)
        hatch.set_pattern_fill("ANSI31", scale=0.5, angle=30)
        edges = space.add_hatch(dxfattribs=on).paths.add_edge_path()
        edges.add_line((0, 0), (8, 0))
        edges.add_arc((8, 4), 4, 270, 90)
        edges.add_line((8, 8), (0, 0))
    drawing.saveas(path)


def unmirrored_drawing(path):
    """Every kind facing up, on layers and in a block, with texts of several scripts."""
    drawing = ezdxf.new("R2000")
    for name in ("WALLS", "TEXTS", "轴线"):
        drawing.layers.add(name)
    block = drawing.blocks.new("DOOR", base_point=(1, 1))
    block.add_line((1, 1), (2, 3), dxfattribs={"layer": "WALLS"})
    block.add_lwpolyline([(0, 0), (1, 0), (1, 1)], close=True)
    space = drawing.modelspace()
    space.add_point((1, 2, 3))
    space.add_line((1, 2, 0.5), (3, 4, -0.5), dxfattribs={"layer": "WALLS"})
    space.add_arc((0, 0), 5, 350, 10)
    space.add_text("Plan 1:100", dxfattribs={"insert": (2, 3), "height": 2.5, "layer": "TEXTS", "rotation": 90})
    space.add_text("基础", dxfattribs={"insert": (2, 9), "height": 2.5, "layer": "轴线"})
    space.add_lwpolyline([(0, 0, 0), (10, 0, 0.3), (10, 10, 0)], format="xyb")
    space.add_3dface([(0, 0, 0), (1, 0, 1), (1, 1, 2), (0, 1, 3)])
    space.add_blockref("DOOR", (50, 50), dxfattribs={"xscale": -1, "rotation": 10})
    drawing.saveas(path)


def lines_without_z(path):
    """LINE records with 10, 20, 11 and 21 alone, as LibreCAD writes them."""
    drawing = ezdxf.new("R12")
    space = drawing.modelspace()
    space.add_line((0, 0), (10, 5))
    space.add_line((1, 1), (2, 8), dxfattribs={"layer": "0"})
    drawing.saveas(path)
    lines = Path(path).read_text(encoding="cp1252").splitlines()
    kept, kind = [], None
    for code, value in zip(lines[::2], lines[1::2]):
        kind = value if code.strip() == "0" else kind
        if not (kind == "LINE" and code.strip() in ("30", "31")):
            kept += [code, value]
    Path(path).write_text("\n".join(kept) + "\n", encoding="cp1252")


def angles_out_of_range(count=40, seed=36):
    """ARC angles below 0, past a turn and with the end below the start, a few of them whole turns apart."""
    generator = random.Random(seed)
    pairs = [(-70, 359), (400, 10), (10, 730), (-360, 0), (-30, -60), (720.5, 0.5)]
    while len(pairs) < count:
        pairs.append((generator.uniform(-800, 800), generator.uniform(-800, 800)))
    return pairs


def without_fourth_corners(path):
    """SOLID and 3DFACE records given by three corners, as DXF lets a triangle be written."""
    lines = Path(path).read_text(encoding="cp1252").splitlines()
    kept, kind = [], None
    for code, value in zip(lines[::2], lines[1::2]):
        kind = value if code.strip() == "0" else kind
        if not (kind in ("SOLID", "3DFACE") and code.strip() in ("13", "23", "33")):
            kept += [code, value]
    Path(path).write_text("\n".join(kept) + "\n", encoding="cp1252")


def arcs_out_of_range(drawing, version):
    space = drawing.modelspace()
    for index, (start, end) in enumerate(angles_out_of_range()):
        space.add_arc((index, 2 * index, 0.5), 1 + index / 10, start, end, dxfattribs=DOWN if index % 2 else {})


def raised_polylines(drawing, version):
    """2D polylines with their heights in the header alone, facing up, down and tilted."""
    planes = [((0, 0, 1), 5), ((0, 0, -1), 3), ((0, 0, 1), -2.5), ((1, 2, 3), 4), ((0, 1, 0), 1e-3), ((0, 0, -1), 0)]
    for index, (extrusion, height) in enumerate(planes):
        drawing.modelspace().add_polyline2d(
            [(0, 0), (10, 0), (10, 5 + index)],
            dxfattribs={"elevation": (0, 0, height), "extrusion": extrusion, "closed": index % 2 == 0})


def three_corner_faces(drawing, version):
    space = drawing.modelspace()
    space.add_solid([(1, 1), (4, 1), (1, 3)])
    space.add_solid([(10, 1), (14, 1), (10, 3)], dxfattribs=DOWN)
    space.add_3dface([(0, 0, 1), (4, 0, 2), (0, 3, 3)])


def paper_sheet(drawing, version):
    """A few entities of the model and a sheet around them in paper space."""
    space = drawing.modelspace()
    space.add_line((10, 10), (60, 40))
    space.add_circle((30, 20), 5)
    sheet = drawing.layout()
    for index in range(16):
        sheet.add_line((index * 25, 0), (index * 25, 297))
    for index in range(4):
        sheet.add_text(f"sheet {index}", dxfattribs={"insert": (300, 10 + 8 * index), "height": 3.5})
    frame = [(0, 0), (420, 0), (420, 297), (0, 297)]
    if version == "R12":
        sheet.add_polyline2d(frame, dxfattribs={"closed": True})
        sheet.add_polyline2d([(300, 0), (300, 40), (420, 40)])
    else:
        sheet.add_lwpolyline(frame, close=True)
        sheet.add_lwpolyline([(300, 0), (300, 40), (420, 40)])
        # A second sheet, which the 2000 form keeps in a block of its own.
        second = drawing.layouts.new("Sheet 2")
        for index in range(3):
            second.add_line((0, index * 10), (297, index * 10))
        second.add_circle((100, 100), 50)


def foreign_drawing(path, version, add):
    """A drawing of what other programs write and the library once misread."""
    drawing = ezdxf.new(version)
    add(drawing, version)
    drawing.saveas(path)
    without_fourth_corners(path)


def right_justified(path):
    """Whether the file writes its group codes right-justified, the only form that the library reads."""
    with open(path, encoding="latin-1") as file:
        lines = [file.readline().rstrip("\r\n") for _ in range(8)]
    return any(code == "  0" and value == "SECTION" for code, value in zip(lines, lines[1:]))


def fixtures(folder):
    folder = Path(folder)
    made = {"mirrored_2000.dxf": lambda path: mirrored_drawing(path, "R2000"),
            "mirrored_r12.dxf": lambda path: mirrored_drawing(path, "R12"),
            "unmirrored.dxf": unmirrored_drawing, "lines_without_z.dxf": lines_without_z}
    for add in (arcs_out_of_range, raised_polylines, three_corner_faces, paper_sheet):
        for version in ("R12", "R2000"):
            made[f"{add.__name__}_{version.lower()}.dxf"] = (
                lambda path, add=add, version=version: foreign_drawing(path, version, add))
    paths = []
    for name, make in made.items():
        make(str(folder / name))
        paths.append(str(folder / name))
    paths += [path for path in sorted(glob.glob(SAMPLES + "/**/*.dxf", recursive=True)) if right_justified(path)]
    (folder / "drawings").write_text("\n".join(paths) + "\n", encoding="utf-8")
    print("\n".join(paths))


# What an entity is, in the world.


def decode_dxf_unicode(text):
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda found: chr(int(found.group(1), 16)), text)


def direction(ocs, degrees):
    vector = ocs.to_wcs(Vec3.from_deg_angle(degrees))
    return math.degrees(math.atan2(vector.y, vector.x)) % 360


def arc_ends(centre, radius, start, end):
    return [centre.x + radius * math.cos(math.radians(start)), centre.y + radius * math.sin(math.radians(start)),
            centre.x + radius * math.cos(math.radians(end)), centre.y + radius * math.sin(math.radians(end))]


def described(entity):
    """(kind, layer, numbers, text) of an entity that the library reads, else None."""
    kind = entity.dxftype()
    if kind not in READ_KINDS:
        return None
    dxf, layer = entity.dxf, decode_dxf_unicode(entity.dxf.layer)
    ocs = OCS(dxf.get("extrusion", (0, 0, 1)) if dxf.is_supported("extrusion") else (0, 0, 1))
    down = ocs.uz.z < 0
    if kind == "POINT":
        return "POINT", layer, [*dxf.location], ""
    if kind == "LINE":
        return "LINE", layer, [*dxf.start, *dxf.end], ""
    if kind == "CIRCLE":
        return "CIRCLE", layer, [*ocs.to_wcs(dxf.center), dxf.radius], ""
    if kind == "ARC":
        centre = ocs.to_wcs(dxf.center)
        start, end = direction(ocs, dxf.start_angle), direction(ocs, dxf.end_angle)
        if down:
            start, end = end, start
        return "ARC", layer, [*centre, dxf.radius, *arc_ends(centre, dxf.radius, start, end)], ""
    if kind == "TEXT":
        return ("TEXT", layer, [*ocs.to_wcs(dxf.insert), dxf.height, direction(ocs, dxf.rotation)],
                decode_dxf_unicode(dxf.text))
    if kind == "LWPOLYLINE":
        flip = -1 if down else 1
        numbers = [entity.closed]
        for x, y, bulge in entity.get_points("xyb"):
            numbers += [*ocs.to_wcs((x, y, dxf.elevation)), flip * bulge]
        return "POLYLINE", layer, numbers, ""
    if kind == "POLYLINE":
        flat = entity.is_2d_polyline
        flip = -1 if down and flat else 1
        # A 2D polyline lies at the height of its header; where that is 0, at its vertices' own, as older drawings of
        # the library give it.
        height = Vec3(dxf.get("elevation", (0, 0, 0))).z
        numbers = [entity.is_closed]
        for vertex in entity.vertices:
            x, y, z = vertex.dxf.location
            location = ocs.to_wcs((x, y, height or z)) if flat else vertex.dxf.location
            numbers += [*location, flip * vertex.dxf.bulge]
        return "POLYLINE", layer, numbers, ""
    if kind in ("SOLID", "3DFACE"):
        # DXF gives a triangle's fourth corner as its third, where ezdxf gives the origin.
        corners = [dxf.get(name, (0, 0, 0)) for name in ("vtx0", "vtx1", "vtx2")]
        corners.append(dxf.get("vtx3", corners[2]))
        place = ocs.to_wcs if kind == "SOLID" else Vec3
        return kind, layer, [c for corner in corners for c in place(corner)], ""
    if kind == "INSERT":
        return "INSERT", layer, [*ocs.to_wcs(dxf.insert)], decode_dxf_unicode(dxf.name)
    if kind == "DIMENSION":
        return "DIMENSION", layer, [], dxf.get("geometry", "")
    if kind == "HATCH":
        return "HATCH", layer, hatch_numbers(entity, ocs), ""
    return None


def plan(point):
    point = Vec3(point)
    return [point.x, point.y]


def hatch_numbers(hatch, ocs):
    """The first boundary path: its polyline's vertices and bulges, or the count and ends of its edges."""
    # The library keeps one boundary path, and so is compared on hatches of one.
    if len(hatch.paths) != 1:
        return []
    path = hatch.paths[0]
    elevation = hatch.dxf.elevation.z
    flip = -1 if ocs.uz.z < 0 else 1
    if hasattr(path, "vertices"):
        numbers = []
        for x, y, bulge in path.vertices:
            numbers += [*plan(ocs.to_wcs((x, y, elevation))), flip * bulge]
        return numbers
    numbers = [len(path.edges)]
    for edge in path.edges:
        if edge.EDGE_TYPE == "LineEdge":
            numbers += [*plan(ocs.to_wcs((*edge.start, elevation))), *plan(ocs.to_wcs((*edge.end, elevation)))]
        elif edge.EDGE_TYPE == "ArcEdge":
            numbers += [*plan(ocs.to_wcs((*edge.center, elevation))), edge.radius]
    return numbers


def read_by_ezdxf(path):
    """{space or block name: [described entities]} of a file as ezdxf reads it; "PAPER" is its paper space."""
    drawing = ezdxf.readfile(path)
    spaces = {"ENTITIES": [*drawing.modelspace()], "PAPER": [*drawing.layouts.active_layout()]}
    for block in drawing.blocks:
        name = block.name.upper()
        if name.startswith("*PAPER_SPACE") and name not in SPACES:
            spaces["SHEET " + name] = [*block]
        elif name not in SPACES:
            spaces["BLOCK " + decode_dxf_unicode(block.name)] = [*block]
    return {name: [d for d in map(described, entities) if d] for name, entities in spaces.items()}


def read_ours(path):
    spaces, extent, name = {}, None, None
    for line in Path(path).read_text(encoding="utf-8").split("\n"):
        if not line:
            continue
        kind, *fields = line.split("\t")
        if kind == "SPACE":
            name = fields[0]
            spaces[name] = []
        elif kind == "EXTENT":
            extent = [float(v) for v in fields]
        else:
            layer, numbers, text = fields
            spaces[name].append((kind, layer, [float(v) for v in numbers.split()], text))
    return spaces, extent


# Comparing.


def sort_key(entity):
    kind, layer, numbers, text = entity
    return kind, layer, text, [round(v, 5) + 0.0 for v in numbers]


def size_of(spaces):
    values = [abs(v) for entities in spaces.values() for e in entities for v in e[2]]
    return max([1.0] + [v for v in values if math.isfinite(v)])


def same_numbers(kind, ours, theirs, tolerance, loose=True):
    if kind == "HATCH" and not theirs and loose:
        return True  # A hatch of several paths, which the library keeps as one.
    if len(ours) != len(theirs):
        return False
    for index, (a, b) in enumerate(zip(ours, theirs)):
        if kind == "TEXT" and index == 4:
            difference = abs((a - b + 180) % 360 - 180)
        else:
            difference = abs(a - b)
        if not difference <= tolerance:
            return False
    return True


def differences(ours, theirs, tolerance):
    """Differences of geometry and of text values, as two lists of lines."""
    shapes, texts = [], []
    for name in sorted(set(ours) | set(theirs)):
        mine, other = sorted(ours.get(name, []), key=sort_key), sorted(theirs.get(name, []), key=sort_key)
        if len(mine) != len(other):
            counts = lambda entities: sorted((k, sum(e[0] == k for e in entities)) for k in {e[0] for e in entities})
            shapes.append(f"{name}: {counts(mine)} against {counts(other)}")
            continue
        if sorted(e[1] for e in mine) != sorted(e[1] for e in other):
            layers = lambda entities: Counter((e[0], e[1]) for e in entities)
            shapes.append(f"{name}: layers {layers(mine) - layers(other)} against {layers(other) - layers(mine)}")
        unmatched = []
        for a, b in zip(mine, other):
            if a[0] != b[0] or not same_numbers(a[0], a[2], b[2], tolerance, loose=False):
                unmatched.append((a, b))
            elif a[3] != b[3]:
                (texts if a[0] == "TEXT" else shapes).append(f"{name}: {a[0]} {a[3]!r} against {b[3]!r}")
        # Rounding for the order can part equal values; those that lost their partners find them here.
        left = [b for _, b in unmatched]
        for a, _ in unmatched:
            fitting = [b for b in left if b[0] == a[0] and same_numbers(a[0], a[2], b[2], tolerance)]
            partner = max(fitting, key=lambda b: len(b[2]), default=None)  # An exact partner before a loose one.
            if partner is None:
                shapes.append(f"{name}: {a[:3]} has no partner")
                continue
            left.remove(partner)
            if a[3] != partner[3]:
                (texts if a[0] == "TEXT" else shapes).append(f"{name}: {a[0]} {a[3]!r} against {partner[3]!r}")
    return shapes, texts


def flattened_polylines(spaces):
    """The drawing as the 2000 form holds it, whose polyline record has one height, and the number of polylines that
    lose their heights there."""
    flattened, count = {}, 0
    for name, entities in spaces.items():
        flattened[name] = []
        for kind, layer, numbers, text in entities:
            heights = set(numbers[3::4]) if kind == "POLYLINE" else set()
            if len(heights) > 1:
                numbers = [v if i % 4 != 3 else 0 for i, v in enumerate(numbers)]
                count += 1
            flattened[name].append((kind, layer, numbers, text))
    return flattened, count


def union(box, other):
    return other if box is None else [min(box[0], other[0]), min(box[1], other[1]), max(box[2], other[2]),
                                      max(box[3], other[3])]


def arc_box(cx, cy, radius, start, sweep):
    points = [(cx + radius * math.cos(math.radians(start)), cy + radius * math.sin(math.radians(start))),
              (cx + radius * math.cos(math.radians(start + sweep)), cy + radius * math.sin(math.radians(start + sweep)))]
    for quarter in range(0, 720, 90):
        if start < quarter < start + sweep:
            points.append((cx + radius * math.cos(math.radians(quarter)), cy + radius * math.sin(math.radians(quarter))))
    return [min(p[0] for p in points), min(p[1] for p in points), max(p[0] for p in points), max(p[1] for p in points)]


def bulge_box(x1, y1, x2, y2, bulge):
    if abs(bulge) < 0.0001:
        return [min(x1, x2), min(y1, y2), max(x1, x2), max(y1, y2)]
    half = math.hypot(x2 - x1, y2 - y1) / 2
    sweep = 4 * math.atan(abs(bulge))
    radius = half / math.sin(sweep / 2)
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    dx, dy = (x2 - x1) / (2 * half), (y2 - y1) / (2 * half)
    offset = math.sqrt(max(radius * radius - half * half, 0)) * (1 if sweep < math.pi else -1)
    side = 1 if bulge > 0 else -1
    cx, cy = mx - side * dy * offset, my + side * dx * offset
    a1, a2 = (math.degrees(math.atan2(y1 - cy, x1 - cx)), math.degrees(math.atan2(y2 - cy, x2 - cx)))
    start = (a1 if bulge > 0 else a2) % 360
    return arc_box(cx, cy, radius, start, math.degrees(sweep))


def extent_of(entities):
    """The plan extent of the kinds whose extent is pure geometry, without widths."""
    box = None
    for kind, _, n, _ in entities:
        if kind == "POINT":
            box = union(box, [n[0], n[1], n[0], n[1]])
        elif kind == "LINE":
            box = union(box, [min(n[0], n[3]), min(n[1], n[4]), max(n[0], n[3]), max(n[1], n[4])])
        elif kind == "CIRCLE":
            box = union(box, [n[0] - n[3], n[1] - n[3], n[0] + n[3], n[1] + n[3]])
        elif kind == "ARC":
            start = math.degrees(math.atan2(n[5] - n[1], n[4] - n[0])) % 360
            end = math.degrees(math.atan2(n[7] - n[1], n[6] - n[0])) % 360
            sweep = (end - start) % 360 or (360 if math.hypot(n[4] - n[6], n[5] - n[7]) < 1e-9 else 0)
            box = union(box, arc_box(n[0], n[1], n[3], start, sweep))
        elif kind in ("SOLID", "3DFACE"):
            box = union(box, [min(n[0::3]), min(n[1::3]), max(n[0::3]), max(n[1::3])])
        elif kind == "POLYLINE" and len(n) > 1:
            vertices = [n[i:i + 4] for i in range(1, len(n), 4)]
            box = union(box, [vertices[0][0], vertices[0][1]] * 2)
            pairs = list(zip(vertices, vertices[1:] + (vertices[:1] if n[0] else [])))
            for (x1, y1, _, bulge), (x2, y2, _, _) in pairs:
                box = union(box, bulge_box(x1, y1, x2, y2, bulge))
    return box


def compare(folder):
    folder = Path(folder)
    listed = (folder / "drawings").read_text(encoding="utf-8").split("\n")
    failures = texts = 0
    refused = notes = 0
    for index, path in enumerate(p for p in listed if p):
        try:
            theirs = read_by_ezdxf(path)
        except ezdxf.DXFError as error:
            print(f"{path}: ezdxf refuses it: {error}")
            refused += 1
            continue
        tolerance = 1e-9 * size_of(theirs)
        ours, extent = read_ours(folder / f"{index}.ours")
        # The library keeps paper space apart from the drawing, only to write it back.
        drawn = {name: entities for name, entities in theirs.items() if name != "PAPER" and not name.startswith("SHEET")}
        found, text_found = differences(ours, drawn, tolerance)
        expected = extent_of([e for e in theirs["ENTITIES"] if e[0] in MEASURED])
        # Single precision holds a coordinate to a part in 2 ** 24 of the drawing's size.
        near = 2 ** -22 * size_of(theirs)
        if expected and extent and any(abs(a - b) > near for a, b in zip(extent, expected)):
            found.append(f"extent {extent} against {expected}")
        for form in ("r12", "2000"):
            try:
                saved = read_by_ezdxf(str(folder / f"{index}.{form}.dxf"))
            except ezdxf.DXFError as error:
                found.append(f"saved as {form}, ezdxf refuses it: {error}")
                continue
            expected_saved = theirs
            if form == "2000":
                expected_saved, flattened = flattened_polylines(theirs)
                notes += flattened
            if form == "r12":  # ezdxf reads the 2000 record of a hatch in an R12 file without its layer.
                saved = {name: [e for e in entities if e[0] != "HATCH"] for name, entities in saved.items()}
                expected_saved = {name: [e for e in entities if e[0] != "HATCH"] for name, entities in theirs.items()}
            shapes, text_values = differences(saved, expected_saved, tolerance)
            found += [f"saved as {form}, {line}" for line in shapes]
            text_found += [f"saved as {form}, {line}" for line in text_values]
        for line in found + text_found:
            print(f"{path}: {line}")
        failures += bool(found)
        texts += bool(text_found)
    print(f"{len([p for p in listed if p])} drawings, {refused} that ezdxf refuses, {failures} with differences of "
          f"geometry, {texts} with differences of text; {notes} 3D polylines flattened by the 2000 form")
    return 1 if failures or texts else 0


if __name__ == "__main__":
    command, folder = sys.argv[1:3]
    if command == "fixtures":
        fixtures(folder)
    else:
        sys.exit(compare(folder))
