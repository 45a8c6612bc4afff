#pragma once

#include "support/dialogs.h"

namespace Fncts {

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

/// The player, in boxes and choosers that wait for an answer. Spoken to from the start.
Interlocuteur& Joueur();
/// Nobody: what is said goes to standard error, a question has no answer, and a chooser is cancelled.
Interlocuteur& Personne();

/// Who is spoken to from now on.
void ParlerA(Interlocuteur& qui);
Interlocuteur& InterlocuteurActuel();

} // namespace Fncts
