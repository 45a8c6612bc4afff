#include "decks/identifiers.h"

#include "support/colon_paths.h"
#include "support/text.h"

using namespace Fncts;

namespace {

const QString kJeuxRsc = ":JeuxRsc:";
const QString kJeuxSup = ":JeuxSup:";
const QString kMarqueurPlxCreator = "Game:PlxCreator->Pairlume\t";

} // namespace

QString RetNomJeuCartes(const QString& identifiant)
{
    if (EstExterne(identifiant))
        return identifiant.count(u'\t') == 1 ? identifiant.section(u'\t', 1) : QString();
    if (identifiant.count(u':') != 2)
        return {};
    if (CommencePar(identifiant, kJeuxRsc))
        return kCollectionIntegree + identifiant.sliced(kJeuxRsc.size());
    return CommencePar(identifiant, kJeuxSup) ? identifiant.sliced(kJeuxSup.size()) : QString();
}

QString RetNomGrp(const QString& nom)
{
    const qsizetype diese = nom.indexOf(u'#');
    return diese > 0 && nom.count(u'#') == 1 ? nom.first(diese + 1) : QString();
}

bool EstIntegre(const QString& nom)
{
    return nom.startsWith(kCollectionIntegree);
}

bool EstClassic(const QString& nom)
{
    return MemeTexte(nom, kNomClassic);
}

QString NomDuDossier(const QString& nom)
{
    return EstIntegre(nom) ? nom.sliced(kCollectionIntegree.size()) : nom;
}

bool PartageSesScores(const QString& nom)
{
    return nom.endsWith(u'+');
}

QString IdentifiantDeBibliotheque(const QString& nom)
{
    return (EstIntegre(nom) ? kJeuxRsc : kJeuxSup) + NomDuDossier(nom);
}

QString IdentifiantExterne(const FileItem& dossier)
{
    return dossier.url() + u'\t' + NomAffiche(dossier).replace(u'\t', u' ');
}

bool EstDeBibliotheque(const QString& identifiant)
{
    return identifiant.startsWith(u':');
}

bool EstExterne(const QString& identifiant)
{
    return CommencePar(identifiant, "file:///");
}

FileItem DossierExterne(const QString& identifiant)
{
    return FileItem::fromUrl(identifiant.section(u'\t', 0, 0)).resolved();
}

QString Normaliser(QString code)
{
    if (!code.startsWith(u':'))
        return code;
    while (code.contains("::"))
        code.replace("::", ":");
    return code.endsWith(u':') ? code.chopped(1) : code;
}

std::optional<QString> JeuTransmis(const QString& pressePapiers)
{
    if (!CommencePar(pressePapiers, kMarqueurPlxCreator))
        return {};
    return pressePapiers.sliced(kMarqueurPlxCreator.size());
}
