#include "texts/localisation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Accessor = QString (*)(const QString&);

struct Entry {
    const char* key;
    QString french;
    Accessor text;
};

const Entry kCatalogue[] = {
#define TEXTE(nom, defaut) {"Localisation." #nom, defaut, Localisation::nom},
#include "texts/catalogue.inc"
#undef TEXTE
};

/// Keys, places and formats that the defaults name and that this desktop does not have.
const QRegularExpression kForeign("[⌘⌥⇧⇥]|Finder|Application Support|\\.rtfd");

/// What callers rely on when they cut a text or join it to another: markers, line ends, tabs, outer blanks.
std::string Structure(const QString& text)
{
    std::string structure;
    for (const auto& match : QRegularExpression("¿%|[\n\r\t]|^ | $").globalMatch(text))
        structure += match.captured().toStdString();
    return structure;
}

class LanguageTable : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Texts, LanguageTable, testing::Values("fr", "en", "de"),
                         [](const auto& language) { return std::string(language.param); });

TEST_P(LanguageTable, HasExactlyTheKeysOfTheCatalogue)
{
    QFile file(QString(":/texts/%1.json").arg(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();

    for (const Entry& entry : kCatalogue)
        EXPECT_FALSE(table.take(entry.key).toString().isEmpty()) << entry.key;
    EXPECT_EQ(table.keys().join(' ').toStdString(), "");
    EXPECT_EQ(Localisation::A_LangLoc(GetParam()).toStdString(), GetParam());
}

TEST_P(LanguageTable, KeepsEachTextsStructureAndSpeaksOfThisDesktop)
{
    for (const Entry& entry : kCatalogue) {
        const QString text = entry.text(GetParam());
        EXPECT_EQ(Structure(text), Structure(entry.french)) << entry.key;
        EXPECT_FALSE(text.contains(kForeign)) << entry.key;
        EXPECT_FALSE(text.contains(QRegularExpression("[‡{}]"))) << entry.key;
    }
}

TEST_P(LanguageTable, MessagesCallMenuItemsByTheirNames)
{
    using namespace Localisation;
    const std::pair<Accessor, Accessor> quotations[] = {{Txt_VousPouvezEgal, Menu_FichierChargerAutreJeu},
                                                        {Txt_VousPouvezDepl, Menu_FichierChargerJeu},
                                                        {Txt_VousPouvezDepl, Menu_FichierChoixGrp},
                                                        {Infos_Texte, Menu_FichierChoixGrp}};
    for (const auto& [message, item] : quotations)
        EXPECT_THAT(message(GetParam()).toStdString(), testing::HasSubstr(item(GetParam()).toStdString()));
}

TEST_P(LanguageTable, AboutTextNamesTheUsersOwnDataFolder)
{
    qputenv("XDG_DATA_HOME", "/elsewhere/data");
    EXPECT_TRUE(Localisation::Infos_Texte(GetParam()).contains("/elsewhere/data"));
}

TEST_P(LanguageTable, NamesHelpDocumentsThatShipWithTheProgram)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../ImpRsc/ReadMe");
    for (const Accessor name : {Localisation::NameFichReadMe, Localisation::NameFichPersoPlx}) {
        QFile document(folder.filePath(name(GetParam())));
        ASSERT_TRUE(document.open(QIODevice::ReadOnly)) << qPrintable(document.fileName());
        EXPECT_TRUE(document.read(5) == "%PDF-") << qPrintable(document.fileName());
    }
}

TEST(Texts, FrenchTableEqualsTheDefaultsButForKeysAndPlaces)
{
    for (const Entry& entry : kCatalogue) {
        if (entry.french.contains(kForeign))
            continue;
        EXPECT_EQ(entry.text("fr").toStdString(), entry.french.toStdString());
    }
}

TEST(Texts, AccessorsFollowTheCurrentLanguageUnlessGivenOne)
{
    Localisation::ChoisirLangue("de");
    EXPECT_EQ(Localisation::Menu_Fichier().toStdString(), "Datei");
    EXPECT_EQ(Localisation::Menu_Fichier("en").toStdString(), "File");
}

TEST(Texts, WithoutATableTheDefaultIsMarkedOnce)
{
    EXPECT_EQ(Localisation::PopupMenuAffWinPaire("es").toStdString(), "‡Normal\nToujours\nJamais");
}

TEST(Texts, FirstWishWithATableWinsAndEnglishIsTheLastResort)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"fr-CA", "en"}, "fr"}, {{"de"}, "de"},     {{"en-GB", "fr"}, "en"}, {{"es-ES", "de-Latn-AT"}, "de"},
        {{"es", "ja"}, "en"},    {{"frr-DE"}, "en"}, {{"C"}, "en"},           {{}, "en"}};
    for (const auto& [wishes, language] : cases)
        EXPECT_EQ(Localisation::LanguePour(wishes).toStdString(), language) << qPrintable(wishes.join(' '));
}

TEST(Texts, ToolkitSpeaksTheCurrentLanguage)
{
    Localisation::ChoisirLangue("de");
    Localisation::TraduireToolkit();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
}

} // namespace
