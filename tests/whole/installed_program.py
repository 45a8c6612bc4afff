"""Installs the game, then plays it from outside as a new player would: by its pixels, mouse and keys.

Usage: scripts/with-display python3 installed_program.py BUILD_FOLDER
"""

import mmap
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE = 60
CELLS = [(column, row) for row in (1, 2) for column in range(1, 7)]
KEYS = dict(zip(CELLS, "wertyusdfghj"))


def run(*command):
    return subprocess.run([str(word) for word in command], capture_output=True, text=True).stdout


def wait_for(what, look):
    deadline = time.monotonic() + PATIENCE
    while not (seen := look()):
        assert time.monotonic() < deadline, f"Gave up waiting for {what}"
        time.sleep(0.02)
    return seen


def steady(look, seconds=0.3):
    """What `look` sees once it has stopped changing."""

    def unchanged():
        before = look()
        time.sleep(seconds)
        return look() == before and before

    return wait_for("a steady picture", unchanged)


class Screen:
    def __init__(self):
        with open(os.environ["SCREEN_FILE"], "rb") as file:
            self.xwd = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack(">25I", self.xwd[:100])
        self.stride = header[12]
        self.start = header[0] + 12 * header[19]

    def pixels(self, x, y, width, height):
        rows = (self.start + row * self.stride + 4 * x for row in range(y, y + height))
        return b"".join(self.xwd[row : row + 4 * width] for row in rows)


class Window:
    def __init__(self, title):
        self.id = wait_for(title, lambda: run("xdotool", "search", "--onlyvisible", "--name", title).strip())

    def geometry(self):
        info = run("xwininfo", "-id", self.id)
        names = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return [int(re.search(name + r": +(-?\d+)", info)[1]) for name in names]

    def keys(self, *keys):
        wait_for("the keyboard focus", lambda: run("xdotool", "getwindowfocus").strip() == self.id)
        for key in keys:
            run("xdotool", "key", key)
            time.sleep(0.1)


class Board(Window):
    def __init__(self):
        super().__init__(r"^Pairlume  - .*\)$")
        self.left, top, _, height = self.geometry()
        self.top = top + height - 600
        self.screen = Screen()
        wait_for("the deal", self.is_dealt)
        time.sleep(0.5)
        self.back = self.look(CELLS[0])

    def middle(self, cell):
        return self.left + 66 + 100 * cell[0], self.top + 87 + 142 * cell[1]

    def look(self, cell):
        x, y = self.middle(cell)
        return self.screen.pixels(x - 40, y - 60, 80, 80)

    def is_dealt(self):
        return len({self.look(cell) for cell in CELLS}) == 1

    def turn(self, cell):
        """The top row is played with the mouse and the other with the keys."""
        if cell[1] == 1:
            run("xdotool", "mousemove", *self.middle(cell), "click", 1, "mousemove", 0, 0)
        else:
            self.keys(KEYS[cell])
        wait_for("a card to turn", lambda: self.look(cell) != self.back)

    def learn(self, cell):
        """Only the first card of an attempt stays up long enough for a slow machine to read it."""
        self.turn(cell)
        return steady(lambda: self.look(cell))

    def win(self):
        seen = {}
        left = list(CELLS)
        while left:
            first = next(cell for cell in left if cell not in seen.values())
            face = self.learn(first)
            known = seen.pop(face, None)
            second = known or next(cell for cell in left if cell != first)
            self.turn(second)
            wait_for("the attempt to end", lambda: self.look(first) != face)
            if steady(lambda: self.look(first), 0.6) == self.back:
                seen[face] = first
                wait_for("the cards to turn back", lambda: self.look(second) == self.back)
            else:
                left = [cell for cell in left if cell not in (first, second)]
                seen = {picture: cell for picture, cell in seen.items() if cell in left}


def first_score(screen):
    """The pixels of the name in the first row of the best scores."""
    x, y, _, _ = Window("^Best Scores$").geometry()
    return steady(lambda: screen.pixels(x + 55, y + 124, 100, 10))


class Game:
    def __init__(self, prefix, home):
        kept = ("DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM")
        self.environment = {name: os.environ[name] for name in kept}
        self.environment.update(HOME=str(home), PATH=f"{prefix}/games", LANG="C.UTF-8", LANGUAGE="en")

    def __enter__(self):
        self.process = subprocess.Popen(["pairlume"], env=self.environment, cwd="/")

    def __exit__(self, failure, *_):
        try:
            assert failure or self.process.wait(PATIENCE) == 0, "The game did not quit cleanly"
        finally:
            self.process.kill()


def main(build, folder):
    prefix, home = folder / "prefix", folder / "home"
    home.mkdir()
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    data = home / ".local/share/org.pairlume.Pairlume Datas"

    with Game(prefix, home):
        Window("^About Pairlume$").keys("Return")
        board = Board()
        board.keys("ctrl+s", "ctrl+2")
        nobody = first_score(board.screen)
        board.win()
        Window("^Record Your Score$").keys("Z", "o", "e", "Escape")
        wait_for("the score to be saved", (data / "Scores 12C Classic.txt").exists)
        places = [window.geometry() for window in (board, Window("^Best Scores$"), Window("^Timer$"))]
        board.keys("ctrl+q")

    with Game(prefix, home):
        board = Board()
        assert first_score(board.screen) != nobody, "The score is not in the table"
        assert [window.geometry() for window in (board, Window("^Best Scores$"), Window("^Timer$"))] == places
        board.keys("ctrl+q")

    prefs = (data / "Pairlume Prefs.txt").read_text().splitlines()
    assert {"Effets Sonores :@: False", "Nom Record :@: Zoe"} <= set(prefs), prefs


with tempfile.TemporaryDirectory() as temporary:
    main(sys.argv[1], Path(temporary))
