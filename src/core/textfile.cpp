#include "core/textfile.h"

#include <QSaveFile>

namespace core {

WriteResult writeFileAtomically(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                           .arg(path, file.errorString())};
    if (file.write(content) != content.size() || !file.commit())
        return {false, QStringLiteral("Die Datei \"%1\" konnte nicht vollständig geschrieben werden: %2")
                           .arg(path, file.errorString())};
    return {};
}

} // namespace core
