#!/usr/bin/env python3
"""Writes the BMP reader's fuzz seeds into seeds/bmp/: one small picture per
layout the reader knows (1, 4, 8, 16, 24 and 32 bits, bit fields, the old core
header and the later info headers, top-down rows) and the run-length ones it
refuses. Run it again after a change; the files are committed."""
import os
import struct

W, H = 5, 3
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bmp")


def pixel(x, y):
    return ((x * 50) & 0xFF, (y * 90) & 0xFF, ((x + y) * 30) & 0xFF)  # r, g, b


def rows(bits, top_down, index=None, pack=None):
    out = b""
    order = range(H) if top_down else range(H - 1, -1, -1)
    stride = (W * bits + 31) // 32 * 4
    for y in order:
        if bits < 8:
            value, n, row = 0, 0, b""
            for x in range(W):
                value = (value << bits) | index(x, y)
                n += bits
                if n == 8:
                    row += bytes([value]); value, n = 0, 0
            if n:
                row += bytes([value << (8 - n)])
        elif bits == 8:
            row = bytes(index(x, y) for x in range(W))
        else:
            row = b"".join(pack(*pixel(x, y)) for x in range(W))
        out += row + b"\0" * (stride - len(row))
    return out


def info(header_size, bits, compression=0, colors=0, top_down=False, image_size=0, masks=None):
    h = -H if top_down else H
    body = struct.pack("<iiHHIIiiII", W, h, 1, bits, compression, image_size, 2835, 2835, colors, 0)
    if header_size > 40:
        extra = struct.pack("<IIII", *(masks or (0, 0, 0, 0)))
        if header_size >= 108:
            extra += struct.pack("<I", 0x73524742) + b"\0" * 36 + struct.pack("<III", 0, 0, 0)
        if header_size == 124:
            extra += struct.pack("<IIII", 4, 0, 0, 0)
        body += extra[: header_size - 40]
    return struct.pack("<I", header_size) + body


def bmp(name, header, table, pixels):
    offset = 14 + len(header) + len(table)
    data = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + table + pixels
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def palette(n, entry=4):
    out = b""
    for i in range(n):
        b, g, r = (i * 37) & 0xFF, (i * 73) & 0xFF, (i * 11) & 0xFF
        out += bytes([b, g, r]) + (b"\0" if entry == 4 else b"")
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    idx = lambda m: (lambda x, y: (x + 2 * y) % m)
    bgr = lambda r, g, b: bytes([b, g, r])
    bgr0 = lambda r, g, b: bytes([b, g, r, 0])
    rgb555 = lambda r, g, b: struct.pack("<H", ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3))
    rgb565 = lambda r, g, b: struct.pack("<H", ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3))
    rgba = lambda r, g, b: struct.pack("<I", (r << 24) | (g << 16) | (b << 8) | 0xFF)

    bmp("1bit.bmp", info(40, 1), palette(2), rows(1, False, idx(2)))
    bmp("4bit.bmp", info(40, 4), palette(16), rows(4, False, idx(16)))
    bmp("4bit-3colours.bmp", info(40, 4, colors=3), palette(3), rows(4, False, idx(3)))
    bmp("8bit.bmp", info(40, 8), palette(256), rows(8, False, idx(256)))
    bmp("8bit-5colours-topdown.bmp", info(40, 8, colors=5, top_down=True), palette(5), rows(8, True, idx(5)))
    bmp("8bit-core.bmp", struct.pack("<IhhHH", 12, W, H, 1, 8), palette(256, 3), rows(8, False, idx(256)))
    bmp("1bit-core.bmp", struct.pack("<IhhHH", 12, W, H, 1, 1), palette(2, 3), rows(1, False, idx(2)))
    bmp("16bit-555.bmp", info(40, 16), b"", rows(16, False, pack=rgb555))
    bmp("16bit-565-bitfields.bmp", info(40, 16, compression=3), struct.pack("<III", 0xF800, 0x07E0, 0x001F),
        rows(16, False, pack=rgb565))
    bmp("16bit-565-v2.bmp", info(52, 16, compression=3, masks=(0xF800, 0x07E0, 0x001F, 0)), b"",
        rows(16, False, pack=rgb565))
    bmp("24bit.bmp", info(40, 24), b"", rows(24, False, pack=bgr))
    bmp("24bit-topdown.bmp", info(40, 24, top_down=True), b"", rows(24, True, pack=bgr))
    bmp("32bit.bmp", info(40, 32), b"", rows(32, False, pack=bgr0))
    bmp("32bit-bitfields.bmp", info(40, 32, compression=3), struct.pack("<III", 0xFF000000, 0x00FF0000, 0x0000FF00),
        rows(32, False, pack=rgba))
    bmp("32bit-v3-alpha.bmp", info(56, 32, compression=3, masks=(0xFF000000, 0x00FF0000, 0x0000FF00, 0xFF)), b"",
        rows(32, False, pack=rgba))
    bmp("32bit-v4-topdown.bmp", info(108, 32, compression=3, top_down=True,
                                     masks=(0xFF000000, 0x00FF0000, 0x0000FF00, 0xFF)), b"", rows(32, True, pack=rgba))
    bmp("32bit-v5.bmp", info(124, 32, compression=3, masks=(0xFF000000, 0x00FF0000, 0x0000FF00, 0xFF)), b"",
        rows(32, False, pack=rgba))
    # Run-length pictures: an encoded run, an absolute run, end of line, delta, end of picture.
    rle8 = b"".join(bytes([W, y]) + b"\x00\x00" for y in range(H)) + b"\x00\x02\x01\x00\x00\x01"
    bmp("8bit-rle.bmp", info(40, 8, compression=1, colors=4, image_size=len(rle8)), palette(4), rle8)
    rle4 = b"\x05\x12\x00\x00" + b"\x00\x05\x12\x34\x50\x00" + b"\x00\x00\x05\x21\x00\x01"
    bmp("4bit-rle.bmp", info(40, 4, compression=2, image_size=len(rle4)), palette(16), rle4)


if __name__ == "__main__":
    main()
