#pragma once

#include "platform/sound.h"
#include "settings/settings.h"

// A sound choice is one of these prefixes, then a file's name as it is shown, without its extension.
inline const QString kSonsRsc = ":SonsRsc:";
inline const QString kSonsSup = ":SonsSup:";

/// The sound that an event has when the player chose none.
const platform::SoundPtr& SonParDefaut(Evenement evenement);

/// The file of `dossier` that goes by `nom`, or no item.
FileItem ChercherSon(const FileItem& dossier, const QString& nom);

/// The names that `ChercherSon` finds in `dossier`, sorted.
QStringList NomsDesSons(const FileItem& dossier);
