#pragma once

class QMessageBox;

namespace Fncts {

/// Shows the text of `boite` so that a word too long for a line, as a file's name may be, wraps anywhere
/// rather than run past the box's edge. Tab reaches it, so that the keyboard selects it as the mouse does;
/// copied, the text stays as it is. Once the box has its icon and its texts.
void AfficherTexteEntier(QMessageBox& boite);

} // namespace Fncts
