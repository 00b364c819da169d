"""The pictures of assets/art/, with their pivots and parts (see docs/art.md), rasterised at any density."""

import io
import subprocess
import tempfile
import xml.etree.ElementTree as xml
from functools import cache
from pathlib import Path

import cairo

ART = Path(__file__).resolve().parents[2] / "assets" / "art"


class Picture:
    def __init__(self, address):
        self.path = ART / f"{address}.svg"
        self.root = xml.parse(self.path).getroot()
        self.size = float(self.root.get("width")), float(self.root.get("height"))
        self.pivot = point(self.root, "data-pivot") or (self.size[0] / 2, self.size[1] / 2)
        self.parts = {group.get("data-part"): group for group in self.root if group.get("data-part")}

    def anchor(self, name, part=None):
        """A point of the picture or of a part, measured from the picture's pivot with y upward."""
        x, y = point(self.parts[part] if part else self.root, f"data-{name}") or self.pivot
        return x - self.pivot[0], self.pivot[1] - y

    @cache
    def raster(self, density, part):
        with tempfile.NamedTemporaryFile("w", suffix=".css") as style:
            if part:
                print(f'[data-part]:not([data-part="{part}"]) {{ display: none }}', file=style, flush=True)
            command = ["rsvg-convert", f"--zoom={density}", f"--stylesheet={style.name}", self.path]
            png = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
        return cairo.ImageSurface.create_from_png(io.BytesIO(png))


def point(element, attribute):
    return tuple(float(number) for number in element.get(attribute, "").split())


picture = cache(Picture)
