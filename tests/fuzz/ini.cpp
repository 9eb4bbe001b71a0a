// The settings-file parser on arbitrary bytes: lookups, a write in memory, and the
// promise that every byte read can be written back.
#include "core/cp1252.h"
#include "core/inifile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    core::IniFile ini{QString()};
    ini.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    ini.value(QStringLiteral("User"), QStringLiteral("Fachkundiger"), QStringLiteral("x"));
    ini.intValue(QStringLiteral("Einstellungen"), QStringLiteral("Hintergrundbild"), 5);
    ini.hasKey(QStringLiteral("SonstigeAnlagenZustandFreierText6"), QStringLiteral("Anzahl"));
    ini.setValue(QStringLiteral("SkizzenSpeicherorte"), QStringLiteral("Deckel"),
                 QStringLiteral("SkizzenFA\\Deckel.doc"));
    ini.setValue(QStringLiteral("User"), QStringLiteral("SachverständigeStelle"), QStringLiteral("1"));
    if (!core::cp1252::encode(ini.text()))
        std::abort();
    return 0;
}
