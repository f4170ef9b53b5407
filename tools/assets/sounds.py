"""Sound effects and the two music loops, synthesised and encoded to Ogg Vorbis with oggenc.

Music is a small step sequencer: a detuned-saw pad, a triangle bass, a pulse arpeggio and lead,
and drums (a pitch-swept sine kick, a noise snare, high-passed noise hats). Every track is built
in a buffer exactly one loop long; notes that ring past the end wrap round to the start and all
filtering is done in the frequency domain over the whole loop, so the last sample runs straight
into the first and the loop has no click.
"""

import functools
import os
import subprocess
import tempfile
import wave
import zlib

import numpy as np

RATE = 44100


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def m(name):
    """'A4' -> 69."""
    pitch, octave = name[:-1], int(name[-1])
    return 12 * (octave + 1) + NOTE[pitch]


# ------------------------------------------------------------------ building blocks


def env(n, attack, release):
    """Linear attack, sustain, linear release; lengths in samples."""
    e = np.ones(n, np.float64)
    a = min(n, max(1, int(attack)))
    e[:a] = np.linspace(0, 1, a, endpoint=False)
    r = min(n, max(1, int(release)))
    e[n - r :] *= np.linspace(1, 0, r)
    return e


def decay(n, seconds):
    return np.exp(-np.arange(n) / (seconds * RATE))


def osc(kind, freq, n, phase=0.0, duty=0.5, vibrato=0.0):
    t = np.arange(n) / RATE
    f = freq * (1 + vibrato * np.sin(2 * np.pi * 5.5 * t))
    ph = phase + np.cumsum(f) / RATE
    frac = ph % 1.0
    if kind == "sine":
        return np.sin(2 * np.pi * ph)
    if kind == "saw":
        return 2 * frac - 1
    if kind == "tri":
        return 4 * np.abs(frac - 0.5) - 1
    if kind == "pulse":
        return np.where(frac < duty, 1.0, -1.0)
    raise ValueError(kind)


def spectral(x, lowpass=None, highpass=None, order=2):
    """Zero-phase filtering over the whole (circular) buffer."""
    spectrum = np.fft.rfft(x, axis=0)
    f = np.fft.rfftfreq(x.shape[0], 1 / RATE)
    g = np.ones_like(f)
    if lowpass:
        g *= 1 / np.sqrt(1 + (f / lowpass) ** (2 * order))
    if highpass:
        g *= 1 / np.sqrt(1 + (highpass / np.maximum(f, 1e-3)) ** (2 * order))
    shape = (-1,) + (1,) * (x.ndim - 1)
    return np.fft.irfft(spectrum * g.reshape(shape), n=x.shape[0], axis=0)


class Track:
    """A buffer one loop long; add() wraps notes round the loop's end."""

    def __init__(self, length):
        self.buf = np.zeros(length, np.float64)

    def add(self, start, sig, gain=1.0):
        n = len(self.buf)
        start = int(start) % n
        end = start + len(sig)
        if end <= n:
            self.buf[start:end] += sig * gain
        else:
            first = n - start
            self.buf[start:] += sig[:first] * gain
            rest = sig[first:]
            while len(rest):
                k = min(n, len(rest))
                self.buf[:k] += rest[:k] * gain
                rest = rest[k:]


@functools.lru_cache(maxsize=None)
def kick(n=None):
    n = n or int(0.32 * RATE)
    t = np.arange(n) / RATE
    f = 48 + 110 * np.exp(-t * 28)
    ph = np.cumsum(f) / RATE
    click = np.exp(-t * 400) * 0.3
    return (np.sin(2 * np.pi * ph) * decay(n, 0.11) + click) * 0.95


def snare(rng, n=None):
    n = n or int(0.2 * RATE)
    noise = rng.uniform(-1, 1, n)
    tone = np.sin(2 * np.pi * 185 * np.arange(n) / RATE) * decay(n, 0.05)
    return noise * decay(n, 0.055) * 0.7 + tone * 0.45


def hat(rng, open_=False):
    n = int((0.16 if open_ else 0.045) * RATE)
    return rng.uniform(-1, 1, n) * decay(n, 0.05 if open_ else 0.012)


@functools.lru_cache(maxsize=None)
def note(kind, midi, seconds, attack=0.005, release=0.05, duty=0.5, vibrato=0.0, detune=None, phase=0.0):
    n = int(seconds * RATE)
    f = midi_hz(midi)
    if detune:
        sig = sum(osc(kind, f * 2 ** (c / 1200), n, phase=phase + i * 0.31, duty=duty) for i, c in enumerate(detune)) / len(detune)
    else:
        sig = osc(kind, f, n, phase=phase, duty=duty, vibrato=vibrato)
    return sig * env(n, attack * RATE, release * RATE)


