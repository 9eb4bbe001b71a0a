#pragma once

#include <QByteArray>
#include <QString>

// The one place where the program writes whole files: a temporary file in the
// target's folder, renamed over the target only when everything was written.
namespace core {

struct WriteResult {
    bool ok = true;
    QString error; // German, names the file
};

WriteResult writeFileAtomically(const QString &path, const QByteArray &content);

} // namespace core
