#!/usr/bin/env python3
"""Writes the .FRX companions of the sample forms: each holds the form's icon
(a 32x32, 16-colour .ICO) at offset 0, in the layout of its Visual Basic version.

VB3: 4-byte length, then the icon file.
VB4, VB5/6: 4-byte length, then "lt", two zero bytes, a 4-byte size and the icon file.
The VB6 sample's form also keeps an image list's picture after its icon (the offset is
printed, for the form's text), and its user control's picture is in Gauge.ctx.

Run from the examples folder; the output is committed, so this only needs to run
again when the pictures change."""
import struct

# The standard 16-colour palette (index -> RGB).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
TRANSPARENT = None
SIZE = 32


def canvas():
    return [[TRANSPARENT] * SIZE for _ in range(SIZE)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def frame(img, x0, y0, x1, y1, colour):
    for x in range(x0, x1 + 1):
        img[y0][x] = img[y1][x] = colour
    for y in range(y0, y1 + 1):
        img[y][x0] = img[y][x1] = colour


def crate(img, x0, y0, w, h):
    x1, y1 = x0 + w - 1, y0 + h - 1
    rect(img, x0, y0, x1, y1, 3)           # olive body
    rect(img, x0, y0, x1, y0 + 2, 11)      # yellow lid
    for x in range(x0 + 3, x1 - 1, 4):     # planks
        for y in range(y0 + 3, y1):
            img[y][x] = 8
    rect(img, x0 + w // 2 - 2, y0 + 5, x0 + w // 2 + 2, y0 + 8, 15)  # label
    frame(img, x0, y0, x1, y1, 0)


def inventory_icon():
    img = canvas()
    crate(img, 1, 17, 15, 14)
    crate(img, 16, 17, 15, 14)
    crate(img, 8, 3, 15, 14)
    return img


def order_icon():
    img = canvas()
    rect(img, 5, 3, 26, 31, 1)              # board
    frame(img, 5, 3, 26, 31, 0)
    rect(img, 8, 6, 23, 29, 15)             # paper
    frame(img, 8, 6, 23, 29, 8)
    for y in range(11, 28, 3):              # written lines
        rect(img, 10, y, 21 if y % 2 else 18, y, 4)
    rect(img, 11, 1, 20, 6, 7)              # clip
    frame(img, 11, 1, 20, 6, 0)
    rect(img, 14, 2, 17, 3, 8)
    return img


def kiln_icon():
    img = canvas()
    rect(img, 6, 8, 25, 30, 4)              # brick body
    frame(img, 6, 8, 25, 30, 0)
    for y in range(11, 30, 4):              # courses of brick
        rect(img, 7, y, 24, y, 8)
    rect(img, 12, 16, 19, 26, 0)            # door
    rect(img, 13, 20, 18, 25, 12)           # the fire behind it
    rect(img, 14, 22, 17, 24, 11)
    rect(img, 13, 2, 18, 7, 7)              # chimney
    frame(img, 13, 2, 18, 7, 0)
    return img


def fault_icon():
    img = canvas()
    for y in range(4, 29):                  # a red warning triangle
        half = (y - 4) // 2
        rect(img, 16 - half, y, 15 + half, y, 9)
    rect(img, 15, 11, 16, 21, 15)           # exclamation mark
    rect(img, 15, 24, 16, 25, 15)
    return img


def dial_icon():
    img = canvas()
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 14 ** 2:
                img[y][x] = 15 if (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 12 ** 2 else 0
    for i in range(10):                     # the needle
        img[15 - i][15 + i // 2] = 9
    return img


def ico_bytes(img):
    xor_rows, and_rows = [], []
    for row in reversed(img):               # bitmaps are stored bottom-up
        nibbles = [0 if c is TRANSPARENT else c for c in row]
        xor_rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, SIZE, 2)))
        bits = 0
        for c in row:
            bits = (bits << 1) | (1 if c is TRANSPARENT else 0)
        and_rows.append(struct.pack(">I", bits))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    xor, mask = b"".join(xor_rows), b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


vb3_icon = ico_bytes(order_icon())
write("vb3/Orders.frx", struct.pack("<I", len(vb3_icon)) + vb3_icon)

vb4_icon = ico_bytes(inventory_icon())
vb4_record = b"lt\0\0" + struct.pack("<I", len(vb4_icon)) + vb4_icon
write("vb4/frmMain.frx", struct.pack("<I", len(vb4_record)) + vb4_record)


def vb4_record(icon):
    record = b"lt\0\0" + struct.pack("<I", len(icon)) + icon
    return struct.pack("<I", len(record)) + record


vb6_form = vb4_record(ico_bytes(kiln_icon()))
write("vb6/frmMain.frx", vb6_form + vb4_record(ico_bytes(fault_icon())))
print("vb6/frmMain.frx: image list picture at %04X" % len(vb6_form))
write("vb6/Gauge.ctx", vb4_record(ico_bytes(dial_icon())))
