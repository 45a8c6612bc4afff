#include "game/game_clock.h"

void Horloge::Demarrer()
{
    OublierAttentes();
    TicksPartie = platform::ticks();
}

Secondes Horloge::TpsChrono() const
{
    return (NoAttPause > 0 ? TicksAttPause : platform::ticks()) - TicksPartie;
}

void Horloge::OuvrirAttente()
{
    if (NoAttPause++ == 0)
        TicksAttPause = platform::ticks();
}

void Horloge::FermerAttente()
{
    if (NoAttPause > 0 && --NoAttPause == 0)
        TicksPartie += platform::ticks() - TicksAttPause;
}
