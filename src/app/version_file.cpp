#include "app/version_file.h"

#include "support/text.h"

using namespace Fncts;

namespace {

QString AvecPuces(QString notes)
{
    const QString tirets = "-- ";
    const QString puce = "• ";
    while (notes.endsWith(u'\n'))
        notes.chop(1);
    notes.replace(u' ' + tirets, u'\n' + puce);
    if (const qsizetype premiere = notes.indexOf(tirets); premiere >= 0)
        notes.replace(premiere, tirets.size(), puce);
    return notes;
}

} // namespace

std::optional<Parution> Parution::Lire(const QString& texte)
{
    const QString recent = texte.left(texte.indexOf("Older versions", 0, Qt::CaseInsensitive));
    const QStringList lignes = UnifierFinsDeLigne(recent).split(u'\n');
    // An announcement of the next version takes two lines before the present one.
    const int rang = CommencePar(lignes.value(2), "NextVers:") ? 4 : 2;
    if (!CommencePar(lignes.value(0), "Release Notes") || !CommencePar(lignes.value(1), "https://") ||
        !CommencePar(lignes.value(rang), "v."))
        return {};
    return Parution{lignes[1], lignes[rang], AvecPuces(lignes.mid(rang + 1).join(u'\n'))};
}

bool Parution::EstNouvelle(const QString& versionActuelle) const
{
    return !MemeTexte(version, "v." + versionActuelle);
}

QString PageDeLHistorique(const QString& adresseDuFichier)
{
    return adresseDuFichier.chopped(QStringView(u"_V.txt").size()) + "_AffV.html";
}

bool EstUnAutreJour(const QDateTime& maintenant, const QDateTime& avant)
{
    return maintenant.toUTC().date() > avant.toUTC().date();
}
