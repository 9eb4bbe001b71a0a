/*
 * Parses version numbers and the update package name out of text: the installed program version
 * string, the first line of a server log, and sha256sum-style lines in that log. Version::dotted
 * serves both for display and for building the expected package file name, so offeredPackage only
 * finds a package whose name carries exactly the given version.
 */
#include "utilities/updateversion.h"

#include <QRegularExpression>
#include <QStringList>

namespace utilities::update {

QString Version::dotted() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

Version installedVersion(const QString &programVersion)
{
    Version v;
    // Parts beyond the fourth are ignored and non-numbers become 0 through toInt, e.g. "2.1" gives
    // 2.1.0.0.
    const QStringList numbers = programVersion.split(u'.');
    for (int i = 0; i < 4 && i < numbers.size(); ++i)
        v.parts[i] = numbers[i].toInt();
    return v;
}

std::optional<Version> serverVersion(const QString &logText)
{
    // Only the first line counts, trimmed of surrounding blanks.
    const QString first = logText.section(u'\n', 0, 0).trimmed();
    static const QRegularExpression dottedForm(
        QStringLiteral("^(\\d{1,4})\\.(\\d{1,4})\\.(\\d{1,4})\\.(\\d{1,6})$"));
    static const QRegularExpression compactForm(QStringLiteral("^(\\d)(\\d)(\\d)(\\d{1,6})$"));
    for (const QRegularExpression *form : {&dottedForm, &compactForm}) {
        const auto match = form->match(first);
        if (!match.hasMatch())
            continue;
        Version v;
        for (int i = 0; i < 4; ++i)
            v.parts[i] = match.captured(i + 1).toInt();
        return v;
    }
    return std::nullopt;
}

QString Package::extension() const
{
    // Returns the first entry of PackageExtensions the name ends with, matched case-sensitively,
    // or an empty string.
    for (const QString &ext : PackageExtensions)
        if (fileName.endsWith(ext))
            return ext;
    return {};
}

std::optional<Package> offeredPackage(const QString &logText, const Version &version)
{
    // Group 1 is the hash and group 2 the file name; the optional asterisk is sha256sum's
    // binary-mode marker.
    static const QRegularExpression line(QStringLiteral("^([0-9a-fA-F]{64})\\s+\\*?(\\S+)$"));
    const QString prefix = QStringLiteral("Sepiro_4040_Setup_") + version.dotted();
    for (const QString &text : logText.split(u'\n')) {
        const auto match = line.match(text.trimmed());
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(2);
        // Only an exact name counts. The first matching line wins, and its hash is stored in lower
        // case.
        for (const QString &ext : PackageExtensions)
            if (name == prefix + ext)
                return Package{match.captured(1).toLower().toLatin1(), name};
    }
    return std::nullopt;
}

} // namespace utilities::update
