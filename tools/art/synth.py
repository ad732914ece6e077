"""Sound synthesiser: every effect and music loop of the game, as small 16-bit mono WAV files.

Everything is made from a handful of voices (soft square, bell, pluck, bass, filtered noise), so
the whole set has one sound. Music loops wrap their note tails around the loop point, so they
repeat without a click. Deterministic: noise comes from fixed seeds.
"""

import json
import math
import os
import random
import shutil
import struct
import wave

RATE = 22050
TWO_PI = 2 * math.pi


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


class Buffer:
    def __init__(self, seconds, wrap=False):
        self.n = int(round(seconds * RATE))
        self.data = [0.0] * self.n
        self.wrap = wrap

    def add(self, start_s, samples, gain=1.0):
        i0 = int(round(start_s * RATE))
        n, data = self.n, self.data
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.wrap:
                    break
                i %= n
            data[i] += v * gain


# -- voices --------------------------------------------------------------------------------------


def envelope(n, attack, release, hold_decay=None):
    """Attack and release ramps in seconds; an optional exponential decay (per second) between."""
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        g = min(1.0, i / a) if i < a else 1.0
        if hold_decay:
            g *= math.exp(-hold_decay * i / RATE)
        if i > n - r:
            g *= max(0.0, (n - i) / r)
        out.append(g)
    return out


def tone(freq, dur, kind="soft", decay=None, attack=0.005, release=0.04, vibrato=0.0, slide=0.0):
    """One note. `slide` bends the pitch by that many semitones over the note."""
    n = int(dur * RATE)
    env = envelope(n, attack, release, decay)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (2 ** (slide * (i / n) / 12.0))
        if vibrato:
            f *= 1 + vibrato * math.sin(TWO_PI * 5.5 * t)
        ph += TWO_PI * f / RATE
        if kind == "soft":  # a rounded square: bright but not harsh
            v = math.tanh(2.5 * math.sin(ph)) * 0.8
        elif kind == "bell":
            v = math.sin(ph) + 0.35 * math.sin(2.76 * ph) * math.exp(-6 * t) + 0.2 * math.sin(5.4 * ph) * math.exp(-9 * t)
            v *= 0.7
        elif kind == "pluck":
            v = math.sin(ph) + 0.5 * math.sin(2 * ph) * math.exp(-5 * t) + 0.25 * math.sin(3 * ph) * math.exp(-8 * t)
            v *= 0.6
        elif kind == "bass":
            v = math.sin(ph) + 0.3 * math.sin(2 * ph) + 0.1 * math.sin(3 * ph)
            v *= 0.7
        elif kind == "organ":
            v = 0.6 * math.sin(ph) + 0.3 * math.sin(2 * ph) + 0.15 * math.sin(4 * ph)
        else:  # sine
            v = math.sin(ph)
        out.append(v * env[i])
    return out


def noise(dur, rng, low=0.0, high=1.0, decay=None, attack=0.002, release=0.02):
    """Noise through a one-pole high-pass (`low`) and low-pass (`high`), coefficients 0..1."""
    n = int(dur * RATE)
    env = envelope(n, attack, release, decay)
    out, lp, hp_prev_in, hp = [], 0.0, 0.0, 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        lp += high * (x - lp)
        hp = (1 - low) * (hp + lp - hp_prev_in) if low else lp
        hp_prev_in = lp
        out.append(hp * env[i])
    return out


def kick(rng):
    n = int(0.18 * RATE)
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 48 + 110 * math.exp(-t * 30)
        ph += TWO_PI * f / RATE
        out.append(math.sin(ph) * math.exp(-t * 16))
    return out


def hat(rng, dur=0.05):
    return noise(dur, rng, low=0.6, high=0.9, decay=60)


def snare(rng):
    body = tone(190, 0.12, "sine", decay=25)
    rattle = noise(0.16, rng, low=0.3, high=0.6, decay=22)
    return [a * 0.5 + b * 0.7 for a, b in zip(body + [0.0] * len(rattle), rattle)]


# -- finishing ---------------------------------------------------------------------------------


# How loud the loudest second of a sound plays (the file's level times its table volume), in dB
# below full scale: every effect alike, the music under them, so that no sound jumps out.
EFFECT_LOUDNESS = -13.0
MUSIC_LOUDNESS = -18.0
CEILING = 0.95
# A sound with sharp peaks is brought up by rounding its peaks off, at most this far (in dB).
MAX_LIMITING = 6.0


