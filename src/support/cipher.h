#pragma once

#include <QString>

namespace Fncts {

enum class Sens { Chiffrer, Dechiffrer };

/// Shifts each byte of a line by a byte of `cle` and writes it as two printable characters, or undoes that.
/// It keeps a child from editing the scores, and hides nothing. A text that it did not produce deciphers
/// to the empty text.
QString CoDec(const QString& texte, const QString& cle, Sens sens);

} // namespace Fncts
