#pragma once

#include "platform/file_lock.h"
#include "support/state.h"

namespace Fncts {

inline const QString kNomFichierPrefs = "Pairlume Prefs.txt";

/// An alias's target, or no item when it leads nowhere; anything else is itself.
inline FileItem GetItemMoT_f(const FileItem& element)
{
    return element.resolved();
}

/// There is an item, it exists, and it is not an alias that leads nowhere.
bool PasNil_Existe_Alias(const FileItem& element);

/// A real folder, and not an alias of one. No folder is a package here.
inline bool IsDoss_f(const FileItem& element)
{
    return element.isFolder();
}

/// With its dot; empty for a folder, and for a name that has none.
QString Extension_f(const FileItem& element);
QString NomSansExtension(const FileItem& element);

/// Removes everything that it can, and never what an alias points to. True when something is left.
bool RemoveFileOrFolder(const FileItem& element);

/// Shows `element` in the file manager, or beeps when it is not there.
void RevealEltFinder(const FileItem& element);

/// The folder that holds the application's own folder.
FileItem RetDossCetApp();

/// Whether the board takes `element` when it is dragged there: a folder or an alias, never a plain file.
bool RetAcceptFilDrop(const FileItem& element);

/// Finds or makes the data folder `DossierPref`, moving older preferences into it, finishing such a move
/// that was cut short, and clearing away what interrupted saves and moves left, wherever they made it. False
/// when there is none.
bool DefDossAppDataPref();

/// Clears away from `dossier` what interrupted saves, moves and imports left there.
void RetirerLesRestes(const FileItem& dossier);

/// Held over the whole read, change and write of a scores table, so that the instances of the game that share
/// the data folder take turns. Where no lock can be had there, a save goes on without one.
class VerrouDesDonnees {
public:
    explicit VerrouDesDonnees(std::chrono::milliseconds patience);

    /// Another instance held it for the whole wait, so nothing may be saved now.
    bool Occupe() const { return verrou_.state() == platform::FileLock::State::busy; }

private:
    platform::FileLock verrou_;
};

/// `nom` + `extension`, or, when that is too long for the disk, `nom` cut and told apart from the names that
/// begin alike by a digest of the whole. The same each time.
QString NomQuiTient(const QString& nom, const QString& extension);
/// Where the `numero`th damaged copy of the file `nom` is set aside, from 1; it fits wherever the file does.
QString NomMisALEcart(const QString& nom, int numero);
/// Sets a damaged file aside, under a name that no earlier accident has taken, and only while its name leads
/// to the file that was found damaged, which another instance may have replaced since. Where it went, or no
/// item when it is no longer there. Throws when it cannot be moved.
FileItem MettreALEcart(const FileItem& fichier, const FileItem::Identity& endommage);
/// The same, but the file keeps its own name too, until something whole replaces it there.
FileItem GarderUneCopie(const FileItem& fichier, const FileItem::Identity& endommage);

/// A UTF-8 file's first `limite` bytes, cleaned, with LF line ends. Throws when it cannot be read.
QString LireTexte(const FileItem& fichier, qint64 limite);
/// The same, and which file was read.
QString LireTexte(const FileItem& fichier, qint64 limite, FileItem::Identity& identite);

/// What a file's lines were, as far as they could be read.
struct LignesLues {
    /// Cleaned of what is no text, NUL included, with LF line ends.
    QString texte;
    /// Every line is there as it stands: none was too long or past the limit, and none held bytes that are
    /// no text.
    bool entieres = true;
    /// Not one character but line ends could be read: the file held only what is no text, as a crash may
    /// leave it full of NUL, or lines too long.
    bool rienDeLisible = false;
};
/// A UTF-8 file's lines of at most `plusLongue` bytes, in its first `limite` bytes, line ends included; the
/// rest is never read. Throws when it cannot be read.
LignesLues LireLignes(const FileItem& fichier, qint64 plusLongue, qint64 limite,
                      FileItem::Identity& identite);

/// Replaces a file's text, or leaves it whole and tells the authors that `routine` failed.
void EcrireTexte(const FileItem& fichier, const QString& texte, const QString& routine);

} // namespace Fncts
