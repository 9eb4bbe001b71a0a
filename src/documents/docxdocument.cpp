#include "documents/docxdocument.h"

#include "documents/bookmark.h"
#include "documents/documentmerge.h"
#include "documents/docxerror.h"
#include "documents/picture.h"
#include "documents/wordml.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace documents {

using wml::is;

Document::Document(DocxPackage package)
    : m_package(std::move(package))
{
    m_main = m_package.mainDocumentPart();
    m_stories.push_back(m_main);
    for (const Relationship &r : m_package.relationships(m_main))
        if (!r.external && (r.type == reltype::Header || r.type == reltype::Footer ||
                            r.type == reltype::Footnotes || r.type == reltype::Endnotes)) {
            const std::string part = DocxPackage::resolve(m_main, r.target);
            if (m_package.hasPart(part))
                m_stories.push_back(part);
        }
    for (const std::string &story : m_stories)
        for (pugi::xml_node docPr : wml::elementsInOrder(m_package.xml(story), {"wp:docPr"}))
            m_nextDocPrId = std::max(m_nextDocPrId, docPr.attribute("id").as_uint() + 1);
}

Document Document::fromTemplate(const QString &path)
{
    return Document(DocxPackage::load(path));
}

Document Document::fromBytes(const QByteArray &zip, const QString &label)
{
    return Document(DocxPackage::fromBytes(zip, label));
}

std::vector<FormField> &Document::fields(const QString &name)
{
    if (!m_fieldsIndexed) {
        m_fields.clear();
        for (const std::string &story : m_stories)
            for (const FormField &field : FormField::findAll(m_package.xml(story)))
                if (!field.name().isEmpty())
                    m_fields[field.name()].push_back(field);
        m_fieldsIndexed = true;
    }
    auto it = m_fields.find(name);
    if (it != m_fields.end())
        return it->second;
    // LibreOffice drops the names of check boxes but keeps the bookmark around them.
    std::vector<FormField> found;
    for (const std::string &story : m_stories) {
        pugi::xml_document &root = m_package.xml(story);
        const auto bookmark = Bookmark::find(root, name);
        if (!bookmark)
            continue;
        bool inside = false;
        for (pugi::xml_node n :
             wml::elementsInOrder(root, {"w:bookmarkStart", "w:bookmarkEnd", "w:fldChar"})) {
            if (n == bookmark->start())
                inside = true;
            else if (n == bookmark->end())
                break;
            else if (inside && is(n, "w:fldChar") && n.child("w:ffData")) {
                for (const FormField &field : FormField::findAll(root))
                    if (field.begin() == n)
                        found.push_back(field);
                break;
            }
        }
    }
    if (found.empty())
        throw DocxError(
            DocxError::Kind::Field,
            QStringLiteral("Die Vorlage \"%1\" enthält kein Formularfeld \"%2\".").arg(templatePath(), name),
            name);
    return m_fields[name] = std::move(found);
}

void Document::setText(const QString &field, const QString &text)
{
    for (FormField &f : fields(field))
        f.setText(text);
}

void Document::setCheckBox(const QString &field, bool checked)
{
    for (FormField &f : fields(field))
        f.setChecked(checked);
}

QString Document::text(const QString &field)
{
    return fields(field).front().text();
}

bool Document::isChecked(const QString &field)
{
    return fields(field).front().isChecked();
}

bool Document::hasField(const QString &field)
{
    try {
        fields(field);
        return true;
    } catch (const DocxError &) {
        return false;
    }
}

bool Document::hasBookmark(const QString &name)
{
    try {
        bookmark(name);
        return true;
    } catch (const DocxError &) {
        return false;
    }
}

Document::Located Document::bookmark(const QString &name)
{
    if (!m_bookmarksIndexed) {
        m_bookmarks.clear();
        for (const std::string &story : m_stories)
            for (const auto &[found, mark] : Bookmark::all(m_package.xml(story)))
                m_bookmarks.emplace(found, Located{story, mark});
        m_bookmarksIndexed = true;
    }
    if (const auto it = m_bookmarks.find(name); it != m_bookmarks.end())
        return it->second;
    throw DocxError(
        DocxError::Kind::Bookmark,
        QStringLiteral("Die Vorlage \"%1\" enthält keine Textmarke \"%2\".").arg(templatePath(), name), name);
}

