"""Prints the area that each SOLID of a DXF file covers."""
import sys

import ezdxf
from shapely.geometry import Polygon

solids = ezdxf.readfile(sys.argv[1]).modelspace().query("SOLID")
print(*(round(Polygon([(v.x, v.y) for v in solid.vertices()]).area) for solid in solids))
