#!/usr/bin/python3
"""Checks that the animated owl can be cut into frames the way the program cuts it.

The program splits the file at every 00 21 F9 (block terminator + Graphic
Control Extension), so that sequence must appear exactly once per frame and
nowhere else. The owl's sharper twin (uil@3x.gif) must be built exactly like
the original, only with every size and offset three times larger, so that the
program can cut and place either one the same way.

Usage: tools/pictures/check_owl.py [path [original]]
  no path:   checks assets/Beeld/uil.gif, uil@3x.gif and that they are twins
  path:      checks one file; a name ending in @Nx.gif is expected N times larger
  original:  also checks that path is that file's twin
Exit status 0 when every check passes. Needs only the Python standard library.
"""

import os
import re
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


def parse(data):
    """Walks the whole file. Returns (screen descriptor bytes, blocks): blocks in
    file order, ("gce", delay_cs, packed, transparent), ("image", left, top, width,
    height, packed, lzw minimum code size, pixels) or ("ext", label, bytes)."""
    if data[:6] != b"GIF89a":
        raise Bad("signature is %r, not GIF89a" % data[:6])
    packed = data[10]
    pos = 13
    if packed & 0x80:
        pos += 3 * (2 << (packed & 7))
    blocks = []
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
                pending_gce = ("gce", delay, gp, data[pos + 6])
                blocks.append(pending_gce)
                if data[pos + 7] != 0:
                    raise Bad("graphic control extension not terminated at byte %d" % pos)
                pos += 8
            else:
                start = pos
                _, pos = read_sub_blocks(data, pos + 2 + 1 + data[pos + 2])
                blocks.append(("ext", label, data[start:pos]))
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
            blocks.append(("image", left, top, iw, ih, ip, min_size, pixels))
            continue
        raise Bad("unexpected byte 0x%02X at %d" % (b, pos))
    if pos != len(data):
        raise Bad("%d bytes after the trailer" % (len(data) - pos))
    return data[6:13], blocks


def cut(data):
    """Cuts the file the way the program does: the header up to the first
    separator's 0x21, then from each 0xF9 up to the next separator's 0x21, the
    last frame up to the byte before the trailer. Returns (header, frames),
    frames as (delay_cs, left, top) read at the program's fixed positions."""
    s1 = data.find(SEPARATOR)
    if s1 < 0:
        raise Bad("no frame separator")
    header = data[:s1 + 2]
    pieces = []
    cursor = s1 + 3
    while True:
        s = data.find(SEPARATOR, cursor)
        if s < 0:
            break
        pieces.append(data[cursor - 1:s + 2])
        cursor = s + 3
    pieces.append(data[cursor - 1:len(data) - 2])
    frames = []
    for n, b in enumerate(pieces, 1):
        if len(b) < 12 or b[0] != 0xF9 or b[7] != 0x2C:
            raise Bad("cut frame %d does not start with a graphic control extension and an image" % n)
        frames.append((int.from_bytes(b[3:5], "little"), int.from_bytes(b[8:10], "little"),
                       int.from_bytes(b[10:12], "little")))
    return header, frames


