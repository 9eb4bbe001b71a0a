#pragma once

#include "core/ui.h"
#include "documents/docxdocument.h"
#include "documents/docxerror.h"
#include "documents/pdfconversion.h"

#include <QDateTime>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace documents {

// What a document builder writes through. It shows the progress display and the
// wait cursor from start() until it ends, on every path; it collects the errors of
// the fill (a missing field or bookmark, an unreadable picture) and reports them
// all at once, naming the template; finish() writes the document to a fresh file
// in the output folder and opens it with the default application. With a PDF
// converter set, the PDF made from it is opened instead, and only a PDF that is
// really there: when the conversion fails, a warning says why and the document opens.
class WordSession {
public:
    using Clock = std::function<QDateTime()>;

    WordSession(core::Ui &ui, QString outputFolder, Clock clock = &QDateTime::currentDateTime);
    ~WordSession();
    WordSession(const WordSession &) = delete;
    WordSession &operator=(const WordSession &) = delete;

    void start(const QString &caption, const QString &text, int maximum);
    void advance(int steps);
    void setPosition(int position);

    // False, after the message naming the template, when it cannot be opened.
    bool newDocument(const QString &templatePath);

    void setText(const QString &field, const QString &text);
    void setCheckBox(const QString &field, bool checked);
    void insertPicture(const QString &bookmark, const QString &file,
                       std::optional<QSizeF> maxMm = std::nullopt);
    void insertPicture(const QString &bookmark, const QByteArray &bytes, const QString &name,
                       std::optional<QSizeF> maxMm = std::nullopt);
    void insertDocument(const QString &bookmark, const QString &file, bool newPage = false);
    void removeBookmarkRange(const QString &bookmark);
    void setProperties(const QString &title, const QString &subject, const QString &author);

    // An empty converter writes the document only.
    void setPdfConverter(PdfConverter converter) { m_pdfConverter = std::move(converter); }

    // Writes "<kind>_yyyy-MM-dd_HHmm.docx" (with _2, _3 ... when taken), opens it and
    // reports the collected errors. Returns the path, empty when nothing was written.
    QString finish(const QString &kind);

    const std::vector<DocxError> &errors() const { return m_errors; }

private:
    void run(const std::function<void(Document &)> &operation);
    QString freeFileName(const QString &kind) const;
    // The PDF made from the document; empty, with the reason, when none is there.
    QString convertChecked(const QString &docxPath, QString *error) const;
    void end();

    core::Ui &m_ui;
    QString m_folder;
    Clock m_clock;
    std::optional<core::WaitCursor> m_cursor;
    bool m_progressShown = false;
    int m_position = 0;
    std::optional<Document> m_document;
    std::vector<DocxError> m_errors;
    PdfConverter m_pdfConverter;
};

} // namespace documents
