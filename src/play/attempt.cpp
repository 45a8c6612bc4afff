#include "play/attempt.h"

#include "support/text.h"

namespace {

constexpr int kLongueurDeLaFin = 2;

QString Fin(const QString& nom)
{
    return nom.right(kLongueurDeLaFin);
}

} // namespace

bool EstUnNomDeCarte(const QString& nom)
{
    return Fncts::Contient({"-1", "-2"}, Fin(nom)) || EstOrdonnee(nom);
}

QString Racine(const QString& nom)
{
    return nom.chopped(Fin(nom).size());
}

bool EstOrdonnee(const QString& nom)
{
    return Fncts::Contient({"-A", "-B"}, Fin(nom));
}

bool FormentUnePaire(const QString& premiere, const QString& seconde)
{
    return Fncts::MemeTexte(Racine(premiere), Racine(seconde)) &&
           Fncts::Contient({"-A-B", "-1-2", "-2-1"}, Fin(premiere) + Fin(seconde));
}
