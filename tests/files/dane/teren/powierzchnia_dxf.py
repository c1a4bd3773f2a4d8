#!/usr/bin/python3
# Writes powierzchnia.dxf, stopy.dxf and bez_jednostki.dxf, the DXF fixtures of surfaces,
# layers and units, with a real DXF writer. The crossing runs from (1002, 2000) to
# (1018, 2000) over two squares of a TIN (the first one a four-cornered 3DFACE):
#   D(1000,2005,101) -- C(1010,2005,104) -- F(1020,2005,99)
#   A(1000,1995,100) -- B(1010,1995,102) -- E(1020,1995,103)
import ezdxf

A, B, C, D = (1000.0, 1995.0, 100.0), (1010.0, 1995.0, 102.0), (1010.0, 2005.0, 104.0), (1000.0, 2005.0, 101.0)
E, F = (1020.0, 1995.0, 103.0), (1020.0, 2005.0, 99.0)

doc = ezdxf.new("R2000")
doc.header["$INSUNITS"] = 6
doc.header["$MEASUREMENT"] = 1
for nazwa in ("TEREN", "RAMKA", "WARSTWICE", "PUNKTY", "Opisy, punkty"):
    doc.layers.add(nazwa)
msp = doc.modelspace()
msp.add_3dface([A, B, C, D], dxfattribs={"layer": "TEREN"})
msp.add_3dface([B, E, F, F], dxfattribs={"layer": "TEREN"})
msp.add_3dface([B, F, C, C], dxfattribs={"layer": "TEREN"})
# A frame at elevation 0 across the line: no contour unless its layer is chosen.
msp.add_lwpolyline([(1005.0, 1990.0), (1015.0, 1990.0), (1015.0, 2010.0), (1005.0, 2010.0)],
                   close=True, dxfattribs={"layer": "RAMKA"})
msp.add_lwpolyline([(1004.0, 1990.0), (1004.0, 2010.0)], dxfattribs={"layer": "WARSTWICE", "elevation": 101.5})
msp.add_point((1016.0, 2001.0, 100.25), dxfattribs={"layer": "PUNKTY"})
msp.add_point((1012.0, 1999.0, 99.0), dxfattribs={"layer": "Opisy, punkty"})
doc.saveas("powierzchnia.dxf")

# The same points in feet: 1 ft = 0.3048 m.
doc = ezdxf.new("R2000")
doc.header["$INSUNITS"] = 2
doc.header["$MEASUREMENT"] = 0
msp = doc.modelspace()
msp.add_point((0.0, 0.0, 328.0))
msp.add_point((50.0, 1.0, 330.0))
msp.add_point((100.0, 0.0, 320.0))
doc.saveas("stopy.dxf")

# An imperial drawing that names no unit.
doc.header["$INSUNITS"] = 0
doc.saveas("bez_jednostki.dxf")
