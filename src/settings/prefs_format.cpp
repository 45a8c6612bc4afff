#include "settings/prefs_format.h"

#include "settings/key_layouts.h"
#include "support/colon_paths.h"
#include "support/files.h"
#include "support/text.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

using namespace Fncts;

namespace {

const QString kSeparateur = " :@: ";
const QString kCleVersion = "VersionPrefs";
const QString kVersion = "Prefs v.1.8";
const QString kFormatDate = "yyyy-MM-dd HH:mm:ss";
const QString kCleBulles = "Afficher HelpTag";
constexpr int kPositionDeSecours = 7;
constexpr int kPlusGrandEntier = std::numeric_limits<std::int16_t>::max();

/// A line of the file, tied to the value that it stores.
struct Ligne {
    QString cle;
    std::function<QString()> ecrire;
    std::function<void(const QString&)> lire;
};

bool Booleen(const QString& valeur)
{
    return MemeTexte(valeur.trimmed(), MyCstr(true));
}

/// The format's integers have 16 bits, and wrap. One that does not fit in 64 bits is in no field's range: the
/// field keeps what it had.
std::optional<int> Entier16(const QString& valeur)
{
    const std::optional<qint64> lu = LireEntier(valeur);
    if (!lu)
        return {};
    return static_cast<std::int16_t>(*lu);
}

QString Champ(const QString& valeur, int rang)
{
    return valeur.section(u',', rang, rang);
}

QString Joindre(const auto& nombres)
{
    QStringList textes;
    for (const auto nombre : nombres)
        textes.append(QString::number(static_cast<int>(nombre)));
    return textes.join(u',');
}

std::optional<QPoint> LirePoint(const QString& valeur)
{
    const std::optional<int> x = Entier16(Champ(valeur, 0));
    const std::optional<int> y = Entier16(Champ(valeur, 1));
    if (!x || !y)
        return {};
    return QPoint(*x, *y);
}

std::optional<QRect> LireCadre(const QString& valeur)
{
    const std::optional<QPoint> coin = LirePoint(valeur);
    const std::optional<int> largeur = Entier16(Champ(valeur, 2));
    const std::optional<int> hauteur = Entier16(Champ(valeur, 3));
    if (!coin || !largeur || !hauteur)
        return {};
    return QRect(*coin, QSize(*largeur, *hauteur));
}

QString EcrireCadre(const QRect& cadre)
{
    return Joindre(std::array{cadre.x(), cadre.y(), cadre.width(), cadre.height()});
}

constexpr int kChampsDUnCadre = 4;

/// A place whose fields are all blank is none.
void LirePlace(const QString& valeur, std::optional<QRect>& place)
{
    if (valeur.section(u',', 0, kChampsDUnCadre - 1).remove(u',').trimmed().isEmpty())
        return;
    if (const std::optional<QRect> lu = LireCadre(valeur))
        place = *lu;
}

// What lies in the application's folder is stored relative to it, so that the two can be moved together.
QString EcrireChemin(const FileItem& element, Fin fin)
{
    const QString chemin = AbsPath_f(element, fin);
    const QString dossier = AbsPath_f(RetDossCetApp());
    return !dossier.isEmpty() && chemin.startsWith(dossier + u':') ? chemin.sliced(dossier.size()) : chemin;
}

FileItem LireChemin(const QString& valeur, Alias alias)
{
    return GetFitemAbsPath(valeur.startsWith(u':') ? AbsPath_f(RetDossCetApp()) + valeur : valeur, alias);
}

Ligne Texte(const QString& cle, QString& texte)
{
    return {cle, [&] { return texte; }, [&](const QString& valeur) { texte = valeur; }};
}

Ligne Drapeau(const QString& cle, bool& drapeau)
{
    return {cle, [&] { return MyCstr(drapeau); }, [&](const QString& valeur) { drapeau = Booleen(valeur); }};
}

/// A value outside the bounds is ignored.
Ligne Nombre(const QString& cle, int& nombre, int min, int max = kPlusGrandEntier)
{
    return {cle, [&] { return QString::number(nombre); },
            [&nombre, min, max](const QString& valeur) {
                if (const std::optional<int> lu = Entier16(valeur); lu && *lu >= min && *lu <= max)
                    nombre = *lu;
            }};
}

/// A value outside the bounds becomes the nearer bound.
template <class T>
Ligne Borne(const QString& cle, T& nombre, T min, T max)
{
    return {cle, [&] { return QString::number(static_cast<int>(nombre)); },
            [&nombre, min, max](const QString& valeur) {
                if (const std::optional<int> lu = Entier16(valeur))
                    nombre = std::clamp(static_cast<T>(*lu), min, max);
            }};
}

/// Distinct values below `combien`; never none.
template <class T>
Ligne Choix(const QString& cle, QList<T>& choix, int combien, T secours)
{
    return {cle, [&] { return Joindre(choix); },
            [&choix, combien, secours](const QString& valeur) {
                choix.clear();
                for (const QString& champ : valeur.split(u',').mid(0, combien)) {
                    const std::optional<qint64> lu = LireEntier(champ);
                    if (!champ.isEmpty() && lu && *lu >= 0 && *lu < combien &&
                        !choix.contains(static_cast<T>(*lu)))
                        choix.append(static_cast<T>(*lu));
                }
                if (choix.isEmpty())
                    choix.append(secours);
            }};
}

Ligne Cadre(const QString& cle, QRect& cadre)
{
    return {cle, [&] { return EcrireCadre(cadre); },
            [&](const QString& valeur) {
                if (const std::optional<QRect> lu = LireCadre(valeur))
                    cadre = *lu;
            }};
}

Ligne Version(const QString& cle, bool& connue)
{
    return {cle, [] { return kVersion; },
            [&](const QString& valeur) { connue |= MemeTexte(valeur, kVersion); }};
}

Ligne Date(const QString& cle, QDateTime& date)
{
    return {cle, [&] { return date.toString(kFormatDate); },
            [&](const QString& valeur) {
                if (const auto lue = QDateTime::fromString(valeur.trimmed(), kFormatDate); lue.isValid())
                    date = lue;
            }};
}

/// The lock on the whole window lasts one run: it is written, and never read.
Ligne Cadenas(const QString& cle, Verrous& verrous)
{
    return {cle, [&] { return TransfTabDrapTxt(verrous.poses, u','); },
            [&](const QString& valeur) {
                for (int rang = 1; rang < std::ssize(verrous.poses); ++rang)
                    verrous.poses.at(rang) = Booleen(Champ(valeur, rang));
            }};
}

Ligne Programme(const QString& cle, FileItem& programme)
{
    return {cle, [&] { return EcrireChemin(programme, Fin::Nue); },
            [&](const QString& valeur) {
                if (!valeur.isEmpty())
                    programme = LireChemin(valeur, Alias::Suivi);
            }};
}

Ligne Dossier(const QString& cle, FileItem& dossier)
{
    return {cle, [&] { return EcrireChemin(dossier, Fin::DeuxPointsSiDossier); },
            [&](const QString& valeur) {
                if (!dossier)
                    dossier = LireChemin(valeur, Alias::Garde);
            }};
}

/// No value, for a place that was never known, rather than one in the screen's corner.
Ligne Place(const QString& cle, std::optional<QRect>& place)
{
    return {cle, [&] { return place ? EcrireCadre(*place) : QString(); },
            [&](const QString& valeur) { LirePlace(valeur, place); }};
}

Ligne PlaceEtColonnes(const QString& cle, std::optional<QRect>& place, QString& largeurs)
{
    return {cle,
            [&] {
                // Without a place its fields stay, blank, so that the widths keep theirs.
                return (place ? EcrireCadre(*place) : QString(kChampsDUnCadre - 1, u',')) + u',' + largeurs;
            },
            [&](const QString& valeur) {
                LirePlace(valeur, place);
                largeurs =
                    Champ(valeur, kChampsDUnCadre) + u',' + Champ(valeur, kChampsDUnCadre + 1) + ",0,0,0";
            }};
}

/// No value, for a place that was never known, rather than one in the screen's corner.
Ligne Coin(const QString& cle, std::optional<QPoint>& coin)
{
    return {cle,
            [&] {
                return coin ? Joindre(std::array{coin->x(), coin->y()}) : QString();
            },
            [&](const QString& valeur) {
                if (const std::optional<QPoint> lu = LirePoint(valeur); lu && !valeur.trimmed().isEmpty())
                    coin = *lu;
            }};
}

Ligne Collections(const QString& cle, QStringList& codes)
{
    return {cle, [&] { return codes.join(u'\t'); },
            [&](const QString& valeur) {
                if (valeur.isEmpty())
                    codes.append(QString());
                else
                    codes = valeur.split(u'\t');
            }};
}

Ligne Touches(const QString& cle, QStringList& touches)
{
    return {cle, [&] { return touches.join(u' '); },
            [&](const QString& valeur) {
                if (VerifCharTouche(valeur))
                    touches = valeur.split(u' ');
            }};
}

/// The format: its lines in the order in which they are written.
std::vector<Ligne> Lignes(Preferences& prefs)
{
    auto& [reglages, souvenirs, options, fenetres, affHelpTag, versionConnue, toutesLues] = prefs;
    return {
        Version(kCleVersion, versionConnue),
        Date("Date Launch", souvenirs.DateDerLaunch),
        Drapeau("Auto Check Update", reglages.AutoCheckUpdt),
        Cadenas("Verrouiller Prefs", souvenirs.VerrouPref),
        Programme("Chemin PlxCreatorApp", souvenirs.AppPlxCreat),
        Dossier("Dossier Plx", souvenirs.DossierPlxSupp),
        Texte("Dossier Courant", souvenirs.PathJeuCourant),
        Nombre("Nb de Cartes", options.NbCartes, 0),
        Cadre("Coord F Jeu", fenetres.plateau),
        PlaceEtColonnes("Coord F Ctrl", fenetres.controle, fenetres.largeursControle),
        Place("Coord F Scores", fenetres.scores),
        Coin("Coord F Chrono", fenetres.chrono),
        Cadre("Coord F CopyRightPaire", souvenirs.WcopRgPair),
        Collections("Groupe Jeux", souvenirs.TabGrpJeux),
        Borne("AffFenetrPaire", reglages.AffWinPaire, AffichageNotes::Normal, AffichageNotes::Jamais),
        Drapeau("ChoixJeuDemar", options.ChJeuDemar),
        Drapeau("GroupDemar", options.GroupDemar),
        Drapeau("DistribAuto", options.DistribAuto),
        Drapeau("DistribRecto", options.DistribRecto),
        Drapeau("Ignorer collection jeux par defaut", reglages.IgnrGrpDef),
        Drapeau("Aff F Ctrl", fenetres.controleAffiche),
        Drapeau("Aff F Scores", fenetres.scoresAffiches),
        Drapeau("Animation", options.Animations),
        Drapeau("Effets Sonores", options.SonOn),
        Drapeau("Son TicTac", options.TicTacOn),
        Drapeau("Voir Touches", options.VoirTouches),
        Touches("Touches Clavier", reglages.CharTouches),
        Choix("Mode de Distrib", options.ModeDistrib, kNbDistributions, Distribution::Lignes),
        Choix("Pos Tas Cartes", options.PosTasCartes, kNbPositions, kPositionDeSecours),
        Nombre("Vitesse Donneur", options.NbPasAnimDistrib, 1),
        Nombre("Vitesse Retournement", options.NbPasAnimCartes, 1),
        Nombre("Pause av ret Cartes PaireTrouvees", options.PausePairTrouv, 1),
        Nombre("Pause av ret Cartes PaireNonTrouv", options.PausePairNonTv, 1),
        Borne("Taille texte Cartes", options.DefTailleTextCartes, kPlusPetitTexte, kPlusGrandTexte),
        Texte("Son n°0", options.SonPath[Evenement::Distribue]),
        Texte("Son n°1", options.SonPath[Evenement::PaireTrouvee]),
        Texte("Son n°2", options.SonPath[Evenement::PaireManquee]),
        Nombre("Vol Son", reglages.VolSon, 0, kVolumeMax),
        Texte("Nom Record", souvenirs.NomRecord),
    };
}

/// The stored corner in the window's present size, which such a windowing system does tell.
QRect AuCoinDe(const QRect& stocke, const QRect& fenetre)
{
    return {stocke.topLeft(), fenetre.size()};
}

/// No place when none is stored.
std::optional<QRect> AuCoinDe(const std::optional<QRect>& stocke, const std::optional<QRect>& fenetre)
{
    return stocke && fenetre ? AuCoinDe(*stocke, *fenetre) : stocke;
}

} // namespace

