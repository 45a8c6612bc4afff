#pragma once

#include "settings/prefs_format.h"

#include <optional>

/// What the preferences file holds: no text when there is none, or when it cannot be read.
struct LecturePrefs {
    std::optional<QString> texte;
    /// There is a file, but it could not be read.
    bool illisible = false;
};

LecturePrefs LireFichierPrefs();

/// Replaces the preferences file; nothing without a data folder.
void EcrireFichierPrefs(const Preferences& prefs);

/// The deck-making tool beside the program, or else the one in the applications folder.
FileItem ChercherPlxCreator();
