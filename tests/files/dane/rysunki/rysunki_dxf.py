#!/usr/bin/python3
# Writes the DXF fixtures of the drawing reader with a real DXF writer. Run once in this
# folder; the files are kept beside it.
#
# rysunek.dxf (release 2000, metres, code page 1250): a red line on layer OSIE, a
# polyline whose second segment is a half circle (bulge 1), a text with Polish letters, a
# text with a letter outside the code page (α), a block STUDNIA (a circle and a line)
# inserted twice with scale and rotation, a solid hatch of a square with a square hole, a
# text on a layer that is off, and objects the reader does not draw (two 3DFACE, one XLINE).
# rysunek_r12.dxf (release 12, code page 1250): a 2D polyline with a bulge and a text.
# rysunek_2018.dxf (release 2018, UTF-8): an MTEXT of two lines with formatting codes.
import ezdxf

doc = ezdxf.new("R2000")
doc.encoding = "cp1250"  # written as $DWGCODEPAGE ANSI_1250
doc.header["$INSUNITS"] = 6
doc.header["$INSBASE"] = (5.0, 5.0, 0.0)
doc.layers.add("OSIE", color=1)
doc.layers.add("UKRYTA", color=2).off()
blok = doc.blocks.new("STUDNIA", base_point=(0.0, 0.0))
blok.add_circle((0.0, 0.0), 0.5)
blok.add_line((-1.0, 0.0), (1.0, 0.0), dxfattribs={"color": 0})  # BYBLOCK
msp = doc.modelspace()
msp.add_line((0.0, 0.0), (10.0, 0.0), dxfattribs={"layer": "OSIE"})
msp.add_lwpolyline([(0.0, -5.0, 0.0), (10.0, 0.0, 1.0), (10.0, 10.0, 0.0)], format="xyb")
msp.add_text("Zażółć gęślą jaźń", dxfattribs={"insert": (1.0, 2.0), "height": 0.5, "rotation": 30.0, "color": 3})
msp.add_blockref("STUDNIA", (20.0, 0.0), dxfattribs={"xscale": 2.0, "yscale": 2.0, "rotation": 90.0, "color": 4})
msp.add_blockref("STUDNIA", (30.0, 5.0), dxfattribs={"rotation": 45.0, "color": 6})
kreskowanie = msp.add_hatch(color=5)
kreskowanie.paths.add_polyline_path([(0, 20), (10, 20), (10, 30), (0, 30)], is_closed=True, flags=1)
kreskowanie.paths.add_polyline_path([(3, 23), (7, 23), (7, 27), (3, 27)], is_closed=True, flags=16)
# α is not in code page 1250: written as \U+03B1.
msp.add_text("α = 30°", dxfattribs={"insert": (12.0, 2.0), "height": 0.5})
msp.add_text("ukryty", dxfattribs={"insert": (0.0, 40.0), "height": 1.0, "layer": "UKRYTA"})
msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0)])
msp.add_3dface([(0, 0, 0), (1, 1, 0), (0, 1, 0)])
msp.add_xline((0, 0), (1, 1))
doc.saveas("rysunek.dxf")

r12 = ezdxf.new("R12")
r12.encoding = "cp1250"
m12 = r12.modelspace()
m12.add_polyline2d([(0.0, 0.0, 0, 0, 0.0), (4.0, 0.0, 0, 0, -1.0), (4.0, 4.0)], format="xyseb")
m12.add_text("Łódź", dxfattribs={"insert": (2.0, 6.0), "height": 1.0, "halign": 1, "align_point": (2.0, 6.0)})
r12.saveas("rysunek_r12.dxf")

nowy = ezdxf.new("R2018")
nowy.header["$INSUNITS"] = 4
m18 = nowy.modelspace()
m18.add_mtext("{\\fArial|b1;Rura \\H2x;PE} %%c 315\\PŚr. \\U+0142\\S1^2;",
              dxfattribs={"insert": (100.0, 50.0), "char_height": 10.0, "attachment_point": 1, "color": 1})
nowy.saveas("rysunek_2018.dxf")
