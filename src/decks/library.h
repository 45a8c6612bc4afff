#pragma once

#include "support/state.h"

/// The folders of the library: the program's own, and those of the supplementary folder `plxSupp`.
enum class DossPlx { JeuxRsc, SonsRsc, Aide, JeuxSup, SonsSup };

/// No item when the folder is not there; the authors hear of one of the program's own that is not.
FileItem DossierPlx(DossPlx genre, const FileItem& plxSupp);

/// The folder of a deck of the library, by its menu name.
FileItem DossierDuJeu(const QString& nom, const FileItem& plxSupp);

/// A deck opened as the folder `dossier` may be one of the supplementary folder's: then its library
/// identifier, and otherwise `identifiant` as it is.
QString IdentifiantReconnu(const QString& identifiant, const FileItem& dossier, const FileItem& plxSupp);

/// A deck opened as a folder, which is there and has a parent, can be imported into the supplementary folder.
bool EstImportable(const QString& identifiant, const FileItem& dossier, const FileItem& plxSupp);
