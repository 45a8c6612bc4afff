#pragma once

#include "settings/prefs_format.h"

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
/// Sets a file that could not be read whole aside, before it is replaced, as a damaged scores table is. Where
/// it went, or no item when it stays: a folder, say, or a file that another instance has replaced since.
FileItem GarderFichierEndommage(const LecturePrefs& lecture);
/// What the player is told of the file that `lecture` read into `lues` and that went to `gardee`; nothing
/// when there is nothing to tell. A reset is spoken of only where a setting had no line to read.
QString MessageDeLecture(const LecturePrefs& lecture, const Preferences& lues, const FileItem& gardee);

/// Replaces the preferences file; nothing without a data folder.
void EcrireFichierPrefs(const Preferences& prefs);

/// The deck-making tool beside the program, or else the one in the applications folder.
FileItem ChercherPlxCreator();
