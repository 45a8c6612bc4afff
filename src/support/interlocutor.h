#pragma once

#include "support/state.h"
#include "texts/localisation.h"

class Fenetre;

namespace Fncts {

enum class Icone { Note, Attention, Question, Stop };
enum class Reponse { Aucune, Action, Annuler, Autre };

/// What a box says, and the buttons that answer it.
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

/// Who hears the alerts, answers the questions and picks in the choosers of this layer. The application
/// chooses, as it chooses who hears of failures: the player while someone can answer, nobody once nobody can.
class Interlocuteur {
public:
    enum class Element { Programme, Dossier };

    Interlocuteur() = default;
    virtual ~Interlocuteur() = default;
    Interlocuteur(const Interlocuteur&) = delete;
    Interlocuteur& operator=(const Interlocuteur&) = delete;

    /// A developer alert.
    virtual void Alerter(const QString& texte) = 0;
    virtual Reponse Repondre(const Message& message) = 0;
    /// No item when cancelled.
    virtual FileItem Choisir(Element genre, const FileItem& depart, const QString& invite) = 0;
};

/// Nobody: what is said goes to standard error, a question has no answer, and a chooser is cancelled.
Interlocuteur& Personne();

/// Who is spoken to from now on; nobody until the application names the player.
void ParlerA(Interlocuteur& qui);
Interlocuteur& InterlocuteurActuel();

} // namespace Fncts
