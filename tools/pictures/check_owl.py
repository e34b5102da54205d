#!/usr/bin/python3
"""Checks that the animated owl can be cut into frames the way the program cuts it.

The program splits the file at every 00 21 F9 (block terminator + Graphic
Control Extension), so that sequence must appear exactly once per frame and
nowhere else. Usage: tools/pictures/check_owl.py [path]   (default assets/Beeld/uil.gif)
Exit status 0 when every check passes. Needs only the Python standard library.
"""

import os
import sys

SEPARATOR = b"\x00\x21\xf9"
WIDTH, HEIGHT = 127, 165


class Bad(Exception):
    pass


def read_sub_blocks(data, pos):
    """Returns (payload, position after the terminator)."""
    out = bytearray()
    while True:
        if pos >= len(data):
            raise Bad("sub-blocks run past the end of the file")
        n = data[pos]
        pos += 1
        if n == 0:
            return bytes(out), pos
        if pos + n > len(data):
            raise Bad("sub-block runs past the end of the file")
        out += data[pos:pos + n]
        pos += n


def lzw_decode(code_bytes, min_size, expected):
    """Strict GIF LZW decoder: the stream must hold exactly `expected` pixels
    and end with the end-of-information code."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    width = min_size + 1
    table = [bytes([i]) for i in range(clear)] + [b"", b""]
    prev = None
    out = bytearray()
    bitpos = 0
    total_bits = len(code_bytes) * 8
    while True:
        if bitpos + width > total_bits:
            raise Bad("image data ends without an end code")
        code = 0
        for b in range(width):
            byte = code_bytes[(bitpos + b) >> 3]
            code |= ((byte >> ((bitpos + b) & 7)) & 1) << b
        bitpos += width
        if code == clear:
            table = table[:clear + 2]
            width = min_size + 1
            prev = None
            continue
        if code == end:
            break
        if code < len(table):
            entry = table[code]
        elif code == len(table) and prev is not None:
            entry = prev + prev[:1]
        else:
            raise Bad("invalid LZW code %d" % code)
        out += entry
        if prev is not None and len(table) < 4096:
            table.append(prev + entry[:1])
            if len(table) == (1 << width) and width < 12:
                width += 1
        prev = entry
    if len(out) != expected:
        raise Bad("image holds %d pixels, expected %d" % (len(out), expected))
    return bytes(out)


def check(data):
    """Returns a list of report lines; raises Bad on the first failed check."""
    lines = []
    if data[:6] != b"GIF89a":
        raise Bad("signature is %r, not GIF89a" % data[:6])
    lines.append("signature      GIF89a")
    w, h = int.from_bytes(data[6:8], "little"), int.from_bytes(data[8:10], "little")
    if (w, h) != (WIDTH, HEIGHT):
        raise Bad("logical screen is %dx%d, expected %dx%d" % (w, h, WIDTH, HEIGHT))
    lines.append("screen         %dx%d" % (w, h))
    packed = data[10]
    pos = 13
    gct = 0
    if packed & 0x80:
        gct = 2 << (packed & 7)
        pos += 3 * gct
    lines.append("global colours %d" % gct)

    netscape_at = None
    frames = []          # (delay_cs, gce packed, transparent index)
    images = []
    pending_gce = None
    while True:
        if pos >= len(data):
            raise Bad("no trailer")
        b = data[pos]
        if b == 0x3B:
            pos += 1
            break
        if b == 0x21:
            label = data[pos + 1]
            if label == 0xF9:
                if data[pos + 2] != 4:
                    raise Bad("graphic control extension of odd size at byte %d" % pos)
                gp = data[pos + 3]
                delay = int.from_bytes(data[pos + 4:pos + 6], "little")
                pending_gce = (delay, gp, data[pos + 6])
                frames.append(pending_gce)
                if data[pos + 7] != 0:
                    raise Bad("graphic control extension not terminated at byte %d" % pos)
                pos += 8
            else:
                if label == 0xFF and data[pos + 3:pos + 14] == b"NETSCAPE2.0":
                    netscape_at = pos
                _, pos = read_sub_blocks(data, pos + 2 + 1 + data[pos + 2])
            continue
        if b == 0x2C:
            left, top, iw, ih = (int.from_bytes(data[pos + i:pos + i + 2], "little") for i in (1, 3, 5, 7))
            ip = data[pos + 9]
            if pending_gce is None:
                raise Bad("image at byte %d has no graphic control extension" % pos)
            pending_gce = None
            pos += 10
            if ip & 0x80:
                pos += 3 * (2 << (ip & 7))
            min_size = data[pos]
            code_bytes, pos = read_sub_blocks(data, pos + 1)
            pixels = lzw_decode(code_bytes, min_size, iw * ih)
            images.append((left, top, iw, ih, pixels))
            continue
        raise Bad("unexpected byte 0x%02X at %d" % (b, pos))
    if pos != len(data):
        raise Bad("%d bytes after the trailer" % (len(data) - pos))

    first_gce = data.find(b"\x21\xf9")
    if netscape_at is None:
        raise Bad("no NETSCAPE2.0 looping extension")
    if netscape_at > first_gce:
        raise Bad("NETSCAPE2.0 extension comes after the first graphic control extension")
    lines.append("looping        NETSCAPE2.0 at byte %d, first frame at byte %d" % (netscape_at, first_gce))

    seps = data.count(SEPARATOR)
    lines.append("00 21 F9       %d" % seps)
    lines.append("frames (GCE)   %d" % len(frames))
    lines.append("images         %d" % len(images))
    if not (seps == len(frames) == len(images)):
        raise Bad("separator count %d, frames %d and images %d differ" % (seps, len(frames), len(images)))
    if len(frames) < 8:
        raise Bad("only %d frames" % len(frames))

    # frames pile up in the program: each must hide everything drawn below it
    below = set()
    for n, ((_, _, tr), (_, _, _, _, px)) in enumerate(zip(frames, images), 1):
        opaque = {i for i, v in enumerate(px) if v != tr}
        if not below <= opaque:
            raise Bad("frame %d lets %d pixels of earlier frames show through" % (n, len(below - opaque)))
        below |= opaque
    lines.append("silhouette     every frame covers the frames below it")

    for n, ((delay, gp, tr), (left, top, iw, ih, px)) in enumerate(zip(frames, images), 1):
        if (left, top, iw, ih) != (0, 0, WIDTH, HEIGHT):
            raise Bad("frame %d is %dx%d at %d,%d, not the full canvas" % (n, iw, ih, left, top))
        ms = delay * 10
        if not 0 < ms <= 32767:
            raise Bad("frame %d has delay %d ms" % (n, ms))
        if not gp & 1:
            raise Bad("frame %d has no transparent colour" % n)
        if (gp >> 2) & 7 != 1:
            raise Bad("frame %d disposal method is %d, not 1" % (n, (gp >> 2) & 7))
        clear = px.count(bytes([tr]))
        lines.append("frame %2d       delay %4d ms, %dx%d at %d,%d, transparent index %d (%d px), disposal 1"
                     % (n, ms, iw, ih, left, top, tr, clear))
    return lines


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    path = argv[0] if argv else os.path.join(here, "..", "..", "assets", "Beeld", "uil.gif")
    with open(path, "rb") as f:
        data = f.read()
    print("%s: %d bytes" % (os.path.normpath(path), len(data)))
    try:
        for line in check(data):
            print("  " + line)
    except Bad as e:
        print("FAIL: %s" % e)
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
