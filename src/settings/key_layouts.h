#pragma once

#include <QStringList>

/// The default key of each of the 32 cells, row by row, for the interface language.
QStringList InitCharTouches();

/// Whether `texte` is 32 single characters, joined by blanks, of which no two differ only in case.
bool VerifCharTouche(const QString& texte);
