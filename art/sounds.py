#!/usr/bin/env python3
"""Remakes every sound of resources/ from the recipes in sound_recipes/, the same each time."""

import random
from pathlib import Path

from sound_recipes import built_in, deck, events
from sound_recipes.mastering import master, write_wav

RESOURCES = Path(__file__).resolve().parent.parent / "resources"
DECK = RESOURCES / "ImpRsc" / "CardsGames" / "Sounds"
NOTICE = """Sounds

Sixteen sounds made for Pairlume by its authors.
You are free to copy and adapt them.
"""


def make(recipes, folder, suffixes=("",)):
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.wav"):
        stale.unlink()
    for name, (recipe, loudness) in recipes.items():
        # A seed for each sound: changing one recipe leaves the others as they were.
        random.seed(name)
        samples = master(recipe(), loudness)
        for suffix in suffixes:
            write_wav(folder / f"{name}{suffix}.wav", samples)


def main():
    make(built_in.RECIPES, RESOURCES / "sounds")
    make(events.RECIPES, RESOURCES / "ImpRsc" / "Sons")
    make(deck.RECIPES, DECK / "Cartes", suffixes=("-1", "-2"))
    (DECK / "Copyright.txt").write_text(NOTICE, encoding="utf-8")


if __name__ == "__main__":
    main()
