#!/usr/bin/python3
# Writes rysunek.wmf, the WMF fixture of the drawing reader, record by record from the
# public Windows Metafile format (no Debian package light enough writes WMF). Run once in
# this folder; the file is kept beside it.
#
# A placeable metafile of 100 x 50 mm: 2540 units an inch (0.01 mm), window 10000 x 5000
# in the anisotropic mapping mode. Drawn: a red line, a polyline, a green rectangle with a
# red outline, a circle, a blue triangle without outline, an arc, a text in code page 1250
# (character set 238) with Polish letters, a vertical text written letter by letter
# (EXTTEXTOUT with distances) and a pixel, which the reader counts as not drawn.
import struct

rekordy = []


def rekord(funkcja, *slowa, bajty=b""):
    tresc = b"".join(struct.pack("<h" if s < 0 else "<H", s) for s in slowa) + bajty
    if len(tresc) % 2:
        tresc += b"\0"
    rekordy.append(struct.pack("<IH", 3 + len(tresc) // 2, funkcja) + tresc)


def kolor(r, g, b):
    return struct.pack("<I", r | g << 8 | b << 16)


def tekst(s):
    b = s.encode("cp1250")
    return b + (b"\0" if len(b) % 2 else b"")


def punkty(pp):
    return struct.pack("<H", len(pp)) + b"".join(struct.pack("<hh", x, y) for x, y in pp)


rekord(0x0103, 8)                      # SETMAPMODE anisotropic
rekord(0x020B, 0, 0)                   # SETWINDOWORG y, x
rekord(0x020C, 5000, 10000)            # SETWINDOWEXT height, width
rekord(0x0102, 1)                      # SETBKMODE transparent
rekord(0x02FA, 0, bajty=struct.pack("<hh", 10, 0) + kolor(255, 0, 0))    # 0: solid red pen
rekord(0x012D, 0)
rekord(0x02FC, 1, bajty=kolor(0, 0, 0) + struct.pack("<H", 0))           # 1: null brush
rekord(0x012D, 1)
rekord(0x0214, 1000, 1000)             # MOVETO y, x
rekord(0x0213, 1000, 9000)             # LINETO y, x
rekord(0x0325, bajty=punkty([(1000, 2000), (3000, 3000), (5000, 2000)]))  # POLYLINE
rekord(0x02FC, 0, bajty=kolor(0, 255, 0) + struct.pack("<H", 0))         # 2: green brush
rekord(0x012D, 2)
rekord(0x041B, 3000, 8000, 2000, 6000)  # RECTANGLE bottom, right, top, left
rekord(0x02FC, 1, bajty=kolor(0, 0, 0) + struct.pack("<H", 0))           # 3: null brush
rekord(0x012D, 3)
rekord(0x0418, 4500, 2000, 3500, 1000)  # ELLIPSE bottom, right, top, left
rekord(0x02FA, 5, bajty=struct.pack("<hh", 0, 0) + kolor(0, 0, 0))       # 4: null pen
rekord(0x012D, 4)
rekord(0x02FC, 0, bajty=kolor(0, 0, 255) + struct.pack("<H", 0))         # 5: blue brush
rekord(0x012D, 5)
rekord(0x0324, bajty=punkty([(3000, 3500), (4000, 4500), (5000, 3500)]))  # POLYGON
rekord(0x012D, 0)                      # the red pen again
rekord(0x012D, 3)                      # and no brush
# ARC: end y, x, start y, x, bottom, right, top, left; counter-clockwise over the top.
rekord(0x0817, 4000, 6000, 4000, 8000, 4500, 8000, 3500, 6000)
czcionka = struct.pack("<hhhhh8B", -400, 0, 0, 0, 400, 0, 0, 0, 238, 0, 0, 0, 0) + b"Arial\0"
rekord(0x02FB, bajty=czcionka)          # 6: font 4 mm, character set 238
rekord(0x012D, 6)
rekord(0x0209, bajty=kolor(0, 0, 128))  # SETTEXTCOLOR
rekord(0x012E, 24)                      # SETTEXTALIGN baseline, left
napis = "Zażółć gęślą jaźń"
rekord(0x0521, len(napis.encode("cp1250")), bajty=tekst(napis) + struct.pack("<hh", 4800, 1000))  # TEXTOUT
pionowa = struct.pack("<hhhhh8B", -300, 0, 900, 900, 400, 0, 0, 0, 238, 0, 0, 0, 0) + b"Arial\0"
rekord(0x02FB, bajty=pionowa)           # 7: font 3 mm at 90 degrees
rekord(0x012D, 7)
slowo = "Łódź"
# EXTTEXTOUT y, x, count, options, string, one distance per letter.
rekord(0x0A32, 4500, 9500, len(slowo), 0, bajty=tekst(slowo) + struct.pack("<4h", 250, 250, 250, 250))
rekord(0x041F, bajty=kolor(0, 0, 0) + struct.pack("<hh", 500, 500))     # SETPIXEL y, x
rekord(0x0000)                          # end of the metafile

cialo = b"".join(rekordy)
obiekty = 8
naglowek = struct.pack("<HHHIHIH", 1, 9, 0x0300, (18 + len(cialo)) // 2, obiekty,
                       max(len(r) for r in rekordy) // 2, 0)
umieszczalny = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 10000, 5000, 2540, 0)
suma = 0
for (s,) in struct.iter_unpack("<H", umieszczalny):
    suma ^= s
with open("rysunek.wmf", "wb") as f:
    f.write(umieszczalny + struct.pack("<H", suma) + naglowek + cialo)
