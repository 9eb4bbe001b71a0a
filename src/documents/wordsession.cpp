/*
 * Drives one document fill from start to finish and keeps the user interface consistent along the
 * way. start() shows the progress display and takes a wait cursor, and end() releases both; every
 * failure path and the destructor go through end(). newDocument() opens a template. The setters
 * then pass through run(), which collects exceptions instead of showing them. finish() saves the
 * file, optionally converts it to PDF, opens the result and only afterwards reports the collected
 * errors. Calls are expected in the order start, newDocument, setters, finish; a setter called
 * without an open document does nothing.
 */
#include "documents/wordsession.h"

#include <QDir>
#include <QFileInfo>

namespace documents {

WordSession::WordSession(core::Ui &ui, QString outputFolder, Clock clock)
    : m_ui(ui)
    , m_folder(std::move(outputFolder))
    , m_clock(std::move(clock))
{}

// Ending here means a builder that returns early or throws still hides the progress display and
// releases the cursor.
WordSession::~WordSession()
{
    end();
}

// Idempotent: a second call finds nothing shown and an empty cursor.
void WordSession::end()
{
    if (m_progressShown)
        m_ui.progressHide();
    m_progressShown = false;
    m_cursor.reset();
}

void WordSession::start(const QString &caption, const QString &text, int maximum)
{
    // Replaces any cursor held from an earlier start, so calling start twice does not stack
    // cursors.
    m_cursor.emplace(m_ui);
    m_ui.progressShow(caption, text, maximum);
    m_progressShown = true;
    m_position = 0;
}

void WordSession::advance(int steps)
{
    setPosition(m_position + steps);
}

// The position is kept even while no progress display is shown, so advance() stays consistent
// across start().
void WordSession::setPosition(int position)
{
    m_position = position;
    if (m_progressShown)
        m_ui.progressSet(m_position);
}

// Errors are cleared only after a template opens. On failure any earlier document is kept, the
// progress display is closed before the modal message, and the caller receives false.
bool WordSession::newDocument(const QString &templatePath)
{
    try {
        m_document.emplace(Document::fromTemplate(templatePath));
        m_errors.clear();
        return true;
    } catch (const DocxError &error) {
        end();
        m_ui.message(error.message(), {}, core::MessageKind::Error);
    } catch (const std::exception &error) {
        end();
        m_ui.message(unexpectedError(error, templatePath).message(), {}, core::MessageKind::Error);
    }
    return false;
}

// Every setter goes through here: without a document it silently does nothing, and a failure is
// recorded for the summary in finish() rather than interrupting the fill, so one missing field
// does not stop the rest.
void WordSession::run(const std::function<void(Document &)> &operation)
{
    if (!m_document)
        return;
    try {
        operation(*m_document);
    } catch (const DocxError &error) {
        m_errors.push_back(error);
    } catch (const std::exception &error) {
        m_errors.push_back(unexpectedError(error, m_document->templatePath()));
    }
}

void WordSession::setText(const QString &field, const QString &text)
{
    run([&](Document &d) { d.setText(field, text); });
}

void WordSession::setCheckBox(const QString &field, bool checked)
{
    run([&](Document &d) { d.setCheckBox(field, checked); });
}

void WordSession::insertPicture(const QString &bookmark, const QString &file, std::optional<QSizeF> maxMm)
{
    run([&](Document &d) { d.insertPicture(bookmark, file, maxMm); });
}

void WordSession::insertPicture(const QString &bookmark, const QByteArray &bytes, const QString &name,
                                std::optional<QSizeF> maxMm)
{
    run([&](Document &d) { d.insertPicture(bookmark, bytes, name, maxMm); });
}

void WordSession::insertDocument(const QString &bookmark, const QString &file, bool newPage)
{
    run([&](Document &d) { d.insertDocument(bookmark, file, newPage); });
}

void WordSession::removeBookmarkRange(const QString &bookmark)
{
    run([&](Document &d) { d.removeBookmarkRange(bookmark); });
}

void WordSession::setProperties(const QString &title, const QString &subject, const QString &author)
{
    run([&](Document &d) { d.setProperties(title, subject, author); });
}

// Names resolve to the minute, so a second file of the same kind in the same minute gets "_2",
// then "_3", and so on, until the path does not exist yet.
QString WordSession::freeFileName(const QString &kind) const
{
    const QString stem = kind + m_clock().toString(QStringLiteral("_yyyy-MM-dd_HHmm"));
    QString path = QDir(m_folder).filePath(stem + QStringLiteral(".docx"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(m_folder).filePath(QStringLiteral("%1_%2.docx").arg(stem).arg(n));
    return path;
}

// Without a document (no template opened, or finish already called) it only ends the session and
// returns an empty path.
QString WordSession::finish(const QString &kind)
{
    if (!m_document) {
        end();
        return {};
    }
    QString path;
    try {
        // A missing folder is turned into a DocxError so it takes the same report path as a failed
        // save.
        if (!QDir().mkpath(m_folder))
            throw DocxError(DocxError::Kind::Write,
                            QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(m_folder));
        path = freeFileName(kind);
        m_document->save(path);
    } catch (const DocxError &error) {
        end();
        m_ui.message(error.message(), {}, core::MessageKind::Error);
        return {};
    } catch (const std::exception &error) {
        end();
        m_ui.message(unexpectedError(error, m_document->templatePath()).message(), {},
                     core::MessageKind::Error);
        return {};
    }
    const QString templatePath = m_document->templatePath();
    // Releasing the document makes later setters no-ops and a second finish return empty.
    m_document.reset();
    // Converted while the wait cursor still shows: LibreOffice takes seconds.
    QString pdfError;
    const QString pdf = m_pdfConverter ? convertChecked(path, &pdfError) : QString();
    end();
    // The warning follows end(), so the modal message does not sit under the wait cursor.
    if (m_pdfConverter && pdf.isEmpty())
        m_ui.message(
            QStringLiteral("Das PDF wurde nicht erzeugt.\n\n%1\n\nGeöffnet wird das Word-Dokument:\n%2")
                .arg(pdfError, QDir::toNativeSeparators(path)),
            {}, core::MessageKind::Warning);
    // Falls back to the .docx whenever no PDF was made, with or without a converter.
    const QString shown = pdf.isEmpty() ? path : pdf;
    if (!m_ui.openWithDefaultApplication(shown))
        m_ui.message(
            QStringLiteral("Das Dokument wurde gespeichert unter:\n%1\n\nEs ist kein Programm zum Öffnen von "
                           ".%2-Dateien eingerichtet.")
                .arg(QDir::toNativeSeparators(shown), QFileInfo(shown).suffix()),
            {}, core::MessageKind::Information);
    // The collected fill errors come last, after the document is open, so the user can compare
    // them with the result.
    if (!m_errors.empty())
        m_ui.message(summarize(templatePath, m_errors), {}, core::MessageKind::Error);
    // The .docx path is returned even when the PDF was the file opened.
    return path;
}

// `error` must not be null. A converter that fails without a reason still produces a message here,
// so the warning in finish() never shows an empty reason.
QString WordSession::convertChecked(const QString &docxPath, QString *error) const
{
    const QString pdf = m_pdfConverter(docxPath, error);
    if (pdf.isEmpty()) {
        if (error->isEmpty())
            *error = QStringLiteral("Die Umwandlung hat keinen Grund genannt.");
        return {};
    }
    // Only a PDF that is really there counts, whatever the converter said.
    const QFileInfo made(pdf);
    if (!made.isFile() || made.size() == 0) {
        *error =
            QStringLiteral("Die PDF-Datei \"%1\" fehlt oder ist leer.").arg(QDir::toNativeSeparators(pdf));
        return {};
    }
    return pdf;
}

} // namespace documents
