#!/usr/bin/python3
"""Typesets the help documents of resources/ImpRsc/ReadMe from art/help.

Each source is Markdown run through Jinja. `{{ Menu_Fichier }}` quotes the language table, so the documents call
every menu and button by the name it has on screen; the figures are in art/help/figures.html.
A heading marked `{: .page}` starts a page.
Run it after the pictures have been made. The same sources always give the same bytes.

Needs: weasyprint python3-jinja2 python3-markdown python3-pil fonts-lato fonts-dejavu-core
"""

import base64
import io
import json
import logging
import os
import re
from pathlib import Path

os.environ["SOURCE_DATE_EPOCH"] = "0"  # Embedded fonts would otherwise carry the time of day.

import jinja2
import markdown
import weasyprint
from markupsafe import Markup
from PIL import Image

SOURCES = Path(__file__).resolve().parent / "help"
RESOURCES = SOURCES.parent.parent / "resources"
EXAMPLE = SOURCES / "example" / "Roma#Numeri"
CLASSIC = RESOURCES / "ImpRsc" / "CardsGames" / "Classic" / "Cartes"

LANGUAGES = ("fr", "en", "de")
DOCUMENTS = {"play": "NameFichReadMe", "decks": "NameFichPersoPlx"}
CARD = (200, 284)


def picture(name):
    return Image.open(RESOURCES / "pictures" / f"{name}@2x.png").convert("RGBA")


def jpeg(image):
    """The picture on white paper, as a URL. JPEG keeps the documents small."""
    paper = Image.new("RGB", image.size, "white")
    paper.paste(image, mask=image)
    data = io.BytesIO()
    paper.save(data, "JPEG", quality=88, optimize=True)
    return "data:image/jpeg;base64," + base64.b64encode(data.getvalue()).decode()


def card(face):
    """A face or back with the frame and shape that the game gives it."""
    result = Image.new("RGBA", CARD, "white")
    result.alpha_composite(face)
    result.alpha_composite(picture("CarteCadre"))
    result.putalpha(picture("CarteMasque").convert("L").point(lambda shade: 255 - shade))
    return result


def classic_card(pair):
    return card(Image.open(sorted(CLASSIC.glob("*-1.*"))[pair]).convert("RGBA"))


def board():
    """A game of twelve cards under way: one pair is gone, another has just been turned."""
    layout = ["##A#.#", "#.##A#"]
    cards = {"#": card(picture("CarteDos")), "A": classic_card(0)}
    felt = picture("PlxFondDef")
    for row, cells in enumerate(layout, 1):
        for column, cell in enumerate(cells, 1):
            if cell in cards:
                felt.alpha_composite(cards[cell], (32 + CARD[0] * column, 32 + CARD[1] * row))
    return felt.crop((152, 266, 1512, 934)).resize((1020, 501), Image.LANCZOS)


def example_file(name):
    return (EXAMPLE / name).read_text(encoding="utf-8").rstrip("\n")


def example_card(name):
    """What the game makes of a text card of the example, all of which are centred and have a title."""
    options, title, *body = example_file(name).split("\n")
    size, colour = re.fullmatch(r"#ch (\d+)(?: &c(\w{6}))?", options).groups("000000")
    return {"size": int(size), "colour": colour, "title": title, "body": body}


def language_table(language):
    table = json.loads((RESOURCES / "texts" / f"{language}.json").read_text(encoding="utf-8"))
    return {key.removeprefix("Localisation."): text for key, text in table.items()}


def as_label(text):
    return Markup('<span class="label">{}</span>').format(text.replace("¿%", "").strip(" :…"))


def with_unbreakable_spaces(source):
    """Keeps French punctuation, sizes and menu paths from being split over two lines."""
    return re.sub(r" (?=[:;?!»›×])|(?<=[«×]) ", "\u00a0", source)


def make_templates():
    templates = jinja2.Environment(
        loader=jinja2.FileSystemLoader(SOURCES), undefined=jinja2.StrictUndefined, autoescape=True
    )
    templates.globals.update(
        deck=EXAMPLE.name,
        example_file=example_file,
        example_card=example_card,
        pictures={
            "icon": jpeg(picture("IconApp_128")),
            "board": jpeg(board()),
            "face": jpeg(classic_card(1)),
            "sound": jpeg(card(picture("CarteSon"))),
            "back": jpeg(card(picture("CarteDos"))),
        },
    )
    templates.globals["figure"] = templates.get_template("figures.html").module
    return templates


def typeset(templates, document, language):
    table = language_table(language)
    source = with_unbreakable_spaces((SOURCES / f"{document}.{language}.md").read_text(encoding="utf-8"))
    text = templates.from_string(source).render({name: as_label(text) for name, text in table.items()})
    text = re.sub(r"\[\[(.+?)\]\]", r"<kbd>\1</kbd>", text)  # [[Ctrl]] is a key.
    body = markdown.markdown(text, extensions=["tables", "attr_list"])
    target = RESOURCES / "ImpRsc" / "ReadMe" / table[DOCUMENTS[document]]
    page = templates.get_template("page.html").render(language=language, title=target.stem, body=Markup(body))
    pdf = weasyprint.HTML(string=page, base_url=f"{SOURCES}/").render()
    if len(pdf.pages) != 1 + source.count("{: .page}"):
        raise SystemExit(f"{target.name}: a page overflows")
    target.parent.mkdir(parents=True, exist_ok=True)
    pdf.write_pdf(target)


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # It remarks on the dates inside the fonts.
    templates = make_templates()
    for document in DOCUMENTS:
        for language in LANGUAGES:
            typeset(templates, document, language)


if __name__ == "__main__":
    main()
