"""The eight background tracks, written down as data; make_music.py renders them.

Every melody is either a traditional tune or a theme by a composer long dead,
written out here from memory in our own arrangement, or our own composition.

A song:
  file, title    the MIDI file to write and the title inside it
  tempo, metre   beats a minute; (numerator, denominator). A bar of x/8 is
                 felt in dotted quarters, one of x/4 in quarters
  key            the key its tunes are written in ("G", "Edor", "Am"); it also
                 gives the opening key signature
  keys           tunes written in another key, by name
  unit           ticks of one unit of the notation (EIGHTH: "A2" is a quarter)
  pickup         units before the first bar line (0 when left out)
  seed           start of the fixed variation in velocities and raindrops
  parts          (name, GM program or DRUMS, volume, pan[, reverb]); channels
                 go to the parts in this order, the drums to the drum channel
  text           melodies and chord symbols in music_notation's notation, by
                 name; a list joins the named texts in order
  patterns       the song's own backing and drum patterns for one bar, by name
                 (PATTERNS holds the shared ones)
  band           the steps a {"band": chords} step plays under those chords
  score          (bar, [steps]): the steps start at that bar, counted from 0

A step is a dict; one key says what it does and names the part:
  play: part        tune (a name in text), velocity, legato=0.9, octave=0,
                    bars=(first, end): only those bars of the tune, played from
                    the step's bar (end None: to the tune's end), harmony: scale
                    steps from the tune (-2: a third below)
  backing: (bass part, chord part)   either may be None; chords, pattern,
                    bass_low=40, centre=57, bass_velocity=70, chord_velocity=58,
                    vary=True (False: no variation in velocity)
  hold: part        held chords: chords, centre, velocity, top_only=False,
                    stretch=1 (bars each written bar lasts)
  exact: part       notes [(offset in ticks, length, pitch, velocity)], played
                    as written
  drums: part       pattern, bars (default: as many as the step's chords have)
  raindrops: part   chords, per_bar=3, low=84, velocity=52
  drone: part       pitches [(pitch, velocity)] held for bars, struck again
                    every so many bars after a breath of so many ticks
  pedal: (parts)    tune: the sustain pedal, changed at every bar line of it
  key: key          a new key signature (no part)
  band: chords      the song's band steps under these chords (no part)
A chords field is a name in text, or chord symbols written out ("Em|Em D|").

Steps run in the order written, and the variation is drawn in that order: a
step moved elsewhere changes the velocities of every step after it.
"""

from music_arrange import EIGHTH
from music_midi import TICKS_PER_QUARTER as Q

# General MIDI programs, counted from 0.
PIANO, CELESTA, MARIMBA = 0, 8, 12
ACCORDION = 21
NYLON_GUITAR, STEEL_GUITAR = 24, 25
ACOUSTIC_BASS = 32
VIOLIN, CELLO, PIZZICATO, HARP, TIMPANI = 40, 42, 45, 46, 47
STRINGS, SLOW_STRINGS = 48, 49
TUBA, FRENCH_HORN = 58, 60
OBOE, BASSOON, CLARINET, FLUTE, WHISTLE = 68, 70, 71, 73, 78
BAGPIPE = 109
DRUMS = None

# GM percussion keys.
KICK, SIDE_STICK, CLOSED_HAT, MARACAS = 36, 37, 42, 70

BAR_4_4 = 4 * Q
BAR_6_8 = 3 * Q
BAR_3_4 = 3 * Q

# A final note stops this many ticks before the bar line.
RELEASE = 60

