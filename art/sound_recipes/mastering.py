"""Brings every sound to its loudness and writes it out."""

import math
import struct
import wave
from itertools import accumulate

from .synthesis import RATE, fade_out, high_pass, length, line, mix, shape

# Loudness in decibels below full scale.
NORMAL = -20
GENTLE = -22  # heard at nearly every move
SOFT = -31  # heard at every card
FAINT = -39  # heard all the time, whatever the volume setting

HIGHEST_PEAK = 0.85
LISTENING_WINDOW = 0.2


def loudness_of(sound):
    """The level of the loudest fifth of a second, weighted like the ear: less bass, more treble."""
    weighted = mix((0, 1, high_pass(sound, 120, 0.5)), (0, 0.6, high_pass(sound, 1500, 0.5)))
    window = length(LISTENING_WINDOW)
    energy = [0] * window + list(accumulate(sample * sample for sample in weighted))
    return 10 * math.log10(max(after - before for before, after in zip(energy, energy[window:])) / window)


def master(sound, loudness):
    """Without an offset, starting and ending on zero, at the given loudness."""
    if not any(sound):
        return sound
    sound = fade_out(shape(high_pass(sound, 40), line((0, 0), (0.001, 1))), 0.02)
    gain = 10 ** ((loudness - loudness_of(sound)) / 20)
    if gain * max(map(abs, sound)) > HIGHEST_PEAK:
        raise ValueError(f"too spiky to reach {loudness} dB without clipping")
    return [gain * sample for sample in sound]


def write_wav(path, sound):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, len(sound), "NONE", ""))
        file.writeframes(struct.pack(f"={len(sound)}h", *(round(32767 * sample) for sample in sound)))
