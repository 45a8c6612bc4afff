#include "settings/app.h"
#include "settings/sound_choices.h"
#include "support/text.h"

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
