"""More sounds to choose from for the end of the deal, a pair found and a pair missed.

The player sees the names, so they are words that French, English and German share.
"""

from .instruments import bubble, chime, drum, harp, marimba, phrase, pipe, string
from .mastering import GENTLE, NORMAL
from .synthesis import pitch, room, struck


def gong():
    partials = [(1, 1), (1.008, 0.4), (1.52, 0.5), (2.01, 0.6), (2.74, 0.35), (3.43, 0.2), (4.6, 0.1)]
    return struck(pitch("G3"), 1.3, [(ratio, level, 0.5 / ratio**0.5) for ratio, level in partials], 0.012)


RECIPES = {
    "Bongo": (lambda: room(phrase(drum, "E4 E4 A3", 0.1, 0.18, last=0.28), tail=0.15), GENTLE),
    "Ding": (lambda: chime(pitch("E6"), 0.8), GENTLE),
    "Glissando": (lambda: room(phrase(harp, "C4 D4 E4 G4 A4 C5 D5 E5 G5 C6", 0.04, 0.55)), NORMAL),
    "Gong": (gong, NORMAL),
    "Marimba": (lambda: room(phrase(marimba, "C5 G5 E5+C6", 0.09, 0.3, last=0.45)), NORMAL),
    "Piccolo": (lambda: room(phrase(pipe, "G5 A5 C6", 0.08, 0.1, last=0.28)), GENTLE),
    "Pizzicato": (lambda: room(phrase(string, "G4 C4", 0.15, 0.28)), GENTLE),
    "Plop": (lambda: room(bubble(380, 0.14), tail=0.12), GENTLE),
}
