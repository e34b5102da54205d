#!/usr/bin/python3
"""Reads back the sounds and music in assets/Geluid and checks them.

Per WAV: format, rate, bits, channels, duration, peak. Per MIDI: format,
tracks, division, duration in seconds (following tempo changes), note count,
programs used. The parsers here share no code with the generators, so they
catch a fault in the writers too. Exits 1 when a file breaks a rule (answer
sounds under a second; tracks at least 45 seconds and ending cleanly).

Usage: tools/sound/check_sounds.py [folder]   (default: the repository's assets/Geluid)
"""

import math
import os
import struct
import sys

MIN_TRACK_SECONDS = 45.0
MAX_SOUND_SECONDS = 1.0


class BadFile(ValueError):
    pass


def read_wav(data):
    if len(data) < 12 or data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise BadFile("not a RIFF WAVE file")
    riff_size = struct.unpack_from("<I", data, 4)[0]
    chunks = []
    fmt = samples = None
    pos = 12
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack_from("<I", data, pos + 4)[0]
        body = data[pos + 8:pos + 8 + size]
        if len(body) < size:
            raise BadFile("chunk %r declares %d bytes, %d present" % (cid, size, len(body)))
        chunks.append(cid.decode("latin-1"))
        if cid == b"fmt ":
            if size < 16:
                raise BadFile("fmt chunk too short")
            fmt = struct.unpack_from("<HHIIHH", body)
        elif cid == b"data":
            samples = body
        pos += 8 + size + (size & 1)
    if fmt is None or samples is None:
        raise BadFile("fmt or data chunk missing")
    code, channels, rate, byte_rate, block, bits = fmt
    info = {"format": code, "channels": channels, "rate": rate, "bits": bits, "chunks": chunks,
            "riff_size_ok": riff_size == len(data) - 8}
    if code != 1 or bits != 16 or channels < 1 or block != channels * 2 or rate == 0:
        raise BadFile("not 16-bit PCM (format %d, %d bits, %d channels)" % (code, bits, channels))
    count = len(samples) // 2
    values = struct.unpack("<%dh" % count, samples[:count * 2])
    info["seconds"] = count / channels / rate
    peak = max((abs(v) for v in values), default=0)
    info["peak_dbfs"] = 20 * math.log10(peak / 32768) if peak else float("-inf")
    info["dc"] = (sum(values) / count / 32768) if count else 0.0
    edge = channels * 4
    info["edges"] = max((abs(v) for v in values[:edge] + values[-edge:]), default=0) / 32768
    return info


def _vlq(data, pos):
    value = 0
    for _ in range(4):
        if pos >= len(data):
            raise BadFile("variable-length quantity runs past the chunk")
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos
    raise BadFile("variable-length quantity longer than 4 bytes")


def _events(track):
    """(tick, status, data bytes) for every event of one MTrk body."""
    pos, tick, running = 0, 0, None
    while pos < len(track):
        delta, pos = _vlq(track, pos)
        tick += delta
        if pos >= len(track):
            raise BadFile("event cut off")
        status = track[pos]
        if status & 0x80:
            pos += 1
        elif running is None:
            raise BadFile("running status with no status before it")
        else:
            status = running
        if status == 0xFF:
            if pos >= len(track):
                raise BadFile("meta event cut off")
            kind = track[pos]
            length, pos = _vlq(track, pos + 1)
            yield tick, status, bytes([kind]) + track[pos:pos + length]
            pos += length
        elif status in (0xF0, 0xF7):
            length, pos = _vlq(track, pos)
            pos += length
        else:
            running = status
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            if pos + size > len(track):
                raise BadFile("channel event cut off")
            yield tick, status, track[pos:pos + size]
            pos += size


