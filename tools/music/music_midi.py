"""A small Standard MIDI File writer (format 1), enough for our own tracks.

Times are in ticks; TICKS_PER_QUARTER ticks make a quarter note. Events are
kept unsorted while a piece is built and sorted once when written, so a
generator may add voices in any order.
"""

import struct

TICKS_PER_QUARTER = 480
PERCUSSION_CHANNEL = 9  # channel 10 as musicians count

# At one tick, events go out in this order: meta first (tempo before notes),
# then program and controller changes, then note-offs before note-ons, so a
# repeated pitch is released before it is struck again.
_META, _CONTROL, _NOTE_OFF, _NOTE_ON, _END = range(5)


def vlq(value):
    """Variable-length quantity: 7 bits a byte, most significant first, the
    high bit set on every byte but the last."""
    if value < 0 or value > 0x0FFFFFFF:
        raise ValueError("variable-length quantity out of range: %r" % value)
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _meta(kind, data):
    return bytes([0xFF, kind]) + vlq(len(data)) + data


class Track:
    def __init__(self, name, channel=None):
        self.name = name
        self.channel = channel
        self._events = []  # (tick, rank, sequence, bytes)

    def _add(self, tick, rank, data):
        if tick < 0:
            raise ValueError("event before the start: tick %d" % tick)
        self._events.append((int(tick), rank, len(self._events), bytes(data)))

    def _ch(self):
        if self.channel is None:
            raise ValueError("track %r has no channel" % self.name)
        return self.channel

    # Meta events
    def tempo(self, tick, bpm):
        micros = int(round(60_000_000 / bpm))
        self._add(tick, _META, _meta(0x51, micros.to_bytes(3, "big")))

    def time_signature(self, tick, numerator, denominator):
        power = denominator.bit_length() - 1
        if 1 << power != denominator:
            raise ValueError("denominator must be a power of two")
        # 24 MIDI clocks per metronome click; 8 thirty-seconds per quarter.
        clocks = 24 * 4 // denominator * (3 if numerator % 3 == 0 and numerator > 3 else 1)
        self._add(tick, _META, _meta(0x58, bytes([numerator, power, clocks, 8])))

    def key_signature(self, tick, sharps, minor=False):
        self._add(tick, _META, _meta(0x59, bytes([sharps & 0xFF, 1 if minor else 0])))

    def text(self, tick, kind, text):
        self._add(tick, _META, _meta(kind, text.encode("ascii")))

    # Channel events
    def program(self, tick, program):
        self._add(tick, _CONTROL, bytes([0xC0 | self._ch(), program]))

    def control(self, tick, number, value):
        self._add(tick, _CONTROL, bytes([0xB0 | self._ch(), number, value]))

    def note(self, tick, duration, pitch, velocity):
        if duration <= 0:
            raise ValueError("note of no length at tick %d" % tick)
        if not (0 <= pitch <= 127 and 1 <= velocity <= 127):
            raise ValueError("pitch %r or velocity %r out of range" % (pitch, velocity))
        ch = self._ch()
        self._add(tick, _NOTE_ON, bytes([0x90 | ch, pitch, velocity]))
        self._add(tick + duration, _NOTE_OFF, bytes([0x80 | ch, pitch, 64]))

    def last_tick(self):
        return max((e[0] for e in self._events), default=0)

    def chunk(self, end_tick):
        """The MTrk chunk; every channel track ends by silencing its channel,
        then the end-of-track meta event, at end_tick."""
        events = list(self._events)
        head = [(0, _META - 1, -1, _meta(0x03, self.name.encode("ascii")))]
        tail = []
        if self.channel is not None:
            tail.append((end_tick, _END, 0, bytes([0xB0 | self.channel, 123, 0])))
        tail.append((end_tick, _END, 1, _meta(0x2F, b"")))
        body = bytearray()
        now = 0
        for tick, _rank, _seq, data in head + sorted(events) + tail:
            if tick > end_tick:
                raise ValueError("event at tick %d after the end %d" % (tick, end_tick))
            body += vlq(tick - now) + data
            now = tick
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


class Song:
    def __init__(self, title):
        self.conductor = Track(title)
        self.tracks = []

    def track(self, name, channel, program, volume=100, pan=64, reverb=40):
        t = Track(name, channel)
        if channel != PERCUSSION_CHANNEL:
            t.program(0, program)
        t.control(0, 7, volume)
        t.control(0, 10, pan)
        t.control(0, 91, reverb)
        self.tracks.append(t)
        return t

    def to_bytes(self, tail_ticks=TICKS_PER_QUARTER):
        """Format 1: the conductor track with tempo and metre, then one track a
        channel. All tracks end together, a little after the last note, so
        the final chord can ring out."""
        end = max([self.conductor.last_tick()] + [t.last_tick() for t in self.tracks]) + tail_ticks
        chunks = [self.conductor.chunk(end)] + [t.chunk(end) for t in self.tracks]
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_QUARTER)
        return header + b"".join(chunks)
