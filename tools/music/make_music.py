#!/usr/bin/python3
"""Writes the eight background tracks as General MIDI files.

Every melody is either a traditional tune or a theme by a composer long dead,
written out here from memory in our own arrangement, or our own composition.
Nothing is random: the same files come out on every run.

Usage: tools/music/make_music.py [output folder]   (default: the repository's assets/Geluid)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from music_arrange import (EIGHTH, Lcg, backing, bars_in, diatonic, drums, play, raindrops,
                           scale_of, sustained)
from music_midi import PERCUSSION_CHANNEL, TICKS_PER_QUARTER as Q, Song
from music_notation import parse, shifted

# General MIDI programs, counted from 0.
PIANO, CELESTA, MUSIC_BOX, MARIMBA = 0, 8, 10, 12
ACCORDION = 21
NYLON_GUITAR, STEEL_GUITAR = 24, 25
ACOUSTIC_BASS = 32
VIOLIN, CELLO, PIZZICATO, HARP, TIMPANI = 40, 42, 45, 46, 47
STRINGS, SLOW_STRINGS = 48, 49
TUBA, FRENCH_HORN = 58, 60
OBOE, BASSOON, CLARINET, FLUTE, WHISTLE = 68, 70, 71, 73, 78
BAGPIPE = 109

# GM percussion keys.
KICK, SIDE_STICK, CLOSED_HAT, MARACAS, LOW_TOM = 36, 37, 42, 70, 45

BAR_4_4 = 4 * Q
BAR_6_8 = 3 * Q
BAR_3_4 = 3 * Q
BAR_3_8 = 3 * Q // 2

REEL_PATTERN = [(0, "bass", 420), (Q, "chord", 200), (2 * Q, "bass", 420), (3 * Q, "chord", 200)]
JIG_PATTERN = [(0, "bass", 460), (Q, "chord", 200), (3 * Q // 2, "bass", 460), (5 * Q // 2, "chord", 200)]
WALTZ_PATTERN = [(0, "bass", 400), (Q, "chord", 220), (2 * Q, "chord", 220)]


def new_song(title, bpm, numerator, denominator, sharps, minor=False):
    song = Song(title)
    song.conductor.tempo(0, bpm)
    song.conductor.time_signature(0, numerator, denominator)
    song.conductor.key_signature(0, sharps, minor)
    return song


def final_chord(track, symbol_text, at, length, centre, velocity):
    sustained(track, symbol_text + "|", at, length, centre, velocity)


# --- Start-up track: Cooley's Reel, traditional, E dorian ------------------

def cooleys():
    song = new_song("Cooley's Reel", 180, 4, 4, 2, minor=True)
    flute = song.track("Flute", 0, FLUTE, volume=100, pan=54)
    fiddle = song.track("Fiddle", 1, VIOLIN, volume=100, pan=74)
    guitar = song.track("Guitar", 2, STEEL_GUITAR, volume=90, pan=44)
    bass = song.track("Bass", 3, ACOUSTIC_BASS, volume=100, pan=64)
    rng = Lcg(1)

    a = "EBBA B2EB|B2AB dBAG|FDAD BDAD|FDAD dAFD|EBBA B2EB|B2AB defg|afge dBAF|"
    b = "eB B2 efge|eB B2 gedB|A2FA DAFA|A2FA defg|eB B2 eBgB|eB B2 defg|afge dBAF|"
    to_a, to_b, last = "DEFD E2ED|", "DEFD E2gf|", "DEFD E4|"
    chords_a = "Em|Em|D|D|Em|Em D|D|Bm Em|"
    chords_b = "Em|Em|D|D|Em|Em D|D|Bm Em|"
    once = a + to_a + a + to_b + b + to_b + b
    tune = once + to_a + once + last
    chords = (chords_a * 2 + chords_b * 2) * 2

    intro = 2 * BAR_4_4
    notes = parse(tune, "Edor", EIGHTH, 8)
    half = 32 * BAR_4_4
    first = [n for n in notes if n[0] < half]
    second = shifted([n for n in notes if n[0] >= half], -half)
    play(flute, first, 72, BAR_4_4, Q, legato=0.85, rng=rng, start=intro)
    play(fiddle, second, 74, BAR_4_4, Q, legato=0.9, rng=rng, start=intro + half)
    play(flute, second, 54, BAR_4_4, Q, legato=0.85, rng=rng, start=intro + half)

    backing(bass, guitar, "Em|Em D|", 0, BAR_4_4, REEL_PATTERN, bass_low=40, centre=59, rng=rng)
    backing(bass, guitar, chords, intro, BAR_4_4, REEL_PATTERN, bass_low=40, centre=59, rng=rng)
    end = intro + 64 * BAR_4_4
    final_chord(guitar, "Em", end, BAR_4_4, 59, 56)
    bass.note(end, BAR_4_4 - 60, 40, 68)
    fiddle.note(end, BAR_4_4 - 60, 64, 64)
    return song


# --- Iers deuntje 1: The Kesh, a traditional jig in G ------------------------

def wilucome():
    song = new_song("The Kesh", 159, 6, 8, 1)
    whistle = song.track("Tin whistle", 0, WHISTLE, volume=127, pan=60)
    flute = song.track("Flute", 1, FLUTE, volume=88, pan=70)
    harp = song.track("Harp", 2, HARP, volume=90, pan=40)
    guitar = song.track("Guitar", 3, NYLON_GUITAR, volume=95, pan=84)
    bass = song.track("Bass", 4, ACOUSTIC_BASS, volume=100, pan=64)
    rng = Lcg(2)

    a = "G3 GAB|A3 ABd|edd gdd|edB dBA|G3 GAB|A3 ABd|edd gdB|AGF G3|"
    b = "BAB dBd|ege dBd|BAB dBG|ABA AGA|BAB dBd|ege dBd|gfg aga|bgf g3|"
    chords_a = "G|D|C G|Em D|G|D|C G|D G|"
    chords_b = "G|C G|G|D|G|C G|G D|G|"
    part = a + a + b + b
    chords = chords_a * 2 + chords_b * 2
    notes = parse(part, "G", EIGHTH, 6)
    length = 32 * BAR_6_8
    intro = BAR_6_8

    backing(bass, guitar, "G|", 0, BAR_6_8, JIG_PATTERN, bass_low=40, centre=57, rng=rng)
    play(whistle, notes, 78, BAR_6_8, 3 * EIGHTH, legato=0.88, octave=1, rng=rng, start=intro)
    backing(bass, guitar, chords, intro, BAR_6_8, JIG_PATTERN, bass_low=40, centre=57, rng=rng)

    second = intro + length
    play(flute, notes, 72, BAR_6_8, 3 * EIGHTH, legato=0.9, rng=rng, start=second)
    backing(bass, harp, chords, second, BAR_6_8,
            [(0, "bass", 460), (0, "chord", 700), (3 * Q // 2, "bass", 460), (3 * Q // 2, "chord", 700)],
            bass_low=40, centre=64, chord_velocity=50, rng=rng)
    end = second + length
    final_chord(harp, "G", end, BAR_6_8, 64, 54)
    final_chord(guitar, "G", end, BAR_6_8, 57, 52)
    bass.note(end, BAR_6_8 - 60, 43, 66)
    flute.note(end, BAR_6_8 - 60, 79, 62)
    return song


# --- Iers deuntje 2: The Irish Washerwoman, traditional jig, pipes ----------

def pipeswed():
    song = new_song("The Irish Washerwoman", 168, 6, 8, 1)
    pipes = song.track("Bagpipe", 0, BAGPIPE, volume=110, pan=64)
    drone = song.track("Drone", 1, BAGPIPE, volume=75, pan=64, reverb=60)
    whistle = song.track("Tin whistle", 2, WHISTLE, volume=120, pan=70)
    drum = song.track("Drum", PERCUSSION_CHANNEL, 0, volume=80, pan=64)
    rng = Lcg(3)

    a = "BGG DGG|BGB dcB|cAA EAA|cBc edc|BGG DGG|BGB dcB|cBc Adc|"
    # The second strain, as we play it.
    b = "gdd Bdd|gdd Bdd|gee cee|gee cee|fdd Add|fdd Add|gfe fdc|"
    again, on = "BGG Gdc|", "BGG G3|"
    part = a + again + a + on + b + on + b + on
    notes = parse(part, "G", EIGHTH, 6)
    length = 32 * BAR_6_8
    intro = 2 * BAR_6_8

    play(pipes, notes, 74, BAR_6_8, 3 * EIGHTH, legato=0.95, rng=rng, start=intro)
    play(whistle, notes, 86, BAR_6_8, 3 * EIGHTH, legato=0.88, octave=1, rng=rng, start=intro + length)
    play(pipes, notes, 64, BAR_6_8, 3 * EIGHTH, legato=0.95, rng=rng, start=intro + length)

    total = intro + 2 * length + BAR_6_8
    # The drone holds the key note and its fifth, struck again every eight
    # bars as a piper breathes.
    for t in range(0, total, 8 * BAR_6_8):
        span = min(8 * BAR_6_8, total - t) - 30
        drone.note(t, span, 43, 46)
        drone.note(t, span, 50, 40)
    drums(drum, [(0, KICK, 46), (3 * EIGHTH, SIDE_STICK, 34), (5 * EIGHTH, SIDE_STICK, 26)],
          0, 2 + 64, BAR_6_8, rng)
    end = intro + 2 * length
    whistle.note(end, BAR_6_8 - 60, 79, 64)
    return song


# --- Iers deuntje 3: Drowsy Maggie, a traditional reel ----------------------

def highreel():
    song = new_song("Drowsy Maggie", 180, 4, 4, 2, minor=True)
    fiddle = song.track("Fiddle", 0, VIOLIN, volume=100, pan=70)
    accordion = song.track("Accordion", 1, ACCORDION, volume=110, pan=54)
    flute = song.track("Flute", 2, FLUTE, volume=95, pan=80)
    piano = song.track("Piano", 3, PIANO, volume=85, pan=44)
    bass = song.track("Bass", 4, ACOUSTIC_BASS, volume=100, pan=64)
    rng = Lcg(4)

    a = "E2BE dEBE|E2BE AFDF|E2BE dEBE|BABc dAFD|"
    b = "d2fd c2ec|defg afge|d2fd c2ec|BABc dAFA|"
    chords = "Em|Em D|Em|Bm D|" * 2 + "D A|D|D A|Bm D|" * 2
    notes = parse(a + a + b + b, "Edor", EIGHTH, 8)
    length = 16 * BAR_4_4
    intro = BAR_4_4

    backing(bass, piano, "Em|", 0, BAR_4_4, REEL_PATTERN, bass_low=40, centre=60, rng=rng)
    for k in range(3):
        at = intro + k * length
        if k == 0:
            play(fiddle, notes, 72, BAR_4_4, Q, legato=0.9, rng=rng, start=at)
        elif k == 1:
            play(accordion, notes, 66, BAR_4_4, Q, legato=0.85, rng=rng, start=at)
        else:
            play(fiddle, notes, 72, BAR_4_4, Q, legato=0.9, rng=rng, start=at)
            play(flute, notes, 56, BAR_4_4, Q, legato=0.85, octave=1, rng=rng, start=at)
        backing(bass, piano, chords, at, BAR_4_4, REEL_PATTERN, bass_low=40, centre=60,
                chord_velocity=54, rng=rng)
    end = intro + 3 * length
    final_chord(piano, "Em", end, BAR_4_4, 60, 54)
    bass.note(end, BAR_4_4 - 60, 40, 66)
    fiddle.note(end, BAR_4_4 - 60, 64, 66)
    return song


# --- kleine symfonie: Beethoven's "Ode to Joy" theme for strings and winds --

def ballet():
    song = new_song("Ode to Joy (Beethoven)", 120, 4, 4, 2)
    violins = song.track("Violins", 0, STRINGS, volume=70, pan=50)
    pad = song.track("Violas", 1, SLOW_STRINGS, volume=55, pan=70)
    cellos = song.track("Cellos", 2, CELLO, volume=75, pan=84)
    flute = song.track("Flute", 3, FLUTE, volume=95, pan=56)
    oboe = song.track("Oboe", 4, OBOE, volume=85, pan=72)
    clarinet = song.track("Clarinet", 5, CLARINET, volume=85, pan=60)
    horn = song.track("Horn", 6, FRENCH_HORN, volume=65, pan=40)
    pizz = song.track("Pizzicato", 7, PIZZICATO, volume=90, pan=80)
    timpani = song.track("Timpani", 8, TIMPANI, volume=70, pan=64)
    bassoon = song.track("Bassoon", 10, BASSOON, volume=85, pan=76)
    rng = Lcg(5)

    theme = ("FFGA|AGFE|DDEF|F3/2E/2E2|FFGA|AGFE|DDEF|E3/2D/2D2|"
             "EEFD|EF/G/FD|EF/G/FE|DEA,2|FFGA|AGFE|DDEF|E3/2D/2D2|")
    chords = "D|D A|D|A|D|D A|D|A D|A D|A D|A Bm|E7 A|D|D A|D|A D|"
    notes = parse(theme, "D", Q, 4)
    scale = scale_of("D")
    below = diatonic(notes, -2, scale)
    length = 16 * BAR_4_4
    bass_pattern = [(0, "bass", 900), (2 * Q, "bass", 900)]

    # Two bars of horns and strings set the key.
    sustained(horn, "D|A7|", 0, BAR_4_4, 60, 52)
    sustained(pad, "D|A7|", 0, BAR_4_4, 62, 48)
    backing(cellos, None, "D|A7|", 0, BAR_4_4, bass_pattern, bass_low=38, bass_velocity=60)
    at = 2 * BAR_4_4

    # First the strings alone, softly.
    play(violins, notes, 66, BAR_4_4, Q, legato=0.95, octave=1, rng=rng, start=at)
    sustained(pad, chords, at, BAR_4_4, 62, 46)
    backing(cellos, None, chords, at, BAR_4_4, bass_pattern, bass_low=38, bass_velocity=62, rng=rng)
    at += length

    # Then the winds sing it over plucked strings and a horn.
    play(flute, notes, 70, BAR_4_4, Q, legato=0.92, octave=1, rng=rng, start=at)
    play(oboe, notes, 58, BAR_4_4, Q, legato=0.92, rng=rng, start=at)
    play(clarinet, below, 54, BAR_4_4, Q, legato=0.92, rng=rng, start=at)
    backing(pizz, pizz, chords, at, BAR_4_4, REEL_PATTERN, bass_low=38, centre=60,
            bass_velocity=64, chord_velocity=52, rng=rng)
    sustained(horn, chords, at, BAR_4_4, 57, 46, top_only=True)
    at += length

    # Everyone together for the second half, a little fuller.
    half = 8 * BAR_4_4
    second = shifted([n for n in notes if n[0] >= half], -half)
    second_below = shifted([n for n in below if n[0] >= half], -half)
    second_chords = "A D|A D|A Bm|E7 A|D|D A|D|A D|"
    play(violins, second, 70, BAR_4_4, Q, legato=0.95, octave=1, rng=rng, start=at)
    play(flute, second, 64, BAR_4_4, Q, legato=0.92, octave=1, rng=rng, start=at)
    play(clarinet, second_below, 58, BAR_4_4, Q, legato=0.92, octave=1, rng=rng, start=at)
    sustained(pad, second_chords, at, BAR_4_4, 62, 48)
    sustained(horn, second_chords, at, BAR_4_4, 57, 50)
    backing(cellos, None, second_chords, at, BAR_4_4, bass_pattern, bass_low=38, bass_velocity=66, rng=rng)
    backing(bassoon, None, second_chords, at, BAR_4_4, bass_pattern, bass_low=38, bass_velocity=56, rng=rng)
    for bar in range(8):
        timpani.note(at + bar * BAR_4_4, Q, 38 if bar % 2 == 0 else 45, 50)
    at += half

    # A short close: dominant, then the home chord held.
    coda = parse("ceAc|d4|", "D", Q, 4)
    play(violins, coda, 72, BAR_4_4, Q, legato=0.95, rng=rng, start=at)
    play(flute, coda, 62, BAR_4_4, Q, legato=0.95, rng=rng, start=at)
    sustained(pad, "A7|D|", at, BAR_4_4, 62, 50)
    sustained(horn, "A7|D|", at, BAR_4_4, 57, 48)
    backing(cellos, None, "A7|D|", at, BAR_4_4, [(0, "bass", 1860)], bass_low=38, bass_velocity=62)
    timpani.note(at, Q, 45, 48)
    timpani.note(at + BAR_4_4, Q, 38, 54)
    return song


# --- piano-muziek: Beethoven's "Fur Elise", first theme and episode ----------

def furelise2():
    song = new_song("Fur Elise (Beethoven)", 66, 3, 8, 0, minor=True)
    right = song.track("Right hand", 0, PIANO, volume=127, pan=70, reverb=50)
    left = song.track("Left hand", 1, PIANO, volume=127, pan=58, reverb=50)

    r_theme = "e^deB=dc|A2zCEA|B2zE^GB|c2zEe^d|e^deB=dc|A2zCEA|B2zEcB|"
    l_theme = "z6|A,,E,A,z3|E,,E,^G,z3|A,,E,A,z3|z6|A,,E,A,z3|E,,E,^G,z3|"
    r_back, r_on, r_last = "A2z2e^d|", "A2zBcd|", "A6|"
    l_back, l_on, l_last = "A,,E,A,z3|", "A,,E,A,z3|", "A,,E,A,4|"
    r_episode = "e3Gfe|d3Fed|c3Edc|B2zEez|zee'z^de|z^dez^de|z^de^de^d|"
    l_episode = "C,G,Cz3|G,,G,B,z3|A,,E,A,z3|E,,E,Ez3|z6|z6|z6|"

    r_round = r_theme + r_back + r_theme + r_on + r_episode
    l_round = l_theme + l_back + l_theme + l_on + l_episode
    rh = "e^d|" + r_round + r_round + r_theme + r_last
    lh = "z2|" + l_round + l_round + l_theme + l_last
    sixteenth = Q // 4
    r_notes = parse(rh, "Am", sixteenth, 6, pickup=2)
    l_notes = parse(lh, "Am", sixteenth, 6, pickup=2)

    rng = Lcg(6)
    play(right, r_notes, 78, BAR_3_8, BAR_3_8, legato=1.0, rng=rng, phase=2 * sixteenth)
    play(left, l_notes, 62, BAR_3_8, BAR_3_8, legato=1.0, rng=rng, phase=2 * sixteenth)
    # The pedal, changed at every bar, lets the left hand's broken chords ring.
    end = max(s + length for s, length, _p in r_notes)
    for t in range(2 * sixteenth, end, BAR_3_8):
        for hand in (right, left):
            hand.control(t, 64, 0)
            hand.control(t + 20, 64, 100)
    for hand in (right, left):
        hand.control(end, 64, 0)
    return song


# --- even dansen ?: "Ach du lieber Augustin" as a Landler, with our own trio -

def duits():
    song = new_song("Landler: Augustin", 156, 3, 4, 1)
    clarinet = song.track("Clarinet", 0, CLARINET, volume=115, pan=56)
    violin = song.track("Violin", 1, VIOLIN, volume=95, pan=76)
    flute = song.track("Flute", 2, FLUTE, volume=95, pan=66)
    accordion = song.track("Accordion", 3, ACCORDION, volume=75, pan=44)
    tuba = song.track("Tuba", 4, TUBA, volume=95, pan=64)
    rng = Lcg(7)

    a = "d3/2e/2d2c2|B2G2G2|A2D2D2|B2G2G2|d3/2e/2d2c2|B2G2G2|A2D2F2|G4z2|"
    b = "A2D2D2|B2G2G2|A2D2D2|B2G2G2|d3/2e/2d2c2|B2G2G2|A2D2F2|G4z2|"
    song_chords = "D7|G|D7|G|D7|G|D7|G|" * 2
    # The trio in C is our own tune.
    trio = ("E2G2c2|e2d2c2|F2A2d2|d2c2B2|A2c2f2|e2d2c2|B2A2B2|c4z2|"
            "G2c2e2|g2f2e2|A2d2f2|f2e2d2|c2e2a2|g2f2e2|d2f2B2|c4z2|")
    trio_chords = "C|Am|Dm|G7|F|C|G7|C|C|C|Dm|G7|Am|C|G7|C|"
    tune = parse(a + b, "G", EIGHTH, 6)
    trio_notes = parse(trio, "C", EIGHTH, 6)
    length = 16 * BAR_3_4

    def oompah(chords, at):
        backing(tuba, accordion, chords, at, BAR_3_4, WALTZ_PATTERN, bass_low=36, centre=60,
                bass_velocity=64, chord_velocity=50, rng=rng)

    oompah("G|D7|", 0)
    at = 2 * BAR_3_4
    play(clarinet, tune, 70, BAR_3_4, Q, legato=0.9, rng=rng, start=at)
    oompah(song_chords, at)
    at += length
    play(violin, tune, 72, BAR_3_4, Q, legato=0.9, rng=rng, start=at)
    play(flute, tune, 52, BAR_3_4, Q, legato=0.85, octave=1, rng=rng, start=at)
    oompah(song_chords, at)
    at += length
    song.conductor.key_signature(at, 0)
    play(flute, trio_notes, 70, BAR_3_4, Q, legato=0.88, octave=1, rng=rng, start=at)
    play(clarinet, diatonic(trio_notes, -2, scale_of("C")), 54, BAR_3_4, Q, legato=0.88,
         rng=rng, start=at)
    oompah(trio_chords, at)
    at += length
    song.conductor.key_signature(at, 1)
    play(clarinet, tune, 70, BAR_3_4, Q, legato=0.9, rng=rng, start=at)
    play(violin, tune, 58, BAR_3_4, Q, legato=0.9, octave=1, rng=rng, start=at)
    oompah(song_chords, at)
    at += length
    final_chord(accordion, "G", at, BAR_3_4, 60, 52)
    tuba.note(at, BAR_3_4 - 60, 43, 62)
    clarinet.note(at, BAR_3_4 - 60, 67, 62)
    return song


# --- regendansje: our own rain dance ----------------------------------------

def singingrain():
    song = new_song("Regendansje", 112, 4, 4, 0)
    celesta = song.track("Celesta", 0, CELESTA, volume=127, pan=56)
    marimba = song.track("Marimba", 1, MARIMBA, volume=120, pan=72)
    harp = song.track("Harp", 2, HARP, volume=80, pan=60)
    guitar = song.track("Guitar", 3, NYLON_GUITAR, volume=80, pan=40)
    bass = song.track("Bass", 4, ACOUSTIC_BASS, volume=95, pan=64)
    drops = song.track("Raindrops", 5, PIZZICATO, volume=110, pan=90, reverb=70)
    drum = song.track("Drums", PERCUSSION_CHANNEL, 0, volume=70, pan=64)
    rng = Lcg(8)

    a = "e2g2c'2g2|a2ge c2z2|f2a2c'2a2|g6z2|e2g2c'2g2|a2ge c2e2|d2f2e2d2|c6z2|"
    b = "c'2af a2c'2|b2gd g2b2|a2ec e2a2|g4e4|f2a2c'2a2|g2b2d'2b2|c'2g2e2d2|c6z2|"
    chords_a = "C|F C|F|G|C|F C|Dm G|C|"
    chords_b = "F|G|Am|C|F|G|C G|C|"
    tune_a = parse(a, "C", EIGHTH, 8)
    tune_b = parse(b, "C", EIGHTH, 8)
    bounce = [(0, "bass", 220), (3 * EIGHTH, "bass", 200), (2 * Q, "bass", 220), (7 * EIGHTH, "bass", 200)]
    offbeat = [(Q, "chord", 180), (3 * Q, "chord", 180)]
    beat = [(0, KICK, 46), (2 * Q, KICK, 40), (Q, SIDE_STICK, 40), (3 * Q, SIDE_STICK, 40)]
    beat += [(i * EIGHTH, CLOSED_HAT, 34 if i % 2 == 0 else 26) for i in range(8)]
    beat += [(i * EIGHTH + EIGHTH // 2, MARACAS, 24) for i in range(8)]

    def groove(chords, at):
        backing(bass, None, chords, at, BAR_4_4, bounce, bass_low=36, bass_velocity=64, rng=rng)
        backing(None, guitar, chords, at, BAR_4_4, offbeat, centre=62, chord_velocity=46, rng=rng)
        raindrops(drops, chords, at, BAR_4_4, rng, per_bar=4, low=84, velocity=60)
        drums(drum, beat, at, bars_in(chords), BAR_4_4, rng)

    # First the drops alone, then the beat joins in.
    raindrops(drops, "C|", 0, BAR_4_4, rng, per_bar=6, low=84, velocity=64)
    drums(drum, [(i * EIGHTH, CLOSED_HAT, 32) for i in range(8)], 0, 1, BAR_4_4, rng)
    groove("C|", BAR_4_4)
    at = 2 * BAR_4_4
    length = 8 * BAR_4_4

    play(celesta, tune_a, 78, BAR_4_4, Q, legato=0.8, rng=rng, start=at)
    groove(chords_a, at)
    at += length
    play(marimba, tune_a, 78, BAR_4_4, Q, legato=0.7, octave=-1, rng=rng, start=at)
    play(celesta, tune_a, 44, BAR_4_4, Q, legato=0.6, octave=1, rng=rng, start=at)
    groove(chords_a, at)
    at += length
    play(harp, tune_b, 74, BAR_4_4, Q, legato=0.9, rng=rng, start=at)
    groove(chords_b, at)
    at += length
    play(celesta, tune_a, 70, BAR_4_4, Q, legato=0.8, rng=rng, start=at)
    play(marimba, tune_a, 56, BAR_4_4, Q, legato=0.7, octave=-1, rng=rng, start=at)
    groove(chords_a, at)
    at += length

    # The shower passes: a last few drops and the home chord.
    raindrops(drops, "C|", at, BAR_4_4, rng, per_bar=3, low=84, velocity=54)
    for k, pitch in enumerate((72, 76, 79, 84)):
        celesta.note(at + k * EIGHTH, BAR_4_4 * 2 - k * EIGHTH - 60, pitch, 58)
    final_chord(guitar, "C", at, 2 * BAR_4_4, 62, 44)
    bass.note(at, BAR_4_4, 36, 60)
    drum.note(at, EIGHTH, KICK, 40)
    return song


TRACKS = [
    ("cooleys.mid", cooleys),
    ("wilucome.mid", wilucome),
    ("pipeswed.mid", pipeswed),
    ("highreel.mid", highreel),
    ("ballet.mid", ballet),
    ("furelise2.mid", furelise2),
    ("duits.mid", duits),
    ("singingrain.mid", singingrain),
]


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "Geluid")
    os.makedirs(out_dir, exist_ok=True)
    for name, build in TRACKS:
        path = os.path.join(out_dir, name)
        with open(path, "wb") as f:
            f.write(build().to_bytes())
        print("wrote", os.path.normpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