def read_midi(data):
    if len(data) < 14 or data[:4] != b"MThd":
        raise BadFile("not a Standard MIDI File")
    hlen, fmt, ntracks, division = struct.unpack_from(">IHHH", data, 4)
    if division & 0x8000 or division == 0:
        raise BadFile("SMPTE or zero division")
    pos = 8 + hlen
    tempos = []
    notes = 0
    programs = set()
    max_velocity = 0
    end_ticks = []
    hanging = 0
    ends_clean = True
    for _ in range(ntracks):
        if pos + 8 > len(data) or data[pos:pos + 4] != b"MTrk":
            raise BadFile("track chunk missing")
        size = struct.unpack_from(">I", data, pos + 4)[0]
        body = data[pos + 8:pos + 8 + size]
        if len(body) < size:
            raise BadFile("track chunk cut off")
        pos += 8 + size
        sounding = {}
        last_end = None
        last_tick = 0
        for tick, status, ev in _events(body):
            last_tick = tick
            kind = status & 0xF0
            if status == 0xFF and ev[0] == 0x51 and len(ev) == 4:
                tempos.append((tick, int.from_bytes(ev[1:4], "big")))
            elif status == 0xFF and ev[0] == 0x2F:
                last_end = tick
            elif kind == 0xC0:
                programs.add((status & 0x0F, ev[0]))
            elif kind == 0x90 and ev[1] > 0:
                notes += 1
                max_velocity = max(max_velocity, ev[1])
                key = (status & 0x0F, ev[0])
                sounding[key] = sounding.get(key, 0) + 1
            elif kind == 0x80 or (kind == 0x90 and ev[1] == 0):
                key = (status & 0x0F, ev[0])
                if sounding.get(key):
                    sounding[key] -= 1
        if last_end is None or last_end != last_tick:
            ends_clean = False
        hanging += sum(sounding.values())
        end_ticks.append(last_tick)
    end = max(end_ticks, default=0)
    seconds, now, micros = 0.0, 0, 500000
    for tick, value in sorted(tempos):
        if tick >= end:
            break
        seconds += (tick - now) * micros / division / 1e6
        now, micros = tick, value
    seconds += (end - now) * micros / division / 1e6
    return {"format": fmt, "tracks": ntracks, "division": division, "seconds": seconds,
            "notes": notes, "programs": sorted(programs), "max_velocity": max_velocity,
            "tempos": len(tempos), "hanging": hanging, "ends_clean": ends_clean}


def check_file(path):
    """Returns (report line, list of problems)."""
    name = os.path.basename(path)
    try:
        with open(path, "rb") as f:
            data = f.read()
        if name.lower().endswith(".wav"):
            w = read_wav(data)
            line = ("%-16s WAV  PCM %d, %d Hz, %d-bit, %d ch, %.3f s, peak %.1f dBFS, DC %+.5f, chunks %s"
                    % (name, w["format"], w["rate"], w["bits"], w["channels"], w["seconds"],
                       w["peak_dbfs"], w["dc"], "/".join(w["chunks"])))
            problems = []
            if w["seconds"] >= MAX_SOUND_SECONDS:
                problems.append("longer than a second")
            if w["chunks"] != ["fmt ", "data"]:
                problems.append("chunks other than fmt and data")
            if not w["riff_size_ok"]:
                problems.append("RIFF size does not match the file")
            if w["peak_dbfs"] > -1.0:
                problems.append("peak too close to full scale")
            if w["edges"] > 0.01:
                problems.append("does not start and end on silence (click)")
            if abs(w["dc"]) > 0.001:
                problems.append("DC offset")
            return line, problems
        m = read_midi(data)
        programs = ", ".join("ch%d:%d" % (ch + 1, p) for ch, p in m["programs"])
        line = ("%-16s MIDI format %d, %d tracks, division %d, %.1f s, %d notes, max velocity %d, programs %s"
                % (name, m["format"], m["tracks"], m["division"], m["seconds"], m["notes"],
                   m["max_velocity"], programs))
        problems = []
        if m["seconds"] < MIN_TRACK_SECONDS:
            problems.append("shorter than %d s" % MIN_TRACK_SECONDS)
        if m["tempos"] == 0:
            problems.append("no tempo event")
        if not m["programs"]:
            problems.append("no program change")
        if m["hanging"]:
            problems.append("%d notes never released" % m["hanging"])
        if not m["ends_clean"]:
            problems.append("a track does not end with an end-of-track event")
        if m["max_velocity"] > 100:
            problems.append("too loud (velocity %d)" % m["max_velocity"])
        return line, problems
    except (OSError, BadFile, struct.error) as e:
        return "%-16s unreadable: %s" % (name, e), ["unreadable"]


EXPECTED = ["goed.wav", "fout.wav", "cooleys.mid", "wilucome.mid", "pipeswed.mid", "highreel.mid",
            "ballet.mid", "furelise2.mid", "duits.mid", "singingrain.mid"]


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "Geluid")
    failed = False
    for name in EXPECTED:
        line, problems = check_file(os.path.join(folder, name))
        print(line)
        for p in problems:
            print("    FAIL:", p)
            failed = True
    print("all files pass" if not failed else "some files FAIL")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
