#include "game/placement.h"

#include "cards/cells.h"
#include "support/placement.h"
#include "support/text.h"

namespace {

constexpr int kMargeEcran = 60;
constexpr int kHautDuChronoRamene = 60;
constexpr int kChronoSousLePlateau = 28;
constexpr int kMargePalette = 10;
constexpr QSize kTailleControle{270, 529};

} // namespace

bool EcranSuffit(const QRect& ecran)
{
    return ecran.width() - kMargeEcran >= kTaillePlateau.width() &&
           ecran.height() - kMargeEcran >= kTaillePlateau.height();
}

QPoint PlaceDuPlateau(const QRect& memorise, const QRect& ecran)
{
    if (EstUtilisable(memorise, {}, ecran))
        return memorise.topLeft();
    const QSize marge = (ecran.size() - memorise.size()).expandedTo({0, 0});
    // On the lowest screens the last row of cards matters more than the room above.
    const int haut = std::min(std::max(kPlusHaut, marge.height() / 2), marge.height());
    return ecran.topLeft() + QPoint(marge.width() / 2, haut);
}

QRect PlaceDuControle(const QRect& ecran)
{
    return {ecran.topLeft() + QPoint(ecran.width() - kTailleControle.width() - kMargePalette, kPlusHaut),
            kTailleControle};
}

QRect PlaceDesScores(const QRect& ecran, QSize taille)
{
    return {ecran.topLeft() + QPoint(kMargePalette, kPlusHaut), taille};
}

double PremiereLargeur(const QString& largeurs, int place)
{
    const auto nombre = static_cast<double>(Fncts::Entier(largeurs));
    return largeurs.section(u',', 0, 0).endsWith(u'%') ? nombre * place / 100 : nombre;
}

QPoint Ancrage::ParDefaut(QSize chrono, const QRect& plateau, const QRect& ecran)
{
    decalage_ = {plateau.width() - chrono.width(), plateau.height() + kChronoSousLePlateau};
    return Suivre(chrono, plateau, ecran);
}

QPoint Ancrage::Reprendre(const QRect& chrono, const QRect& plateau, QPoint plateauMemorise,
                          const QRect& ecran)
{
    const QPoint coin = Fixer(chrono, plateau, ecran);
    // A board brought back onto the screen may now lie under a chronometer that was beside it. Over a board
    // that stayed where it was, it is where the player put it.
    const bool recouvert = plateau.topLeft() != plateauMemorise && plateau.intersects({coin, chrono.size()});
    return recouvert ? ParDefaut(chrono.size(), plateau, ecran) : coin;
}

QPoint Ancrage::Fixer(const QRect& chrono, const QRect& plateau, const QRect& ecran)
{
    const int y = chrono.y() < ecran.y() + kPlusHaut
                      ? ecran.y() + kHautDuChronoRamene
                      : std::min(chrono.y(), ecran.y() + ecran.height() - chrono.height());
    const QPoint coin(SurLEcran(chrono.x(), chrono.width(), ecran), y);
    decalage_ = coin - plateau.topLeft();
    return coin;
}

QPoint Ancrage::Suivre(QSize chrono, const QRect& plateau, const QRect& ecran)
{
    return Fixer({plateau.topLeft() + decalage_, chrono}, plateau, ecran);
}