def loudest_second(data):
    window = min(RATE, len(data))
    acc = sum(v * v for v in data[:window])
    top = acc
    for i in range(window, len(data)):
        acc += data[i] * data[i] - data[i - window] * data[i - window]
        top = max(top, acc)
    return math.sqrt(max(top, 1e-18) / window)


def finish(data, volume, music=False):
    """Scales a sound to its kind's loudness (its table volume taken into account), rounding off
    the peaks that would pass the ceiling."""
    target = 10 ** (((MUSIC_LOUDNESS if music else EFFECT_LOUDNESS) - 20 * math.log10(volume)) / 20)
    top = max(1e-9, max(abs(v) for v in data))
    most = CEILING * 10 ** (MAX_LIMITING / 20) / top
    k = min(target / loudest_second(data), most)
    out = data
    for _ in range(3):  # rounding the peaks off takes some loudness: measure again
        out = [CEILING * math.tanh(v * k / CEILING) for v in data]
        k = min(k * target / loudest_second(out), most)
    return out


def write_wav(path, data):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in data)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# -- music ---------------------------------------------------------------------------------------

CHORDS = {  # triads as semitones above C4 (MIDI 60)
    "C": (0, 4, 7), "Am": (-3, 0, 4), "F": (-7, -3, 0), "G": (-5, -1, 2), "Em": (-8, -5, -1),
    "D": (-10, -6, -3), "Dm": (-10, -7, -3), "Bb": (-14, -10, -7), "E7": (-8, -4, -1),
}
ROOTS = {"C": 48, "Am": 45, "F": 41, "G": 43, "Em": 40, "D": 38, "Dm": 38, "Bb": 46, "E7": 40}


def song(bpm, bars, progression, melody, lead="soft", keys="organ", transpose=0, swing=0.0, drums=True, seed=1, loop=True, tail=0.0):
    """Renders a song: one chord per bar, a bass line, chord stabs, a lead melody and light drums.
    `melody` is a list of (beat, length in beats, MIDI note) over the whole song."""
    beat = 60.0 / bpm
    length = bars * 4 * beat
    buf = Buffer(length + tail, wrap=loop)
    rng = random.Random(seed)
    for bar in range(bars):
        name = progression[bar % len(progression)]
        t0 = bar * 4 * beat
        root = ROOTS[name] + transpose
        for b, off in ((0, 0), (1.5, 12), (2, 0), (3, 7)):
            buf.add(t0 + b * beat, tone(midi_hz(root + off - 12), beat * 0.9, "bass", decay=2.5), 0.55)
        for b in (0.5, 1.5, 2.5, 3.5):
            for s in CHORDS[name]:
                buf.add(t0 + b * beat, tone(midi_hz(60 + s + transpose), beat * 0.45, keys, decay=5, release=0.05), 0.13)
        if drums:
            for b in range(4):
                if b in (0, 2):
                    buf.add(t0 + b * beat, kick(rng), 0.55)
                else:
                    buf.add(t0 + b * beat, snare(rng), 0.22)
            for h in range(8):
                sw = swing * beat if h % 2 else 0.0
                buf.add(t0 + h * beat / 2 + sw, hat(rng), 0.12 if h % 2 else 0.18)
    for b, dur, note in melody:
        buf.add(b * beat, tone(midi_hz(note + transpose), dur * beat * 0.95, lead, decay=1.2, vibrato=0.004, release=0.06), 0.3)
    return buf.data


def phrase(notes, start=0.0):
    """Turns 'beat:len:note' groups into melody tuples, from a compact list."""
    out = []
    t = start
    for n in notes:
        if n is None:
            t += 0.5
            continue
        note, dur = n
        if note is not None:
            out.append((t, dur, note))
        t += dur
    return out


def in_store_music():
    # a relaxed shop tune in C: C Am F G twice, the second time with a higher answer
    a = [(72, 1), (76, 0.5), (79, 0.5), (76, 1), (74, 1), (72, 0.5), (69, 0.5), (72, 1.5), (None, 1.5),
         (77, 1), (76, 0.5), (74, 0.5), (72, 1), (74, 1), (76, 1.5), (74, 0.5), (71, 1), (67, 1)]
    b = [(79, 1), (81, 0.5), (79, 0.5), (76, 1), (72, 1), (76, 0.5), (79, 0.5), (84, 1.5), (None, 1.5),
         (81, 1), (79, 0.5), (77, 0.5), (76, 1), (74, 1), (72, 1), (74, 0.5), (76, 0.5), (72, 2)]
    mel = phrase(a) + phrase(b, 16)
    return song(120, 8, ["C", "Am", "F", "G"], mel, lead="soft", keys="organ", swing=0.08, seed=3)


