#pragma once

class QLabel;
class QMessageBox;
class QTextEdit;

namespace Fncts {

/// A view of the text of `etiquette`, in the same window, that wraps a word too long for a line anywhere, and
/// that Tab reaches; the label is hidden, for the view to take its place. The view asks for the label's
/// sizes.
QTextEdit* VueDuTexteEntier(QLabel& etiquette);

/// Shows the text of `boite` in such a view, so that a word too long for a line, as a file's name may be,
/// wraps anywhere rather than run past the box's edge. Tab reaches it, so that the keyboard selects it as the
/// mouse does; copied, the text stays as it is. Once the box has its icon and its texts.
void AfficherTexteEntier(QMessageBox& boite);

} // namespace Fncts
