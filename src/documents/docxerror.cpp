/*
 * Turns exceptions from inside the engine into DocxError values and folds the errors of one fill
 * into a single German message. Both results carry the template path or label in their text, so
 * callers can report them like any other document error.
 */
#include "documents/docxerror.h"

#include <QStringList>

#include <new>

namespace documents {

DocxError unexpectedError(const std::exception &error, const QString &label)
{
    // The test is on the dynamic type, so exceptions derived from std::bad_alloc, such as
    // std::bad_array_new_length, also get the memory message.
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return DocxError(DocxError::Kind::Document,
                         QStringLiteral("Für \"%1\" reicht der Arbeitsspeicher nicht.").arg(label));
    return DocxError(DocxError::Kind::Document, QStringLiteral("\"%1\" kann nicht verarbeitet werden (%2).")
                                                    .arg(label, QString::fromLocal8Bit(error.what())));
}

QString summarize(const QString &templatePath, const std::vector<DocxError> &errors)
{
    QStringList lines{QStringLiteral("Fehler beim Ausfüllen der Vorlage \"%1\":").arg(templatePath)};
    for (const DocxError &error : errors) {
        // Field and bookmark errors that carry a name are reduced to a short "missing" line and
        // their own message is dropped; unnamed ones print their full message.
        if (error.kind() == DocxError::Kind::Field && !error.name().isEmpty())
            lines << QStringLiteral("- Formularfeld \"%1\" fehlt").arg(error.name());
        else if (error.kind() == DocxError::Kind::Bookmark && !error.name().isEmpty())
            lines << QStringLiteral("- Textmarke \"%1\" fehlt").arg(error.name());
        else
            lines << QStringLiteral("- ") + error.message();
    }
    return lines.join(u'\n');
}

} // namespace documents
