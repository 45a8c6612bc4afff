"""The "Sounds" deck. No two share both timbre and rhythm, and none lasts much over a second, since the game
waits for a card's sound.
"""

import math

from .instruments import bell, bubble, burst, drum, phrase, pipe, string, wood, xylophone
from .mastering import GENTLE, NORMAL
from .synthesis import (
    band_pass,
    fade_out,
    held,
    line,
    low_pass,
    mix,
    noise,
    pitch,
    room,
    shape,
    strike,
    struck,
    tone,
    vibrato,
)


def repeated(sound, *starts):
    return mix(*((start, 1, sound) for start in starts))


def bird():
    def chirp(seconds, *pitches):
        return shape(tone(line(*pitches), seconds, (1, 0.05)), held(seconds, 0.012, seconds / 2))

    call = chirp(0.14, (0, 2000), (0.08, 3300), (0.14, 2700))
    trill = repeated(chirp(0.05, (0, 3400), (0.05, 2300)), 0, 0.07, 0.14, 0.21, 0.28)
    return room(mix((0, 1, call), (0.21, 1, call), (0.45, 0.9, trill)), tail=0.15)


def cricket():
    stroke = shape(tone(line((0, 4300), (0.02, 4100)), 0.02), held(0.02, 0.005, 0.01))
    return room(repeated(repeated(stroke, 0, 0.03, 0.06, 0.09), 0, 0.29, 0.58), tail=0.12)


def cuckoo():
    return room(phrase(pipe, "F5 Db5", 0.32, 0.18, last=0.36), wet=0.2)


def frog():
    """Clicks that ring in the throat, twice over."""

    def croak(clicks, spacing, throat):
        modes = [(1, 1, 0.005), (2.6, 0.6, 0.003)]
        return mix(
            *(
                (
                    i * spacing,
                    math.sin(math.pi * (i + 1) / (clicks + 1)) ** 0.5,
                    struck(throat + 9 * i, 0.03, modes),
                )
                for i in range(clicks)
            )
        )

    return room(
        repeated(mix((0, 1, croak(9, 0.016, 480)), (0.18, 1, croak(10, 0.01, 640))), 0, 0.46), tail=0.12
    )


def guitar():
    return room(phrase(string, "E2 B2 E3 G#3 B3 E4", 0.03, 0.9), tail=0.12)


def horn():
    """A car's two reeds, a third apart."""

    def honk(seconds):
        reeds = mix(
            *((0, 1, tone(hertz, seconds, [rank**-0.7 for rank in range(1, 12)])) for hertz in (349, 440))
        )
        return shape(low_pass(reeds, 2400, 1.2), held(seconds, 0.012, 0.03))

    return room(mix((0, 1, honk(0.15)), (0.23, 1, honk(0.4))), tail=0.15)


def knock():
    return room(repeated(wood(260, 0.15), 0, 0.2, 0.4), tail=0.15, wet=0.2)


def drum_roll():
    snare = mix((0, 0.5, drum(190, 0.14)), (0, 1.3, burst(3200, 0.035, 0.6)))
    roll = [(0.055 * i, 0.3 + 0.04 * i, snare) for i in range(9)]
    return room(mix(*roll, (0.55, 0.7, snare), (0.55, 1, drum(110, 0.35))), tail=0.12)


def siren():
    wail = line((0, 560), (0.28, 1050), (0.53, 620), (0.8, 1050), (1.05, 620))
    return shape(tone(wail, 1.05, (1, 0.15, 0.25, 0.04, 0.06)), held(1.05, 0.06, 0.2))


def spring():
    wobble = vibrato(line((0, 140), (0.45, 290)), 0.14, speed=15)
    twang = low_pass(tone(wobble, 0.8, [1 / rank for rank in range(1, 13)]), line((0, 2200), (0.8, 600)), 2.5)
    return fade_out(shape(twang, strike(0.3, 0.006)), 0.25)


def telephone():
    """A clapper rattles between two small bells."""
    gongs = [
        struck(hertz, 0.22, [(1, 1, 0.06), (2.32, 0.4, 0.04), (3.9, 0.12, 0.02)]) for hertz in (1180, 1460)
    ]
    ring = mix(*((0.025 * i, 1, gongs[i % 2]) for i in range(12)))
    return repeated(ring, 0, 0.52)


def train():
    """Four puffs of steam and the whistle."""
    puff = fade_out(shape(band_pass(noise(0.13), 1100, 0.8), strike(0.05, 0.012)), 0.04)
    chord = mix(*((0, 1, pipe(pitch(note), 0.55, breath=1.5)) for note in ("D5", "F5", "A5", "B5")))
    return mix((0, 1, repeated(puff, 0, 0.14, 0.28, 0.42)), (0.56, 0.1, chord))


def water():
    drops = [(0, 700), (0.22, 1000), (0.37, 560), (0.62, 850)]
    return room(mix(*((start, 1, bubble(hertz, 0.11)) for start, hertz in drops)), wet=0.2)


def wind():
    gust = line((0, 350), (0.45, 900), (0.7, 650), (1.15, 380))
    air = mix((0, 1, band_pass(noise(1.15), gust, 9)), (0, 0.3, band_pass(noise(1.15), gust, 0.9)))
    return shape(low_pass(air, 3000), line((0, 0), (0.12, 0.5), (0.45, 1), (1.15, 0)))


RECIPES = {
    "Bell": (lambda: bell(pitch("A4"), 1.2), NORMAL),
    "Bird": (bird, GENTLE),
    "Cricket": (cricket, GENTLE),
    "Cuckoo": (cuckoo, NORMAL),
    "Drum": (drum_roll, NORMAL),
    "Frog": (frog, NORMAL),
    "Guitar": (guitar, NORMAL),
    "Horn": (horn, NORMAL),
    "Knock": (knock, GENTLE),
    "Siren": (siren, GENTLE),
    "Spring": (spring, NORMAL),
    "Telephone": (telephone, GENTLE),
    "Train": (train, NORMAL),
    "Water": (water, NORMAL),
    "Wind": (wind, NORMAL),
    "Xylophone": (lambda: room(phrase(xylophone, "C5 D5 E5 F5 G5 A5 B5 C6", 0.08, 0.25), tail=0.15), NORMAL),
}
