#!/usr/bin/env python3
"""Writes the tutor's sound effects and tunes.

Effects: 18 short synthesised WAVE files A.wav .. R.wav (8-bit mono, 11025 Hz).
Tunes: 26 type-0 MIDI files A.mid .. Z.mid, short arrangements of public-domain melodies
(folk songs and classical themes whose composers died long ago).

Only the standard library is used; the output is the same on every run.

    python3 tools/sounds/make_sounds.py resources/points/sounds
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 11025


# ---------------------------------------------------------------- effects

def envelope(i, n, attack=0.01, release=0.25):
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / (total * release)) if release > 0 else 1.0
    return max(0.0, a * r)


def tone(freqs, seconds, shape="sine", vibrato=0.0, noise=0.0, seed=1):
    """freqs: function of time (s) -> frequency in Hz."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freqs(t) * (1 + vibrato * math.sin(2 * math.pi * 6 * t))
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.6
        elif shape == "saw":
            v = ((phase / (2 * math.pi)) % 1.0) * 2 - 1
            v *= 0.7
        else:  # triangle
            x = (phase / (2 * math.pi)) % 1.0
            v = 4 * abs(x - 0.5) - 1
        if noise:
            v = v * (1 - noise) + noise * (rnd.random() * 2 - 1)
        out.append(v * envelope(i, n))
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def glide(a, b, seconds):
    return lambda t: a + (b - a) * min(t / seconds, 1.0)


def notes(seq, shape="square"):
    return concat(*[tone(lambda t, f=f: f, d, shape) if f else silence(d) for f, d in seq])


EFFECTS = [
    lambda: tone(glide(300, 900, 0.25), 0.25),                          # A rising whistle
    lambda: tone(glide(900, 250, 0.3), 0.3),                            # B falling whistle
    lambda: tone(lambda t: 180 + 60 * math.sin(2 * math.pi * 9 * t), 0.45, "saw"),  # C wobble
    lambda: notes([(523, 0.08), (659, 0.08), (784, 0.14)]),             # D arpeggio up
    lambda: notes([(784, 0.08), (659, 0.08), (523, 0.16)]),             # E arpeggio down
    lambda: tone(lambda t: 110, 0.35, "square", noise=0.3),             # F buzz
    lambda: tone(glide(1500, 400, 0.12), 0.12, "triangle"),             # G zap
    lambda: concat(tone(lambda t: 440, 0.07), silence(0.05), tone(lambda t: 440, 0.07)),  # H double blip
    lambda: tone(lambda t: 220 * (2 ** (int(t * 20) % 4 / 12)), 0.4, "square"),  # I trill
    lambda: tone(glide(200, 120, 0.5), 0.5, "saw", vibrato=0.05),       # J groan
    lambda: tone(lambda t: 660, 0.3, "sine", vibrato=0.04),             # K ping
    lambda: tone(lambda t: 0, 0.25, "sine", noise=1.0, seed=7),         # L hiss
    lambda: concat(*[tone(lambda t, f=f: f, 0.05, "triangle") for f in (400, 500, 600, 700, 800)]),  # M ladder
    lambda: tone(lambda t: 330 + 330 * abs(math.sin(2 * math.pi * 3 * t)), 0.45, "triangle"),  # N boing
    lambda: notes([(392, 0.12), (0, 0.03), (330, 0.25)], "triangle"),   # O uh-oh
    lambda: tone(glide(80, 40, 0.3), 0.3, "square", noise=0.2),         # P thud
    lambda: tone(lambda t: 1000 + 400 * math.sin(2 * math.pi * 25 * t), 0.3, "sine"),  # Q chirp
    lambda: concat(*[tone(glide(600 - 60 * k, 300 - 30 * k, 0.12), 0.12, "saw") for k in range(3)]),  # R wah-wah-wah
]


