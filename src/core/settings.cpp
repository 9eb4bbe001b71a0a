/*
 * Builds the program's two default settings files in memory, checks an existing settings file
 * before it is used, and moves old sketch locations to the new folder. The SketchLocations table
 * feeds both defaultUserFile, which points every variant into "Skizzen\", and
 * migrateSketchLocations, which rewrites them into "SkizzenFA\". prepareFile writes the defaults
 * only when the file is missing or not usable. In the second case it first keeps the damaged file
 * beside the original.
 */
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core::settings {

// Keys and file names are ASCII and read with fromLatin1; this order is the order of the keys in a
// new file.
const std::array<SketchLocation, 40> SketchLocations = {{
    {"Deckel", "Deckel.doc"},
    {"DeckelPlatte", "DeckelDeckenplatte.doc"},
    {"KonusPlatte", "DeckelKonusDeckenplatte.doc"},
    {"HalsKonusPlatte", "DeckelHalsKonusDeckenplatte.doc"},
    {"HalsPlatte", "HalsDeckenplatte.doc"},
    {"DeckelKonus", "DeckelKonus.doc"},
    {"HalsKonus", "HalsKonus.doc"},
    {"DeckelAufsatz", "DeckelAufsatz.doc"},
    {"DeckelPlatteAufsatz", "DeckelDeckenplatteAufsatz.doc"},
    {"HalsKonusPlatteAufsatz", "DeckelHalsKonusDeckenplatteAufsatz.doc"},
    {"DeckelKonusAufsatz", "DeckelKonusAufsatz.doc"},
    {"KonusPlatteAufsatz", "DeckelKonusDeckenplatteAufsatz.doc"},
    {"HalsPlatteAufsatz", "HalsDeckenplatteAufsatz.doc"},
    {"HalsKonusAufsatz", "HalsKonusAufsatz.doc"},
    {"2Deckel", "2Deckel.doc"},
    {"2DeckelAufsatz", "2DeckelAufsatz.doc"},
    {"2DeckelDeckenplatte", "2DeckelDeckenplatte.doc"},
    {"2DeckelDeckenplatteAufsatz", "2DeckelDeckenplatteAufsatz.doc"},
    {"2HalsDeckenplatte", "2HalsDeckenplatte.doc"},
    {"2HalsDeckenplatteAufsatz", "2HalsDeckenplatteAufsatz.doc"},
    {"3HalsMonolithR", "3HalsMonolithRechteck.doc"},
    {"2HalsMonolithR", "2HalsMonolithRechteck.doc"},
    {"1HalsMonolithR", "1HalsMonolithRechteck.doc"},
    {"3DeckelMonolithR", "3DeckelMonolithRechteck.doc"},
    {"2DeckelMonolithR", "2DeckelMonolithRechteck.doc"},
    {"1DeckelMonolithR", "1DeckelMonolithRechteck.doc"},
    {"3PlatteMonolithR", "3PlatteMonolithRechteck.doc"},
    {"2PlatteMonolithR", "2PlatteMonolithRechteck.doc"},
    {"1PlatteMonolithR", "1PlatteMonolithRechteck.doc"},
    {"DeckelRMonolithR", "DeckelRechteckMonolithRechteck.doc"},
    {"DeckelRPlatteRMonolithR", "DeckelRechteckPlatteRechteckMonolithRechteck.doc"},
    {"DeckelRHalsRPlatteRMonolithR", "DeckelRechteckHalsRechteckPlatteRechteckMonolithRechteck.doc"},
    {"HalsKonushalbPlatte", "DeckelHalsKonushalbDeckenplatte.doc"},
    {"HalsKonushalbPlatteAufsatz", "DeckelHalsKonushalbDeckenplatteAufsatz.doc"},
    {"DeckelKonushalb", "DeckelKonushalb.doc"},
    {"DeckelKonushalbAufsatz", "DeckelKonushalbAufsatz.doc"},
    {"KonushalbPlatte", "DeckelKonushalbDeckenplatte.doc"},
    {"KonushalbPlatteAufsatz", "DeckelKonushalbDeckenplatteAufsatz.doc"},
    {"HalsKonushalb", "HalsKonushalb.doc"},
    {"HalsKonushalbAufsatz", "HalsKonushalbAufsatz.doc"},
}};

int freeTextFirstKey(int section)
{
    static constexpr int first[17] = {9, 9, 8, 8, 3, 9, 9, 12, 12, 3, 9, 9, 12, 12, 3, 4, 4};
    // Section n reads entry n-1, e.g. section 1 gives 9 and section 17 gives 4; callers must pass
    // 1..17, since the index is used unchecked.
    return first[section - 1];
}

QString freeTextSection(int section)
{
    // Section 3 gives "SonstigeAnlagenZustandFreierText3".
    return QStringLiteral("SonstigeAnlagenZustandFreierText%1").arg(section);
}

core::IniFile defaultUserFile(const QString &path)
{
    core::IniFile ini(path);
    ini.parse({}); // a damaged file in its place must not leak into the defaults
    // Each user field is created empty, so a first file already holds the section and all its
    // keys.
    for (const char *key : {"Fachkundiger", "Firma", "Strasse", "Ort", "Tel", "Fax", "Email"})
        ini.setValue(QStringLiteral("User"), QString::fromLatin1(key), QString());
    ini.setValue(QStringLiteral("User"), QStringLiteral("SachverständigeStelle"), QStringLiteral("0"));
    ini.setValue(QStringLiteral("Einstellungen"), QStringLiteral("Hintergrundbild"), QStringLiteral("5"));
    // Frist1 to Frist4 take these texts in order, e.g. Frist1 is "1 Monat" and Frist4 is "max. 5
    // Jahre".
    const char *deadlines[] = {"1 Monat", "3 Monate", "6 Monate", "max. 5 Jahre"};
    for (int i = 0; i < 4; ++i)
        ini.setValue(QStringLiteral("Befristung"), QStringLiteral("Frist%1").arg(i + 1),
                     QString::fromUtf8(deadlines[i]));
    // Each of the 40 variants gets "Skizzen\" plus its file, e.g. Deckel = Skizzen\Deckel.doc, the
    // value migrateSketchLocations looks for.
    for (const auto &s : SketchLocations)
        ini.setValue(QStringLiteral("SkizzenSpeicherorte"), QString::fromLatin1(s.key),
                     QStringLiteral("Skizzen\\") + QString::fromLatin1(s.file));
    return ini;
}

core::IniFile defaultMachineFile(const QString &path, const QString &photoFolder)
{
    core::IniFile ini(path);
    ini.parse({});
    // The photo folder is taken as the caller gives it; nothing here checks that it exists.
    ini.setValue(QStringLiteral("FotoPfad"), QStringLiteral("Pfad"), photoFolder);
    // Vorlage1 to Vorlage3 are set to "Vorlage 1" to "Vorlage 3".
    for (int i = 1; i <= 3; ++i)
        ini.setValue(QStringLiteral("WordVorlage"), QStringLiteral("Vorlage%1").arg(i),
                     QStringLiteral("Vorlage %1").arg(i));
    // The update server is set per installation; empty means no update checks.
    ini.setValue(QStringLiteral("Update"), QStringLiteral("Server"), QString());
    return ini;
}

PreparedFile prepareFile(const core::IniFile &defaults)
{
    const QString path = defaults.path();
    // A missing file is written from the defaults without a notice.
    if (!QFileInfo::exists(path))
        return {defaults.save(), {}};
    // Reads the file fresh from disk; a usable file is left untouched and the empty result is
    // returned.
    if (core::IniFile(path).isUsable())
        return {};
    QString copy = path + QStringLiteral(".defekt");
    // Earlier copies are kept: with X.defekt present the next copy is X.defekt2, then X.defekt3.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".defekt%1").arg(n);
    // The defaults are saved even when the copy fails; only the notice changes to say the damaged
    // file was not kept.
    const bool kept = QFile::copy(path, copy);
    // A failed save is reported in written, while notice still describes the damaged file.
    PreparedFile result{defaults.save(), {}};
    result.notice =
        kept ? QStringLiteral("Die Einstellungsdatei \"%1\" war leer oder beschädigt und wurde als \"%2\" "
                              "aufbewahrt. Es gelten die Standardeinstellungen.")
                   .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copy))
             : QStringLiteral(
                   "Die Einstellungsdatei \"%1\" war leer oder beschädigt und konnte nicht gesichert "
                   "werden. Es gelten die Standardeinstellungen.")
                   .arg(QDir::toNativeSeparators(path));
    return result;
}

bool migrateSketchLocations(core::IniFile &userFile)
{
    // Migration runs only when Deckel still holds the old default exactly; a changed Deckel or an
    // already migrated file returns false and changes nothing.
    if (userFile.value(QStringLiteral("SkizzenSpeicherorte"), QStringLiteral("Deckel")) !=
        u"Skizzen\\Deckel.doc")
        return false;
    // Once Deckel qualifies, all 40 keys are overwritten, including any others the user changed;
    // only memory changes and the caller must save.
    for (const auto &s : SketchLocations)
        userFile.setValue(QStringLiteral("SkizzenSpeicherorte"), QString::fromLatin1(s.key),
                          QStringLiteral("SkizzenFA\\") + QString::fromLatin1(s.file));
    return true;
}

} // namespace core::settings
