#pragma once

#include "core/ui.h"
#include "documents/docxdocument.h"
#include "documents/docxerror.h"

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
// in the output folder and opens it with the default application.
class WordSession {
public:
    using Clock = std::function<QDateTime()>;

    WordSession(core::Ui &ui, QString outputFolder, Clock clock = &QDateTime::currentDateTime);
    ~WordSession();
    WordSession(const WordSession &) = delete;
    WordSession &operator=(const WordSession &) = delete;

    void start(const QString &caption, const QString &text, int maximum);
    void advance(int steps);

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

    // Writes "<kind>_yyyy-MM-dd_HHmm.docx" (with _2, _3 ... when taken), opens it and
    // reports the collected errors. Returns the path, empty when nothing was written.
    QString finish(const QString &kind);

    const std::vector<DocxError> &errors() const { return m_errors; }

private:
    void run(const std::function<void(Document &)> &operation);
    QString freeFileName(const QString &kind) const;
    void end();

    core::Ui &m_ui;
    QString m_folder;
    Clock m_clock;
    std::optional<core::WaitCursor> m_cursor;
    bool m_progressShown = false;
    int m_position = 0;
    std::optional<Document> m_document;
    std::vector<DocxError> m_errors;
};

} // namespace documents
