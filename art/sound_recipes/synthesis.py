"""Building blocks. A sound is a list of samples; a curve is a function of the time in seconds."""

import math
import random
from itertools import pairwise

RATE = 24000
HIGHEST_PARTIAL = 0.42 * RATE
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(note):
    """The frequency of a note such as "A4" or "Eb5"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** (semitone / 12 + int(note[-1]) - 4)


def length(seconds):
    return round(seconds * RATE)


# Curves


def line(*points):
    """Glides through (time, value) points, and stays at the last."""

    def curve(t):
        for (start, low), (end, high) in pairwise(points):
            if t < end:
                return low + (high - low) * (1 - math.cos(math.pi * (t - start) / (end - start))) / 2
        return points[-1][1]

    return curve


def strike(decay, attack=0.002):
    """Rises quickly, then falls by a factor of e every `decay` seconds."""
    rise = line((0, 0), (attack, 1))
    return lambda t: rise(t) * math.exp(-t / decay)


def held(seconds, attack=0.02, release=0.06):
    return line((0, 0), (attack, 1), (seconds - release, 0.8), (seconds, 0))


def as_curve(value):
    return value if callable(value) else lambda t: value


def vibrato(hertz, depth, speed=5.5):
    centre = as_curve(hertz)
    return lambda t: centre(t) * (1 + depth * math.sin(math.tau * speed * t))


# Sources


def silence(seconds):
    return [0.0] * length(seconds)


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(length(seconds))]


def tone(hertz, seconds, harmonics=(1,)):
    """Harmonics of the given strengths over a frequency, which may be a curve."""
    curve, phase, sound = as_curve(hertz), 0.0, []
    for i in range(length(seconds)):
        now = curve(i / RATE)
        audible = harmonics[: int(HIGHEST_PARTIAL / now)]
        sound.append(sum(level * math.sin(rank * phase) for rank, level in enumerate(audible, 1)))
        phase += math.tau * now / RATE
    return sound


def struck(hertz, seconds, modes, attack=0.002):
    """A struck body: each of its modes is (frequency ratio, strength, decay in seconds)."""
    partials = [
        (0, level, shape(tone(hertz * ratio, seconds), strike(decay, attack)))
        for ratio, level, decay in modes
    ]
    return fade_out(mix(*partials), seconds / 3)


# Treatments


def shape(sound, curve):
    return [sample * curve(i / RATE) for i, sample in enumerate(sound)]


def fade_out(sound, seconds):
    end = (len(sound) - 1) / RATE
    return shape(sound, line((0, 1), (end - seconds, 1), (end, 0)))


def mix(*parts):
    """Adds up (start in seconds, gain, sound) parts."""
    total = [0.0] * max(length(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, length(start)):
            total[i] += gain * sample
    return total


def state_variable_filter(sound, hertz, q):
    """Yields the (low, band, high) parts of each sample; stays stable while the frequency moves."""
    curve, band_state, low_state = as_curve(hertz), 0.0, 0.0
    for i, sample in enumerate(sound):
        g = math.tan(math.pi * curve(i / RATE) / RATE)
        high = (sample - (1 / q + g) * band_state - low_state) / (1 + g / q + g * g)
        band = g * high + band_state
        low = g * band + low_state
        band_state, low_state = band + g * high, low + g * band
        yield low, band / q, high


def low_pass(sound, hertz, q=0.7):
    return [low for low, _, _ in state_variable_filter(sound, hertz, q)]


def band_pass(sound, hertz, q=1.0):
    return [band for _, band, _ in state_variable_filter(sound, hertz, q)]


def high_pass(sound, hertz, q=0.7):
    return [high for _, _, high in state_variable_filter(sound, hertz, q)]


def room(sound, tail=0.25, wet=0.12):
    """Adds a few dozen scattered, dull echoes, so that a sound does not seem to play inside the head."""
    echoes, dull = 60, low_pass(sound, 3500)
    parts = [(0, 1, sound)]
    for _ in range(echoes):
        delay = random.uniform(0.012, tail)
        gain = random.choice((-1, 1)) * math.exp(-4 * delay / tail) * 3 * wet / math.sqrt(echoes)
        parts.append((delay, gain, dull))
    return mix(*parts)
