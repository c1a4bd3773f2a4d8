"""Reads a DXF file with ezdxf: the audit must find no error and fix nothing, and the
entities must come back in order with the type, layer, colour, line type, vertex count
and text listed in the JSON file beside it (a file without "elementy" asks only for a
clean audit and some entities).

Usage: python3 sprawdz_dxf.py FILE.dxf FILE.json"""

import json
import math
import sys

import ezdxf


def main(dxf_path, json_path):
    with open(json_path, encoding="utf-8") as f:
        expected = json.load(f).get("elementy")
    doc = ezdxf.readfile(dxf_path)
    problems = []
    if doc.dxfversion != "AC1009":
        problems.append(f"version {doc.dxfversion}, expected AC1009")
    if doc.encoding != "cp1250":
        problems.append(f"encoding {doc.encoding}, expected cp1250")
    auditor = doc.audit()
    problems += [f"audit error: {e.message}" for e in auditor.errors]
    problems += [f"audit fix: {e.message}" for e in auditor.fixes]
    for name in ("CONTINUOUS", "DASHEDX2", "DASHED2", "DASHDOT", "PHANTOM2"):
        if name not in doc.linetypes:
            problems.append(f"line type {name} missing")

    entities = list(doc.modelspace())
    if expected is None:
        expected = []
        if not entities:
            problems.append("no entities")
    elif len(entities) != len(expected):
        problems.append(f"{len(entities)} entities, expected {len(expected)}")
    for i, (e, o) in enumerate(zip(entities, expected)):
        where = f"entity {i} ({o['typ']})"
        if e.dxftype() != o["typ"]:
            problems.append(f"{where}: type {e.dxftype()}")
            continue
        if e.dxf.layer != "0":
            problems.append(f"{where}: layer {e.dxf.layer}")
        if e.dxf.color != o["kolor"]:
            problems.append(f"{where}: colour {e.dxf.color}, expected {o['kolor']}")
        if e.dxf.linetype != o["typ_linii"]:
            problems.append(f"{where}: line type {e.dxf.linetype}, expected {o['typ_linii']}")
        if o["typ"] == "POLYLINE" and len(list(e.vertices)) != o["wierzcholki"]:
            problems.append(f"{where}: {len(list(e.vertices))} vertices, expected {o['wierzcholki']}")
        if o["typ"] == "TEXT":
            text = ezdxf.decode_dxf_unicode(e.dxf.text)
            if text != o["tekst"]:
                problems.append(f"{where}: text {text!r}, expected {o['tekst']!r}")
            if not math.isclose(e.dxf.rotation, o["obrot"]) or e.dxf.height != 22:
                problems.append(f"{where}: rotation {e.dxf.rotation}, height {e.dxf.height}")
    for p in problems:
        print(p)
    print(f"{dxf_path}: {len(entities)} entities, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
