#include "companions/win_controle.h"
#include "dealing/flight.h"
#include "game/durations.h"
#include "game/win_main.h"
#include "game/worker.h"
#include "scores/win_chrono.h"
#include "support/media.h"

namespace {

/// One run of the dealing thread.
class Donneur : Travail {
public:
    Donneur(Partie& partie, platform::Thread& thread)
        : Travail(partie, thread), options_(partie.options), mode_(hasard_.oneOf(options_.ModeDistrib)),
          courbures_(CourburesDe(mode_, hasard_)), tas_(PointDuDonneur(hasard_.oneOf(options_.PosTasCartes))),
          resteAuTas_(partie.donne.NbCartes), anime_(options_.Animations)
    {
    }

    void ThreadAffPlateau_Run()
    {
        Tenter([this] { Distribuer(); });
        partie_.tapis.Survoler({});
        PosterLaFin({.ThrNo = Operation::FinDistribution});
    }

private:
    void Distribuer()
    {
        Dormir(Durees::kDebutDeTravail);
        Poster({.ThrNo = Operation::Montrer});
        for (const Case c : OrdreDeDistribution(mode_, partie_.donne.NbCartes, hasard_))
            if (!partie_.plateau[c].NomCarte.isEmpty())
                Servir(c);
        Dormir(Durees::kFinDeDistribution);
    }

    void Servir(Case c)
    {
        --resteAuTas_;
        if (anime_) {
            VolCarteDistrib(c);
            partie_.JouerEffet(
                hasard_.oneOf(std::array{Fncts::SonCarte1, Fncts::SonCarte2, Fncts::SonCarte3})());
        }
        PoserCarteDistrib(c);
        if (anime_)
            Montrer({});
    }

    void VolCarteDistrib(Case c)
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

    void PoserCarteDistrib(Case c)
    {
        partie_.plateau[c].CaseVide = false;
        partie_.PoserCachee(c);
    }

    /// One frame: the pile while it lasts, and the card in flight above it.
    void Montrer(QList<QPoint> dos)
    {
        if (resteAuTas_ > 0)
            dos.prepend(tas_);
        partie_.tapis.Survoler(dos);
        Poster({.ThrNo = Operation::Image});
    }

    const Options& options_;
    platform::Random hasard_;
    const Distribution mode_;
    const Courbures courbures_;
    const QPoint tas_;
    int resteAuTas_;
    bool anime_;
};

} // namespace

void WinMain::Distribuer()
{
    ThreadAffPlateau.start([this] { Donneur(*this, ThreadAffPlateau).ThreadAffPlateau_Run(); });
}

void WinMain::FinAffPlateau()
{
    winControle().Trier();
    activite.InitDistrib = true;
    AfficherTouches();
    JouerEffet(Son[Evenement::Distribue]);
    winChrono().RemettreAZero();
    RendreLaMain();
    Show();
}
