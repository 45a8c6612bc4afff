#include "support/colon_paths.h"

#include "platform/places.h"

#include <QStringList>

namespace Fncts {

QString NrmStgEnc(const QString& texte)
{
    return texte.normalized(QString::NormalizationForm_C);
}

QString Naff(const QString& nom, Forme vers)
{
    if (vers == Forme::Disque)
        return QString(nom).replace(u'/', u':');
    return NrmStgEnc(QString(nom).replace(u':', u'/'));
}

QString NomAffiche(const FileItem& element)
{
    return Naff(element.name(), Forme::Affichee);
}

FileItem EnfantAffiche(const FileItem& dossier, const QString& nom)
{
    return dossier.child(Naff(nom, Forme::Disque)).resolved();
}

QString AbsPath_f(const FileItem& element, Fin fin)
{
    if (!element)
        return {};
    QStringList noms;
    for (FileItem etape = element; etape.parent(); etape = etape.parent())
        noms.prepend(NomAffiche(etape));
    noms.prepend(platform::kVolumeName);
    if (fin == Fin::DeuxPointsSiDossier && element.resolved().isFolder())
        noms.append(QString());
    return noms.join(u':');
}

FileItem GetFitemAbsPath(const QString& chemin, Alias alias)
{
    QStringList noms = (chemin.endsWith(u':') ? chemin.chopped(1) : chemin).split(u':');
    if (noms.takeFirst() != platform::kVolumeName)
        return {};
    FileItem element = platform::volumeRoot();
    for (const QString& nom : noms) {
        if (!element.exists())
            return {};
        element = element.child(Naff(nom, Forme::Disque));
    }
    return alias == Alias::Suivi ? element.resolved() : element;
}

} // namespace Fncts
