#pragma once

#include "documents/bookmark.h"
#include "documents/docxpackage.h"
#include "documents/formfield.h"

#include <QSizeF>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace documents {

// A new document made from a .docx template: fills legacy form fields, puts
// pictures and other documents at bookmarks, removes bookmarked ranges, saves.
// Fields and bookmarks are looked up in the body, headers, footers, foot- and
// endnotes, including tables and text boxes. Every failure throws DocxError
// naming the template and the field or bookmark.
class Document {
public:
    static Document fromTemplate(const QString &path);
    static Document fromBytes(const QByteArray &zip, const QString &label);

    QString templatePath() const { return m_package.label(); }

    // Sets every field of that name; a field LibreOffice saved without a name is
    // found by the bookmark of that name around it.
    void setText(const QString &field, const QString &text);
    void setCheckBox(const QString &field, bool checked);
    QString text(const QString &field);
    bool isChecked(const QString &field);
    bool hasField(const QString &field);
    bool hasBookmark(const QString &bookmark);

    // Without a size the picture keeps its own, scaled down to the text width.
    void insertPicture(const QString &bookmark, const QString &file,
                       std::optional<QSizeF> sizeMm = std::nullopt);
    // Puts the body of another .docx after the bookmark's paragraph, with the
    // media, styles and numbering it uses; `newPage` starts it on a new page.
    void insertDocument(const QString &bookmark, const QString &file, bool newPage = false);
    void removeBookmarkRange(const QString &bookmark);

    QByteArray toBytes() const { return m_package.toBytes(); }
    // Writes through a temporary file in the target's folder; on failure nothing is left.
    void save(const QString &path) const { m_package.save(path); }
    DocxPackage &package() { return m_package; }

private:
    struct Located {
        std::string part;
        Bookmark mark;
    };

    explicit Document(DocxPackage package);
    std::vector<FormField> &fields(const QString &name);
    Located bookmark(const QString &name);
    long long textWidthEmu(pugi::xml_node paragraph);
    void mirrorIntoFallback(pugi::xml_node inserted);

    DocxPackage m_package;
    std::string m_main;
    std::vector<std::string> m_stories;
    std::map<QString, std::vector<FormField>> m_fields;
    bool m_fieldsIndexed = false;
    // Looking bookmarks up one by one walks the whole document each time.
    std::map<QString, Located> m_bookmarks;
    bool m_bookmarksIndexed = false;
    unsigned m_nextDocPrId = 1;
};

} // namespace documents
