#pragma once

#include "settings/prefs_format.h"

#include <chrono>
#include <optional>

/// What the preferences file holds: no text when there is none, or when it cannot be read.
struct LecturePrefs {
    std::optional<QString> texte;
    /// There is a file, but nothing of it could be read.
    bool illisible = false;
    /// Only some of it could be read: a line was too long or past the limit, or held bytes that are no text.
    bool enPartie = false;
    /// Why it could not be read.
    QString raison;
    /// Which file was read, or could not be.
    FileItem::Identity identite;
};

LecturePrefs LireFichierPrefs();

/// What a start takes from the preferences file.
struct PrefsAuDemarrage {
    LecturePrefs lecture;
    /// The defaults with the file's lines applied over them.
    Preferences prefs;
    /// Where the file was kept as it was, when it could not be read whole; or no item.
    FileItem gardee;
};

/// Reads the preferences over `defauts`. A file that could not be read whole is read again under the data
/// folder's lock, waiting at most `patience`, since another instance may have replaced it meanwhile. If it is
/// still so, it is kept under another name, and then its own name is given what was read, so that at no
/// moment of the start, a kill included, do the settings lie only in that copy. A folder, say, stays where it
/// is.
PrefsAuDemarrage ChargerFichierPrefs(const Preferences& defauts, std::chrono::milliseconds patience);
/// What the player is told of the file that was read at start; nothing when there is nothing to tell. A reset
/// is spoken of only where a setting had no line to read.
QString MessageDeLecture(const PrefsAuDemarrage& demarrage);

/// Replaces the preferences file; nothing without a data folder.
void EcrireFichierPrefs(const Preferences& prefs);

/// The deck-making tool beside the program, or else the one in the applications folder.
FileItem ChercherPlxCreator();
