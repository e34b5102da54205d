#!/usr/bin/python3
"""Writes the eight background tracks as General MIDI files.

The songs are data, in songs.py; render() turns one into a MIDI file.
Nothing is random: the same files come out on every run.

Usage: tools/music/make_music.py [output folder]   (default: the repository's assets/Geluid)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from music_arrange import Lcg, backing, bars_in, diatonic, drums, play, raindrops, sustained  # noqa: E402
from music_midi import PERCUSSION_CHANNEL, TICKS_PER_QUARTER as Q, Song  # noqa: E402
from music_notation import key_signature, length_of, parse, scale_of, shifted  # noqa: E402
from songs import PATTERNS, SONGS  # noqa: E402


def render(desc):
    """The Song a description in songs.py asks for."""
    numerator, denominator = desc["metre"]
    written_beat = 4 * Q // denominator
    bar = numerator * written_beat
    beat = Q if denominator == 4 else 3 * written_beat
    unit, pickup = desc["unit"], desc.get("pickup", 0)

    song = Song(desc["title"])
    song.conductor.tempo(0, desc["tempo"])
    song.conductor.time_signature(0, numerator, denominator)
    song.conductor.key_signature(0, *key_signature(desc["key"]))
    parts = {None: None}
    channels = iter(c for c in range(16) if c != PERCUSSION_CHANNEL)
    for name, program, volume, pan, *reverb in desc["parts"]:
        channel = PERCUSSION_CHANNEL if program is None else next(channels)
        parts[name] = song.track(name, channel, program or 0, volume, pan, *reverb)
    patterns = dict(PATTERNS, **desc.get("patterns", {}))
    rng = Lcg(desc["seed"])

    def text(ref):
        if "|" in ref:
            return ref
        value = desc["text"][ref]
        return value if isinstance(value, str) else "".join(text(name) for name in value)

    def read(name):
        key = desc.get("keys", {}).get(name, desc["key"])
        return parse(text(name), key, unit, bar // unit, pickup), key

    # One function a kind of step: the key naming the kind holds its part,
    # the other keys are the function's keyword arguments, so a misspelt
    # one is an error rather than silently left out.
    def do_play(at, name, tune, velocity, legato=0.9, octave=0, bars=None, harmony=0):
        notes, key = read(tune)
        if harmony:
            notes = diatonic(notes, harmony, scale_of(key))
        if bars:
            first, end = bars[0] * bar, None if bars[1] is None else bars[1] * bar
            notes = shifted([n for n in notes if n[0] >= first and (end is None or n[0] < end)], -first)
        play(parts[name], notes, velocity, bar, beat, legato=legato, octave=octave, rng=rng, start=at,
             phase=pickup * unit)

    def do_backing(at, names, chords, pattern, bass_low=40, centre=57, bass_velocity=70,
                   chord_velocity=58, vary=True):
        bass, chord_part = names
        backing(parts[bass], parts[chord_part], text(chords), at, bar, patterns[pattern], bass_low=bass_low,
                centre=centre, bass_velocity=bass_velocity, chord_velocity=chord_velocity,
                rng=rng if vary else None)

    def do_hold(at, name, chords, centre, velocity, top_only=False, stretch=1):
        sustained(parts[name], text(chords), at, stretch * bar, centre, velocity, top_only=top_only)

    def do_exact(at, name, notes):
        for offset, length, pitch, velocity in notes:
            parts[name].note(at + offset, length, pitch, velocity)

    def do_drums(at, name, pattern, bars=None, chords=None):
        drums(parts[name], patterns[pattern], at, bars or bars_in(text(chords)), bar, rng)

    def do_raindrops(at, name, chords, per_bar=3, low=84, velocity=52):
        raindrops(parts[name], text(chords), at, bar, rng, per_bar=per_bar, low=low, velocity=velocity)

    def do_drone(at, name, pitches, bars, every, breath):
        total = bars * bar
        for t in range(0, total, every * bar):
            span = min(every * bar, total - t) - breath
            for pitch, velocity in pitches:
                parts[name].note(at + t, span, pitch, velocity)

    def do_pedal(at, names, tune):
        end = length_of(read(tune)[0])
        for t in range(pickup * unit, end, bar):
            for name in names:
                parts[name].control(at + t, 64, 0)
                parts[name].control(at + t + 20, 64, 100)
        for name in names:
            parts[name].control(at + end, 64, 0)

    def do_key(at, key):
        song.conductor.key_signature(at, *key_signature(key))

    def do_band(at, chords):
        for step in desc["band"]:
            perform(at, dict(step, chords=chords))

    kinds = {"play": do_play, "backing": do_backing, "hold": do_hold, "exact": do_exact, "drums": do_drums,
             "raindrops": do_raindrops, "drone": do_drone, "pedal": do_pedal, "key": do_key, "band": do_band}

    def perform(at, step):
        kind = [k for k in step if k in kinds]
        if len(kind) != 1:
            raise ValueError("%s: a step needs one of %s: %r" % (desc["file"], ", ".join(kinds), step))
        kinds[kind[0]](at, step[kind[0]], **{k: v for k, v in step.items() if k != kind[0]})

    for at_bar, steps in desc["score"]:
        for step in steps:
            perform(at_bar * bar, step)
    return song


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "Geluid")
    os.makedirs(out_dir, exist_ok=True)
    for desc in SONGS:
        path = os.path.join(out_dir, desc["file"])
        with open(path, "wb") as f:
            f.write(render(desc).to_bytes())
        print("wrote", os.path.normpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
