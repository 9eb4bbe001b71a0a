#pragma once

#include "documents/bookmark.h"
#include "documents/docxpackage.h"
#include "documents/formfield.h"
#include "documents/picture.h"

#include <QSizeF>
#include <QString>

#include <functional>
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

    // Puts the picture at the bookmark, fitted to its place: the usable width of the
    // table cell or text frame it stands in (the page's text width outside them), the
    // usable height of a row of exact height or of the frame (the page's text height
    // otherwise), and `maxMm` when given. See PictureFile::fit for the rest.
    void insertPicture(const QString &bookmark, const QString &file,
                       std::optional<QSizeF> maxMm = std::nullopt);
    // The same for a picture held in memory; `name` labels it in messages and in the document.
    void insertPicture(const QString &bookmark, const QByteArray &bytes, const QString &name,
                       std::optional<QSizeF> maxMm = std::nullopt);
    // Puts the body of another .docx after the bookmark's paragraph, with the
    // media, styles and numbering it uses; `newPage` starts it on a new page.
    void insertDocument(const QString &bookmark, const QString &file, bool newPage = false);
    void removeBookmarkRange(const QString &bookmark);
    // Title, subject and author of the document's properties; created and modified now.
    void setProperties(const QString &title, const QString &subject, const QString &author);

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
    // The largest box a picture may fill in `paragraph`.
    SizeEmu placeOf(pugi::xml_node paragraph);
    void placePicture(const QString &bookmark, const std::function<PictureFile(SizeEmu)> &prepare,
                      const QString &name, std::optional<QSizeF> maxMm);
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
