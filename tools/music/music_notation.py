"""Tunes written as text, in a small ABC-like notation, and chord symbols.

Melody notation (one unit = the length passed in):
  C D E F G A B   the octave from middle C;  c d e ... b  the octave above
  '  ,            raise / lower a note by an octave (c' = C6, C, = C3)
  ^ _ =           sharp, flat, natural; like a written accidental it holds
                  for that note until the bar line
  2  3/2  /       length in units (a bare / halves)
  z               rest
  (3              the next three notes take the time of two
  -               tie the note to the next one (same pitch)
  |               bar line: every full bar is checked against the metre,
                  which catches a missing or extra note in a transcription
"""

import re

NOTE_PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SHARP_ORDER = "FCGDAEB"
MODE_OFFSET = {"": 0, "maj": 0, "m": 9, "min": 9, "dor": 2, "mix": 7}

_TOKEN = re.compile(r"\s+|\(3|\||-|(?P<acc>\^\^|\^|__|_|=)?(?P<letter>[A-Ga-gz])(?P<oct>[',]*)(?P<len>\d*/?\d*)")


class NotationError(ValueError):
    pass


def _read_key(key):
    m = re.fullmatch(r"([A-G])([#b]?)(maj|min|m|dor|mix)?", key)
    if not m:
        raise NotationError("unknown key %r" % key)
    return m


def key_accidentals(key):
    """Letter -> semitone shift for a key such as "G", "Edor", "Am", "F"."""
    m = _read_key(key)
    tonic = (NOTE_PC[m.group(1)] + {"": 0, "#": 1, "b": -1}[m.group(2)]) % 12
    major_pc = (tonic - MODE_OFFSET[m.group(3) or ""]) % 12
    # Number of sharps of the relative major on the circle of fifths.
    fifths = (major_pc * 7) % 12
    if fifths > 6 or major_pc == 5:
        fifths -= 12
    shifts = {}
    if fifths > 0:
        for letter in SHARP_ORDER[:fifths]:
            shifts[letter] = 1
    else:
        for letter in reversed(SHARP_ORDER[len(SHARP_ORDER) + fifths:]):
            shifts[letter] = -1
    return shifts


def key_signature(key):
    """(sharps, minor) for a MIDI key signature, flats counting negative. A
    MIDI key is only major or minor; a dorian tune, with its minor third, is
    marked minor."""
    sharps = sum(key_accidentals(key).values())
    return sharps, _read_key(key).group(3) in ("m", "min", "dor")


def scale_of(key):
    """The seven pitch classes of a key, sorted."""
    shifts = key_accidentals(key)
    return sorted((NOTE_PC[letter] + shifts.get(letter, 0)) % 12 for letter in NOTE_PC)


def _length(text):
    if text == "":
        return 1.0
    if "/" not in text:
        return float(text)
    num, _, den = text.partition("/")
    return float(num or 1) / float(den or 2)


def parse(melody, key, unit, bar_units, pickup=0):
    """Returns [(start, length, pitch or None for a rest)] in ticks.

    unit: ticks of one unit; bar_units: units in a full bar; pickup: units
    of an opening partial bar (0 for none)."""
    key_shift = key_accidentals(key)
    notes = []
    now = 0.0
    bar_start = 0.0
    bar_index = 0
    bar_accidentals = {}
    triplet_left = 0
    tie_next = False
    pos = 0
    while pos < len(melody):
        m = _TOKEN.match(melody, pos)
        if not m or m.end() == pos:
            raise NotationError("cannot read %r at %d" % (melody[pos:pos + 10], pos))
        pos = m.end()
        tok = m.group(0)
        if tok.isspace():
            continue
        if tok == "(3":
            triplet_left = 3
            continue
        if tok == "-":
            tie_next = True
            continue
        if tok == "|":
            length = (now - bar_start) / unit
            expected = pickup if (bar_index == 0 and pickup) else bar_units
            if pickup and bar_index > 0 and not melody[pos:].strip():
                expected = length if abs(length - (bar_units - pickup)) < 1e-6 else bar_units
            if abs(length - expected) > 1e-6 and length > 1e-6:
                raise NotationError("bar %d holds %g units, not %g" % (bar_index + 1, length, expected))
            if length > 1e-6:
                bar_index += 1
            bar_start = now
            bar_accidentals = {}
            continue
        letter = m.group("letter")
        length = _length(m.group("len")) * unit
        if triplet_left:
            length *= 2.0 / 3.0
            triplet_left -= 1
        if letter == "z":
            notes.append([now, length, None])
            now += length
            tie_next = False
            continue
        octave = 5 if letter.islower() else 4
        octave += m.group("oct").count("'") - m.group("oct").count(",")
        upper = letter.upper()
        acc = m.group("acc")
        slot = (upper, octave)
        if acc:
            bar_accidentals[slot] = {"^": 1, "^^": 2, "_": -1, "__": -2, "=": 0}[acc]
        shift = bar_accidentals.get(slot, key_shift.get(upper, 0))
        pitch = 12 * (octave + 1) + NOTE_PC[upper] + shift
        if tie_next and notes and notes[-1][2] == pitch:
            notes[-1][1] += length
        else:
            notes.append([now, length, pitch])
        tie_next = False
        now += length
    tail = (now - bar_start) / unit
    if tail > 1e-6 and abs(tail - bar_units) > 1e-6 and abs(tail - (bar_units - pickup)) > 1e-6:
        raise NotationError("last bar holds %g units" % tail)
    return [(int(round(s)), int(round(l)), p) for s, l, p in notes]


def length_of(notes):
    return max((s + l for s, l, _p in notes), default=0)


def shifted(notes, ticks, semitones=0):
    return [(s + ticks, l, None if p is None else p + semitones) for s, l, p in notes]


_CHORD = re.compile(r"([A-G])([#b]?)(maj7|m7|m|7|dim|sus4|6)?(?:/([A-G][#b]?))?$")
_QUALITY = {
    None: (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus4": (0, 5, 7), "6": (0, 4, 7, 9),
}


def _pc(name):
    return (NOTE_PC[name[0]] + (1 if name[1:] == "#" else -1 if name[1:] == "b" else 0)) % 12


def chord(symbol):
    """"Em" -> (bass pitch class, [pitch classes]); "G/B" puts B in the bass."""
    m = _CHORD.match(symbol)
    if not m:
        raise NotationError("unknown chord %r" % symbol)
    root = _pc(m.group(1) + m.group(2))
    tones = [(root + i) % 12 for i in _QUALITY[m.group(3)]]
    bass = _pc(m.group(4)) if m.group(4) else root
    return bass, tones


def chord_bars(text):
    """"Em D | G" -> one list of chord symbols a bar."""
    return [bar.split() for bar in text.split("|") if bar.strip()]


def voiced(tones, centre):
    """Puts each pitch class in the octave nearest to centre, so chords move
    by small steps instead of jumping with their root."""
    out = []
    for pc in tones:
        p = centre - 6 + ((pc - (centre - 6)) % 12)
        out.append(p)
    return sorted(out)


def in_range(pc, low):
    """The lowest pitch of class pc at or above low."""
    return low + ((pc - low) % 12)