def theme_song():
    a = [(67, 0.5), (71, 0.5), (74, 1), (71, 0.5), (74, 0.5), (79, 1), (78, 0.5), (76, 0.5), (74, 1), (71, 1), (None, 1),
         (72, 0.5), (76, 0.5), (79, 1), (76, 0.5), (72, 0.5), (74, 1.5), (78, 0.5), (81, 1), (79, 1)]
    b = [(83, 1), (81, 0.5), (79, 0.5), (76, 1), (79, 1), (81, 0.5), (79, 0.5), (76, 0.5), (74, 0.5), (71, 1), (None, 1),
         (72, 0.5), (74, 0.5), (76, 1), (79, 1), (78, 0.5), (74, 0.5), (79, 2.5)]
    mel = phrase(a) + phrase(b, 16)
    return song(132, 8, ["G", "Em", "C", "D"], mel, lead="bell", keys="pluck", seed=5)


def the_end_song():
    a = [(69, 1.5), (72, 0.5), (77, 2), (76, 1), (72, 1), (74, 1.5), (70, 0.5), (69, 2), (None, 2),
         (65, 1), (69, 1), (72, 1), (77, 1), (79, 1.5), (77, 0.5), (76, 1), (72, 1)]
    b = [(81, 1.5), (79, 0.5), (77, 2), (76, 1), (79, 1), (77, 1.5), (74, 0.5), (72, 2), (None, 2),
         (70, 1), (74, 1), (77, 1), (82, 1), (81, 2), (77, 2)]
    mel = phrase(a) + phrase(b, 16)
    return song(96, 8, ["F", "C", "Dm", "Bb"], mel, lead="bell", keys="organ", seed=7)


def level_intro():
    """A short jingle that announces the level: a run up and a bright held chord."""
    buf = Buffer(5.0)
    run = [60, 64, 67, 72, 67, 72, 76, 79]
    for k, m in enumerate(run):
        buf.add(0.1 + k * 0.14, tone(midi_hz(m), 0.22, "pluck", decay=6), 0.45)
    for k, m in enumerate((72, 76, 79, 84)):
        buf.add(1.35, tone(midi_hz(m), 2.6, "bell", decay=1.1, release=0.6), 0.3)
    buf.add(1.35, tone(midi_hz(48), 2.4, "bass", decay=1.5, release=0.6), 0.5)
    rng = random.Random(11)
    for k in range(4):
        buf.add(0.1 + k * 0.28, hat(rng), 0.2)
    buf.add(1.35, noise(1.0, rng, low=0.8, high=0.6, decay=5), 0.035)
    return buf.data


# -- effects ---------------------------------------------------------------------------------------


def till_belp():
    """Two bright register blips, the second higher: an item is in the trolley."""
    buf = Buffer(0.4)
    buf.add(0.0, tone(midi_hz(84), 0.09, "soft", decay=18), 0.6)
    buf.add(0.08, tone(midi_hz(91), 0.3, "bell", decay=9), 0.7)
    return buf.data


def level_complete():
    buf = Buffer(2.4)
    for k, m in enumerate((67, 72, 76, 79, 84)):
        buf.add(k * 0.11, tone(midi_hz(m), 0.25, "soft", decay=5), 0.35)
    for m in (72, 76, 79, 84, 88):
        buf.add(0.6, tone(midi_hz(m), 1.7, "bell", decay=1.5, release=0.4), 0.22)
    rng = random.Random(21)
    buf.add(0.6, noise(0.8, rng, low=0.8, high=0.6, decay=5), 0.035)
    return buf.data


def level_failed():
    """Three falling notes that droop at the end."""
    buf = Buffer(2.0)
    for k, m in enumerate((67, 66, 65)):
        buf.add(k * 0.32, tone(midi_hz(m), 0.3, "organ", decay=2, vibrato=0.01), 0.5)
    buf.add(0.96, tone(midi_hz(64), 0.95, "organ", decay=1.2, vibrato=0.02, slide=-2.0, release=0.3), 0.55)
    buf.add(0.0, tone(midi_hz(43), 1.9, "bass", decay=1.4, release=0.4), 0.35)
    return buf.data