def chord_notes(root, quality):
    third = 3 if quality == "m" else 4
    return [root, root + third, root + 7]


# ------------------------------------------------------------------ music


def compose(bpm, bars, chords, melody, style, seed):
    """chords: per bar (root midi, 'M' or 'm'); melody: list of (bar, step16, midi, steps)."""
    beat = RATE * 60 // bpm
    assert (RATE * 60) % bpm == 0, "a beat must be a whole number of samples"
    bar = beat * 4
    step = bar // 16
    length = bar * bars
    rng = np.random.RandomState(seed)
    pad, bass, arp, lead, kicks, snares, hats = (Track(length) for _ in range(7))

    for b in range(bars):
        root, q = chords[b % len(chords)]
        t0 = b * bar
        tones = chord_notes(root, q)
        # Pad: the chord an octave up, slow swell, ringing into the next bar.
        for k, tone in enumerate(tones):
            pad.add(t0, note("saw", tone + 12, (bar + step * 4) / RATE, attack=0.25, release=0.35, detune=(-9, 0, 8), phase=0.1 * k), 0.16)
        # Bass.
        if style == "menu":
            for beat_i, off in ((0, 0), (2, 0), (3, 7)):
                bass.add(t0 + beat_i * beat, note("tri", root - 12 + off, beat * (2 if beat_i == 0 else 1) / RATE * 0.95, release=0.08), 0.5)
        else:
            for s16 in range(0, 16, 2):
                off = 12 if s16 % 8 == 4 else 0
                bass.add(t0 + s16 * step, note("tri", root - 12 + off, step * 1.8 / RATE, release=0.03) + 0.35 * note("pulse", root - 12 + off, step * 1.8 / RATE, release=0.03, duty=0.3), 0.42)
        # Arpeggio in eighths (menu) or sixteenths (battle).
        pattern = [0, 1, 2, 1] if style == "menu" else [0, 2, 1, 2]
        every = 2 if style == "menu" else 1
        for s16 in range(0, 16, every):
            tone = tones[pattern[(s16 // every) % 4]] + (24 if style == "menu" else 12)
            arp.add(t0 + s16 * step, note("pulse", tone, step * every * 0.9 / RATE, release=0.05, duty=0.25) * decay(int(step * every * 0.9), 0.18), 0.1 if style == "menu" else 0.075)
        # Drums.
        if style == "menu":
            kicks.add(t0, kick(), 0.55)
            kicks.add(t0 + 2 * beat + step * 2, kick(), 0.35)
            snares.add(t0 + beat, snare(rng), 0.16)
            snares.add(t0 + 3 * beat, snare(rng), 0.2)
            for s16 in range(0, 16, 2):
                hats.add(t0 + s16 * step, hat(rng, s16 % 8 == 4), 0.08)
        else:
            for s16 in (0, 6, 8, 11):
                kicks.add(t0 + s16 * step, kick(), 0.75)
            for s16 in (4, 12):
                snares.add(t0 + s16 * step, snare(rng), 0.42)
            if b % 4 == 3:
                for s16 in (13, 14, 15):
                    snares.add(t0 + s16 * step, snare(rng), 0.22)
            for s16 in range(16):
                hats.add(t0 + s16 * step, hat(rng, s16 % 4 == 2), 0.09 if s16 % 2 == 0 else 0.05)

    for b, s16, midi, steps in melody:
        sig = note("pulse", midi, steps * step / RATE, attack=0.01, release=0.06, duty=0.5 if style == "battle" else 0.35, vibrato=0.004)
        sig += 0.5 * note("saw", midi, steps * step / RATE, attack=0.01, release=0.06)
        lead.add(b * bar + s16 * step, sig, 0.11 if style == "menu" else 0.1)

    pad_s = spectral(pad.buf, lowpass=1100 if style == "menu" else 1500)
    bass_s = spectral(bass.buf, lowpass=900)
    arp_s = spectral(arp.buf, lowpass=3200)
    lead_s = spectral(lead.buf, lowpass=3800 if style == "menu" else 4500)
    drums = spectral(kicks.buf, lowpass=4000) + spectral(snares.buf, lowpass=7000, highpass=150) + spectral(hats.buf, highpass=7000)

    # A short echo on the arpeggio and lead, also wrapped round the loop.
    def echo(x, delay, fb):
        d = int(delay)
        return x + fb * np.roll(x, d) + fb * fb * np.roll(x, 2 * d)

    arp_e = echo(arp_s, step * 3, 0.35)
    lead_e = echo(lead_s, step * 3, 0.25)
    left = pad_s * 1.0 + bass_s + arp_e * 0.7 + np.roll(arp_e, 250) * 0.3 + lead_e * 0.9 + drums
    right = pad_s * 1.0 + bass_s + np.roll(arp_e, 250) * 0.7 + arp_e * 0.3 + lead_e * 0.9 + drums
    # Slight width on the pad: a few milliseconds between channels.
    right = right + 0.15 * (np.roll(pad_s, 180) - pad_s)
    return np.stack([left, right], axis=1)


def menu_music():
    # 100 BPM, 16 bars of 2.4 s: 38.4 s. D minor, heroic and calm.
    D3, Bb2, F3, C3, G2, A2 = m("D3"), m("A#2"), m("F3"), m("C3"), m("G2"), m("A2")
    chords = [(D3, "m"), (Bb2, "M"), (F3, "M"), (C3, "M"), (D3, "m"), (Bb2, "M"), (G2, "m"), (A2, "M")]
    mel = []
    phrase_a = [(0, "D5", 6), (6, "E5", 2), (8, "F5", 4), (12, "A5", 4)]
    phrase_b = [(0, "F5", 6), (6, "E5", 2), (8, "D5", 4), (12, "C5", 4)]
    phrase_c = [(0, "A4", 6), (6, "C5", 2), (8, "F5", 8)]
    phrase_d = [(0, "G5", 6), (6, "F5", 2), (8, "E5", 8)]
    phrase_e = [(0, "D5", 4), (4, "F5", 4), (8, "A5", 8)]
    phrase_f = [(0, "G5", 4), (4, "F5", 4), (8, "D5", 8)]
    phrase_g = [(0, "Bb4", 4), (4, "D5", 4), (8, "G5", 8)]
    phrase_h = [(0, "A4", 4), (4, "C#5", 4), (8, "E5", 8)]
    section = [phrase_a, phrase_b, phrase_c, phrase_d, phrase_e, phrase_f, phrase_g, phrase_h]
    for rep in range(2):
        for i, ph in enumerate(section):
            if rep == 0 and i < 4:
                continue  # the first four bars leave room for the pad and arpeggio alone
            for s16, name, steps in ph:
                mel.append((rep * 8 + i, s16, m(name), steps))
    return compose(100, 16, chords, mel, "menu", seed=7)


def battle_music():
    # 140 BPM, 28 bars of 1.714 s: 48 s. A minor, driving.
    A2, F2, G2, E2, D3 = m("A2"), m("F2"), m("G2"), m("E2"), m("D3")
    verse = [(A2, "m"), (F2, "M"), (G2, "M"), (E2, "M")]
    bridge = [(F2, "M"), (G2, "M"), (A2, "m"), (A2, "m"), (D3, "m"), (F2, "M"), (E2, "M"), (E2, "M")]
    chords = verse * 5 + bridge
    riff1 = [(0, "A4", 3), (3, "C5", 3), (6, "E5", 2), (8, "D5", 3), (11, "C5", 3), (14, "B4", 2)]
    riff2 = [(0, "A4", 3), (3, "C5", 3), (6, "F5", 2), (8, "E5", 4), (12, "C5", 4)]
    riff3 = [(0, "B4", 3), (3, "D5", 3), (6, "G5", 2), (8, "F5", 3), (11, "E5", 3), (14, "D5", 2)]
    riff4 = [(0, "G#4", 4), (4, "B4", 4), (8, "E5", 8)]
    chorus = [riff1, riff2, riff3, riff4]
    br = [[(0, "C5", 8), (8, "A5", 8)], [(0, "B4", 8), (8, "G5", 8)], [(0, "A4", 4), (4, "C5", 4), (8, "E5", 8)], [(0, "E5", 16)],
          [(0, "F5", 8), (8, "D5", 8)], [(0, "A5", 8), (8, "F5", 8)], [(0, "G#5", 8), (8, "E5", 8)], [(0, "B4", 4), (4, "D5", 4), (8, "E5", 8)]]
    mel = []
    for v in range(5):
        if v == 0:
            continue  # the opening four bars are drums, bass and arpeggio
        for i, ph in enumerate(chorus):
            for s16, name, steps in ph:
                mel.append((v * 4 + i, s16, m(name), steps))
    for i, ph in enumerate(br):
        for s16, name, steps in ph:
            mel.append((20 + i, s16, m(name), steps))
    return compose(140, 28, chords, mel, "battle", seed=11)


# ------------------------------------------------------------------ effects


def click():
    n = int(0.05 * RATE)
    rng = np.random.RandomState(1)
    t = np.arange(n) / RATE
    s = np.sin(2 * np.pi * 1200 * t) * np.exp(-t / 0.011)
    s += 0.35 * np.sin(2 * np.pi * 2400 * t) * np.exp(-t / 0.005)
    s += 0.15 * rng.uniform(-1, 1, n) * np.exp(-t / 0.002)
    return s * env(n, 0.0008 * RATE, 0.006 * RATE)


def item():
    parts = []
    for i, name in enumerate(("E6", "G#6", "B6")):
        n = int((0.09 if i < 2 else 0.2) * RATE)
        f = midi_hz(m(name))
        t = np.arange(n) / RATE
        s = np.sin(2 * np.pi * f * t) + 0.3 * np.sin(2 * np.pi * 2 * f * t) + 0.15 * osc("tri", f * 0.5, n)
        parts.append(s * np.exp(-t / (0.06 if i < 2 else 0.09)) * env(n, 0.002 * RATE, 0.01 * RATE))
    out = np.zeros(int(0.36 * RATE))
    pos = 0
    for p in parts:
        out[pos : pos + len(p)] += p
        pos += int(0.075 * RATE)
    # A little shimmer of echo.
    d = int(0.045 * RATE)
    out[d:] += 0.3 * out[:-d].copy()
    return out * env(len(out), 1, 0.02 * RATE)


def explosion(seconds, cutoff, thump_hz, seed):
    n = int(seconds * RATE)
    rng = np.random.RandomState(seed)
    t = np.arange(n) / RATE
    noise = rng.uniform(-1, 1, n)
    # Brighter at the start, darker as it rolls away: mix two filterings by a falling weight.
    bright = spectral(noise, lowpass=cutoff * 2.5, order=2)
    dark = spectral(noise, lowpass=cutoff * 0.5, order=2)
    w = np.exp(-t / (seconds * 0.15))
    body = (bright * w + dark * (1 - w) * 1.6) * np.exp(-t / (seconds * 0.28))
    crackle = (rng.uniform(0, 1, n) > 0.9965) * rng.uniform(-1, 1, n)
    crackle = spectral(crackle, lowpass=3000) * np.exp(-t / (seconds * 0.35)) * 3
    f = thump_hz * (1 + 0.8 * np.exp(-t * 25))
    thump = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / (seconds * 0.22))
    s = body + crackle + thump * 0.9
    return s * env(n, 0.002 * RATE, 0.05 * RATE)


def warning():
    seg = int(0.2 * RATE)
    out = []
    for i in range(8):
        f = 600 if i % 2 == 0 else 900
        t = np.arange(seg) / RATE
        s = np.sin(2 * np.pi * f * t) + 0.25 * np.sin(2 * np.pi * 3 * f * t) + 0.1 * np.sin(2 * np.pi * 5 * f * t)
        out.append(s * env(seg, 0.008 * RATE, 0.02 * RATE))
    s = np.concatenate(out)
    return s * env(len(s), 1, 0.08 * RATE)


def normalise(x, dbfs):
    peak = np.max(np.abs(x))
    return x * (10 ** (dbfs / 20) / peak) if peak > 0 else x


SOUNDS = {
    "sounds/MainUI.ogg": (menu_music, -3.0),
    "sounds/Level01.ogg": (battle_music, -3.0),
    "sounds/Click_01.ogg": (click, -8.0),
    "sounds/Warning.ogg": (warning, -17.0),  # six may start at once
    "sounds/Item01.ogg": (item, -6.0),
    "sounds/Explode01.ogg": (lambda: explosion(0.45, 900, 60, 3), -6.0),
    "sounds/Explode02.ogg": (lambda: explosion(0.85, 650, 55, 4), -4.0),
    "sounds/N_Explode03.ogg": (lambda: explosion(1.25, 500, 48, 5), -3.0),
}


def render(path):
    fn, level = SOUNDS[path]
    return normalise(fn(), level)


def write(out, path):
    samples = render(path)
    pcm = np.clip(np.round(samples * 32767), -32768, 32767).astype("<i2")
    channels = 1 if pcm.ndim == 1 else pcm.shape[1]
    target = os.path.join(out, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        with wave.open(wav, "wb") as f:
            f.setnchannels(channels)
            f.setsampwidth(2)
            f.setframerate(RATE)
            f.writeframes(pcm.tobytes())
        # A fixed stream serial keeps the file byte-identical from build to build.
        serial = zlib.crc32(path.encode()) & 0x7FFFFFFF
        subprocess.run(["oggenc", "-Q", "-q", "4", "-s", str(serial), "-o", target, wav], check=True)