def write_wave(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    data = bytes(int(128 + 100 * s / peak) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)


# ---------------------------------------------------------------- tunes

# Melodies as "NOTE:beats" with NOTE like C4, F#4, Bb3 or R (rest). Public-domain tunes.
TUNES = {
    "A": ("Ode to Joy", 150, "E4:1 E4:1 F4:1 G4:1 G4:1 F4:1 E4:1 D4:1 C4:1 C4:1 D4:1 E4:1 E4:1.5 D4:.5 D4:2"),
    "B": ("Twinkle, Twinkle", 140, "C4:1 C4:1 G4:1 G4:1 A4:1 A4:1 G4:2 F4:1 F4:1 E4:1 E4:1 D4:1 D4:1 C4:2"),
    "C": ("Frere Jacques", 150, "C4:1 D4:1 E4:1 C4:1 C4:1 D4:1 E4:1 C4:1 E4:1 F4:1 G4:2 E4:1 F4:1 G4:2"),
    "D": ("Yankee Doodle", 170, "C4:1 C4:1 D4:1 E4:1 C4:1 E4:1 D4:2 C4:1 C4:1 D4:1 E4:1 C4:2 B3:2"),
    "E": ("When the Saints", 160, "C4:1 E4:1 F4:1 G4:4 C4:1 E4:1 F4:1 G4:4 C4:1 E4:1 F4:1 G4:2 E4:2 C4:2 E4:2 D4:4"),
    "F": ("Oh! Susanna", 170, "C4:.5 D4:.5 E4:1 G4:1 G4:1.5 A4:.5 G4:1 E4:1 C4:1.5 D4:.5 E4:1 E4:1 D4:1 C4:1 D4:3"),
    "G": ("Jingle Bells", 180, "E4:1 E4:1 E4:2 E4:1 E4:1 E4:2 E4:1 G4:1 C4:1.5 D4:.5 E4:4"),
    "H": ("Camptown Races", 170, "G4:1 G4:1 E4:1 G4:1 A4:1 G4:1 E4:2 E4:1 D4:3 E4:1 D4:3"),
    "I": ("Row, Row, Row Your Boat", 140, "C4:1.5 C4:1.5 C4:1 D4:.5 E4:1.5 E4:1 D4:.5 E4:1 F4:.5 G4:3"),
    "J": ("Mary Had a Little Lamb", 150, "E4:1 D4:1 C4:1 D4:1 E4:1 E4:1 E4:2 D4:1 D4:1 D4:2 E4:1 G4:1 G4:2"),
    "K": ("London Bridge", 150, "G4:1.5 A4:.5 G4:1 F4:1 E4:1 F4:1 G4:2 D4:1 E4:1 F4:2 E4:1 F4:1 G4:2"),
    "L": ("Old MacDonald", 160, "G4:1 G4:1 G4:1 D4:1 E4:1 E4:1 D4:2 B4:1 B4:1 A4:1 A4:1 G4:3"),
    "M": ("Amazing Grace", 100, "D4:1 G4:2 B4:.5 G4:.5 B4:2 A4:1 G4:2 E4:1 D4:2 D4:1 G4:2 B4:.5 G4:.5 B4:2 A4:1 D5:3"),
    "N": ("Auld Lang Syne", 110, "C4:1 F4:1.5 F4:.5 F4:1 A4:1 G4:1.5 F4:.5 G4:1 A4:1 F4:1.5 F4:.5 A4:1 C5:1 D5:3"),
    "O": ("Brahms' Lullaby", 110, "E4:.5 E4:.5 G4:2 E4:.5 E4:.5 G4:2 E4:.5 G4:.5 C5:1 B4:1.5 A4:.5 A4:1 G4:1"),
    "P": ("Can-can (Offenbach)", 200, "C4:2 D4:.5 F4:.5 E4:.5 D4:.5 G4:1 G4:1 G4:.5 A4:.5 E4:.5 F4:.5 D4:1 D4:1 D4:.5 F4:.5 E4:.5 D4:.5 C4:.5 C5:.5 B4:.5 A4:.5 G4:.5 F4:.5 E4:.5 D4:.5 C4:2"),
    "Q": ("Turkey in the Straw", 180, "G4:.5 F#4:.5 G4:.5 E4:.5 C4:1 C4:.5 D4:.5 E4:.5 F4:.5 G4:1 G4:1 G4:.5 A4:.5 G4:.5 E4:.5 C4:2"),
    "R": ("Home on the Range", 130, "G3:1 G3:1 C4:1 D4:1 E4:3 C4:1 B3:1 A3:1 F4:1 F4:1 F4:2"),
    "S": ("Greensleeves", 130, "A4:1 C5:2 D5:1 E5:1.5 F5:.5 E5:1 D5:2 B4:1 G4:1.5 A4:.5 B4:1 C5:2 A4:1 A4:1.5 G#4:.5 A4:1 B4:2 G#4:1 E4:2"),
    "T": ("Pop Goes the Weasel", 170, "C4:1 C4:.5 D4:1 D4:.5 E4:.5 G4:.5 E4:.5 C4:1 G3:.5 C4:1 C4:.5 D4:1 D4:.5 E4:1.5 C4:1 G3:.5"),
    "U": ("Skip to My Lou", 170, "E4:1 C4:1 E4:1 C4:1 E4:.5 E4:.5 G4:2 D4:1 B3:1 D4:1 B3:1 D4:.5 D4:.5 F4:2"),
    "V": ("Minuet in G (Petzold)", 140, "D5:1 G4:.5 A4:.5 B4:.5 C5:.5 D5:1 G4:1 G4:1 E5:1 C5:.5 D5:.5 E5:.5 F#5:.5 G5:1 G4:1 G4:1"),
    "W": ("Eine kleine Nachtmusik (Mozart)", 150, "G4:1 R:.5 D4:.5 G4:1 R:.5 D4:.5 G4:.5 D4:.5 G4:.5 B4:.5 D5:2 C5:1 R:.5 A4:.5 C5:1 R:.5 A4:.5 C5:.5 A4:.5 F#4:.5 A4:.5 D4:2"),
    "X": ("Fur Elise (Beethoven)", 130, "E5:.5 D#5:.5 E5:.5 D#5:.5 E5:.5 B4:.5 D5:.5 C5:.5 A4:1.5 C4:.5 E4:.5 A4:.5 B4:1.5 E4:.5 G#4:.5 B4:.5 C5:2"),
    "Y": ("In the Hall of the Mountain King (Grieg)", 170, "D4:.5 E4:.5 F4:.5 G4:.5 A4:.5 F4:.5 A4:1 G#4:.5 E4:.5 G#4:1 G4:.5 Eb4:.5 G4:1 D4:.5 E4:.5 F4:.5 G4:.5 A4:.5 F4:.5 A4:.5 D5:.5 C5:.5 A4:.5 F4:.5 A4:.5 C5:2"),
    "Z": ("The Entertainer (Joplin)", 150, "D4:.5 D#4:.5 E4:.5 C5:1 E4:.5 C5:1 E4:.5 C5:2.5 C5:.5 D5:.5 D#5:.5 E5:.5 C5:.5 D5:.5 E5:1 B4:.5 D5:1 C5:2"),
}

PROGRAMS = [0, 11, 73, 24, 56, 40, 71, 13, 0, 11, 46, 25, 19, 0, 10, 56, 105, 25, 24, 12, 0, 6, 48, 0, 32, 0]

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_note(name):
    base = NOTE_BASE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


def varlen(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.insert(0, (v & 0x7F) | 0x80)
        v >>= 7
    return bytes(out)


def midi_bytes(tempo_bpm, melody, program):
    tpq = 96
    ev = bytearray()
    ev += varlen(0) + b"\xFF\x51\x03" + struct.pack(">I", 60000000 // tempo_bpm)[1:]
    ev += varlen(0) + bytes((0xC0, program))
    ev += varlen(0) + bytes((0xC1, 32))  # a bass line on channel 2
    delay = 0
    for token in melody.split():
        name, beats = token.split(":")
        ticks = int(round(float(beats) * tpq))
        if name == "R":
            delay += ticks
            continue
        n = midi_note(name)
        ev += varlen(delay) + bytes((0x90, n, 96))
        ev += varlen(0) + bytes((0x91, max(n - 24, 28), 70))
        ev += varlen(int(ticks * 0.9)) + bytes((0x80, n, 0))
        ev += varlen(0) + bytes((0x81, max(n - 24, 28), 0))
        delay = ticks - int(ticks * 0.9)
    ev += varlen(delay + tpq) + b"\xFF\x2F\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, tpq)
    return header + b"MTrk" + struct.pack(">I", len(ev)) + bytes(ev)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/points/sounds"
    os.makedirs(out, exist_ok=True)
    for i, make in enumerate(EFFECTS):
        write_wave(os.path.join(out, chr(ord("A") + i) + ".wav"), make())
    for i, (letter, (title, tempo, melody)) in enumerate(sorted(TUNES.items())):
        with open(os.path.join(out, letter + ".mid"), "wb") as f:
            f.write(midi_bytes(tempo, melody, PROGRAMS[i]))


if __name__ == "__main__":
    main()
