#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

namespace documents {

// Raised inside the engine; the word session and the command-line fill catch it
// and turn it into the message that names the template and the field.
class DocxError : public std::runtime_error {
public:
    enum class Kind { Template, Field, Bookmark, Picture, Document, Write };

    DocxError(Kind kind, const QString &message, const QString &name = {})
        : std::runtime_error(message.toStdString())
        , m_kind(kind)
        , m_name(name)
    {}

    Kind kind() const { return m_kind; }
    // The field or bookmark the error is about; empty for errors of the whole file.
    QString name() const { return m_name; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Kind m_kind;
    QString m_name;
};

// Any other exception from inside the engine (memory, a library) as a DocxError about
// `label`, so callers report it like every other document error.
DocxError unexpectedError(const std::exception &error, const QString &label);

// One message for all errors of one fill, docxtemplater-style: the template
// first, then each missing field or bookmark and every other error on a line.
QString summarize(const QString &templatePath, const std::vector<DocxError> &errors);

} // namespace documents
