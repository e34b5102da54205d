"""A small GIF89a writer with full control over the bytes.

The program cuts the animated owl at every 00 21 F9 (a block terminator
followed by a Graphic Control Extension), so the writer must guarantee that
sequence appears only at real frame boundaries. Pillow does not let us check
or steer that, hence this encoder.
"""

SEPARATOR = b"\x00\x21\xf9"


def lzw_encode(indices, min_code_size=8):
    """GIF-flavoured LZW: variable code width, clear code when the table is full."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code, width):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    def reset():
        return {bytes([i]): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    w = b""
    for i in indices:
        wc = w + bytes([i])
        if wc in table:
            w = wc
            continue
        emit(table[w], width)
        if next_code < 4096:
            table[wc] = next_code
            next_code += 1
            # the decoder widens one code later than the encoder adds it
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        w = bytes([i])
    if w:
        emit(table[w], width)
        # the decoder adds an entry after this last code too and may widen before the end code
        if next_code == (1 << width) and width < 12:
            width += 1
    emit(end, width)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def header(width, height, palette, loop=True):
    """Signature, screen descriptor, global colour table (256 entries), looping extension."""
    assert len(palette) <= 256
    pal = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    out = bytearray(b"GIF89a")
    out += width.to_bytes(2, "little") + height.to_bytes(2, "little")
    out += bytes([0xF7, 0, 0])  # global table present, 8 bits colour, 256 entries
    for r, g, b in pal:
        out += bytes([r, g, b])
    if loop:
        out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    return bytes(out)


def frame(width, height, indices, delay_cs, transparent=None, disposal=1):
    """One Graphic Control Extension and one full-canvas image, starting at 0x21."""
    packed = (disposal << 2) | (1 if transparent is not None else 0)
    gce = bytes([0x21, 0xF9, 4, packed]) + delay_cs.to_bytes(2, "little") + bytes([transparent or 0, 0])
    desc = b"\x2c" + bytes(4) + width.to_bytes(2, "little") + height.to_bytes(2, "little") + b"\x00"
    return gce + desc + b"\x08" + sub_blocks(lzw_encode(indices, 8))


def write_animation(path, width, height, palette, frames, transparent):
    """frames: list of (indices, delay_cs). Each frame's pixels may be nudged so
    that its bytes never hold the frame separator; returns the number of nudges."""
    head = header(width, height, palette)
    if SEPARATOR in head + b"\x21":
        raise ValueError("colour table holds the frame separator")
    body = bytearray()
    nudges = 0
    for indices, delay in frames:
        indices = list(indices)
        rng_pos = 0
        while True:
            fb = frame(width, height, indices, delay, transparent)
            # the frame starts right after a terminator (00), so check with it in front
            if SEPARATOR not in b"\x00" + fb[2:]:
                break
            # change one opaque pixel to a near colour index and try again
            while indices[rng_pos] == transparent:
                rng_pos += 1
            indices[rng_pos] = indices[rng_pos] ^ 1 if (indices[rng_pos] ^ 1) != transparent else indices[rng_pos]
            rng_pos += 1
            nudges += 1
        body += fb
    data = head + bytes(body) + b"\x3b"
    with open(path, "wb") as f:
        f.write(data)
    return nudges