def till_unavailable():
    """A low double buzz: this till is closed."""
    buf = Buffer(0.55)
    for k in range(2):
        buf.add(k * 0.22, tone(midi_hz(43), 0.18, "soft", release=0.03), 0.6)
        buf.add(k * 0.22, tone(midi_hz(44), 0.18, "soft", release=0.03), 0.4)
    return buf.data


def not_all_items_collected():
    """A questioning 'uh-oh': down a fourth, the second note bending."""
    buf = Buffer(0.7)
    buf.add(0.0, tone(midi_hz(76), 0.2, "soft", decay=4), 0.5)
    buf.add(0.22, tone(midi_hz(71), 0.42, "soft", decay=3, slide=-1.0, release=0.1), 0.5)
    return buf.data


def thief():
    """A quick swoosh and a sly three-note pluck."""
    rng = random.Random(31)
    buf = Buffer(0.9)
    n = int(0.45 * RATE)
    sweep = []
    lp = 0.0
    for i in range(n):
        c = 0.03 + 0.2 * math.sin(math.pi * i / n)
        lp += c * (rng.uniform(-1, 1) - lp)
        sweep.append(lp * math.sin(math.pi * i / n))
    buf.add(0.0, sweep, 0.9)
    for k, m in enumerate((70, 67, 63)):
        buf.add(0.35 + k * 0.12, tone(midi_hz(m), 0.14, "pluck", decay=10), 0.5)
    return buf.data


def text_message():
    buf = Buffer(0.45)
    buf.add(0.0, tone(midi_hz(88), 0.12, "bell", decay=14), 0.55)
    buf.add(0.12, tone(midi_hz(93), 0.3, "bell", decay=10), 0.55)
    return buf.data


def item_spawn():
    """A rising sparkle: the item has landed."""
    buf = Buffer(0.75)
    for k, m in enumerate((79, 84, 88, 91, 96)):
        buf.add(k * 0.06, tone(midi_hz(m), 0.35, "bell", decay=8), 0.35)
    buf.add(0.0, tone(midi_hz(67), 0.5, "sine", decay=6, slide=12), 0.3)
    return buf.data


def potential_item_spawn():
    buf = Buffer(0.2)
    buf.add(0.0, tone(midi_hz(81), 0.15, "pluck", decay=20), 0.6)
    return buf.data


def seagull():
    """Two gull calls: a squeal that rises and falls, with a rough edge."""
    buf = Buffer(1.1)
    rng = random.Random(41)
    for k, (start, dur) in enumerate(((0.0, 0.42), (0.5, 0.5))):
        n = int(dur * RATE)
        out, ph = [], 0.0
        for i in range(n):
            x = i / n
            f = 1300 + 900 * math.sin(math.pi * min(1.0, x * 1.6)) - 500 * x
            f *= 1 + 0.03 * math.sin(TWO_PI * 38 * i / RATE)
            ph += TWO_PI * f / RATE
            env = math.sin(math.pi * x) ** 0.7
            v = math.tanh(2.2 * math.sin(ph)) * 0.6 + 0.2 * math.sin(2 * ph) + 0.04 * rng.uniform(-1, 1)
            out.append(v * env)
        buf.add(start, out, 0.6)
    return buf.data


def prize_unlocked():
    buf = Buffer(2.6)
    rng = random.Random(51)
    for k, m in enumerate((72, 76, 79, 84, 79, 84, 88)):
        buf.add(k * 0.09, tone(midi_hz(m), 0.2, "pluck", decay=8), 0.35)
    for m in (76, 79, 84, 88):
        buf.add(0.7, tone(midi_hz(m), 1.8, "bell", decay=1.4, release=0.4, vibrato=0.006), 0.22)
    for k in range(10):
        buf.add(0.7 + k * 0.13, tone(midi_hz(96 + (k * 5) % 9), 0.12, "bell", decay=20), 0.12)
    buf.add(0.7, noise(0.8, rng, low=0.8, high=0.6, decay=5), 0.035)
    return buf.data


# -- clips that are not in the sound table (trolley crashes, passing a person, spillages, aisles) --


def crash(seed, pitch):
    """A metal trolley knock: a clank of inharmonic partials over a short burst of noise."""
    rng = random.Random(seed)
    buf = Buffer(0.5)
    buf.add(0.0, noise(0.12, rng, low=0.2, high=0.7, decay=30), 0.8)
    for ratio, amp, dec in ((1.0, 0.5, 14), (2.41, 0.35, 18), (3.93, 0.25, 24), (5.6, 0.15, 30)):
        buf.add(0.0, tone(pitch * ratio, 0.45, "sine", decay=dec, attack=0.001), amp)
    buf.add(0.0, kick(rng), 0.5)
    return buf.data


