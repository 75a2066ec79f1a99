"""ezdxf as the other party to our DXF files.

check FILE          fails unless the file holds the drawing of sample.cpp, and names its code page
bare FILE           fails unless the file's solid hatch is solid and its dimension survives the audit and draws
make FILE VERSION   writes a drawing with kinds that we don't read between those that we do
western FILE [TEXT] writes a drawing in code page 1252, with a text that it can't hold
modern FILE TEXT    writes a drawing of the 2018 form, which is UTF-8, with the text
texts FILE          prints each text's value, layer and plain text as UTF-16 units, in the way that ezdxf reads DXF
                    escapes: the units of a text in hexadecimal between blanks, and a tab between the three
"""
import math
import sys

import ezdxf
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.backend import Backend
from ezdxf.tools.fonts import MonospaceFont


def same(actual, expected):
    if isinstance(expected, (tuple, list)):
        actual = list(actual)
        assert len(actual) == len(expected), (actual, expected)
        for pair in zip(actual, expected):
            same(*pair)
    elif isinstance(expected, str):
        assert actual == expected, (actual, expected)
    else:
        assert math.isclose(actual, expected, abs_tol=1e-5), (actual, expected)


def has(record, **values):
    for name, value in values.items():
        same(record.dxf.get(name, record.dxf.get_default(name)), value)


def check_handles(path):
    with open(path, encoding="gbk") as file:
        lines = [line.strip() for line in file]
    handles, kind = [], None
    for code, value in zip(lines[::2], lines[1::2]):
        kind = value if code == "0" else kind
        if code == ("105" if kind == "DIMSTYLE" else "5"):
            handles.append(int(value, 16))
    assert len(handles) == len(set(handles)) > 40, handles


def check(path):
    # Without being told, as any program that follows the header reads the file.
    drawing = ezdxf.readfile(path)
    modern = drawing.dxfversion == "AC1015"
    same(drawing.header["$DWGCODEPAGE"], "ANSI_936")
    same(drawing.header["$LTSCALE"], 2.5)
    has(drawing.layers.get("轴线"), color=1, linetype="DASHED")
    has(drawing.styles.get("HZ"), font="宋体", width=0.75)
    has(drawing.dimstyles.get("TICKS"), dimasz=6, dimtxt=3, dimgap=0.7, dimscale=100)
    same(drawing.linetypes.get("DASHED").pattern_tags.compile(), (4, 2))

    point, line, text, circle, arc, polyline, solid, face, insert, dimension, *rest = drawing.modelspace()
    has(point, location=(1, 2, 3))
    has(line, start=(0, 30, 1), end=(100, 35, 2), layer="轴线", color=3, linetype="DASHED")
    assert (1071, 17) in line.get_xdata("DOZODE")
    has(text, insert=(5, 90, 0), text="桩基础 Z1", height=7, rotation=15, style="HZ", width=0.75)
    has(circle, center=(40, 50, 0), radius=8, color=5)
    has(arc, center=(40, 50, 0), radius=12, start_angle=30, end_angle=200)
    assert polyline.is_closed
    same(polyline.get_points("xyb") if modern else [vertex.format("xyb") for vertex in polyline.vertices],
         [(0, 60, 0), (20, 60, 1), (20, 80, 0)])
    has(solid, vtx0=(70, 80, 0), vtx1=(80, 80, 0), vtx2=(70, 90, 0), vtx3=(80, 90, 0))
    has(face, vtx0=(85, 80, 0), vtx1=(95, 80, 1), vtx2=(95, 90, 2), vtx3=(85, 90, 3))
    has(insert, name="TICK", insert=(50, 75, 0), xscale=2, yscale=3, rotation=30)
    has(dimension, geometry="*D1", dimstyle="TICKS", defpoint=(50, 20, 0), defpoint3=(100, 0, 0), text="100")
    same([part.dxftype() for part in drawing.blocks["*D1"]], ["LINE"] * 3 + ["TEXT"] + ["INSERT"] * 2)
    if modern:
        hatch, wipeout = rest
        has(hatch, pattern_name="BRICK", pattern_scale=0.5, color=4)
        same(hatch.paths[0].vertices, [(60, 40, 0), (100, 40, 0.5), (100, 70, 0)])
        same(len(hatch.pattern.lines), 2)
        same(sorted({(corner.x, corner.y) for corner in wipeout.boundary_path_wcs()}),
             [(82, 43), (82, 48), (92, 43), (92, 48)])
        check_handles(path)


