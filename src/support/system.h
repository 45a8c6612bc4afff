#pragma once

#include "support/state.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace Fncts {

void PressPapTxt(const QString& texte);

/// The Command key is held now.
bool KbAsyncShCutKey();
/// The Option key is held now.
bool ToucheOption();

/// The system and processor, `separateur`, then the development tool and its version.
QString TypeCompil(const QString& separateur);

/// Hands `adresse` to its default application. When nothing on the system can open it, `sinon` runs, or else
/// the player is told, once the program is back where it asked or idle.
void Ouvrir(const QUrl& adresse, std::function<void()> sinon = {});
void Ouvrir(const FileItem& element, std::function<void()> sinon = {});
/// Shows `element` selected in the file manager, or else its folder, or says that nothing could.
void Montrer(const FileItem& element);

/// Opens a page of the maker's web site in the default browser.
void OuvrirPage(const QString& chemin);
QString AdresseDuSite(const QString& chemin = {});

} // namespace Fncts
