#pragma once

#include <QColor>
#include <QImage>

#include <optional>

/// A text card's file: a first line of options if it begins with "#", then a title line, then the body.
struct CarteTexte {
    /// `texte` has LF line ends.
    static CarteTexte Lire(QString texte);

    std::optional<int> taille;
    QColor couleur = Qt::black;
    bool centree = false;
    /// Empty when the first line is not to stand out.
    QString titre;
    QString corps;
};

/// The card's face, without its frame.
QImage FaireCtext(const CarteTexte& carte, int tailleParDefaut, int echelle);
