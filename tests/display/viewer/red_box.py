"""Prints the size of a picture, then the first and last column and row of its red pixels. LibreOffice renders a
metafile onto a page, which is cropped to its ink. Usage: red_box.py FILE"""
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageChops

path = Path(sys.argv[1])
if path.suffix == ".wmf":
    subprocess.run(["soffice", f"-env:UserInstallation={(path.parent / 'profile').as_uri()}", "--headless",
                    "--convert-to", "png", "--outdir", path.parent, path], check=True, capture_output=True)
    page = Image.open(path.with_suffix(".png")).convert("RGB")
    picture = page.crop(ImageChops.invert(page).getbbox())
else:
    picture = Image.open(path).convert("RGB")
red, green, _ = picture.split()
left, top, right, bottom = ImageChops.subtract(red, green, offset=-128).getbbox()
print(*picture.size, left, top, right - 1, bottom - 1)
