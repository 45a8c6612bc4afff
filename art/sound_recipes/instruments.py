"""Instruments. The pitched ones take a frequency and a duration."""

import math
import random

from .synthesis import (
    band_pass,
    fade_out,
    held,
    line,
    low_pass,
    mix,
    noise,
    pitch,
    shape,
    strike,
    struck,
    tone,
    vibrato,
)


def phrase(instrument, notes, step, ring, last=None):
    """Plays notes such as "C5 - E5+G5", one every `step` seconds: "-" is a rest and "+" joins a chord.

    A note lasts `ring` seconds, and the final one `last`.
    """
    beats = notes.split()
    parts = []
    for index, beat in enumerate(beats):
        chord = [] if beat == "-" else beat.split("+")
        seconds = last if last and index == len(beats) - 1 else ring
        parts += [(index * step, len(chord) ** -0.5, instrument(pitch(note), seconds)) for note in chord]
    return mix(*parts)


def marimba(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, seconds / 3.5), (3.98, 0.25, 0.035), (9.2, 0.05, 0.012)], 0.003)


def xylophone(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, seconds / 4), (3, 0.4, 0.03), (6.1, 0.15, 0.012)], 0.001)


def kalimba(hertz, seconds):
    return struck(hertz, seconds, [(1, 1, seconds / 3), (2, 0.08, seconds / 5), (5.9, 0.14, 0.03)])


def chime(hertz, seconds):
    modes = [(1, 1, seconds / 3.5), (1.003, 0.25, seconds / 3), (2.76, 0.16, seconds / 9), (5.4, 0.05, 0.04)]
    return struck(hertz, seconds, modes)


def bell(hertz, seconds):
    """Hum, prime, minor third, fifth and nominal, as a founder tunes them."""
    partials = [
        (0.5, 0.45),
        (1, 0.8),
        (1.004, 0.25),
        (1.19, 0.5),
        (1.5, 0.2),
        (2, 0.9),
        (3.01, 0.3),
        (4.15, 0.2),
    ]
    return struck(hertz, seconds, [(ratio, level, seconds / 2.5 / ratio**0.7) for ratio, level in partials])


def string(hertz, seconds, brightness=1.0):
    """Plucked near one end: the higher a harmonic, the sooner it dies."""
    modes = [
        (rank, math.sin(rank * math.pi / 5.5) / rank ** (2.2 - brightness), seconds / 3 / rank**0.6)
        for rank in range(1, 15)
    ]
    return struck(hertz, seconds, modes, 0.003)


def harp(hertz, seconds):
    return string(hertz, seconds, brightness=0.2)


def brass(hertz, seconds):
    """Scoops up to the note, and brightens as it swells."""
    scoop = line((0, 0.975 * hertz), (0.04, hertz))
    reed = tone(vibrato(scoop, 0.003), seconds, [1 / rank for rank in range(1, 13)])
    opening = line((0, hertz), (0.045, 4.5 * hertz), (seconds, 2.5 * hertz))
    return shape(low_pass(reed, opening), held(seconds, release=0.4 * seconds))


def pipe(hertz, seconds, breath=0.25):
    """A stopped wooden pipe."""
    air = band_pass(noise(seconds), 2 * hertz, 3)
    body = tone(vibrato(hertz, 0.003), seconds, (1, 0.06, 0.12, 0.01, 0.02))
    return shape(mix((0, 1, body), (0, breath, air)), held(seconds, 0.03, 0.4 * seconds))


def wood(hertz, seconds):
    modes = [
        (1, 1, seconds / 6),
        (1.58, 0.5, seconds / 9),
        (2.45, 0.35, seconds / 13),
        (3.9, 0.15, seconds / 20),
    ]
    return mix((0, 1, struck(hertz, seconds, modes, 0.001)), (0, 0.6, burst(3 * hertz, 0.004)))


def drum(hertz, seconds):
    """A skin, whose pitch sags after the blow."""
    sag = line((0, 1.35 * hertz), (0.06, hertz))
    skin = fade_out(shape(tone(sag, seconds), strike(seconds / 4)), seconds / 3)
    rim = struck(hertz, seconds, [(1.59, 0.5, 0.05), (2.14, 0.4, 0.04), (2.65, 0.3, 0.03)])
    return mix((0, 1, skin), (0, 1, rim), (0, 0.9, burst(1400, 0.01)))


def bubble(hertz, seconds):
    """A bubble rings higher as it nears the surface."""
    rising = tone(lambda t: hertz * (1 + 1.6 * t / seconds), seconds)
    return fade_out(shape(rising, strike(seconds / 3.5, 0.003)), seconds / 3)


def burst(hertz, decay, q=1.0):
    """A tap of noise around a frequency."""
    return band_pass(shape(noise(8 * decay), strike(decay, 0.0008)), hertz, q)


def applause(seconds, people):
    """Everyone has their own hands, pace and distance, and stops in their own time."""
    claps = []
    for _ in range(people):
        hands, pace, nearness = random.uniform(800, 2200), random.uniform(0.19, 0.29), random.uniform(0.4, 1)
        start, end = random.uniform(0, 0.3), seconds * random.uniform(0.65, 1)
        while start < end:
            clap = burst(hands * random.uniform(0.9, 1.1), random.uniform(0.006, 0.011), 1.8)
            claps.append((start, nearness * random.uniform(0.7, 1), clap))
            start += pace * random.uniform(0.9, 1.1)
    swell = line((0, 0.6), (0.3, 1), (seconds / 2, 1), (seconds, 0.3))
    return low_pass(shape(mix(*claps), swell), 5000)
