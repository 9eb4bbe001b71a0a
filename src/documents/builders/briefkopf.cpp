/*
 * Shared helpers for the document builders. writeLetterhead fills the header, footer and document
 * properties from the project header and the settings window. writeFields sets a list of text
 * fields in order, and chosen and twoDecimals format values for such fields.
 */
#include "documents/builders/briefkopf.h"

#include "areas/projektkopf.h"
#include "core/controls.h"
#include "core/formats.h"
#include "documents/builders/sources.h"
#include "documents/wordsession.h"
#include "utilities/einstellungenform.h"

#include <QStringList>

namespace documents::builders {

void writeLetterhead(const Sources &src, documents::WordSession &session, const QString &title)
{
    const areas::Projektkopf &main = src.kopf;
    const utilities::TEinstellungenForm &settings = src.einstellungen;
    // Location, then client, each trimmed and skipped when blank: location "A" with an empty
    // client gives "A", with no stray comma.
    QStringList project;
    for (const QString &part : {main.Standortedit.text(), main.AuftraggeberFirmaEdit.text()})
        if (!part.trimmed().isEmpty())
            project << part.trimmed();
    // The inspector's firm is used when it has more than blanks; otherwise the inspector's name is
    // used, untrimmed.
    const QString firm = settings.PruferFirmaEdit.text().trimmed().isEmpty()
                             ? settings.PruferEdit.text()
                             : settings.PruferFirmaEdit.text();
    // The template's header goes on after the firm: "<firm> · Generalinspektion ..."
    session.setText(QStringLiteral("KopfFirma"), firm.isEmpty() ? QString() : firm + QStringLiteral(" · "));
    session.setText(QStringLiteral("FussProjekt"), project.join(QStringLiteral(", ")));
    session.setText(QStringLiteral("FussDatum"), core::formatDate(main.DatumEdit.date()));
    // The subject repeats the same joined project text as the footer.
    session.setProperties(
        title, QStringLiteral("Generalinspektion nach DIN 4040-100: ") + project.join(QStringLiteral(", ")),
        settings.PruferEdit.text());
}

void writeFields(documents::WordSession &session, const Fields &fields)
{
    for (const Field &field : fields)
        session.setText(field.name, field.value);
}

QString chosen(const core::ChoiceList &list)
{
    const QString text = list.text();
    // Only these two exact prompt texts count as unchosen; any other text, including an empty one,
    // passes through.
    return text == u"Bitte wählen..." || text == u"... bitte auswählen" ? QString() : text;
}

QString twoDecimals(double value)
{
    // Formatted with width 15 and two decimals by core::fixed.
    return core::fixed(value, 15, 2);
}

} // namespace documents::builders
