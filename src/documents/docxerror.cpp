#include "documents/docxerror.h"

#include <QStringList>

namespace documents {

QString summarize(const QString &templatePath, const std::vector<DocxError> &errors)
{
    QStringList lines{QStringLiteral("Fehler beim Ausfüllen der Vorlage \"%1\":").arg(templatePath)};
    for (const DocxError &error : errors) {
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
