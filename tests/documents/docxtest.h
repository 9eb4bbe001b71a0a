#pragma once

#include "documents/docxdocument.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

// Builds small .docx fixtures from template source text and inspects results.
namespace docxtest {

QByteArray build(const QString &source);
documents::Document open(const QString &source);
documents::Document reopen(documents::Document &document);
// Rewrites one part of a package, to make fixtures as other producers write them.
QByteArray edit(const QByteArray &zip, const std::string &part,
                const std::function<void(std::string &)> &change);
std::string part(const QByteArray &zip, const std::string &name);
// Every XML part parses and every validity rule holds; returns the problems.
QString problems(const QByteArray &zip);
void replaceAll(std::string &text, const std::string &from, const std::string &to);
QString writePng(const QString &path, int width, int height);

} // namespace docxtest
