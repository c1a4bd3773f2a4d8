#!/usr/bin/python3
# Writes teren.dxf, the DXF fixture of the terrain import, with a real DXF writer:
# three survey points, a 3D polyline along the crossing and two contour lines (a
# light-weight polyline and a 2D polyline, each at its elevation). The crossing runs
# from (1000, 2000) to (1100, 2000).
import ezdxf

doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_point((1010.0, 2001.5, 101.25))
msp.add_point((1020.0, 1997.0, 100.5))
msp.add_point((1030.0, 2012.0, 99.0))  # 12 m off the line
msp.add_polyline3d([(1040.0, 2000.5, 100.25), (1050.0, 1999.5, 100.0), (1060.0, 2000.0, 99.75)])
msp.add_line((1000.0, 1990.0), (1100.0, 1990.0))  # not terrain
msp.add_lwpolyline([(1070.0, 1990.0), (1070.0, 2010.0)], dxfattribs={"elevation": 99.5})
msp.add_polyline2d([(1080.0, 1990.0), (1090.0, 2010.0)], dxfattribs={"elevation": (0.0, 0.0, 99.25)})
doc.saveas("teren.dxf")
