#pragma once

#include "cards/cells.h"

#include <QImage>
#include <QRegion>

class QPainter;

/// What lies on the board. The workers lay things here, and the window only shows it.
class Tapis {
public:
    explicit Tapis(int echelle);

    /// Bares the board, with a new background.
    void Etendre(const QImage& fond);
    void Debarrasser() { Etendre(Fond); }
    void AfficherLogo(bool visible);

    /// Bares a cell.
    void Effacer(Case c);
    /// Shows `carte` alone in a cell, squashed about its middle line to `hauteur` points.
    void Poser(Case c, const QImage& carte, int hauteur = kTailleCarte.height());
    /// Writes a key on the card that a cell shows.
    void AfficherLaTouche(Case c, const QString& touche);
    /// Draws card backs above the board at `coins`, in place of those drawn so before. They leave no trace.
    void Survoler(const QList<QPoint>& coins);

    /// Draws the progress box, with a caption that can be read on the background.
    void AfficherProgressBar(int pourcentage, const QString& legende);
    void CacherProgressBar();

    /// Whether `point` is on the face of the card in its cell, rather than on the frame or beside it.
    bool EstSurLaCarte(QPoint point) const;

    void Peindre(QPainter& peintre, const QRect& zone) const;
    /// What has changed since the last call.
    QRegion PrendreModifie() { return std::exchange(modifie_, {}); }

    QImage CarteVerso;

private:
    struct Pose {
        QImage carte;
        int hauteur = 0;
        QString touche;
    };
    void Peindre(QPainter& peintre, Case c) const;

    int echelle_;
    QImage Fond;
    std::array<Pose, kNbCases> poses_;
    QImage MasqClic;
    QImage BarBoxProgress;
    QList<QPoint> enVol_;
    QRegion modifie_;
    bool avecLogo_ = false;
};

/// How light the middle of `image` is, from 0 to 255.
int GetLuminance(const QImage& image);

// What the window paints over the board without changing it.
void AfficherPause(QPainter& peintre, const QString& texte);
void AffCanvDrag(QPainter& peintre);
