#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// What the maker's version file says of the latest release.
struct Parution {
    /// Nothing when `texte` is not a version file.
    static std::optional<Parution> Lire(const QString& texte);

    /// Any other version counts as new, even an older one.
    bool EstNouvelle(const QString& versionActuelle) const;

    QString page;
    /// Such as "v.2.8.6".
    QString version;
    QString notes;
};

/// The history page lies beside the version file.
QString PageDeLHistorique(const QString& adresseDuFichier);

/// Whether a day, counted in UTC, has begun since `avant`.
bool EstUnAutreJour(const QDateTime& maintenant, const QDateTime& avant);
