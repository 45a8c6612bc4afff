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

/// Nothing when the file cannot be trusted; the table in memory then stands.
std::optional<Scores> ScoresSurLeDisque(const FileItem& fichier)
{
    if (!fichier.exists())
        return Scores{};
    std::optional<Scores> scores;
    platform::succeeds([&] { scores = LireScores(LireTexte(fichier, kPlusGrandFichier)); });
    return scores;
}

void Ecrire(const TableScores& table)
{
    EcrireTexte(FichierDeLaTable(table), EcrireScores(table.entrees), "SauverScores");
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

void SauverMeilleursScores(const TableScores& table)
{
    const VerrouDesDonnees verrou;
    Ecrire(table);
}

void AjouterMeilleurScore(TableScores& table, const QString& nom, Secondes temps)
{
    const VerrouDesDonnees verrou;
    if (const std::optional<Scores> surLeDisque = ScoresSurLeDisque(FichierDeLaTable(table)))
        table.entrees = *surLeDisque;
    table.Rang = Classer(table.entrees, temps);
    if (!table.Rang)
        return;
    table.entrees = Inserer(table.entrees, *table.Rang, Score::De(nom, temps));
    Ecrire(table);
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
    *this = {.NomFichScores = NomFichScores};
    SauverMeilleursScores(*this);
}
