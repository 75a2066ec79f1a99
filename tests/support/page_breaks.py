"""Prints the first numbered line ("#12 ...") of each page: of a printed PostScript file, and then of what LibreOffice
makes of the RTF book, as two lines of numbers; for each pair of a printed file and a book that it is given.

LibreOffice is given the fonts that the print preview draws with, since the page breaks follow the heights of the lines.
"""
import os
import re
import subprocess
import sys
from pathlib import Path


def run(command, **options):
    """Runs a program, and ends with what it said when it fails."""
    done = subprocess.run(command, capture_output=True, **options)
    if done.returncode:
        errors = done.stderr if isinstance(done.stderr, str) else done.stderr.decode(errors="replace")
        sys.exit(f"{command[0]} failed with {done.returncode}: {errors[-2000:]}")
    return done


def first_numbers(pdf):
    text = run(["pdftotext", "-layout", pdf, "-"], text=True).stdout
    pages = [page for page in text.split("\f") if page.strip()]
    return [re.search(r"#(\d+)", page).group(1) if "#" in page else "0" for page in pages]


pairs = [(Path(printed), Path(book)) for printed, book in zip(sys.argv[1::2], sys.argv[2::2])]
books = [book for _, book in pairs]
fonts = dict(os.environ, FONTCONFIG_FILE=str(Path(__file__).with_name("preview_fonts.conf")))
# One run of LibreOffice for all, as starting it takes seconds.
run(["soffice", f"-env:UserInstallation={(books[0].parent / 'profile').as_uri()}", "--headless", "--convert-to", "pdf",
     "--outdir", books[0].parent, *books], env=fonts)
for printed, book in pairs:
    run(["ps2pdf", printed, printed.with_suffix(".pdf")])
    print(" ".join(first_numbers(printed.with_suffix(".pdf"))))
    print(" ".join(first_numbers(book.with_suffix(".pdf"))))
