#pragma once

#include "platform/file_item.h"

#include <QScopedValueRollback>

using platform::FileItem;

namespace Fncts {

/// The program is idle: commands, keys, drops and quitting are allowed.
inline bool DrapMenu = false;
/// A message box or a file chooser is open.
inline bool DrapDiagBox = false;
/// Start-up is complete, and quitting has not begun.
inline bool AinitProg = false;
/// Holds the preferences and the best scores; no item once nothing may be written.
inline FileItem DossierPref;
inline bool AffHelpTag = false;

/// Puts the flags and the data folder back as a program finds them at start.
inline void RepartirDeZero()
{
    DrapMenu = false;
    DrapDiagBox = false;
    AinitProg = false;
    DossierPref = {};
    AffHelpTag = false;
}

/// Keeps the program busy while it lives, then puts `DrapMenu` back as it was.
class Occupe {
    QScopedValueRollback<bool> DrapMenuTemp{DrapMenu, false};
};

} // namespace Fncts
