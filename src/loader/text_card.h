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
    /// The first line stands out.
    bool avecTitre = true;
    QString titre;
    QString corps;
};

/// The card's face, without its frame.
QImage FaireCtext(const CarteTexte& carte, int tailleParDefaut, int echelle);
