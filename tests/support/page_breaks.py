"""Prints the first numbered line ("#12 ...") of each page: of a printed PostScript file, and then of what LibreOffice
makes of the RTF book, as two lines of numbers.

LibreOffice is given the fonts that the print preview draws with, since the page breaks follow the heights of the lines.
"""
import os
import re
import subprocess
import sys
from pathlib import Path

printed, book = Path(sys.argv[1]), Path(sys.argv[2])
fonts = dict(os.environ, FONTCONFIG_FILE=str(Path(__file__).with_name("preview_fonts.conf")))
subprocess.run(["soffice", f"-env:UserInstallation={(book.parent / 'profile').as_uri()}", "--headless",
                "--convert-to", "pdf", "--outdir", book.parent, book], check=True, capture_output=True, env=fonts)
subprocess.run(["ps2pdf", printed, printed.with_suffix(".pdf")], check=True, capture_output=True)


def first_numbers(pdf):
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True, text=True).stdout
    pages = [page for page in text.split("\f") if page.strip()]
    return [re.search(r"#(\d+)", page).group(1) if "#" in page else "0" for page in pages]


print(" ".join(first_numbers(printed.with_suffix(".pdf"))))
print(" ".join(first_numbers(book.with_suffix(".pdf"))))
