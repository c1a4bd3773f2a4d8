#!/usr/bin/python3
# Writes podklad.dxf, the base map of a crossing, with a real DXF writer. Run once in this
# folder; the file is kept beside it.
#
# A surveyor's map in PL-2000 zone 6 (EPSG:2177), metres, x the easting and y the
# northing. The crossing runs from the entry E = (Y 6543000, X 5712000) to the exit
# (Y 6543080, X 5712060): 100 m at a bearing whose direction is (0.8, 0.6) in (x, y).
# Drawn near it:
#   GAZ      a line across the bore at 30 m from the entry, and the text "Gaz dn 110"
#            beside the crossing (layer OPISY);
#   WODA     a polyline across the bore at 70 m whose next segment is a half circle
#            (bulge 1) away from the line;
#   STUDNIE  a block STUDNIA (a circle of 0.6 m and a line) inserted twice;
#   BUDYNKI  a hatch: a 10 m square with a 4 m square hole;
#   a 3DFACE, which the reader does not draw, and a line 1.5 km away on DALEKO, which a
#   corridor of 100 m along the bore leaves out.
import ezdxf

E = (6543000.0, 5712000.0)
K = (0.8, 0.6)    # along the bore
P = (-0.6, 0.8)   # across it, to the left


def na(odl, bok=0.0):
    return (E[0] + K[0] * odl + P[0] * bok, E[1] + K[1] * odl + P[1] * bok)


doc = ezdxf.new("R2000", setup=False)
doc.header["$INSUNITS"] = 6
doc.header["$DWGCODEPAGE"] = "ANSI_1250"
for nazwa, kolor in [("GAZ", 2), ("WODA", 5), ("OPISY", 7), ("STUDNIE", 3), ("BUDYNKI", 8), ("DALEKO", 1)]:
    doc.layers.add(nazwa, color=kolor)
msp = doc.modelspace()

msp.add_line(na(30, -20), na(30, 20), dxfattribs={"layer": "GAZ"})
msp.add_text("Gaz dn 110", dxfattribs={"layer": "OPISY", "height": 0.5, "insert": na(31, 2)})

a, b = na(70, -15), na(70, 15)
c = (b[0] + P[0] * 10, b[1] + P[1] * 10)
msp.add_lwpolyline([(a[0], a[1], 0, 0, 0), (b[0], b[1], 0, 0, 1), (c[0], c[1], 0, 0, 0)],
                   format="xyseb", dxfattribs={"layer": "WODA"})

blok = doc.blocks.new(name="STUDNIA")
blok.add_circle((0, 0), 0.6)
blok.add_line((-0.6, 0), (0.6, 0))
msp.add_blockref("STUDNIA", na(20, 8), dxfattribs={"layer": "STUDNIE"})
msp.add_blockref("STUDNIA", na(60, -8), dxfattribs={"layer": "STUDNIE"})

h = msp.add_hatch(color=8, dxfattribs={"layer": "BUDYNKI"})
x0, y0 = na(45, 25)
h.paths.add_polyline_path([(x0, y0), (x0 + 10, y0), (x0 + 10, y0 + 10), (x0, y0 + 10)], is_closed=True,
                          flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
h.paths.add_polyline_path([(x0 + 3, y0 + 3), (x0 + 7, y0 + 3), (x0 + 7, y0 + 7), (x0 + 3, y0 + 7)], is_closed=True,
                          flags=ezdxf.const.BOUNDARY_PATH_OUTERMOST)

msp.add_3dface([na(50, 5) + (0,), na(52, 5) + (0,), na(52, 7) + (0,)])
msp.add_line((E[0] + 1500, E[1] + 1500), (E[0] + 1510, E[1] + 1510), dxfattribs={"layer": "DALEKO"})

doc.saveas("podklad.dxf")
