#include "dealing/dealer.h"

#include "game/durations.h"
#include "game/partie.h"
#include "support/media.h"

Donneur::Donneur(Partie& partie, platform::Thread& thread)
    : Travail(partie, thread), options_(partie.options), mode_(hasard_.oneOf(options_.ModeDistrib)),
      courbures_(CourburesDe(mode_, hasard_)), tas_(PointDuDonneur(hasard_.oneOf(options_.PosTasCartes))),
      resteAuTas_(partie.donne.NbCartes), anime_(options_.Animations)
{
}

void Donneur::ThreadAffPlateau_Run()
{
    Tenter([this] { Distribuer(); });
    partie_.tapis.Survoler({});
    PosterLaFin({.ThrNo = Operation::FinDistribution});
}

void Donneur::Distribuer()
{
    Dormir(Durees::kDebutDeTravail);
    Poster({.ThrNo = Operation::Montrer});
    for (const Case c : OrdreDeDistribution(mode_, partie_.donne.NbCartes, hasard_))
        if (!partie_.plateau[c].NomCarte.isEmpty())
            Servir(c);
    Dormir(Durees::kFinDeDistribution);
}

void Donneur::Servir(Case c)
{
    --resteAuTas_;
    if (anime_) {
        VolCarteDistrib(c);
        partie_.JouerEffet(hasard_.oneOf(std::array{Fncts::SonCarte1, Fncts::SonCarte2, Fncts::SonCarte3})());
    }
    PoserCarteDistrib(c);
    if (anime_)
        Montrer({});
}

void Donneur::VolCarteDistrib(Case c)
{
    const int nbPas = PasDuVol(tas_, c.Coin(), NombreDePas(options_.NbPasAnimDistrib));
    for (const QPoint point : Trajectoire(tas_, c.Coin(), nbPas, courbures_)) {
        Montrer({point});
        if (JoueurPresse()) {
            anime_ = false;
            return;
        }
    }
}

void Donneur::PoserCarteDistrib(Case c)
{
    partie_.plateau[c].CaseVide = false;
    partie_.PoserCachee(c);
}

void Donneur::Montrer(QList<QPoint> dos)
{
    if (resteAuTas_ > 0)
        dos.prepend(tas_);
    partie_.tapis.Survoler(dos);
    Poster({.ThrNo = Operation::Image});
}
