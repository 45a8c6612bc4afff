#pragma once

#include "support/state.h"
#include "texts/localisation.h"

class Fenetre;

namespace Fncts {

enum class Icone { Note, Attention, Question, Stop };
enum class Reponse { Aucune, Action, Annuler, Autre };

struct Message {
    QString texte{};
    QString explication{};
    QString action = Localisation::Btn_Ok();
    /// An empty caption leaves its button out.
    QString annuler{};
    QString autre{};
    Icone icone = Icone::Note;
    /// The window that carries the box as a sheet, when it is visible.
    Fenetre* parent = nullptr;
    /// What Escape answers when there is a second button, which does not always mean "do nothing".
    Reponse echappe = Reponse::Annuler;
};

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
