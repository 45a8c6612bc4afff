#include "game/worker.h"

#include "game/durations.h"
#include "game/partie.h"
#include "platform/failure.h"
#include "platform/keyboard.h"
#include "support/alerts.h"

using platform::Key;

void Travail::Poster(Requete requete)
{
    partie_.relais.SetThrParam(std::move(requete), &thread_);
    thread_.pause();
}

void Travail::PosterLaFin(Requete requete)
{
    partie_.relais.SetThrParam(std::move(requete), nullptr);
}

void Travail::Tenter(const std::function<void()>& etapes)
{
    if (const auto echec = platform::failureOf(etapes))
        Poster({.ThrNo = Operation::Alerte, .ThrPt1 = Fncts::TexteAlerte(*echec)});
}

bool Travail::JoueurPresse()
{
    return isDown(Key::Escape) || isDown(Key::Space) || isDown(Key::Tab);
}

int Travail::NombreDePas(int reglage)
{
    constexpr int kRalenti = 5;
    return std::min(reglage, Durees::kPlusGrandNombreDePas) * (isDown(Key::Shift) ? kRalenti : 1);
}
