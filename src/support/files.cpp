#include "support/files.h"

#include "platform/failure.h"
#include "platform/places.h"
#include "support/alerts.h"
#include "support/system.h"
#include "support/text.h"
#include "texts/localisation.h"

#include <QCryptographicHash>

#include <optional>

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

/// Inside the data folder while an earlier place moves in: the name of that place, whose removal the next
/// start finishes when a kill has cut it short. A folder carries it in its copy, so that it arrives with it.
const QString kNomDemenagement = ".Pairlume.moving";
constexpr qint64 kLongueurDemenagement = 64;

void NoterDemenagement(const FileItem& dossier, const QString& ancien)
{
    dossier.child(kNomDemenagement).write(ancien.toUtf8());
}

/// The earlier folder goes only while it still holds the note, which it loses last: so it is the one that
/// was copied, and a removal cut short is taken up again.
void RetirerAncienDossier(const FileItem& ancien)
{
    const FileItem note = ancien.child(kNomDemenagement);
    if (!ancien.isFolder() || !note.exists())
        return;
    for (const FileItem& enfant : ancien.children())
        if (enfant != note)
            RemoveFileOrFolder(enfant);
    RemoveFileOrFolder(ancien);
}

/// Ends a move of the earlier place that a kill cut short: the copy is whole in the data folder, and the
/// earlier place is still to go, or the earlier file still to come.
void FinirDemenagement(const FileItem& dossier)
{
    const FileItem note = dossier.child(kNomDemenagement);
    if (!note.isRegularFile())
        return;
    const QString nom = QString::fromUtf8(note.read(kLongueurDemenagement));
    const FileItem ancien = AncienEmplacement(nom);
    if (nom == kNomAncienDossier)
        RetirerAncienDossier(ancien);
    else if (nom == kNomFichierPrefs && ancien.isRegularFile() && !dossier.child(nom).exists())
        ancien.moveTo(dossier.child(nom));
    else if (nom == kNomFichierPrefs && ancien.isRegularFile())
        ancien.remove();
    note.remove();
}

void CreerDossierDonnees(const FileItem& dossier)
{
    if (const FileItem ancien = AncienEmplacement(kNomAncienDossier); ancien.isFolder()) {
        // A read-only folder cannot take the note, yet moves: only a kill just after its copy would leave it.
        platform::succeeds([&] { NoterDemenagement(ancien, kNomAncienDossier); });
        ancien.moveTo(dossier);
    } else {
        dossier.createFolder();
        if (AncienEmplacement(kNomFichierPrefs).exists())
            NoterDemenagement(dossier, kNomFichierPrefs);
    }
    FinirDemenagement(dossier);
}

/// Where the earlier places lie, as a move leaves what it cut short beside them.
void RetirerLesRestesDesAnciens()
{
    for (const QString& nom : {kNomAncienDossier, kNomFichierPrefs})
        if (const FileItem ancien = platform::preferencesFolder().child(nom); ancien.name() == nom)
            RetirerLesRestes(ancien.writtenFolder());
}

/// In the data folder, and where the saves through its aliases went.
void RetirerLesRestesDesDonnees(const FileItem& dossier)
{
    RetirerLesRestes(dossier);
    for (const FileItem& element : dossier.children())
        if (element.isAlias())
            RetirerLesRestes(element.writtenFolder());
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

/// Only the hidden temporary items of our own saves, moves and imports that nothing is still making:
/// whatever else is there is left alone, even what earlier versions left, since their names are such as a
/// player may give a copy.
void RetirerLesRestes(const FileItem& dossier)
{
    for (const FileItem& element : dossier.children())
        element.removeLeftover();
}

bool DefDossAppDataPref()
{
    DossierPref = {};
    const FileItem donnees = platform::applicationDataFolder();
    if (!PasNil_Existe_Alias(donnees))
        return false;
    // Before anything is copied in again.
    RetirerLesRestes(donnees);
    RetirerLesRestesDesAnciens();
    const FileItem dossier = donnees.child(kNomDossierDonnees);
    const std::optional<QString> echec =
        dossier.exists() ? platform::failureOf([&] { FinirDemenagement(dossier.resolved()); })
                         : platform::failureOf([&] { CreerDossierDonnees(dossier); });
    if (echec) {
        BeepNbT(kBipsEchec);
        Alerte(Paragraphes(TexteAlerte("DefDossAppDataPref, problem while creating Preferences folder!"),
                           Remplir(Localisation::Txt_DossDonneesImposs(), {dossier.path(), *echec})));
        return false;
    }
    if (IsDoss_f(dossier.resolved()))
        DossierPref = dossier.resolved();
    if (DossierPref)
        RetirerLesRestesDesDonnees(DossierPref);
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
