#!/usr/bin/python3
"""Synthesises the two answer sounds, goed.wav and fout.wav.

Plain PCM WAV, 44100 Hz, 16-bit mono, only the fmt and data chunks, so that
any WAV reader (and a player that trusts the RIFF header) takes them as is.
Pure arithmetic, no randomness: every run writes the same bytes.

Usage: tools/sound/make_sounds.py [output folder]   (default: the repository's assets/Geluid)
"""

import math
import os
import struct
import sys

RATE = 44100
PEAK_DBFS = -6.0


def note_hz(midi_note):
    return 440.0 * 2.0 ** ((midi_note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, start_s, samples):
    start = int(round(start_s * RATE))
    for i, v in enumerate(samples):
        if start + i < len(buf):
            buf[start + i] += v


def bell(freq, seconds, decay, attack=0.006):
    """A soft bell: the fundamental plus two quieter partials that die faster,
    which is what makes a struck bar sound bright without being sharp."""
    partials = ((1.0, 1.0, 1.0), (2.0, 0.35, 2.2), (3.01, 0.12, 3.5))
    n = int(round(seconds * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        v = 0.0
        for mult, amp, speed in partials:
            v += amp * math.exp(-t * speed / decay) * math.sin(2 * math.pi * freq * mult * t)
        out.append(env * v)
    return out


def soft_tone(f_start, f_end, seconds, attack=0.015, release=0.08):
    """A round, hollow tone whose pitch may glide (the "boing"); the phase is
    integrated so the glide has no steps."""
    n = int(round(seconds * RATE))
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        frac = i / max(1, n - 1)
        # Ease-out glide: falls quickly first, then settles.
        f = f_start + (f_end - f_start) * (1 - (1 - frac) ** 2)
        f *= 1.0 + 0.006 * math.sin(2 * math.pi * 6.0 * t)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack) * min(1.0, (seconds - t) / release)
        env *= math.exp(-t * 1.5)
        out.append(env * (math.sin(phase) + 0.18 * math.sin(2 * phase)))
    return out


def finish(buf, fade_in=0.004, fade_out=0.03):
    """Removes any DC, fades the edges so the player starts and stops on
    silence, and scales to the target peak."""
    mean = sum(buf) / len(buf)
    buf = [v - mean for v in buf]
    n_in = int(fade_in * RATE)
    n_out = int(fade_out * RATE)
    for i in range(n_in):
        buf[i] *= i / n_in
    for i in range(n_out):
        buf[-1 - i] *= i / n_out
    peak = max(abs(v) for v in buf)
    gain = (10 ** (PEAK_DBFS / 20.0)) / peak
    return [v * gain for v in buf]


def make_goed():
    # C6, E6, G6: a rising major triad, each tone ringing under the next.
    buf = silence(0.78)
    for k, note in enumerate((84, 88, 91)):
        mix_into(buf, 0.11 * k, bell(note_hz(note), 0.78 - 0.11 * k, decay=0.22 + 0.05 * k))
    return finish(buf)


def make_fout():
    # Two soft falling tones; the second slides down a little.
    buf = silence(0.66)
    mix_into(buf, 0.0, [0.8 * v for v in soft_tone(note_hz(67), note_hz(67), 0.20)])
    mix_into(buf, 0.21, soft_tone(note_hz(63), note_hz(58), 0.45))
    return finish(buf)


def wav_bytes(samples):
    data = b"".join(struct.pack("<h", max(-32768, min(32767, int(round(v * 32767))))) for v in samples)
    channels, bits = 1, 16
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", 1, channels, RATE, RATE * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "Geluid")
    os.makedirs(out_dir, exist_ok=True)
    for name, maker in (("goed.wav", make_goed), ("fout.wav", make_fout)):
        path = os.path.join(out_dir, name)
        with open(path, "wb") as f:
            f.write(wav_bytes(maker()))
        print("wrote", os.path.normpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
