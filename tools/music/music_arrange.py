"""Arranging helpers: playing a parsed melody with a musical pulse, backing
patterns under chord symbols, light drums and the "raindrop" figures."""

from music_midi import TICKS_PER_QUARTER as Q
from music_notation import chord, chord_bars, in_range, voiced

EIGHTH = Q // 2
SIXTEENTH = Q // 4


class Lcg:
    """A tiny fixed generator, so small variations in velocity and the
    raindrops come out the same on every run and every Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1103515245 * self.state + 12345) & 0x7FFFFFFF
        return self.state

    def below(self, n):
        return (self.next() >> 8) % n


def clamp_velocity(v):
    # The tracks play under a child's thinking: nothing near full force.
    return max(30, min(90, int(v)))


def play(track, notes, velocity, bar, beat, legato=0.9, octave=0, rng=None, start=0, phase=0):
    """Plays notes with a light accent on the bar's first beat and on the
    other beats, which is what makes a reel or a waltz swing. phase: where
    the first bar line falls when the tune opens with a pickup."""
    for s, length, pitch in notes:
        if pitch is None:
            continue
        v = velocity
        if (s - phase) % bar == 0:
            v += 8
        elif (s - phase) % beat == 0:
            v += 3
        if rng:
            v += rng.below(5) - 2
        track.note(start + s, max(SIXTEENTH // 2, int(length * legato)), pitch + 12 * octave, clamp_velocity(v))


def segments(chord_text, bar):
    """(start, length, symbol) for every chord, each bar split evenly among
    the chords written in it."""
    out = []
    for i, symbols in enumerate(chord_bars(chord_text)):
        step = bar // len(symbols)
        for j, sym in enumerate(symbols):
            out.append((i * bar + j * step, step, sym))
    return out


def bars_in(chord_text):
    return len(chord_bars(chord_text))


def backing(bass, chords_track, chord_text, start, bar, pattern, bass_low=40, centre=57,
            bass_velocity=70, chord_velocity=58, rng=None):
    """Plays a backing pattern, given for one bar as (offset, role, length):
    role "bass" is the chord's root where the chord begins and its fifth
    after that; "chord" sounds the chord voiced near centre."""
    segs = segments(chord_text, bar)
    for bar_start in range(0, len(chord_bars(chord_text)) * bar, bar):
        for offset, role, length in pattern:
            t = bar_start + offset
            seg = [s for s in segs if s[0] <= t < s[0] + s[1]][0]
            root, tones = chord(seg[2])
            jitter = (rng.below(5) - 2) if rng else 0
            if role == "bass" and bass is not None:
                pc = root if t == seg[0] else (tones[0] + 7) % 12
                bass.note(start + t, length, in_range(pc, bass_low), clamp_velocity(bass_velocity + jitter))
            elif role == "chord" and chords_track is not None:
                for p in voiced(tones, centre):
                    chords_track.note(start + t, length, p, clamp_velocity(chord_velocity + jitter))


def sustained(track, chord_text, start, bar, centre, velocity, top_only=False):
    """Long held chords, one per chord symbol (pads, horns, drones)."""
    for s, length, sym in segments(chord_text, bar):
        _root, tones = chord(sym)
        pitches = voiced(tones, centre)
        if top_only:
            pitches = pitches[-1:]
        for p in pitches:
            track.note(start + s, length - SIXTEENTH // 2, p, clamp_velocity(velocity))


def drums(track, pattern, start, bars, bar, rng=None):
    """pattern: (offset, GM percussion key, velocity) for one bar."""
    for b in range(bars):
        for offset, key, vel in pattern:
            jitter = (rng.below(7) - 3) if rng else 0
            track.note(start + b * bar + offset, SIXTEENTH, key, clamp_velocity(vel + jitter))


def raindrops(track, chord_text, start, bar, rng, per_bar=3, low=84, velocity=52):
    """High, short chord tones on uneven sixteenths: drops on a window."""
    for s, length, sym in segments(chord_text, bar):
        _root, tones = chord(sym)
        drops = max(1, per_bar * length // bar)
        slots = length // SIXTEENTH
        used = set()
        for _ in range(drops):
            slot = rng.below(slots)
            if slot in used:
                continue
            used.add(slot)
            pc = tones[rng.below(len(tones))]
            pitch = in_range(pc, low) + 12 * rng.below(2)
            track.note(start + s + slot * SIXTEENTH, SIXTEENTH, pitch, clamp_velocity(velocity + rng.below(9) - 4))


def diatonic(notes, steps, scale):
    """Moves each note by scale steps (a third below is -2); notes outside
    the scale move by the nearest scale tone."""
    out = []
    for s, length, p in notes:
        if p is None:
            out.append((s, length, p))
            continue
        below = p
        while below % 12 not in scale:
            below -= 1
        q = below
        direction = 1 if steps > 0 else -1
        for _ in range(abs(steps)):
            q += direction
            while q % 12 not in scale:
                q += direction
        out.append((s, length, q))
    return out
