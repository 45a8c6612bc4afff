#pragma once

#include "support/dialog.h"

class QLineEdit;

/// Edits the key of each cell, in fields that are laid out like the board.
class WinClavier : public Dialogue {
public:
    /// Its OK button changes `touches`, which are the preferences window's to put in force.
    WinClavier(QWidget& preferences, QStringList& touches);

private:
    void Remplir(const QStringList& touches);
    void EditFieldClavier_TextEdited(int numero);
    void PushButtOk_Pressed();

    QStringList& resultat_;
    /// What the fields show: always a valid table.
    QStringList touches_;
    std::vector<QLineEdit*> EditFieldClavier;
};
