#pragma once

#include "game/dialog.h"

class QLineEdit;

/// Edits the key of each cell, in fields that are laid out like the board.
class WinClavier : public Dialogue {
public:
    explicit WinClavier(QWidget& preferences);

private:
    void Remplir(const QStringList& touches);
    void EditFieldClavier_TextEdited(int numero);
    void PushButtOk_Pressed();

    /// What the fields show: always a valid table.
    QStringList touches_;
    std::vector<QLineEdit*> EditFieldClavier;
};
