"""The sounds compiled into the program. The tunes are all in C, so that they agree when they overlap."""

from .instruments import applause, brass, burst, chime, harp, kalimba, marimba, phrase, pipe, wood
from .mastering import FAINT, GENTLE, NORMAL, SOFT
from .synthesis import (
    band_pass,
    held,
    line,
    low_pass,
    mix,
    noise,
    pitch,
    room,
    shape,
    silence,
    struck,
    tone,
    vibrato,
)

# During a game


def card(sweep_from, sweep_to, slide, thud):
    """Paper brushes the felt for `slide` seconds, then lands."""
    brush = band_pass(noise(slide + 0.03), line((0, sweep_from), (slide, sweep_to)), 0.9)
    brush = shape(brush, line((0, 0), (0.7 * slide, 1), (slide + 0.03, 0)))
    landing = struck(thud, 0.07, [(1, 1, 0.012), (1.7, 0.5, 0.008)])
    return low_pass(
        mix((0, 0.5, brush), (slide, 1, burst(sweep_to, 0.007, 0.7)), (slide, 0.35, landing)), 5500
    )


def clock():
    """One second, silent at both ends, where the loop joins."""
    return mix((0, 1, silence(1)), (0.01, 1, wood(1250, 0.06)), (0.51, 0.9, wood(930, 0.07)))


def ready():
    return room(phrase(marimba, "G4 - G4 C5+E5", 0.085, 0.22, last=0.55))


def pair_found():
    return room(phrase(kalimba, "E5 G5 C6", 0.07, 0.3, last=0.5), tail=0.2)


def pair_missed():
    """A shrug, not a reproach: most tries end with it."""
    return room(low_pass(phrase(marimba, "G4 E4", 0.13, 0.22, last=0.32), 1800), tail=0.15)


# After a game, from the best result to the worst


def triumph():
    fanfare = phrase(brass, "G4 C5 E5 G5+E5 - E5+C5 G5+E5+C5+C4", 0.13, 0.15, last=1.0)
    sparkle = phrase(chime, "C6 E6 G6 C7", 0.08, 0.9)
    return room(mix((0, 1, fanfare), (0.8, 0.25, sparkle), (0.8, 2.2, applause(1.9, 16))), 0.35, 0.25)


def ovation():
    return room(
        mix((0, 0.16, phrase(chime, "G5 C6+E6", 0.11, 0.4, last=1.0)), (0.1, 1, applause(2.2, 24))), 0.3, 0.5
    )


def very_good():
    tune = phrase(marimba, "C5 E5 G5 A5 - G5 C6+E5+C5", 0.1, 0.3, last=0.8)
    return room(mix((0, 1, tune), (0.6, 0.25, chime(pitch("G6"), 0.9))))


def good():
    return room(phrase(harp, "C4 G4 C5 D5 E5+G5", 0.1, 0.6, last=0.9))


def only_just():
    """Teeters under the note, then makes it."""
    return room(
        mix(
            (0, 0.7, phrase(pipe, "B4 C5 B4 C5 B4", 0.1, 0.12, last=0.3)),
            (0.74, 1, phrase(marimba, "C5+E5+G5", 0, 0.6)),
        )
    )


def sigh():
    """A muted horn sinks by three steps."""

    def wah(hertz, seconds):
        slump = vibrato(line((0, hertz), (seconds, 0.975 * hertz)), 0.012 * seconds)
        reed = tone(slump, seconds, [1 / rank for rank in range(1, 11)])
        mute = line((0, 400), (0.11, 1200), (seconds, 450))
        return shape(low_pass(reed, mute, 1.5), held(seconds, 0.04, 0.45 * seconds))

    return room(phrase(wah, "E4 Eb4 D4", 0.28, 0.27, last=0.7))


def refusal():
    def buzz(hertz, seconds):
        reed = tone(hertz, seconds, [(1 if rank % 2 else 0.4) / rank for rank in range(1, 17)])
        return shape(low_pass(reed, 1300), held(seconds, 0.012, 0.05))

    return room(phrase(buzz, "G3 G3", 0.21, 0.15, last=0.32), tail=0.15)


# In the windows


def blip():
    return kalimba(pitch("A5"), 0.18)


def padlock():
    """The shackle slides and snaps home. Short, because the window waits for its end."""
    metal = [(1, 1, 0.02), (1.47, 0.7, 0.016), (2.09, 0.5, 0.012), (2.9, 0.25, 0.008)]
    return mix(
        (0, 0.4, struck(2100, 0.08, metal, 0.001)),
        (0.02, 0.25, burst(3000, 0.015)),
        (0.09, 0.8, struck(1500, 0.14, metal, 0.001)),
        (0.09, 1, wood(380, 0.14)),
    )


RECIPES = {
    "SonCarte1": (lambda: card(2600, 1300, 0.045, 210), SOFT),
    "SonCarte2": (lambda: card(1400, 2900, 0.055, 290), SOFT),
    "SonCarte3": (lambda: card(2200, 1900, 0.03, 250), SOFT),
    "TicTac": (clock, FAINT),
    "Impatient": (ready, NORMAL),
    "ChuToyDG": (pair_found, NORMAL),
    "ErreurDG": (pair_missed, GENTLE),
    "Hourra": (triumph, NORMAL),
    "Applause": (ovation, NORMAL),
    "Bravo": (very_good, NORMAL),
    "Bravo2": (good, NORMAL),
    "Aaah_de_justesse": (only_just, NORMAL),
    "Aaah_decuC": (sigh, NORMAL),
    "Buzzer": (refusal, GENTLE),
    "Bip": (blip, GENTLE),
    "Cadenas_Lock_1": (padlock, GENTLE),
    "Silence": (lambda: silence(0.05), None),
}
