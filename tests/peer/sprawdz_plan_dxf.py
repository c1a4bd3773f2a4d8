#!/usr/bin/python3
# The plan's DXF as ezdxf (Debian's python3-ezdxf) reads it: the entry and the exit at
# their grid coordinates (DXF x the easting, y the northing), the layers of the map, the
# bore, the stationing and the collisions, the stationing's labels, and an audit without
# errors. Arguments: the file, the entry and the exit as "X,Y" (X the northing).
# Prints "OK" or what is wrong, and exits 0 or 1.
import sys

import ezdxf


def punkt(tekst):
    x, y = (float(v) for v in tekst.split(","))
    return y, x  # easting, northing


def main():
    plik, wejscie, wyjscie = sys.argv[1], punkt(sys.argv[2]), punkt(sys.argv[3])
    doc = ezdxf.readfile(plik)
    bledy = []
    audyt = doc.audit()
    if audyt.has_errors:
        bledy.append("audit: %d errors" % len(audyt.errors))
    msp = doc.modelspace()
    kola = [e.dxf.center for e in msp.query('CIRCLE[layer=="WEJSCIE_WYJSCIE"]')]
    for nazwa, p in (("entry", wejscie), ("exit", wyjscie)):
        if not any(abs(c.x - p[0]) < 1e-6 and abs(c.y - p[1]) < 1e-6 for c in kola):
            bledy.append("%s not at %r: circles %r" % (nazwa, p, kola))
    warstwy = {w.dxf.name for w in doc.layers}
    for w in ("PRZEWIERT", "PIKIETAZ", "KOLIZJE", "MAPA_GAZ", "MAPA_WODA"):
        if w not in warstwy:
            bledy.append("no layer " + w)
    etykiety = {t.dxf.text for t in msp.query('TEXT[layer=="PIKIETAZ"]')}
    if "0+050" not in etykiety:
        bledy.append("no label 0+050: %r" % sorted(etykiety))
    # The bore's lines run from the entry to the exit.
    linie = list(msp.query('LINE[layer=="PRZEWIERT"]'))
    if not linie:
        bledy.append("no bore line")
    else:
        start = min(linie, key=lambda l: (l.dxf.start.x - wejscie[0]) ** 2 + (l.dxf.start.y - wejscie[1]) ** 2)
        if abs(start.dxf.start.x - wejscie[0]) > 1e-6 or abs(start.dxf.start.y - wejscie[1]) > 1e-6:
            bledy.append("the bore does not start at the entry")
    # The map's texts at their height in metres.
    for t in msp.query('TEXT[layer=="MAPA_OPISY"]'):
        if abs(t.dxf.height - 0.5) > 1e-9:
            bledy.append("map text height %r" % t.dxf.height)
    print("\n".join(bledy) if bledy else "OK")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