def person_bump():
    """A friendly hum of two murmured notes: excuse me."""
    buf = Buffer(0.7)
    for start, m, d in ((0.0, 57, 0.22), (0.24, 54, 0.38)):
        buf.add(start, tone(midi_hz(m), d, "organ", attack=0.04, release=0.1, vibrato=0.015), 0.5)
        buf.add(start, tone(midi_hz(m + 19), d, "sine", attack=0.04, release=0.1), 0.08)
    return buf.data


def splash():
    rng = random.Random(61)
    buf = Buffer(0.6)
    n = int(0.5 * RATE)
    lp = 0.0
    out = []
    for i in range(n):
        x = i / n
        c = 0.5 * (1 - x) + 0.05
        lp += c * (rng.uniform(-1, 1) - lp)
        out.append(lp * math.exp(-6 * x) * min(1.0, i / 100))
    buf.add(0.0, out, 1.0)
    for k, m in enumerate((84, 88, 81)):
        buf.add(0.05 + k * 0.07, tone(midi_hz(m), 0.08, "sine", decay=30, slide=5), 0.2)
    return buf.data


def aisle_swing():
    """A hinge creak and the whoosh of the swinging shelf end."""
    rng = random.Random(71)
    buf = Buffer(0.8)
    n = int(0.35 * RATE)
    out, ph = [], 0.0
    for i in range(n):
        x = i / n
        f = 420 + 260 * x
        ph += TWO_PI * f / RATE
        grain = 1.0 if (i // 180) % 2 == 0 else 0.45
        out.append(math.tanh(3 * math.sin(ph)) * math.sin(math.pi * x) * grain)
    buf.add(0.0, out, 0.3)
    whoosh, lp = [], 0.0
    m = int(0.5 * RATE)
    for i in range(m):
        x = i / m
        lp += (0.08 + 0.4 * math.sin(math.pi * x)) * (rng.uniform(-1, 1) - lp)
        whoosh.append(lp * math.sin(math.pi * x))
    buf.add(0.2, whoosh, 0.8)
    return buf.data


# -- the table -------------------------------------------------------------------------------------

# (SoundId name, maker, volume, loop). Order follows the SoundId values.
SOUNDS = [
    ("ThemeSong", theme_song, 0.6, True),
    ("LevelIntro", level_intro, 0.7, False),
    ("TillBelp", till_belp, 0.8, False),
    ("InStoreMusic", in_store_music, 0.45, True),
    ("LevelFailed", level_failed, 0.8, False),
    ("LevelComplete", level_complete, 0.8, False),
    ("TillUnavailable", till_unavailable, 0.7, False),
    ("NotAllItemsCollected", not_all_items_collected, 0.8, False),
    ("Thief", thief, 0.8, False),
    ("TextMessage", text_message, 0.7, False),
    ("ItemSpawn", item_spawn, 0.8, False),
    ("PotentialItemSpawn", potential_item_spawn, 0.8, False),
    ("Seagull", seagull, 0.6, False),
    ("TheEndSong", the_end_song, 0.6, True),
    ("PrizeUnlocked", prize_unlocked, 0.8, False),
]

CLIPS = [
    ("TrolleyCrash1", lambda: crash(81, 310.0), 1.0),
    ("TrolleyCrash2", lambda: crash(82, 365.0), 1.0),
    ("TrolleyCrash3", lambda: crash(83, 270.0), 1.0),
    ("PersonBump", person_bump, 0.7),
    ("Splash", splash, 1.0),
    ("AisleSwing", aisle_swing, 0.6),
]


def generate(folder):
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(os.path.join(folder, "clips"))
    table = []
    for name, make, volume, loop in SOUNDS:
        write_wav(os.path.join(folder, name + ".wav"), finish(make(), volume, music=loop))
        table.append({"id": name, "file": name + ".wav", "volume": volume, "loop": loop})
    clips = []
    for name, make, volume in CLIPS:
        write_wav(os.path.join(folder, "clips", name + ".wav"), finish(make(), volume))
        clips.append({"name": name, "file": "clips/%s.wav" % name, "volume": volume})
    for path, data in ((os.path.join(folder, "sounds.json"), table), (os.path.join(folder, "clips.json"), clips)):
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(json.dumps(data, indent=1) + "\n")
