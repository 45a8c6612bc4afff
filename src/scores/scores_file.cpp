#include "scores/scores_file.h"

#include "game/durations.h"
#include "platform/failure.h"
#include "platform/timer.h"
#include "support/alerts.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/text.h"

using namespace Fncts;

namespace {

constexpr qint64 kPlusGrandFichier = qint64{1024} * 1024;

/// What a table's file held when it was read.
struct Lecture {
    enum class Etat { Absente, Entiere, Endommagee, Illisible };
    Etat etat;
    /// Empty but for a whole table.
    Scores scores{};
    /// Which file was read.
    FileItem::Identity identite{};
};

/// Needs no lock: each table is put in place whole, in one step.
Lecture Lire(const FileItem& fichier)
{
    if (!PasNil_Existe_Alias(fichier))
        return {Lecture::Etat::Absente};
    Lecture lue{Lecture::Etat::Illisible};
    QString texte;
    if (!platform::succeeds([&] { texte = LireTexte(fichier, kPlusGrandFichier, lue.identite); }))
        return lue;
    const std::optional<Scores> scores = LireScores(texte);
    lue.etat = scores ? Lecture::Etat::Entiere : Lecture::Etat::Endommagee;
    lue.scores = scores.value_or(Scores{});
    return lue;
}

/// Under the lock: the table that the file holds, or empty when there is none, or, when it is damaged, which
/// sets it aside, `connu`. Throws when the file cannot be read, which must not be replaced then.
Scores TableSurLeDisque(const FileItem& fichier, const Scores& connu)
{
    const Lecture lue = Lire(fichier);
    if (lue.etat == Lecture::Etat::Illisible)
        throw platform::Failure(fichier.path() + ": cannot be read");
    if (lue.etat != Lecture::Etat::Endommagee)
        return lue.scores;
    MettreALEcart(fichier, lue.identite);
    return connu;
}

/// A table found damaged at start is read again under the lock: another instance may have set it aside and
/// saved a whole one meanwhile, which stays. While the lock is held elsewhere, that save or the next one
/// sets the damaged table aside.
Scores ReprendreSousLeVerrou(const FileItem& fichier)
{
    const VerrouDesDonnees verrou(Durees::kAttenteDuVerrou);
    Scores scores;
    if (!verrou.Occupe())
        platform::succeeds([&] { scores = TableSurLeDisque(fichier, {}); });
    return scores;
}

/// What was saved; nothing after a failure, which leaves the earlier file whole.
std::optional<Scores> Enregistrer(const FileItem& fichier, const EnAttente& changements)
{
    std::optional<Scores> enregistrees;
    const bool fait = platform::succeeds([&] {
        enregistrees = Appliquer(TableSurLeDisque(fichier, changements.connu), changements);
        fichier.write(EcrireScores(*enregistrees).toUtf8());
    });
    return fait ? enregistrees : std::nullopt;
}

void SignalerEchec(const QString& table)
{
    BeepNbT(kBipsEchec);
    Alerte(TexteAlerte("SauverScores, problem while writing file!\n" + table));
}

/// No write failed: the player is told where the scores were to go, on a line of its own, and who kept them
/// out.
void SignalerRetenue(const QString& table)
{
    Signaler({.texte = DossierPref.child(table).path() + u'\n' + Localisation::Txt_ScoresRetenus(),
              .icone = Icone::Attention});
}

} // namespace

FileItem FichierDeLaTable(const TableScores& table)
{
    return DossierPref.child(table.NomFichScores);
}

Scores ChargerMeilleursScores(const TableScores& table)
{
    const FileItem fichier = FichierDeLaTable(table);
    const Lecture lue = Lire(fichier);
    if (lue.etat == Lecture::Etat::Absente || lue.etat == Lecture::Etat::Entiere)
        return lue.scores;
    BeepNbT(kBipsEchec);
    if (lue.etat == Lecture::Etat::Illisible)
        Alerte(TexteAlerte("ChargerScores, problem while reading file!\n" + fichier.name()));
    // Looked up once the beeps are over, which may have let a quit save them. While changes wait, the table
    // as this instance last found it stands for the file, as at their save, which sets a damaged one aside:
    // set aside now, it would read as empty then.
    if (const auto attente = table.enAttente.find(table.NomFichScores); attente != table.enAttente.end())
        return attente->second.connu;
    if (lue.etat == Lecture::Etat::Illisible)
        return {};
    Pause(Durees::kAvantMiseALEcart);
    return ReprendreSousLeVerrou(fichier);
}

bool TableScores::EnregistrerEnAttente(std::chrono::milliseconds patience)
{
    if (enAttente.empty())
        return true;
    QStringList echecs;
    {
        const VerrouDesDonnees verrou(patience);
        if (verrou.Occupe())
            return false;
        for (const auto& [nom, changements] : enAttente)
            if (const std::optional<Scores> enregistrees = Enregistrer(DossierPref.child(nom), changements)) {
                if (nom == NomFichScores)
                    entrees = *enregistrees;
            } else {
                echecs << nom;
            }
        enAttente.clear();
    }
    // Once the lock is let go, since the player may leave the message open for long. The table shows what
    // would have been saved, and nothing is tried again.
    for (const QString& nom : echecs)
        SignalerEchec(nom);
    return true;
}

void EnregistrerAvantDeQuitter(TableScores& table)
{
    const auto fin = platform::eventLoop().now() + Durees::kEnregistrementAuDepart;
    while (!table.EnregistrerEnAttente(Durees::kAttenteDuVerrou)) {
        if (platform::eventLoop().now() >= fin) {
            for (const auto& changements : table.enAttente)
                SignalerRetenue(changements.first);
            table.enAttente.clear();
            return;
        }
        platform::holdFor(Durees::kEntreDeuxEnregistrements);
    }
}

bool TableScores::Charger(const QString& nom)
{
    if (NomFichScores == nom)
        return false;
    NomFichScores = nom;
    Rang.reset();
    Prendre(ChargerMeilleursScores(*this));
    return true;
}

void TableScores::Relire()
{
    if (const Lecture lue = Lire(FichierDeLaTable(*this));
        lue.etat == Lecture::Etat::Absente || lue.etat == Lecture::Etat::Entiere)
        Prendre(lue.scores);
}

void TableScores::Prendre(const Scores& surLeDisque)
{
    const auto changements = enAttente.find(NomFichScores);
    if (changements == enAttente.end()) {
        entrees = surLeDisque;
        return;
    }
    // What a file found damaged at their save stands for.
    changements->second.connu = surLeDisque;
    entrees = Appliquer(surLeDisque, changements->second);
}

void TableScores::Abandonner()
{
    NomFichScores.clear();
    entrees = {};
    Rang.reset();
}

void TableScores::Inscrire(const QString& nom, Secondes temps)
{
    if (nom.isEmpty())
        Rang.reset();
    if (!Rang)
        return;
    const Score score = Score::De(nom, temps);
    Changer(Ajout{score});
    Rang = RangDe(entrees, score);
}

void TableScores::Effacer()
{
    Rang.reset();
    Changer(RetraitDe(entrees));
}

void TableScores::Changer(const Changement& changement)
{
    auto [changements, nouveau] = enAttente.try_emplace(NomFichScores);
    if (nouveau)
        changements->second.connu = entrees;
    changements->second.changements.push_back(changement);
    entrees = Appliquer(entrees, changement);
    EnregistrerEnAttente(Durees::kAttenteDuVerrou);
}