class Recorder(Backend):
    """Counts what ezdxf's rendering draws."""

    def __init__(self):
        super().__init__()
        self.lines = self.fills = self.texts = 0

    def draw_point(self, pos, properties):
        pass

    def draw_line(self, start, end, properties):
        self.lines += 1

    def draw_filled_polygon(self, points, properties):
        self.fills += 1

    def draw_text(self, text, transform, properties, cap_height):
        self.texts += 1

    def get_font_measurements(self, cap_height, font=None):
        return MonospaceFont(cap_height).measurements

    def get_text_line_width(self, text, cap_height, font=None):
        return len(text) * cap_height

    def set_background(self, color):
        pass

    def clear(self):
        pass


def bare(path):
    drawing = ezdxf.readfile(path)
    drawing.audit()
    dimensions = drawing.modelspace().query("DIMENSION")
    assert len(dimensions) == 1, "the audit dropped the dimension"
    recorder = Recorder()
    Frontend(RenderContext(drawing), recorder).draw_entities(dimensions)
    assert recorder.lines >= 3 and recorder.texts == 1, vars(recorder)
    if drawing.dxfversion == "AC1015":
        (hatch,) = drawing.modelspace().query("HATCH")
        has(hatch, solid_fill=1)
        recorder = Recorder()
        Frontend(RenderContext(drawing), recorder).draw_entities([hatch])
        assert recorder.fills == 1 and recorder.lines == 0, vars(recorder)


def western(path, text="Fläche ±5 承台"):
    drawing = ezdxf.new("R2000")
    drawing.encoding = "cp1252"
    drawing.modelspace().add_text(text, dxfattribs={"insert": (10, 20), "height": 5})
    drawing.saveas(path)


def modern(path, text):
    drawing = ezdxf.new("R2018")
    drawing.modelspace().add_text(text, dxfattribs={"insert": (10, 20), "height": 5})
    drawing.saveas(path)


def units(text):
    # Escaped surrogates come as two code points, so the text goes to UTF-16 as it stands.
    encoded = text.encode("utf-16-le", "surrogatepass")
    return " ".join(f"{int.from_bytes(encoded[i:i + 2], 'little'):04X}" for i in range(0, len(encoded), 2))


def texts(path):
    # Its reader leaves the escapes of characters to this call of its own.
    drawing = ezdxf.readfile(path)
    for text in drawing.modelspace().query("TEXT"):
        values = text.dxf.text, text.dxf.layer, text.plain_text()
        print(*(units(ezdxf.decode_dxf_unicode(value)) for value in values), sep="\t")


def make(path, version):
    drawing = ezdxf.new(version)
    drawing.encoding = "gbk"
    drawing.layers.add("BLOCKS", color=2)
    drawing.styles.add("WIDE", font="txt").dxf.width = 1.25
    block = drawing.blocks.new("ENTITIES", base_point=(1, 2))
    block.add_line((0, 0), (3, 4))
    block.add_attdef("TAG", (77, 77), "tag")
    block.add_circle((5, 6), 7)

    space = drawing.modelspace()
    modern = version != "R12"
    space.add_line((1, 2), (3, 4), dxfattribs={"layer": "BLOCKS"})
    if modern:
        space.add_mtext("other", dxfattribs={"insert": (88, 88)})
    space.add_blockref("ENTITIES", (10, 20)).add_attrib("TAG", "value", (99, 99))
    space.add_circle((5, 6), 7)
    if modern:
        space.add_spline([(50, 50), (60, 70), (80, 50)])
    space.add_text("承台", dxfattribs={"insert": (8, 9), "style": "WIDE"})
    space.add_text("  ")
    (space.add_lwpolyline if modern else space.add_polyline2d)([(0, 0, 1), (2, 0, 0)], format="xyb")
    space.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(100, 0), dimstyle="Standard").render()
    drawing.saveas(path)


if __name__ == "__main__":
    commands = {"check": check, "bare": bare, "make": make, "western": western, "modern": modern, "texts": texts}
    commands[sys.argv[1]](*sys.argv[2:])
