#include "app/version_file.h"
#include "harness/desktop.h"
#include "loader/text_card.h"
#include "platform/random.h"
#include "scores/score_table.h"
#include "settings/key_layouts.h"
#include "settings/prefs_format.h"
#include "support/text.h"

namespace {

/// Damaged files must not crash their readers, and what is read from them must be usable.
class Mutations : public Desktop {
protected:
    void forEachMutant(const QString& original, int count, const std::function<void(const QString&)>& read)
    {
        for (int mutant = 0; mutant < count && !HasFailure(); ++mutant) {
            QByteArray bytes = original.toUtf8();
            for (int change = random_.between(1, 12); change > 0; --change)
                mutate(bytes);
            SCOPED_TRACE(bytes.toPercentEncoding().toStdString());
            read(Fncts::UnifierFinsDeLigne(Fncts::NettoiBadEncod(bytes)));
        }
    }

private:
    void mutate(QByteArray& bytes)
    {
        static const QByteArrayList kTokens{"\n", "\r", "\t",    ",",      ":",  "#",
                                            "&c", "-",  "32767", "-32768", "..", "99999999999999999999"};
        const auto anywhere = [&] { return random_.between(0, static_cast<int>(bytes.size())); };
        const QByteArrayList inserts{{},
                                     QByteArray(1, static_cast<char>(random_.between(0, 255))),
                                     random_.oneOf(kTokens),
                                     bytes.mid(anywhere(), 40)};
        const int at = anywhere();
        bytes = bytes.left(at) + random_.oneOf(inserts) +
                bytes.mid(at + random_.oneOf(std::array{0, 0, 1, 1, 7, 60}));
    }

    platform::Random random_{1};
};

} // namespace

TEST_F(Mutations, Preferences)
{
    Preferences defaults;
    defaults.reglages.CharTouches = InitCharTouches();
    defaults.souvenirs.DateDerLaunch = QDateTime({2026, 1, 1}, {12, 0});
    defaults.souvenirs.AppPlxCreat = home.file("tool");
    forEachMutant(EcrirePreferences(defaults), 1500, [&](const QString& text) {
        const Preferences read = LirePreferences(text, defaults);
        EXPECT_EQ(EcrirePreferences(read).count('\n'), 39);
        EXPECT_TRUE(VerifCharTouche(read.reglages.CharTouches.join(' ')));
        EXPECT_THAT(read.options.PosTasCartes,
                    testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(kNbPositions))));
        EXPECT_FALSE(read.options.ModeDistrib.isEmpty());
        EXPECT_GE(read.options.NbPasAnimCartes, 1);
    });
}

TEST_F(Mutations, Scores)
{
    forEachMutant(EcrireScores(Inserer({}, 0, Score::De("Zoé", 62s))), 5000, [](const QString& text) {
        if (const auto scores = LireScores(text)) {
            EXPECT_EQ(LireScores(EcrireScores(*scores)), scores);
        }
    });
}

TEST_F(Mutations, TextCards)
{
    forEachMutant("#&c80000000 §n ch 14\nA title é\nand a body of several words\n", 1500,
                  [](const QString& text) {
                      const auto card = CarteTexte::Lire(text);
                      EXPECT_TRUE(card.couleur.isValid());
                      EXPECT_EQ(FaireCtext(card, 10, 1).size(), kTailleCarte);
                  });
}

TEST_F(Mutations, VersionFiles)
{
    const QString file = "Release Notes\nhttps://a/\nNextVers: 4\nsoon\nv.3\n" +
                         QString("-- one -- two\n").repeated(20) + "Older versions";
    forEachMutant(file, 5000, [](const QString& text) {
        if (const auto release = Parution::Lire(text)) {
            EXPECT_EQ(QUrl(release->page.left(8) + 'a').scheme(), "https");
        }
    });
}
