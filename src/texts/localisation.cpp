#include "texts/localisation.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <map>

namespace Localisation {
namespace {

constexpr auto kLangueDeSecours = "en";

/// Stands in a table for the place of the data folder, which differs from one user to the next.
constexpr QLatin1String kJetonDossierDonnees("{dataHome}");

QString CheminTable(const QString& langue)
{
    return ":/texts/" + langue + ".json";
}

QJsonObject LireTable(const QString& langue)
{
    QFile fichier(CheminTable(langue));
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(fichier.readAll()).object();
}

const QJsonObject& Table(const QString& langue)
{
    static std::map<QString, QJsonObject> tables;
    const auto [table, nouvelle] = tables.try_emplace(langue);
    if (nouvelle)
        table->second = LireTable(langue);
    return table->second;
}

QString& LangueCourante()
{
    static QString langue = LanguePour(QLocale::system().uiLanguages());
    return langue;
}

QString Chercher(QStringView cle, QStringView defaut, const QString& langue)
{
    const QJsonValue entree = Table(langue.isEmpty() ? Langue() : langue).value(cle);
    if (!entree.isString())
        return defaut.toString();

    QString texte = entree.toString();
    if (texte.contains(kJetonDossierDonnees))
        texte.replace(kJetonDossierDonnees,
                      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return texte;
}

} // namespace

#define TEXTE(nom, defaut)                                                                                   \
    QString nom(const QString& langue)                                                                       \
    {                                                                                                        \
        return Chercher(u"Localisation." #nom, u"‡" defaut, langue);                                         \
    }
#include "texts/catalogue.inc"
#undef TEXTE

QString Langue()
{
    return LangueCourante();
}

void ChoisirLangue(const QString& code)
{
    LangueCourante() = code;
}

QString LanguePour(const QStringList& souhaits)
{
    for (const QString& souhait : souhaits) {
        QString code = souhait.section('-', 0, 0);
        if (QFile::exists(CheminTable(code)))
            return code;
    }
    return kLangueDeSecours;
}

void TraduireToolkit()
{
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (traducteur->load("qtbase_" + Langue(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducteur);
}

} // namespace Localisation
