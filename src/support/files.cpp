#include "support/files.h"

#include "platform/failure.h"
#include "platform/places.h"
#include "support/alerts.h"
#include "support/system.h"
#include "support/text.h"

#include <QCryptographicHash>

namespace Fncts {
namespace {

const QString kNomDossierDonnees = "org.pairlume.Pairlume Datas";
const QString kNomAncienDossier = "Pairlume";
/// Hidden, as the player has no use for it.
const QString kNomVerrou = ".Pairlume.lock";
/// In bytes, as the usual file systems count.
constexpr qsizetype kPlusLongNomDeFichier = 255;
constexpr qsizetype kChiffresDeLEmpreinte = 16;
const QString kMisALEcart = ".damaged";

/// The plain name, since another program's "pairlume" is no earlier folder of ours to move.
FileItem AncienEmplacement(const QString& nom)
{
    const FileItem element = platform::preferencesFolder().child(nom);
    return element.name() == nom ? element.resolved() : FileItem();
}

void CreerDossierDonnees(const FileItem& dossier)
{
    if (const FileItem ancien = AncienEmplacement(kNomAncienDossier); ancien.isFolder()) {
        ancien.moveTo(dossier);
        return;
    }
    dossier.createFolder();
    if (const FileItem ancien = AncienEmplacement(kNomFichierPrefs); ancien.exists())
        ancien.moveTo(dossier.child(kNomFichierPrefs));
}

/// Only the temporary files of our own saves that no save is still writing: whatever else is there is left
/// alone, even what earlier versions left, since their names are such as a player may give a copy.
void RetirerLesRestes(const FileItem& dossier)
{
    for (const FileItem& element : dossier.children())
        element.removeInterruptedWrite();
}

/// At most `taille` bytes of `texte`, which ends with a whole character.
QByteArray Couper(const QByteArray& texte, qsizetype taille)
{
    // A byte that goes on with a character is 10xxxxxx.
    const auto poursuit = [&texte](qsizetype i) {
        return i < texte.size() && (uchar(texte[i]) & 0xc0) == 0x80;
    };
    while (taille > 0 && poursuit(taille))
        --taille;
    return texte.left(taille);
}

} // namespace

bool PasNil_Existe_Alias(const FileItem& element)
{
    return GetItemMoT_f(element).exists();
}

QString Extension_f(const FileItem& element)
{
    const QString nom = element.name();
    const qsizetype point = nom.lastIndexOf(u'.');
    if (point <= 0 || point == nom.size() - 1 || IsDoss_f(element))
        return {};
    return nom.sliced(point);
}

QString NomSansExtension(const FileItem& element)
{
    return element.name().chopped(Extension_f(element).size());
}

bool RemoveFileOrFolder(const FileItem& element)
{
    if (element.isFolder())
        for (const FileItem& enfant : element.children())
            RemoveFileOrFolder(enfant);
    return !platform::succeeds([&] { element.remove(); });
}

void RevealEltFinder(const FileItem& element)
{
    if (!PasNil_Existe_Alias(element))
        BeepNbT();
    else if (element.parent())
        Montrer(element);
    else
        Ouvrir(element);
}

FileItem RetDossCetApp()
{
    return platform::programFolder().parent();
}

bool RetAcceptFilDrop(const FileItem& element)
{
    return element.isAlias() || IsDoss_f(element);
}

bool DefDossAppDataPref()
{
    DossierPref = {};
    const FileItem donnees = platform::applicationDataFolder();
    if (!PasNil_Existe_Alias(donnees))
        return false;
    const FileItem dossier = donnees.child(kNomDossierDonnees);
    if (!dossier.exists() && !platform::succeeds([&] { CreerDossierDonnees(dossier); })) {
        BeepNbT(kBipsEchec);
        Alerte(TexteAlerte("DefDossAppDataPref, problem while creating Preferences folder!"));
        return false;
    }
    if (IsDoss_f(dossier.resolved()))
        DossierPref = dossier.resolved();
    if (DossierPref)
        RetirerLesRestes(DossierPref);
    return bool(DossierPref);
}

VerrouDesDonnees::VerrouDesDonnees(std::chrono::milliseconds patience)
    : verrou_(DossierPref.child(kNomVerrou), patience)
{
}

QString NomQuiTient(const QString& nom, const QString& extension)
{
    const QByteArray entier = (nom + extension).toUtf8();
    if (entier.size() <= kPlusLongNomDeFichier)
        return nom + extension;
    const QByteArray empreinte = QCryptographicHash::hash(entier, QCryptographicHash::Sha256).toHex();
    const QByteArray fin = ' ' + empreinte.left(kChiffresDeLEmpreinte) + extension.toUtf8();
    return QString::fromUtf8(Couper(nom.toUtf8(), kPlusLongNomDeFichier - fin.size()) + fin);
}

QString NomMisALEcart(const QString& nom, int numero)
{
    const qsizetype point = nom.lastIndexOf(u'.');
    const qsizetype finDuNom = point > 0 ? point : nom.size();
    return NomQuiTient(nom.left(finDuNom), nom.sliced(finDuNom) + kMisALEcart +
                                               (numero > 1 ? u'.' + QString::number(numero) : QString()));
}

namespace {

/// Under the first name that no earlier accident has taken, and only while `fichier` leads to the file that
/// was found damaged. No item when it is no longer there.
FileItem Ecarter(const FileItem& fichier, const FileItem::Identity& endommage,
                 void (FileItem::*ecarter)(const FileItem&) const)
{
    if (fichier.identity() != endommage)
        return {};
    const auto ecart = [&](int numero) {
        return fichier.parent().child(NomMisALEcart(fichier.name(), numero));
    };
    int numero = 1;
    while (ecart(numero).exists())
        ++numero;
    (fichier.*ecarter)(ecart(numero));
    return ecart(numero);
}

} // namespace

FileItem MettreALEcart(const FileItem& fichier, const FileItem::Identity& endommage)
{
    return Ecarter(fichier, endommage, &FileItem::moveTo);
}

FileItem GarderUneCopie(const FileItem& fichier, const FileItem::Identity& endommage)
{
    return Ecarter(fichier, endommage, &FileItem::duplicateTo);
}

QString LireTexte(const FileItem& fichier, qint64 limite)
{
    FileItem::Identity ignoree;
    return LireTexte(fichier, limite, ignoree);
}

QString LireTexte(const FileItem& fichier, qint64 limite, FileItem::Identity& identite)
{
    return UnifierFinsDeLigne(NettoiBadEncod(fichier.read(limite, identite)));
}

LignesLues LireLignes(const FileItem& fichier, qint64 plusLongue, qint64 limite, FileItem::Identity& identite)
{
    const FileItem::Lines lues = fichier.readLines(plusLongue, limite, identite);
    const QByteArrayView octets = QByteArrayView(lues.kept).chopped(lues.kept.isEmpty() ? 0 : 1);
    // A NUL is no text either, and would be written back.
    LignesLues lignes{.texte = NettoiBadEncod(octets.toByteArray()).remove(QChar::Null),
                      .entieres = lues.leftOut == 0 && EstDuTexte(octets)};
    lignes.rienDeLisible = !lignes.entieres && lignes.texte.count(u'\n') == lignes.texte.size();
    return lignes;
}

void EcrireTexte(const FileItem& fichier, const QString& texte, const QString& routine)
{
    if (platform::succeeds([&] { fichier.write(texte.toUtf8()); }))
        return;
    BeepNbT(kBipsEchec);
    Alerte(TexteAlerte(routine + ", problem while writing file!"));
}

} // namespace Fncts
