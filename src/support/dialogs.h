#pragma once

#include "support/interlocutor.h"

namespace Fncts {

/// The player, in boxes and choosers that wait for an answer. The application speaks to it from its start.
Interlocuteur& Joueur();

/// The program's message box. Its texts are never read as markup.
Reponse MyDialogBox(const Message& message);

/// One beep, then the box.
Reponse Signaler(const Message& message);

/// Closes every modal window, the boxes and the choosers too, as if each had been cancelled; their callers
/// go on once the present event has been answered. False when none was open.
bool AnnulerLesModales();

/// Lets the player pick a program; no item when cancelled.
FileItem MyDialogLoad(const FileItem& depart, const QString& invite);
/// Lets the player pick a folder; no item when cancelled.
FileItem MyDialogFolder(const FileItem& depart, const QString& invite);

} // namespace Fncts
