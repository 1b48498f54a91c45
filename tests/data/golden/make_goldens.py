#!/usr/bin/env python3
"""Writes the golden project set "small.*" and the parameter files of the file-format
tests straight from the record layouts, independently of the program's writer.
The same values are built in tests/model/projectfiles_test.cpp and paramfile_test.cpp.
Run from this folder; a golden changes only with a reason in the commit message."""
import struct

def text(s, n):
    b = s.encode("cp874")
    return b[:n].ljust(n, b" ")

def write(name, data):
    with open(name, "wb") as f:
        f.write(data)

# Heading: three texts, seven 16-bit counts, two zero bytes (176 bytes).
write("small.hcd",
      text("อาคาร A", 80) + text("Somchai", 40) + text("ชั้น 2", 40)
      # nodes, slabs, beams, beam types, column types, node records, wall loads
      + struct.pack("<7h", 4, 1, 2, 1, 2, 4, 1) + b"\0\0")

nodes = [(0.0, 0.0), (4.5, 0.0), (4.5, 3.25), (0.0, 3.25)]
write("small.nod", b"".join(struct.pack("<ff", *n) for n in nodes))

# I, J, K, L, added dead load, live load, thickness, slab kind
write("small.sbd", struct.pack("<4hfffB", 1, 2, 3, 4, 0.15, 0.3, 0.12, 2))

# reserved, section count, nodes 0..5, section types 1..5
beams = [(7, 1, [1, 2, 0, 0, 0, 0], [1, 0, 0, 0, 0]),
         (255, 2, [1, 4, -3, 0, 0, 300], [1, 1, 0, 0, -2])]
write("small.bmd", b"".join(struct.pack("<Bh6h5h", r, c, *n, *t) for r, c, n, t in beams))

write("small.tyd", struct.pack("<4f", 0.2, 0.4, 0.03, 0.035))

# side a, side b, reserved 1, reserved 2, shape, cover
columns = [(0.2, 0.25, 1.5, -2.25, 0, 0.025), (0.3, 0.4, 0.0, 0.0, 1, 0.03)]
write("small.tcd", b"".join(struct.pack("<4fBf", *c) for c in columns))

write("small.lld", struct.pack("<hhf", 1, 2, 0.54))

# x, y, point load, status, column section type
records = [(0.0, 0.0, 0.0, 1, 1), (4.5, 0.0, 2.5, 1, 2), (4.5, 3.25, 0.0, 2, 0), (0.0, 3.25, 1.25, 0, 0)]
write("small.pld", b"".join(struct.pack("<fffBh", *r) for r in records))

# Parameter file: w, fc', fy RB, fy DB, CF, SF, SFc, slab bar kind and diameter,
# continuity %, cover, beam main and stirrup kinds, reserved 1, column main and tie
# kinds, reserved 2 and 3 (37 bytes).
PARAMS = "<fhhhfffBBhfBBBBBBB"
write("params.dft", struct.pack(PARAMS, 2.4, 240, 2400, 4000, 0.45, 0.5, 0.4, 2, 12, 80, 0.02,
                                2, 1, 0xAB, 2, 1, 0xCD, 0xEF))
# The defaults shipped as Default.dft.
write("default.dft", struct.pack(PARAMS, 2.323, 173, 2400, 3000, 0.375, 0.5, 0.4, 1, 9, 70, 0.025,
                                 2, 1, 0, 2, 1, 0, 0))
