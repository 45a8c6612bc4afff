#pragma once

#include <QString>

namespace Fncts {

void PressPapTxt(const QString& texte);

/// The Command key is held now.
bool KbAsyncShCutKey();
/// The Option key is held now.
bool ToucheOption();

/// The system and processor, `separateur`, then the development tool and its version.
QString TypeCompil(const QString& separateur);

/// Opens a page of the maker's web site in the default browser.
void OuvrirPage(const QString& chemin);
QString AdresseDuSite(const QString& chemin = {});

} // namespace Fncts
