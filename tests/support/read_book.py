"""Prints what LibreOffice makes of an RTF book, and leaves it beside the book as a PDF.

A paragraph is a line, with raised text as <sup>…</sup> and each picture as [width x height] in millimetres. A table row
is a line of cells separated by "|". After a line "== PDF" comes the text of the pages, that inside pictures included.
"""
import subprocess
import sys
from pathlib import Path
from xml.etree import ElementTree

book = Path(sys.argv[1])
for kind in ("fodt", "pdf"):
    subprocess.run(["soffice", f"-env:UserInstallation={(book.parent / 'profile').as_uri()}", "--headless",
                    "--convert-to", kind, "--outdir", book.parent, book], check=True, capture_output=True)
document = ElementTree.parse(book.with_suffix(".fodt"))


def name(element):
    return element.tag.split("}")[1]


def attribute(element, wanted):
    return next((value for key, value in element.attrib.items() if key.endswith("}" + wanted)), "")


def millimetres(length):
    return round(float(length[:-2]) * {"in": 25.4, "cm": 10, "mm": 1}[length[-2:]])


raised = {attribute(style, "name") for style in document.iterfind(".//{*}style")
          if any(attribute(part, "text-position").startswith("super") for part in style)}


def show(element):
    if name(element) == "frame":
        return f"[{millimetres(attribute(element, 'width'))}x{millimetres(attribute(element, 'height'))}]"
    if name(element) == "table":
        rows = ("|".join(show(cell).strip() for cell in row) for row in element.iterfind("{*}table-row"))
        return "<table>\n" + "\n".join(rows) + "\n</table>"
    text = (element.text or "") + "".join(show(child) + (child.tail or "") for child in element)
    return f"<sup>{text}</sup>" if attribute(element, "style-name") in raised else text


sys.stdout.reconfigure(encoding="utf-8")
for block in document.find("{*}body/{*}text"):
    if name(block) in ("p", "table"):
        print(show(block))
print("== PDF", flush=True)
subprocess.run(["pdftotext", "-raw", book.with_suffix(".pdf"), "-"], check=True)
