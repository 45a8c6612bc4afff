#include "game/win_main.h"
#include "settings/app.h"
#include "settings/sound_choices.h"
#include "support/media.h"
#include "texts/localisation.h"

void App::PrefSon(Evenement evenement) const
{
    QString& code = winMain().options.SonPath[evenement];
    platform::SoundPtr& son = winMain().Son[evenement];
    code = Normaliser(code);
    son = OuvrirSon(code);
    if (son)
        return;
    son = SonParDefaut(evenement);
    code = Localisation::Txt_ParDefaut();
}

void App::DefVolSon() const
{
    std::vector<platform::SoundPtr> sons = Fncts::SonsIntegres();
    for (const Evenement evenement : kEvenements)
        sons.push_back(winMain().Son[evenement]);
    for (const Case c : kCases)
        sons.push_back(winMain().plateau[c].SonCarte);
    for (const platform::SoundPtr& son : sons)
        if (son)
            son->setVolume(VolSon);
}