# Backing patterns for one bar: (offset, "bass" or "chord", length).
PATTERNS = {
    "reel": [(0, "bass", 420), (Q, "chord", 200), (2 * Q, "bass", 420), (3 * Q, "chord", 200)],
    "jig": [(0, "bass", 460), (Q, "chord", 200), (3 * Q // 2, "bass", 460), (5 * Q // 2, "chord", 200)],
    "waltz": [(0, "bass", 400), (Q, "chord", 220), (2 * Q, "chord", 220)],
}

SONGS = [
    # Start-up track: Cooley's Reel, traditional, E dorian.
    {
        "file": "cooleys.mid", "title": "Cooley's Reel", "tempo": 180, "metre": (4, 4),
        "key": "Edor", "unit": EIGHTH, "seed": 1,
        "parts": [
            ("Flute", FLUTE, 100, 54),
            ("Fiddle", VIOLIN, 100, 74),
            ("Guitar", STEEL_GUITAR, 90, 44),
            ("Bass", ACOUSTIC_BASS, 100, 64),
        ],
        "text": {
            "A": "EBBA B2EB|B2AB dBAG|FDAD BDAD|FDAD dAFD|EBBA B2EB|B2AB defg|afge dBAF|",
            "B": "eB B2 efge|eB B2 gedB|A2FA DAFA|A2FA defg|eB B2 eBgB|eB B2 defg|afge dBAF|",
            "to A": "DEFD E2ED|", "to B": "DEFD E2gf|", "end": "DEFD E4|",
            "once": ["A", "to A", "A", "to B", "B", "to B", "B"],
            "tune": ["once", "to A", "once", "end"],
            "A chords": "Em|Em|D|D|Em|Em D|D|Bm Em|",
            "B chords": "Em|Em|D|D|Em|Em D|D|Bm Em|",
            "chords": ["A chords", "A chords", "B chords", "B chords"] * 2,
        },
        "score": [
            # The flute plays it once through; the second time the fiddle leads.
            (2, [{"play": "Flute", "tune": "tune", "bars": (0, 32), "velocity": 72, "legato": 0.85}]),
            (34, [{"play": "Fiddle", "tune": "tune", "bars": (32, None), "velocity": 74},
                  {"play": "Flute", "tune": "tune", "bars": (32, None), "velocity": 54, "legato": 0.85}]),
            (0, [{"backing": ("Bass", "Guitar"), "chords": "Em|Em D|", "pattern": "reel", "centre": 59}]),
            (2, [{"backing": ("Bass", "Guitar"), "chords": "chords", "pattern": "reel", "centre": 59}]),
            (66, [{"hold": "Guitar", "chords": "Em|", "centre": 59, "velocity": 56},
                  {"exact": "Bass", "notes": [(0, BAR_4_4 - RELEASE, 40, 68)]},
                  {"exact": "Fiddle", "notes": [(0, BAR_4_4 - RELEASE, 64, 64)]}]),
        ],
    },
    # Iers deuntje 1: The Kesh, a traditional jig in G.
    {
        "file": "wilucome.mid", "title": "The Kesh", "tempo": 159, "metre": (6, 8),
        "key": "G", "unit": EIGHTH, "seed": 2,
        "parts": [
            ("Tin whistle", WHISTLE, 127, 60),
            ("Flute", FLUTE, 88, 70),
            ("Harp", HARP, 90, 40),
            ("Guitar", NYLON_GUITAR, 95, 84),
            ("Bass", ACOUSTIC_BASS, 100, 64),
        ],
        "text": {
            "A": "G3 GAB|A3 ABd|edd gdd|edB dBA|G3 GAB|A3 ABd|edd gdB|AGF G3|",
            "B": "BAB dBd|ege dBd|BAB dBG|ABA AGA|BAB dBd|ege dBd|gfg aga|bgf g3|",
            "tune": ["A", "A", "B", "B"],
            "A chords": "G|D|C G|Em D|G|D|C G|D G|",
            "B chords": "G|C G|G|D|G|C G|G D|G|",
            "chords": ["A chords", "A chords", "B chords", "B chords"],
        },
        "patterns": {
            # The harp rolls the whole chord on each dotted quarter.
            "harp": [(0, "bass", 460), (0, "chord", 700), (3 * Q // 2, "bass", 460), (3 * Q // 2, "chord", 700)],
        },
        "score": [
            (0, [{"backing": ("Bass", "Guitar"), "chords": "G|", "pattern": "jig"}]),
            (1, [{"play": "Tin whistle", "tune": "tune", "velocity": 78, "legato": 0.88, "octave": 1},
                 {"backing": ("Bass", "Guitar"), "chords": "chords", "pattern": "jig"}]),
            (33, [{"play": "Flute", "tune": "tune", "velocity": 72},
                  {"backing": ("Bass", "Harp"), "chords": "chords", "pattern": "harp", "centre": 64,
                   "chord_velocity": 50}]),
            (65, [{"hold": "Harp", "chords": "G|", "centre": 64, "velocity": 54},
                  {"hold": "Guitar", "chords": "G|", "centre": 57, "velocity": 52},
                  {"exact": "Bass", "notes": [(0, BAR_6_8 - RELEASE, 43, 66)]},
                  {"exact": "Flute", "notes": [(0, BAR_6_8 - RELEASE, 79, 62)]}]),
        ],
    },
    # Iers deuntje 2: The Irish Washerwoman, traditional jig, pipes.
    {
        "file": "pipeswed.mid", "title": "The Irish Washerwoman", "tempo": 168, "metre": (6, 8),
        "key": "G", "unit": EIGHTH, "seed": 3,
        "parts": [
            ("Bagpipe", BAGPIPE, 110, 64),
            ("Drone", BAGPIPE, 75, 64, 60),
            ("Tin whistle", WHISTLE, 120, 70),
            ("Drum", DRUMS, 80, 64),
        ],
        "text": {
            "A": "BGG DGG|BGB dcB|cAA EAA|cBc edc|BGG DGG|BGB dcB|cBc Adc|",
            # The second strain, as we play it.
            "B": "gdd Bdd|gdd Bdd|gee cee|gee cee|fdd Add|fdd Add|gfe fdc|",
            "again": "BGG Gdc|", "on": "BGG G3|",
            "tune": ["A", "again", "A", "on", "B", "on", "B", "on"],
        },
        "patterns": {
            "march": [(0, KICK, 46), (3 * EIGHTH, SIDE_STICK, 34), (5 * EIGHTH, SIDE_STICK, 26)],
        },
        "score": [
            (2, [{"play": "Bagpipe", "tune": "tune", "velocity": 74, "legato": 0.95}]),
            (34, [{"play": "Tin whistle", "tune": "tune", "velocity": 86, "legato": 0.88, "octave": 1},
                  {"play": "Bagpipe", "tune": "tune", "velocity": 64, "legato": 0.95}]),
            # The drone holds the key note and its fifth, struck again every
            # eight bars as a piper breathes.
            (0, [{"drone": "Drone", "pitches": [(43, 46), (50, 40)], "bars": 67, "every": 8, "breath": 30},
                 {"drums": "Drum", "pattern": "march", "bars": 66}]),
            (66, [{"exact": "Tin whistle", "notes": [(0, BAR_6_8 - RELEASE, 79, 64)]}]),
        ],
    },
    # Iers deuntje 3: Drowsy Maggie, a traditional reel.
    {
        "file": "highreel.mid", "title": "Drowsy Maggie", "tempo": 180, "metre": (4, 4),
        "key": "Edor", "unit": EIGHTH, "seed": 4,
        "parts": [
            ("Fiddle", VIOLIN, 100, 70),
            ("Accordion", ACCORDION, 110, 54),
            ("Flute", FLUTE, 95, 80),
            ("Piano", PIANO, 85, 44),
            ("Bass", ACOUSTIC_BASS, 100, 64),
        ],
        "text": {
            "A": "E2BE dEBE|E2BE AFDF|E2BE dEBE|BABc dAFD|",
            "B": "d2fd c2ec|defg afge|d2fd c2ec|BABc dAFA|",
            "tune": ["A", "A", "B", "B"],
            "A chords": "Em|Em D|Em|Bm D|",
            "B chords": "D A|D|D A|Bm D|",
            "chords": ["A chords", "A chords", "B chords", "B chords"],
        },
        "score": [
            (0, [{"backing": ("Bass", "Piano"), "chords": "Em|", "pattern": "reel", "centre": 60}]),
            (1, [{"play": "Fiddle", "tune": "tune", "velocity": 72},
                 {"backing": ("Bass", "Piano"), "chords": "chords", "pattern": "reel", "centre": 60,
                  "chord_velocity": 54}]),
            (17, [{"play": "Accordion", "tune": "tune", "velocity": 66, "legato": 0.85},
                  {"backing": ("Bass", "Piano"), "chords": "chords", "pattern": "reel", "centre": 60,
                   "chord_velocity": 54}]),
            (33, [{"play": "Fiddle", "tune": "tune", "velocity": 72},
                  {"play": "Flute", "tune": "tune", "velocity": 56, "legato": 0.85, "octave": 1},
                  {"backing": ("Bass", "Piano"), "chords": "chords", "pattern": "reel", "centre": 60,
                   "chord_velocity": 54}]),
            (49, [{"hold": "Piano", "chords": "Em|", "centre": 60, "velocity": 54},
                  {"exact": "Bass", "notes": [(0, BAR_4_4 - RELEASE, 40, 66)]},
                  {"exact": "Fiddle", "notes": [(0, BAR_4_4 - RELEASE, 64, 66)]}]),
        ],
    },
    # kleine symfonie: Beethoven's "Ode to Joy" theme for strings and winds.
    {
        "file": "ballet.mid", "title": "Ode to Joy (Beethoven)", "tempo": 120, "metre": (4, 4),
        "key": "D", "unit": Q, "seed": 5,
        "parts": [
            ("Violins", STRINGS, 70, 50),
            ("Violas", SLOW_STRINGS, 55, 70),
            ("Cellos", CELLO, 75, 84),
            ("Flute", FLUTE, 95, 56),
            ("Oboe", OBOE, 85, 72),
            ("Clarinet", CLARINET, 85, 60),
            ("Horn", FRENCH_HORN, 65, 40),
            ("Pizzicato", PIZZICATO, 90, 80),
            ("Timpani", TIMPANI, 70, 64),
            ("Bassoon", BASSOON, 85, 76),
        ],
        "text": {
            "theme": ("FFGA|AGFE|DDEF|F3/2E/2E2|FFGA|AGFE|DDEF|E3/2D/2D2|"
                      "EEFD|EF/G/FD|EF/G/FE|DEA,2|FFGA|AGFE|DDEF|E3/2D/2D2|"),
            "first chords": "D|D A|D|A|D|D A|D|A D|",
            "second chords": "A D|A D|A Bm|E7 A|D|D A|D|A D|",
            "chords": ["first chords", "second chords"],
            "coda": "ceAc|d4|",
        },
        "patterns": {
            "bass": [(0, "bass", 900), (2 * Q, "bass", 900)],
            "last": [(0, "bass", 1860)],
        },
        "score": [
            # Two bars of horns and strings set the key.
            (0, [{"hold": "Horn", "chords": "D|A7|", "centre": 60, "velocity": 52},
                 {"hold": "Violas", "chords": "D|A7|", "centre": 62, "velocity": 48},
                 {"backing": ("Cellos", None), "chords": "D|A7|", "pattern": "bass", "bass_low": 38,
                  "bass_velocity": 60, "vary": False}]),
            # First the strings alone, softly.
            (2, [{"play": "Violins", "tune": "theme", "velocity": 66, "legato": 0.95, "octave": 1},
                 {"hold": "Violas", "chords": "chords", "centre": 62, "velocity": 46},
                 {"backing": ("Cellos", None), "chords": "chords", "pattern": "bass", "bass_low": 38,
                  "bass_velocity": 62}]),
            # Then the winds sing it over plucked strings and a horn.
            (18, [{"play": "Flute", "tune": "theme", "velocity": 70, "legato": 0.92, "octave": 1},
                  {"play": "Oboe", "tune": "theme", "velocity": 58, "legato": 0.92},
                  {"play": "Clarinet", "tune": "theme", "harmony": -2, "velocity": 54, "legato": 0.92},
                  {"backing": ("Pizzicato", "Pizzicato"), "chords": "chords", "pattern": "reel", "bass_low": 38,
                   "centre": 60, "bass_velocity": 64, "chord_velocity": 52},
                  {"hold": "Horn", "chords": "chords", "centre": 57, "velocity": 46, "top_only": True}]),
            # Everyone together for the second half, a little fuller.
            (34, [{"play": "Violins", "tune": "theme", "bars": (8, None), "velocity": 70, "legato": 0.95,
                   "octave": 1},
                  {"play": "Flute", "tune": "theme", "bars": (8, None), "velocity": 64, "legato": 0.92,
                   "octave": 1},
                  {"play": "Clarinet", "tune": "theme", "bars": (8, None), "harmony": -2, "velocity": 58,
                   "legato": 0.92, "octave": 1},
                  {"hold": "Violas", "chords": "second chords", "centre": 62, "velocity": 48},
                  {"hold": "Horn", "chords": "second chords", "centre": 57, "velocity": 50},
                  {"backing": ("Cellos", None), "chords": "second chords", "pattern": "bass", "bass_low": 38,
                   "bass_velocity": 66},
                  {"backing": ("Bassoon", None), "chords": "second chords", "pattern": "bass", "bass_low": 38,
                   "bass_velocity": 56},
                  {"exact": "Timpani", "notes": [(bar * BAR_4_4, Q, (38, 45)[bar % 2], 50) for bar in range(8)]}]),
            # A short close: dominant, then the home chord held.
            (42, [{"play": "Violins", "tune": "coda", "velocity": 72, "legato": 0.95},
                  {"play": "Flute", "tune": "coda", "velocity": 62, "legato": 0.95},
                  {"hold": "Violas", "chords": "A7|D|", "centre": 62, "velocity": 50},
                  {"hold": "Horn", "chords": "A7|D|", "centre": 57, "velocity": 48},
                  {"backing": ("Cellos", None), "chords": "A7|D|", "pattern": "last", "bass_low": 38,
                   "bass_velocity": 62, "vary": False},
                  {"exact": "Timpani", "notes": [(0, Q, 45, 48), (BAR_4_4, Q, 38, 54)]}]),
        ],
    },
    # piano-muziek: Beethoven's "Fur Elise", first theme and episode.
    {
        "file": "furelise2.mid", "title": "Fur Elise (Beethoven)", "tempo": 66, "metre": (3, 8),
        "key": "Am", "unit": Q // 4, "pickup": 2, "seed": 6,
        "parts": [
            ("Right hand", PIANO, 127, 70, 50),
            ("Left hand", PIANO, 127, 58, 50),
        ],
        "text": {
            "r theme": "e^deB=dc|A2zCEA|B2zE^GB|c2zEe^d|e^deB=dc|A2zCEA|B2zEcB|",
            "l theme": "z6|A,,E,A,z3|E,,E,^G,z3|A,,E,A,z3|z6|A,,E,A,z3|E,,E,^G,z3|",
            "r back": "A2z2e^d|", "r on": "A2zBcd|", "r last": "A6|",
            "l back": "A,,E,A,z3|", "l on": "A,,E,A,z3|", "l last": "A,,E,A,4|",
            "r episode": "e3Gfe|d3Fed|c3Edc|B2zEez|zee'z^de|z^dez^de|z^de^de^d|",
            "l episode": "C,G,Cz3|G,,G,B,z3|A,,E,A,z3|E,,E,Ez3|z6|z6|z6|",
            "r round": ["r theme", "r back", "r theme", "r on", "r episode"],
            "l round": ["l theme", "l back", "l theme", "l on", "l episode"],
            "r upbeat": "e^d|", "l upbeat": "z2|",
            "right": ["r upbeat", "r round", "r round", "r theme", "r last"],
            "left": ["l upbeat", "l round", "l round", "l theme", "l last"],
        },
        "score": [
            (0, [{"play": "Right hand", "tune": "right", "velocity": 78, "legato": 1.0},
                 {"play": "Left hand", "tune": "left", "velocity": 62, "legato": 1.0},
                 # The pedal, changed at every bar, lets the left hand's broken chords ring.
                 {"pedal": ("Right hand", "Left hand"), "tune": "right"}]),
        ],
    },
    # even dansen ?: "Ach du lieber Augustin" as a Landler, with our own trio.
    {
        "file": "duits.mid", "title": "Landler: Augustin", "tempo": 156, "metre": (3, 4),
        "key": "G", "keys": {"trio": "C"}, "unit": EIGHTH, "seed": 7,
        "parts": [
            ("Clarinet", CLARINET, 115, 56),
            ("Violin", VIOLIN, 95, 76),
            ("Flute", FLUTE, 95, 66),
            ("Accordion", ACCORDION, 75, 44),
            ("Tuba", TUBA, 95, 64),
        ],
        "text": {
            "A": "d3/2e/2d2c2|B2G2G2|A2D2D2|B2G2G2|d3/2e/2d2c2|B2G2G2|A2D2F2|G4z2|",
            "B": "A2D2D2|B2G2G2|A2D2D2|B2G2G2|d3/2e/2d2c2|B2G2G2|A2D2F2|G4z2|",
            "tune": ["A", "B"],
            "chords": "D7|G|D7|G|D7|G|D7|G|D7|G|D7|G|D7|G|D7|G|",
            # The trio in C is our own tune.
            "trio": ("E2G2c2|e2d2c2|F2A2d2|d2c2B2|A2c2f2|e2d2c2|B2A2B2|c4z2|"
                     "G2c2e2|g2f2e2|A2d2f2|f2e2d2|c2e2a2|g2f2e2|d2f2B2|c4z2|"),
            "trio chords": "C|Am|Dm|G7|F|C|G7|C|C|C|Dm|G7|Am|C|G7|C|",
        },
        "band": [
            {"backing": ("Tuba", "Accordion"), "pattern": "waltz", "bass_low": 36, "centre": 60,
             "bass_velocity": 64, "chord_velocity": 50},
        ],
        "score": [
            (0, [{"band": "G|D7|"}]),
            (2, [{"play": "Clarinet", "tune": "tune", "velocity": 70},
                 {"band": "chords"}]),
            (18, [{"play": "Violin", "tune": "tune", "velocity": 72},
                  {"play": "Flute", "tune": "tune", "velocity": 52, "legato": 0.85, "octave": 1},
                  {"band": "chords"}]),
            (34, [{"key": "C"},
                  {"play": "Flute", "tune": "trio", "velocity": 70, "legato": 0.88, "octave": 1},
                  {"play": "Clarinet", "tune": "trio", "harmony": -2, "velocity": 54, "legato": 0.88},
                  {"band": "trio chords"}]),
            (50, [{"key": "G"},
                  {"play": "Clarinet", "tune": "tune", "velocity": 70},
                  {"play": "Violin", "tune": "tune", "velocity": 58, "octave": 1},
                  {"band": "chords"}]),
            (66, [{"hold": "Accordion", "chords": "G|", "centre": 60, "velocity": 52},
                  {"exact": "Tuba", "notes": [(0, BAR_3_4 - RELEASE, 43, 62)]},
                  {"exact": "Clarinet", "notes": [(0, BAR_3_4 - RELEASE, 67, 62)]}]),
        ],
    },
    # regendansje: our own rain dance.
    {
        "file": "singingrain.mid", "title": "Regendansje", "tempo": 112, "metre": (4, 4),
        "key": "C", "unit": EIGHTH, "seed": 8,
        "parts": [
            ("Celesta", CELESTA, 127, 56),
            ("Marimba", MARIMBA, 120, 72),
            ("Harp", HARP, 80, 60),
            ("Guitar", NYLON_GUITAR, 80, 40),
            ("Bass", ACOUSTIC_BASS, 95, 64),
            ("Raindrops", PIZZICATO, 110, 90, 70),
            ("Drums", DRUMS, 70, 64),
        ],
        "text": {
            "A": "e2g2c'2g2|a2ge c2z2|f2a2c'2a2|g6z2|e2g2c'2g2|a2ge c2e2|d2f2e2d2|c6z2|",
            "B": "c'2af a2c'2|b2gd g2b2|a2ec e2a2|g4e4|f2a2c'2a2|g2b2d'2b2|c'2g2e2d2|c6z2|",
            "A chords": "C|F C|F|G|C|F C|Dm G|C|",
            "B chords": "F|G|Am|C|F|G|C G|C|",
        },
        "patterns": {
            "bounce": [(0, "bass", 220), (3 * EIGHTH, "bass", 200), (2 * Q, "bass", 220), (7 * EIGHTH, "bass", 200)],
            "offbeat": [(Q, "chord", 180), (3 * Q, "chord", 180)],
            "beat": ([(0, KICK, 46), (2 * Q, KICK, 40), (Q, SIDE_STICK, 40), (3 * Q, SIDE_STICK, 40)]
                     + [(i * EIGHTH, CLOSED_HAT, 34 if i % 2 == 0 else 26) for i in range(8)]
                     + [(i * EIGHTH + EIGHTH // 2, MARACAS, 24) for i in range(8)]),
            "hats": [(i * EIGHTH, CLOSED_HAT, 32) for i in range(8)],
        },
        "band": [
            {"backing": ("Bass", None), "pattern": "bounce", "bass_low": 36, "bass_velocity": 64},
            {"backing": (None, "Guitar"), "pattern": "offbeat", "centre": 62, "chord_velocity": 46},
            {"raindrops": "Raindrops", "per_bar": 4, "low": 84, "velocity": 60},
            {"drums": "Drums", "pattern": "beat"},
        ],
        "score": [
            # First the drops alone, then the beat joins in.
            (0, [{"raindrops": "Raindrops", "chords": "C|", "per_bar": 6, "low": 84, "velocity": 64},
                 {"drums": "Drums", "pattern": "hats", "bars": 1}]),
            (1, [{"band": "C|"}]),
            (2, [{"play": "Celesta", "tune": "A", "velocity": 78, "legato": 0.8},
                 {"band": "A chords"}]),
            (10, [{"play": "Marimba", "tune": "A", "velocity": 78, "legato": 0.7, "octave": -1},
                  {"play": "Celesta", "tune": "A", "velocity": 44, "legato": 0.6, "octave": 1},
                  {"band": "A chords"}]),
            (18, [{"play": "Harp", "tune": "B", "velocity": 74},
                  {"band": "B chords"}]),
            (26, [{"play": "Celesta", "tune": "A", "velocity": 70, "legato": 0.8},
                  {"play": "Marimba", "tune": "A", "velocity": 56, "legato": 0.7, "octave": -1},
                  {"band": "A chords"}]),
            # The shower passes: a last few drops and the home chord.
            (34, [{"raindrops": "Raindrops", "chords": "C|", "per_bar": 3, "low": 84, "velocity": 54},
                  {"exact": "Celesta", "notes": [(k * EIGHTH, 2 * BAR_4_4 - k * EIGHTH - RELEASE, pitch, 58)
                                                 for k, pitch in enumerate((72, 76, 79, 84))]},
                  {"hold": "Guitar", "chords": "C|", "stretch": 2, "centre": 62, "velocity": 44},
                  {"exact": "Bass", "notes": [(0, BAR_4_4, 36, 60)]},
                  {"exact": "Drums", "notes": [(0, EIGHTH, KICK, 40)]}]),
        ],
    },
]
