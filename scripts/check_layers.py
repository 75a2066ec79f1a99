"""Checks that a folder of corvane/ includes only itself and the folders below it."""
import pathlib
import re
import sys

LAYERS = ["framework", "foundation", "geometry", "drawing/entities", "drawing/document", "view3d", "tables",
          "display", "calculation", "platform", "resources"]
# An entity asks its owner document for table records and text widths; only sources may do so.
OWNER_DOCUMENT = ("drawing/entities", "drawing/document/dxf.h")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.M)


def layer_of(path):
    return next((layer for layer in LAYERS if path.startswith(layer + "/")), None)


def breaches(library):
    for file in sorted(library.rglob("*")):
        name = file.relative_to(library).as_posix()
        layer = layer_of(name)
        if file.suffix not in (".h", ".cpp") or layer is None:
            continue
        for quote, included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            target = included.removeprefix("corvane/")
            if quote == '"':
                yield f"{name}: write #include <corvane/...> for {included}"
            elif target == included or target == "export.h":
                continue
            elif (layer, target) == OWNER_DOCUMENT and file.suffix == ".cpp":
                continue
            elif layer_of(target) is None or LAYERS.index(layer_of(target)) > LAYERS.index(layer):
                yield f"{name}: {layer} may not include {included}"


if __name__ == "__main__":
    found = list(breaches(pathlib.Path(__file__).resolve().parents[1] / "corvane"))
    sys.exit("\n".join(found) or None)
