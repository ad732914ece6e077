#!/usr/bin/env python3
"""Measures the game's sound files: the levels of each (peak, RMS and the loudest second, in dB
below full scale), whether each music loop joins without a click, and the size of the content by
kind.

    python3 tools/art/audio_report.py          # prints a table; exit 1 when a loop clicks

A loop's seam is the step from its last sample back to its first. It clicks when that step is
larger than almost every step inside the loop (the 99.9th percentile of the sample-to-sample
steps), or when the wave's slope jumps there; both are reported.
"""

import json
import math
import os
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
AUDIO = os.path.join(CONTENT, "audio")


def samples(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1, path
        rate = w.getframerate()
        raw = w.readframes(w.getnframes())
    return rate, [v / 32768.0 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)]


def db(value):
    return 20.0 * math.log10(value) if value > 0 else -120.0


def levels(data, rate):
    peak = max(abs(v) for v in data)
    rms = math.sqrt(sum(v * v for v in data) / len(data))
    window = min(rate, len(data))
    # the loudest second: what the ear takes for the sound's level
    acc = sum(v * v for v in data[:window])
    loudest = acc
    for i in range(window, len(data)):
        acc += data[i] * data[i] - data[i - window] * data[i - window]
        loudest = max(loudest, acc)
    return db(peak), db(rms), db(math.sqrt(loudest / window))


def seam(data):
    steps = sorted(abs(data[i + 1] - data[i]) for i in range(len(data) - 1))
    usual = steps[int(len(steps) * 0.999)]
    jump = abs(data[0] - data[-1])
    # the slope on each side of the seam against the slope across it
    before = data[-1] - data[-2]
    across = data[0] - data[-1]
    after = data[1] - data[0]
    bend = abs(across - (before + after) / 2)
    return jump, usual, bend


def size_by_kind():
    kinds = {}
    for folder, _, files in os.walk(CONTENT):
        for name in files:
            ext = os.path.splitext(name)[1].lower() or name
            kind = {".wav": "sound", ".svg": "pictures", ".tmj": "levels", ".tsj": "tilesets",
                    ".csv": "texts", ".json": "tables", ".md": "documents"}.get(ext, ext)
            kinds[kind] = kinds.get(kind, 0) + os.path.getsize(os.path.join(folder, name))
    return kinds


def main():
    with open(os.path.join(AUDIO, "sounds.json"), encoding="utf-8") as f:
        table = json.load(f)
    with open(os.path.join(AUDIO, "clips.json"), encoding="utf-8") as f:
        clips = json.load(f)
    rows = [(s["file"], s["volume"], s["loop"]) for s in table]
    rows += [(c["file"], c.get("volume", 1.0), False) for c in clips]
    clicks = []
    print("%-28s %6s %7s %7s %7s %9s %7s  %s" % ("file", "secs", "peak", "rms", "loud1s",
                                                "played1s", "volume", "seam"))
    for file, volume, loop in rows:
        rate, data = samples(os.path.join(AUDIO, file))
        peak, rms, loud = levels(data, rate)
        played = loud + db(volume)
        note = ""
        if loop:
            jump, usual, bend = seam(data)
            ok = jump <= usual and bend <= usual
            note = "%s (step %.4f, usual up to %.4f, slope change %.4f)" % (
                "joins cleanly" if ok else "CLICKS", jump, usual, bend)
            if not ok:
                clicks.append(file)
        print("%-28s %6.2f %7.1f %7.1f %7.1f %9.1f %7.2f  %s" % (file, len(data) / rate, peak, rms,
                                                               loud, played, volume, note))
    print("\npeak, rms, loud1s: dB below full scale of the file; played1s: the loudest second as "
          "played (with the table's volume)")
    total = 0
    print("\ncontent by kind:")
    for kind, size in sorted(size_by_kind().items(), key=lambda kv: -kv[1]):
        total += size
        print("  %-10s %8.2f MB" % (kind, size / 1e6))
    print("  %-10s %8.2f MB" % ("total", total / 1e6))
    return 1 if clicks else 0


if __name__ == "__main__":
    sys.exit(main())