long long Document::textWidthEmu(pugi::xml_node paragraph)
{
    pugi::xml_node sectPr;
    for (pugi::xml_node n = wml::blockOf(paragraph); n && !sectPr; n = n.next_sibling())
        sectPr = is(n, "w:sectPr") ? n : n.child("w:pPr").child("w:sectPr");
    if (!sectPr)
        sectPr = m_package.xml(m_main).child("w:document").child("w:body").child("w:sectPr");
    // Word's own limit for a page side; larger values are damaged input and must not overflow.
    static constexpr long long MaxTwips = 31680;
    const auto twips = [](pugi::xml_attribute a, long long fallback) {
        return std::clamp(a.as_llong(fallback), 0LL, MaxTwips);
    };
    const long long page = twips(sectPr.child("w:pgSz").attribute("w:w"), 11906);
    const long long left = twips(sectPr.child("w:pgMar").attribute("w:left"), 1417);
    const long long right = twips(sectPr.child("w:pgMar").attribute("w:right"), 1417);
    return std::max(1LL, page - left - right) * Picture::EmuPerTwip;
}

void Document::insertPicture(const QString &name, const QString &file, std::optional<QSizeF> sizeMm)
{
    const Located at = bookmark(name);
    const Bookmark &mark = at.mark;
    pugi::xml_node paragraph = mark.paragraph();
    if (!paragraph)
        throw DocxError(DocxError::Kind::Bookmark,
                        QStringLiteral("Die Textmarke \"%1\" der Vorlage \"%2\" steht in keinem Absatz.")
                            .arg(name, templatePath()),
                        name);
    PictureFile picture = PictureFile::read(file);
    long long width = picture.widthEmu;
    long long height = picture.heightEmu;
    if (sizeMm) {
        width = static_cast<long long>(sizeMm->width() * Picture::EmuPerMm);
        height = static_cast<long long>(sizeMm->height() * Picture::EmuPerMm);
    } else if (const long long limit = textWidthEmu(paragraph); width > limit) {
        height = height * limit / width;
        width = limit;
    }
    const std::string media = m_package.freePartName("word/media/image", picture.extension);
    m_package.setBytes(media, std::string(picture.data.constData(), std::size_t(picture.data.size())));
    m_package.ensureDefault(picture.extension, picture.contentType);
    const std::string id =
        m_package.addRelationship(at.part, reltype::Image, DocxPackage::relativeTarget(at.part, media));
    pugi::xml_node root = m_package.xml(at.part).document_element();
    wml::declareNamespace(root, "r", wml::NsR);
    wml::declareNamespace(root, "wp", wml::NsWp);
    pugi::xml_node before = mark.start().parent() == paragraph ? mark.start().next_sibling()
                            : paragraph.child("w:pPr")         ? paragraph.child("w:pPr").next_sibling()
                                                               : paragraph.first_child();
    Picture::insertInline(paragraph, before, id, width, height, m_nextDocPrId++, QFileInfo(file).fileName());
}

void Document::insertDocument(const QString &name, const QString &file, bool newPage)
{
    const Located at = bookmark(name);
    DocxPackage source = DocxPackage::load(file);
    DocumentMerge merge(m_package, at.part, source);
    m_nextDocPrId = merge.insertAfter(at.mark.start(), m_nextDocPrId, newPage);
    mirrorIntoFallback(at.mark.start());
    m_fieldsIndexed = false;
    m_bookmarksIndexed = false;
}

// Word saves a text box twice: as a drawing in mc:Choice and as VML in mc:Fallback.
// Readers that show the fallback must show the inserted content too, so the
// fallback's box gets a copy of the box that was filled.
void Document::mirrorIntoFallback(pugi::xml_node inserted)
{
    pugi::xml_node box, choice;
    for (pugi::xml_node n = inserted; n && !choice; n = n.parent()) {
        if (!box && is(n, "w:txbxContent"))
            box = n;
        if (box && is(n, "mc:Choice"))
            choice = n;
    }
    if (!choice)
        return;
    const auto boxes = wml::elementsInOrder(choice, {"w:txbxContent"});
    const auto mirrors = wml::elementsInOrder(choice.parent().child("mc:Fallback"), {"w:txbxContent"});
    const auto index = std::size_t(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
    if (boxes.size() != mirrors.size() || index >= mirrors.size())
        return;
    pugi::xml_node mirror = mirrors[index];
    while (pugi::xml_node child = mirror.first_child())
        mirror.remove_child(child);
    for (pugi::xml_node child : box.children())
        mirror.append_copy(child);
}

void Document::removeBookmarkRange(const QString &name)
{
    Located at = bookmark(name);
    at.mark.removeRange(m_package.xml(at.part));
    m_fieldsIndexed = false;
    m_bookmarksIndexed = false;
}

} // namespace documents
