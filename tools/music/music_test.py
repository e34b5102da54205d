#!/usr/bin/python3
"""Tests of the sound and music generators and of the checker.

Run: /usr/bin/python3 tools/music/music_test.py
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOUND = os.path.join(HERE, "..", "sound")
sys.path.insert(0, HERE)
sys.path.insert(0, SOUND)

import check_sounds  # noqa: E402
from music_midi import Song, Track, vlq  # noqa: E402
from music_notation import NotationError, key_accidentals, key_signature, parse  # noqa: E402

ASSETS = os.path.join(HERE, "..", "..", "assets", "Geluid")


class VariableLengthQuantity(unittest.TestCase):
    def test_encodings_at_the_byte_boundaries(self):
        cases = {0: "00", 0x7F: "7f", 0x80: "8100", 0x3FFF: "ff7f", 0x4000: "818000",
                 0x1FFFFF: "ffff7f", 0x200000: "81808000", 0x0FFFFFFF: "ffffff7f"}
        for value, hexed in cases.items():
            self.assertEqual(vlq(value).hex(), hexed, value)
            self.assertEqual(check_sounds._vlq(vlq(value), 0), (value, len(hexed) // 2))

    def test_values_that_do_not_fit_are_refused(self):
        for value in (-1, 0x10000000):
            with self.assertRaises(ValueError):
                vlq(value)


class MidiRoundTrip(unittest.TestCase):
    def song(self):
        song = Song("test")
        song.conductor.tempo(0, 120)
        song.conductor.time_signature(0, 4, 4)
        song.conductor.tempo(1920, 60)  # half speed after one bar
        t = song.track("lead", 0, 73)
        t.note(0, 480, 60, 70)
        t.note(480, 480, 60, 70)  # same pitch again, straight after
        t.note(1920, 1920, 64, 70)
        return song

    def test_duration_follows_tempo_changes(self):
        info = check_sounds.read_midi(self.song().to_bytes(tail_ticks=0))
        # One bar at 120 (2 s), one at 60 (4 s).
        self.assertAlmostEqual(info["seconds"], 6.0)
        self.assertEqual((info["format"], info["tracks"], info["notes"]), (1, 2, 3))
        self.assertEqual(info["programs"], [(0, 73)])
        self.assertEqual(info["hanging"], 0)
        self.assertTrue(info["ends_clean"])

    def test_repeated_pitch_is_released_before_it_is_struck_again(self):
        data = self.song().to_bytes()
        track = data[data.index(b"MTrk", 20) + 8:]
        at_480 = [ev for tick, status, ev in check_sounds._events(track) if tick == 480 and status & 0xE0 == 0x80]
        self.assertEqual(len(at_480), 2)
        first = [status for tick, status, _ev in check_sounds._events(track) if tick == 480 and status & 0xE0 == 0x80]
        self.assertEqual(first, [0x80, 0x90])

    def test_track_silences_its_channel_at_the_end(self):
        t = Track("x", 3)
        t.note(0, 100, 60, 80)
        events = list(check_sounds._events(t.chunk(200)[8:]))
        self.assertEqual(events[-2][1:], (0xB3, bytes([123, 0])))
        self.assertEqual(events[-1], (200, 0xFF, bytes([0x2F])))

    def test_bad_notes_are_refused(self):
        t = Track("x", 0)
        for args in ((0, 0, 60, 80), (0, 10, 128, 80), (0, 10, 60, 0), (-5, 10, 60, 80)):
            with self.assertRaises(ValueError):
                t.note(*args)


class Notation(unittest.TestCase):
    def pitches(self, text, key="C", bar=4):
        return [p for _s, _l, p in parse(text, key, 10, bar)]

    def test_key_signatures(self):
        self.assertEqual(key_accidentals("Edor"), {"F": 1, "C": 1})
        self.assertEqual(key_accidentals("G"), {"F": 1})
        self.assertEqual(key_accidentals("Am"), {})
        self.assertEqual(key_accidentals("F"), {"B": -1})
        self.assertEqual(key_accidentals("Bb"), {"B": -1, "E": -1})
        self.assertEqual(self.pitches("FfcC", key="Edor"), [66, 78, 73, 61])
        # The MIDI key signature: flats count negative, a dorian tune is minor.
        for key, signature in (("Edor", (2, True)), ("Am", (0, True)), ("Bb", (-2, False)), ("Dmix", (1, False))):
            self.assertEqual(key_signature(key), signature, key)

    def test_accidentals_hold_until_the_bar_line(self):
        # ^d, then d again in the same bar, then a natural, then a new bar.
        self.assertEqual(self.pitches("^dd=dd|d3z|", key="C"), [75, 75, 74, 74, 74, None])

    def test_octaves_lengths_triplets_and_ties(self):
        notes = parse("C,c'G3/2A/|(3BcdB-B|", "C", 12, 4)
        self.assertEqual([p for _s, _l, p in notes], [48, 84, 67, 69, 71, 72, 74, 71])
        self.assertEqual([l for _s, l, _p in notes], [12, 12, 18, 6, 8, 8, 8, 24])

    def test_a_bar_of_the_wrong_length_is_an_error(self):
        for text in ("CDE|", "CDEFG|", "CDEF|CD", "ABC|"):
            with self.assertRaises(NotationError, msg=text):
                parse(text, "C", 10, 4, pickup=2 if text == "ABC|" else 0)

    def test_pickup_bar_and_the_closing_bar_that_completes_it(self):
        notes = parse("GA|BcBA|G2|", "C", 10, 4, pickup=2)
        self.assertEqual(notes[-1], (60, 20, 67))
        with self.assertRaises(NotationError):
            parse("GA|BcBA|G|", "C", 10, 4, pickup=2)

    def test_unknown_symbols_are_errors(self):
        for text, key in (("CDxE|", "C"), ("CDEF|", "H")):
            with self.assertRaises(NotationError):
                parse(text, key, 10, 4)


class CheckerOnBadFiles(unittest.TestCase):
    def check(self, name, data):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, name)
            with open(path, "wb") as f:
                f.write(data)
            return check_sounds.check_file(path)

    def test_broken_files_are_reported_not_crashed_on(self):
        good_mid = Song("t").to_bytes()
        with open(os.path.join(ASSETS, "goed.wav"), "rb") as f:
            good_wav = f.read()
        cases = [
            ("a.mid", b""), ("a.mid", b"MThd"), ("a.mid", good_mid[:-3]), ("a.mid", b"\x00" * 64),
            ("a.mid", good_mid[:22] + b"\x00\x40" + good_mid[24:]),  # running status with no status
            ("a.wav", b""), ("a.wav", good_wav[:40]), ("a.wav", good_wav[:36] + b"data\xff\xff\xff\x7f"),
            ("a.wav", b"RIFF\x00\x00\x00\x00WAVE"),
        ]
        for name, data in cases:
            _line, problems = self.check(name, data)
            self.assertTrue(problems, (name, data[:30]))

    def test_missing_file_is_a_problem(self):
        _line, problems = check_sounds.check_file(os.path.join(ASSETS, "no-such.mid"))
        self.assertEqual(problems, ["unreadable"])


class Generators(unittest.TestCase):
    def run_into(self, script, folder):
        subprocess.run([sys.executable, script, folder], check=True, stdout=subprocess.DEVNULL)

    def test_output_is_deterministic_and_matches_the_committed_files(self):
        with tempfile.TemporaryDirectory() as one, tempfile.TemporaryDirectory() as two:
            for script in (os.path.join(SOUND, "make_sounds.py"), os.path.join(HERE, "make_music.py")):
                self.run_into(script, one)
                self.run_into(script, two)
            for name in sorted(os.listdir(one)):
                with open(os.path.join(one, name), "rb") as a, open(os.path.join(two, name), "rb") as b:
                    fresh = a.read()
                    self.assertEqual(fresh, b.read(), name)
                with open(os.path.join(ASSETS, name), "rb") as c:
                    self.assertEqual(fresh, c.read(), name + " is out of date: run the generator")
            self.assertEqual(sorted(os.listdir(one)), sorted(check_sounds.EXPECTED))

    def test_committed_files_pass_the_checks(self):
        for name in check_sounds.EXPECTED:
            line, problems = check_sounds.check_file(os.path.join(ASSETS, name))
            self.assertEqual(problems, [], line)


if __name__ == "__main__":
    unittest.main()
