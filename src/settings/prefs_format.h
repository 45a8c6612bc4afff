#pragma once

#include "settings/settings.h"

/// All that the preferences file holds.
struct Preferences {
    Reglages reglages;
    Souvenirs souvenirs;
    Options options;
    Disposition disposition;
    bool affHelpTag = true;
    /// The file said that it has the present format.
    bool versionConnue = false;
    /// Each setting had a line, so that none kept its default for want of one.
    bool toutesLues = false;
};

/// `prefs` with the lines of `texte`, which has LF line ends, applied over it. Any text is acceptable.
Preferences LirePreferences(const QString& texte, Preferences prefs);

/// `prefs` with the windows' corners of `stockees`, for a windowing system that tells the windows' sizes but
/// not where they are. A window whose place `stockees` does not hold gets none.
Preferences AvecLesPlacesDe(Preferences prefs, const Preferences& stockees);

/// The file's 39 lines. `DateDerLaunch` is what the next run will take for its previous launch.
QString EcrirePreferences(const Preferences& prefs);
