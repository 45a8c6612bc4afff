#pragma once

#include "support/state.h"

namespace Fncts {

/// The normal form in which names are shown and stored.
QString NrmStgEnc(const QString& texte);

enum class Forme { Affichee, Disque };

/// Converts a name: a ":" on disk is shown as "/".
QString Naff(const QString& nom, Forme vers);

/// The name of `element` as it is shown.
QString NomAffiche(const FileItem& element);
/// The child of `dossier` that is shown as `nom`, an alias being followed.
FileItem EnfantAffiche(const FileItem& dossier, const QString& nom);

enum class Fin { Nue, DeuxPointsSiDossier };

/// The volume's name, then every name down to `element`, joined by ":". Empty for no item.
QString AbsPath_f(const FileItem& element, Fin fin = Fin::Nue);

enum class Alias { Garde, Suivi };

/// The item that a colon path names, which need not exist; no item when its folder does not.
FileItem GetFitemAbsPath(const QString& chemin, Alias alias);

} // namespace Fncts
