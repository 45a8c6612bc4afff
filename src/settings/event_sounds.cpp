#include "game/win_main.h"
#include "settings/app.h"
#include "settings/sound_choices.h"
#include "support/media.h"
#include "support/text.h"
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

FileItem App::RetEltSon(const QString& code) const
{
    if (Fncts::CommencePar(code, kSonsRsc))
        return ChercherSon(RetDossPlx(DossPlx::SonsRsc), code.sliced(kSonsRsc.size()));
    if (Fncts::CommencePar(code, kSonsSup))
        return ChercherSon(RetDossPlx(DossPlx::SonsSup), code.sliced(kSonsSup.size()));
    return {};
}

platform::SoundPtr App::OuvrirSon(const QString& code) const
{
    const FileItem fichier = RetEltSon(code);
    return fichier ? platform::Sound::open(fichier.path()) : nullptr;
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
