#include "game/game_clock.h"

void Horloge::Demarrer()
{
    OublierAttentes();
    fin_.reset();
    TicksPartie = platform::ticks();
}

void Horloge::Arreter()
{
    fin_ = TpsChrono();
}

Secondes Horloge::TpsChrono() const
{
    if (fin_)
        return *fin_;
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
