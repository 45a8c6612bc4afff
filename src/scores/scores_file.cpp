#include "scores/scores_file.h"

#include "game/durations.h"
#include "platform/failure.h"
#include "support/alerts.h"
#include "support/files.h"

using namespace Fncts;

namespace {

constexpr qint64 kPlusGrandFichier = qint64{1024} * 1024;

/// Out of the way of the next save, under a name that no earlier accident has taken.
void MettreALEcart(const FileItem& fichier)
{
    const auto ecart = [&](int numero) {
        return fichier.parent().child(NomMisALEcart(fichier.name(), numero));
    };
    int numero = 1;
    while (ecart(numero).exists())
        ++numero;
    platform::succeeds([&] { fichier.moveTo(ecart(numero)); });
}

/// Nothing when there is no file. Throws when it cannot be read.
std::optional<QByteArray> Contenu(const FileItem& fichier)
{
    if (!PasNil_Existe_Alias(fichier))
        return std::nullopt;
    return fichier.read(kPlusGrandFichier);
}

} // namespace

FileItem FichierDeLaTable(const TableScores& table)
{
    return DossierPref.child(table.NomFichScores);
}

Scores ChargerMeilleursScores(const FileItem& fichier)
{
    if (!fichier.exists())
        return {};
    std::optional<Scores> scores;
    const bool lisible =
        platform::succeeds([&] { scores = LireScores(LireTexte(fichier, kPlusGrandFichier)); });
    if (scores)
        return *scores;

    BeepNbT(kBipsEchec);
    if (!lisible)
        Alerte(TexteAlerte("ChargerScores, problem while reading file!"));
    Pause(Durees::kAvantMiseALEcart);
    if (!fichier.isFolder())
        MettreALEcart(fichier);
    return {};
}

void SauverMeilleursScores(TableScores& table, const ChangementPour& changementPour)
{
    const VerrouDesDonnees verrou;
    const FileItem fichier = FichierDeLaTable(table);
    std::optional<QByteArray> lu;
    // The table in memory stands for a file that cannot be read, which then cannot be replaced either.
    if (platform::succeeds([&] { lu = Contenu(fichier); }))
        table.entrees = LireTable(lu, table.entrees);
    const std::optional<Changement> changement = changementPour(table.entrees);
    if (!changement)
        return;
    const Remplacement remplacer = [&](const QByteArray& texte, const std::optional<QByteArray>& attendu) {
        return fichier.replace(texte, attendu, kPlusGrandFichier);
    };
    if (platform::succeeds([&] { table.entrees = Enregistrer(lu, *changement, table.entrees, remplacer); }))
        return;
    table.entrees = Appliquer(table.entrees, *changement);
    BeepNbT(kBipsEchec);
    Alerte(TexteAlerte("SauverScores, problem while writing file!"));
}

void AjouterMeilleurScore(TableScores& table, const QString& nom, Secondes temps)
{
    const Score score = Score::De(nom, temps);
    SauverMeilleursScores(table, [&](const Scores& surLeDisque) -> std::optional<Changement> {
        if (!Classer(surLeDisque, temps))
            return std::nullopt;
        return Changement{.ajoutes = {score}};
    });
    table.Rang = RangDe(table.entrees, score);
}

bool TableScores::Charger(const QString& nom)
{
    if (NomFichScores == nom)
        return false;
    *this = {.NomFichScores = nom};
    entrees = ChargerMeilleursScores(FichierDeLaTable(*this));
    return true;
}

void TableScores::Inscrire(const QString& nom, Secondes temps)
{
    if (nom.isEmpty())
        Rang.reset();
    if (Rang)
        AjouterMeilleurScore(*this, nom, temps);
}

void TableScores::Effacer()
{
    Rang.reset();
    SauverMeilleursScores(*this, [](const Scores& surLeDisque) { return Ecart(surLeDisque, {}); });
}