def check(data, scale=1):
    """Returns a list of report lines; raises Bad on the first failed check.
    scale: how many times larger than the original owl the file must be."""
    lines = []
    screen, blocks = parse(data)
    lines.append("signature      GIF89a")
    width, height = WIDTH * scale, HEIGHT * scale
    w, h = int.from_bytes(screen[0:2], "little"), int.from_bytes(screen[2:4], "little")
    if (w, h) != (width, height):
        raise Bad("logical screen is %dx%d, expected %dx%d" % (w, h, width, height))
    lines.append("screen         %dx%d" % (w, h))
    gct = 2 << (screen[4] & 7) if screen[4] & 0x80 else 0
    lines.append("global colours %d" % gct)
    frames = [bl[1:] for bl in blocks if bl[0] == "gce"]     # (delay_cs, gce packed, transparent index)
    images = [bl[1:5] + bl[7:] for bl in blocks if bl[0] == "image"]
    netscape_at = None
    if any(bl[0] == "ext" and bl[1] == 0xFF and bl[2][3:14] == b"NETSCAPE2.0" for bl in blocks):
        netscape_at = data.find(b"\x21\xff\x0bNETSCAPE2.0")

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

    _, cut_frames = cut(data)
    if [(d, l, t) for (d, _, _), (l, t, _, _, _) in zip(frames, images)] != cut_frames:
        raise Bad("the frames as the program cuts them differ from the file's frames")
    lines.append("cut            %d frames, delays and offsets read where the program reads them"
                 % len(cut_frames))

    for n, ((delay, gp, tr), (left, top, iw, ih, px)) in enumerate(zip(frames, images), 1):
        if (left, top, iw, ih) != (0, 0, width, height):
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


def check_twin(original, twin, scale):
    """The twin holds the same blocks in the same order as the original: the same
    colour tables' kind and size, extensions, frame delays, disposal and
    transparency, only the screen and every image's offset and size `scale` times
    larger. Returns report lines; raises Bad on the first difference."""
    so, bo = parse(original)
    st, bt = parse(twin)
    ow, oh = int.from_bytes(so[0:2], "little"), int.from_bytes(so[2:4], "little")
    tw, th = int.from_bytes(st[0:2], "little"), int.from_bytes(st[2:4], "little")
    if (tw, th) != (ow * scale, oh * scale):
        raise Bad("twin's screen is %dx%d, not %d times %dx%d" % (tw, th, scale, ow, oh))
    if st[4:] != so[4:]:
        raise Bad("twin's screen flags, background or aspect differ from the original's")
    if len(bt) != len(bo):
        raise Bad("twin has %d blocks, the original %d" % (len(bt), len(bo)))
    for n, (a, b) in enumerate(zip(bo, bt), 1):
        if a[0] != b[0]:
            raise Bad("block %d is a %s in the original, a %s in the twin" % (n, a[0], b[0]))
        if a[0] in ("gce", "ext") and a != b:
            raise Bad("block %d (%s) differs from the original's" % (n, a[0]))
        if a[0] == "image":
            if tuple(b[1:5]) != tuple(v * scale for v in a[1:5]):
                raise Bad("image block %d is %dx%d at %d,%d, not %d times %dx%d at %d,%d"
                          % ((n,) + b[3:5] + b[1:3] + (scale,) + a[3:5] + a[1:3]))
            if b[5:7] != a[5:7]:
                raise Bad("image block %d: local colour table, interlacing or code size differ" % n)
    _, fo = cut(original)
    _, ft = cut(twin)
    if [(d, l * scale, t * scale) for d, l, t in fo] != ft:
        raise Bad("the program would cut the twin into other frames than the original")
    return ["twin           %d blocks match the original's, sizes and offsets x%d; cut into the same %d frames"
            % (len(bt), scale, len(ft))]


def scale_of(path):
    m = re.search(r"@(\d+)x\.gif$", path)
    return int(m.group(1)) if m else 1


def run(path, original=None):
    with open(path, "rb") as f:
        data = f.read()
    print("%s: %d bytes" % (os.path.normpath(path), len(data)))
    scale = scale_of(path)
    try:
        lines = check(data, scale)
        if original is not None:
            with open(original, "rb") as f:
                lines += check_twin(f.read(), data, scale)
        for line in lines:
            print("  " + line)
    except Bad as e:
        print("FAIL: %s" % e)
        return False
    print("OK")
    return True


def main(argv):
    if argv:
        return 0 if run(argv[0], argv[1] if len(argv) > 1 else None) else 1
    beeld = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Beeld")
    original = os.path.join(beeld, "uil.gif")
    ok = run(original)
    ok = run(os.path.join(beeld, "uil@3x.gif"), original) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