Preferences LirePreferences(const QString& texte, Preferences prefs)
{
    const std::vector<Ligne> connues = Lignes(prefs);
    std::set<QString> lues;
    std::optional<bool> bulles;
    for (const QString& ligne : texte.split(u'\n')) {
        const qsizetype position = ligne.indexOf(kSeparateur);
        if (position < 0)
            continue;
        const QString cle = ligne.first(position);
        const QString valeur = ligne.sliced(position + kSeparateur.size());
        for (const Ligne& connue : connues)
            if (MemeTexte(cle, connue.cle)) {
                connue.lire(valeur);
                lues.insert(connue.cle);
            }
        if (!bulles && MemeTexte(cle, kCleBulles))
            bulles = Booleen(valeur);
    }
    prefs.affHelpTag = bulles.value_or(true);
    prefs.toutesLues = std::ranges::all_of(
        connues, [&](const Ligne& connue) { return connue.cle == kCleVersion || lues.contains(connue.cle); });
    if (prefs.souvenirs.TabGrpJeux.isEmpty())
        prefs.souvenirs.TabGrpJeux.append(kToutesLesCollections);
    return prefs;
}

Preferences AvecLesPlacesDe(Preferences prefs, const Preferences& stockees)
{
    Disposition& places = prefs.disposition;
    const Disposition& lues = stockees.disposition;
    places.plateau = AuCoinDe(lues.plateau, places.plateau);
    places.controle = AuCoinDe(lues.controle, places.controle);
    places.scores = AuCoinDe(lues.scores, places.scores);
    places.chrono = lues.chrono;
    prefs.souvenirs.WcopRgPair = AuCoinDe(stockees.souvenirs.WcopRgPair, prefs.souvenirs.WcopRgPair);
    return prefs;
}

QString EcrirePreferences(const Preferences& prefs)
{
    Preferences copie = prefs;
    QString texte;
    // A line end inside a value, from a folder's name or the clipboard, would begin a setting of its own, and
    // a NUL would make the whole file no text.
    for (const Ligne& ligne : Lignes(copie))
        texte += ligne.cle + kSeparateur +
                 UnifierFinsDeLigne(ligne.ecrire()).replace(u'\n', u' ').remove(QChar::Null) + u'\n';
    return texte;
}
