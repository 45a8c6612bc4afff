#include "game/partie.h"

#include "settings/app.h"
#include "support/media.h"

void Partie::PoserCachee(Case c)
{
    const bool deFace = donne.VoirRectoCartes && !activite.DrapStart;
    tapis.Poser(c, deFace ? plateau[c].CarteRecto : tapis.CarteVerso);
    if (options.VoirTouches && activite.InitDistrib)
        tapis.AfficherLaTouche(c, app().CharTouches.at(c.Numero()));
}

void Partie::JouerEffet(const platform::SoundPtr& son) const
{
    if (options.SonOn)
        Fncts::PlayT(son);
}
