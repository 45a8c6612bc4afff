#pragma once

#include <QString>
#include <QStringList>

/// Every text that the player sees, in French, English or German.
namespace Localisation {

/// One accessor for each entry of the catalogue, such as `Btn_Ok()`. It gives the entry's text in `langue`,
/// or in the current language when `langue` is empty. Without a translation it gives the French default
/// behind a "‡", so that the gap gets noticed.
#define TEXTE(nom, defaut) QString nom(const QString& langue = {});
#include "texts/catalogue.inc"
#undef TEXTE

/// The code of the current language: the desktop's, until `ChoisirLangue` says otherwise.
QString Langue();

/// Makes `code` the current language. Texts already on screen stay as they are.
void ChoisirLangue(const QString& code);

/// The first of the language tags `souhaits` ("de-AT", "fr") that has a table, or else English.
QString LanguePour(const QStringList& souhaits);

/// Has Qt's own dialogs and menus speak the current language. Call it once, after creating the application.
void TraduireToolkit();

} // namespace Localisation
