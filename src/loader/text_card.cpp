#include "loader/text_card.h"

#include "cards/cells.h"
#include "platform/desktop.h"
#include "support/media.h"
#include "support/text.h"

#include <QPainter>
#include <QTextLayout>

using namespace Fncts;

namespace {

constexpr int kPlusPetiteTaille = 6;
constexpr int kPlusGrandeTaille = 144;

constexpr int kMarge = 10;
constexpr int kLargeur = 82;
/// The part of a line's height that stands above its baseline, for the purpose of placing it.
constexpr double kMontee = 0.65;
constexpr int kRehausse = 2;
/// More than a card can show at the smallest size.
constexpr int kPlusLongTexte = 4000;

/// Removes the first line from `texte`, and gives it.
QString PrendreLigne(QString& texte)
{
    QString ligne = texte.first(PositionEoF(texte));
    texte.remove(0, ligne.size() + 1);
    return ligne;
}

bool PrendreMot(QString& options, const QString& mot)
{
    const qsizetype position = options.indexOf(mot, 0, Qt::CaseInsensitive);
    if (position >= 0)
        options.remove(position, mot.size());
    return position >= 0;
}

/// "&c" and six digits, which may be followed by the "00" of an opaque colour.
std::optional<QColor> PrendreCouleur(QString& options)
{
    constexpr int kLongueur = 8;
    const QString opaque = "00";
    const qsizetype position = options.indexOf("&c", 0, Qt::CaseInsensitive);
    if (position < 0)
        return {};
    const QString couleur = options.mid(position, kLongueur);
    options.remove(position, kLongueur);
    if (options.mid(position, opaque.size()) == opaque)
        options.remove(position, opaque.size());
    return ColConvLire(couleur + opaque);
}

/// A text wrapped at the card's width, its first baseline at the origin.
class Paragraphe {
public:
    Paragraphe(const QString& texte, const QFont& police, int interligne)
        : lignes_(texte.left(kPlusLongTexte).replace(u'\n', QChar::LineSeparator), police)
    {
        QTextOption coupure;
        coupure.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        coupure.setTabStopDistance(police.pixelSize()); // Qt's own is as wide as the card.
        lignes_.setTextOption(coupure);
        lignes_.beginLayout();
        while (!texte.isEmpty()) {
            QTextLine ligne = lignes_.createLine();
            if (!ligne.isValid())
                break;
            ligne.setLineWidth(kLargeur);
            ligne.setPosition({0, hauteur_ - ligne.ascent()});
            hauteur_ += interligne;
        }
        lignes_.endLayout();
    }

    int Hauteur() const { return hauteur_; }
    void Dessiner(QPainter& peintre, int ligneDeBase) const
    {
        lignes_.draw(&peintre, QPoint(kMarge, ligneDeBase));
    }

private:
    QTextLayout lignes_;
    int hauteur_ = 0;
};

int PremiereLigneDeBase(int hauteur, int interligne, bool centree)
{
    const int montee = qRound(interligne * kMontee);
    const int enHaut = montee + kMarge;
    if (!centree)
        return enHaut;
    return std::max(enHaut,
                    (kTailleCarte.height() - (hauteur - (interligne - montee))) / 2 + montee - kRehausse);
}

} // namespace

CarteTexte CarteTexte::Lire(QString texte)
{
    while (texte.endsWith(u'\n'))
        texte.chop(1);
    QString options = texte.startsWith(u'#') ? PrendreLigne(texte).sliced(1) : QString();

    CarteTexte carte;
    carte.couleur = PrendreCouleur(options).value_or(carte.couleur);
    carte.avecTitre = !PrendreMot(options, "§n");
    carte.centree = PrendreMot(options, "ch");
    if (const qint64 taille = Entier(options); taille >= kPlusPetiteTaille && taille <= kPlusGrandeTaille)
        carte.taille = static_cast<int>(taille);

    if (carte.avecTitre && !texte.startsWith(u'\n'))
        carte.titre = PrendreLigne(texte);
    carte.corps = texte;
    return carte;
}

QImage FaireCtext(const CarteTexte& carte, int tailleParDefaut, int echelle)
{
    const int taille = carte.taille.value_or(tailleParDefaut);
    const int interligne = QFontMetrics(platform::systemFont(taille)).height();
    const Paragraphe titre(carte.titre, platform::systemFont(taille, true), interligne);
    const Paragraphe corps(carte.corps, platform::systemFont(taille), interligne);
    const int sousLeTitre = titre.Hauteur() + (carte.avecTitre && corps.Hauteur() > 0 ? interligne / 3 : 0);
    const int y = PremiereLigneDeBase(sousLeTitre + corps.Hauteur(), interligne, carte.centree);

    QImage face = GetPctDeSetImg(CarteBlanche(), echelle);
    QPainter peintre(&face);
    peintre.setPen(carte.couleur);
    titre.Dessiner(peintre, y);
    corps.Dessiner(peintre, y + sousLeTitre);
    peintre.end();
    return face;
}
