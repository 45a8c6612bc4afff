#include "settings/key_layouts.h"

#include "cards/cells.h"
#include "support/alerts.h"
#include "support/text.h"
#include "texts/localisation.h"

namespace {

struct Clavier {
    const char* langue;
    const char* touches;
};

constexpr std::array kClaviers{
    Clavier{"en", "1 2 3 4 5 6 7 8 Q W E R T Y U I A S D F G H J K Z X C V B N M ,"},
    Clavier{"fr", "& é \" ' ( § è ! A Z E R T Y U I Q S D F G H J K W X C V B N , ;"},
    Clavier{"de", "1 2 3 4 5 6 7 8 Q W E R T Z U I A S D F G H J K Y X C V B N M ,"},
};

} // namespace

QStringList InitCharTouches()
{
    const QString langue = Localisation::A_LangLoc();
    for (const Clavier& clavier : kClaviers)
        if (Fncts::MemeTexte(langue, clavier.langue))
            return QString(clavier.touches).split(u' ');
    Fncts::Alerte(Fncts::TexteAlerte("PrefsCharger, LangNbreLettr = '" + langue + '\''));
    return QString(kClaviers.front().touches).split(u' ');
}

bool VerifCharTouche(const QString& texte)
{
    const QStringList touches = texte.split(u' ');
    if (touches.size() != kNbCases)
        return false;
    QStringList vues;
    for (const QString& touche : touches) {
        if (touche.toUcs4().size() != 1 || Fncts::Contient(vues, touche))
            return false;
        vues.append(touche);
    }
    return true;
}
