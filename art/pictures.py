"""Remakes the built-in pictures, the application icons and the decks Classic and Multiplication.

A drawing's own width and height are its size at scale 1. Needs rsvg-convert, optipng and pngquant.
"""

import os
import shutil
import subprocess
from pathlib import Path

ART = Path(__file__).resolve().parent
PICTURES = ART.parent / "resources/pictures"
DECKS = ART.parent / "resources/ImpRsc/CardsGames"
ICONS = ART.parent / "packaging/icons"

ICON_SIZE = 128
LOGO_INKS = {"Lm": "#2b2b30", "Dm": "#ececf0"}

# The results are all different, so that each product has a single partner, and all have two digits.
PRODUCTS = [
    (3, 4), (3, 5), (4, 4), (3, 6), (4, 5), (3, 7), (4, 6), (5, 5),
    (3, 9), (4, 8), (6, 6), (6, 7), (6, 8), (7, 7), (7, 8), (8, 9),
]
# These sizes stay on one line of a card even in a font as wide as DejaVu Sans Bold.
PRODUCT_OPTIONS = "#35 ch &c24407E"
RESULT_OPTIONS = "#56 ch &cC23A33"
BEAD_PITCH = 22
BEAD_MARGIN = 10

NOTICE = """\
{name}

This deck was made for Pairlume by its authors. It is free to copy and adapt.

Ce jeu de cartes a été créé pour Pairlume par ses auteurs. Il peut être librement copié et adapté.

Dieses Kartenspiel wurde für Pairlume von dessen Autoren erstellt. Es darf frei kopiert und angepasst werden.
"""

BEADS_NOTE = """\
<!DOCTYPE html>
<html>
<head><meta charset="utf-8"><title>{rows} × {columns}</title></head>
<body>
<h2 align="center">{rows} × {columns} = {result}</h2>
<p align="center"><img src="{picture}" alt="{rows} × {columns}"></p>
<p align="center">{addition} = {result}</p>
</body>
</html>
"""


def read(source):
    return (ART / source).read_text(encoding="utf-8")


def write(path, text):
    path.write_text(text, encoding="utf-8")


def emptied(folder):
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    return folder


def pipe(command, data):
    # On several threads pngquant does not always choose the same palette.
    environment = {**os.environ, "OMP_NUM_THREADS": "1"}
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, env=environment, check=True).stdout


def render(svg, target, zoom, colours=None):
    """Draws `svg` into the PNG file `target`; `colours` limits the palette, for grainy pictures."""
    png = pipe(["rsvg-convert", f"--zoom={zoom}"], svg.encode())
    if colours:
        png = pipe(["pngquant", "--nofs", "--speed=1", str(colours), "-"], png)
    target.write_bytes(png)
    subprocess.run(["optipng", "-quiet", "-strip", "all", target], check=True)


def render_both_scales(svg, folder, name, zoom=1, colours=None):
    render(svg, folder / f"{name}.png", zoom, colours)
    render(svg, folder / f"{name}@2x.png", 2 * zoom, colours)


def make_pictures():
    folder = emptied(PICTURES)
    for name in ("CarteBlanche", "CarteCadre", "CarteDos", "CarteMasque", "CarteSon"):
        render_both_scales(read(f"pictures/{name}.svg"), folder, name)
    render_both_scales(read("pictures/PlxFondDef.svg"), folder, "PlxFondDef", colours=96)
    for size in (48, 128):
        render_both_scales(read("pictures/IconApp.svg"), folder, f"IconApp_{size}", zoom=size / ICON_SIZE)
    for appearance, ink in LOGO_INKS.items():
        logo = read("pictures/Kiln_Logo.svg").replace("currentColor", ink)
        render_both_scales(logo, folder, f"Kiln_Logo_{appearance}")


def make_icons():
    folder = emptied(ICONS)
    icon = read("pictures/IconApp.svg")
    write(folder / "pairlume.svg", icon)
    for size in (48, 128, 256):
        render(icon, folder / f"pairlume-{size}.png", size / ICON_SIZE)


def new_deck(name):
    deck = emptied(DECKS / name)
    (deck / "Cartes").mkdir()
    write(deck / "Copyright.txt", NOTICE.format(name=name))
    return deck


def make_classic():
    cards = new_deck("Classic") / "Cartes"
    for drawing in sorted(ART.glob("decks/classic/*.svg")):
        first, second = (cards / f"{drawing.stem.capitalize()}-{suffix}.png" for suffix in "12")
        render(read(drawing), first, zoom=1)
        shutil.copyfile(first, second)


def beads(rows, columns):
    """An abacus of `rows` wires with `columns` beads each, coloured by fives to help counting."""
    width, height = (count * BEAD_PITCH + 2 * BEAD_MARGIN for count in (columns, rows))
    shapes = []
    for row in range(rows):
        y = BEAD_MARGIN + (row + 0.5) * BEAD_PITCH
        shapes.append(f'<path d="M2 {y}H{width - 2}" stroke="#c9b892" stroke-width="2"/>')
        for column in range(columns):
            x = BEAD_MARGIN + (column + 0.5) * BEAD_PITCH
            colour = "#ea5140" if column < 5 else "#357dc2"
            shapes.append(f'<circle cx="{x}" cy="{y}" r="9" fill="{colour}"/>')
            shapes.append(f'<circle cx="{x - 3}" cy="{y - 3}" r="2.2" fill="#fff" opacity=".6"/>')
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">
        <rect width="{width}" height="{height}" rx="10" fill="#a9714b"/>
        <rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="8" fill="#fdfaf1"/>
        {"".join(shapes)}
    </svg>"""


def write_beads_note(notes, stem, rows, columns):
    render_both_scales(beads(rows, columns), notes, stem)
    addition = " + ".join([str(columns)] * rows)
    page = BEADS_NOTE.format(
        rows=rows, columns=columns, result=rows * columns, picture=f"{stem}.png", addition=addition
    )
    write(notes / f"{stem}.html", page)


def write_square_note(notes, stem, side):
    grid = "\n".join([" ".join("●" * side)] * side)
    addition = " + ".join([str(side)] * side)
    write(notes / f"{stem}.txt", f"{side} × {side} = {side}² = {side**2}\n\n{grid}\n\n{addition} = {side**2}\n")


def make_multiplication():
    deck = new_deck("Multiplication")
    for name in ("Dos", "Fond"):
        render(read(f"decks/multiplication/{name}.svg"), deck / f"{name}.png", zoom=2)
    notes = emptied(deck / "NotesCartes#16")
    for rows, columns in PRODUCTS:
        stem = f"{rows}x{columns}"
        write(deck / f"Cartes/{stem}-A.txt", f"{PRODUCT_OPTIONS}\n{rows}×{columns}\n")
        write(deck / f"Cartes/{stem}-B.txt", f"{RESULT_OPTIONS}\n{rows * columns}\n")
        if rows == columns:
            write_square_note(notes, stem, rows)
        else:
            write_beads_note(notes, stem, rows, columns)


if __name__ == "__main__":
    make_pictures()
    make_icons()
    make_classic()
    make_multiplication()
