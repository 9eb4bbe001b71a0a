/*
 * Fills a Word template held in a DocxPackage. It finds form fields and bookmarks in the main part
 * and in the header, footer, footnote and endnote parts it links to, sets field text and check
 * boxes, and inserts pictures sized to fit the space around a bookmark. It can also merge another
 * document at a bookmark, cut a bookmark's range and write the core properties. The field and
 * bookmark lookups are built lazily into maps, and the calls that change the XML mark them stale
 * so the next lookup rebuilds them. m_nextDocPrId stays above every wp:docPr id in these parts, so
 * each new drawing gets an unused id.
 */
#include "documents/docxdocument.h"

#include "documents/bookmark.h"
#include "documents/documentmerge.h"
#include "documents/docxerror.h"
#include "documents/picture.h"
#include "documents/wordml.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace documents {

using wml::is;

// The main part is always the first story. Other story parts are taken only from internal
// relationships whose part exists, so xml() is never asked for an absent part.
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
    // Drawing ids must be unique across every story, so the next id is one more than the highest
    // found anywhere. For example, ids 3 and 7 give 8.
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

// On the first call, every named field of every story is indexed by name; unnamed fields are
// skipped. A later name miss falls back to a bookmark search, and a hit from it is stored under
// the name. The result is never empty: indexed names hold at least one field, and an empty search
// throws DocxError of kind Field.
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
        // Walks the bookmark starts, ends and field characters in document order. The first
        // fldChar carrying w:ffData after this bookmark's start, and before its end, is taken as
        // the field begin.
        bool inside = false;
        for (pugi::xml_node n :
             wml::elementsInOrder(root, {"w:bookmarkStart", "w:bookmarkEnd", "w:fldChar"})) {
            if (n == bookmark->start())
                inside = true;
            else if (n == bookmark->end())
                break;
            else if (inside && is(n, "w:fldChar") && n.child("w:ffData")) {
                // The begin node is matched against the fields FormField finds, so the stored
                // field is the same kind of object the index would hold.
                for (const FormField &field : FormField::findAll(root))
                    if (field.begin() == n)
                        found.push_back(field);
                // Only the first field inside the bookmark counts in each story, but hits from
                // several stories are all collected.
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

// front() is reached only on a non-empty vector, because fields() throws instead of returning an
// empty one.
QString Document::text(const QString &field)
{
    return fields(field).front().text();
}

bool Document::isChecked(const QString &field)
{
    return fields(field).front().isChecked();
}

// A successful fallback search here also caches the field under this name.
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

// The index is keyed by bookmark name, with the story listed before its main-part-first order. A
// name that appears in no story throws DocxError of kind Bookmark.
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

namespace {

// Returns the fallback when the node is null. Otherwise it returns the absolute value capped at
// MaxTwips; for example, -500 gives 500 and 40000 gives 31680. The minimum long long cannot be
// negated, so it maps straight to the cap.
long long twips(pugi::xml_node node, const char *attribute, long long fallback)
{
    // Word's own limit for a page side; larger or negative values are damaged input and must not overflow.
    constexpr long long MaxTwips = 31680;
    const long long value = node ? node.attribute(attribute).as_llong(fallback) : fallback;
    return value < 0 ? std::min(MaxTwips, value == std::numeric_limits<long long>::min() ? MaxTwips : -value)
                     : std::min(MaxTwips, value);
}

// A cell margin from the cell, else the table, else the table's style chain.
long long cellMargin(pugi::xml_node tc, pugi::xml_node styles, const char *side, const char *alternative,
                     long long fallback)
{
    // Takes the physical side (for example w:left) and falls back to the logical one (w:start).
    const auto from = [&](pugi::xml_node margins) -> pugi::xml_node {
        pugi::xml_node m = margins.child(side);
        return m ? m : margins.child(alternative);
    };
    if (pugi::xml_node m = from(tc.child("w:tcPr").child("w:tcMar")))
        return twips(m, "w:w", fallback);
    // A w:tc sits in a w:tr inside a w:tbl, so two parents up reach the table and its w:tblPr.
    pugi::xml_node tblPr = tc.parent().parent().child("w:tblPr");
    if (pugi::xml_node m = from(tblPr.child("w:tblCellMar")))
        return twips(m, "w:w", fallback);
    std::string style = tblPr.child("w:tblStyle").attribute("w:val").value();
    // Follows w:basedOn through at most 10 styles, which stops a style cycle. An unknown style id
    // yields a null node whose basedOn value is empty, and that ends the loop.
    for (int depth = 0; !style.empty() && depth < 10; ++depth) {
        pugi::xml_node found = styles.find_child(
            [&](pugi::xml_node s) { return is(s, "w:style") && style == s.attribute("w:styleId").value(); });
        if (pugi::xml_node m = from(found.child("w:tblPr").child("w:tblCellMar")))
            return twips(m, "w:w", fallback);
        style = found.child("w:basedOn").attribute("w:val").value();
    }
    return fallback;
}

// Length of a VML style value ("144pt", "2in", "50mm") in EMU; 0 when unknown.
double vmlLength(const QString &style, const QString &property)
{
    // Only the first item whose key matches is used. The unit is a two-letter suffix, so "144pt"
    // gives 144 × 12700 = 1828800 EMU. A value that does not parse as a number gives 0.
    for (const QString &item : style.split(u';')) {
        const QString key = item.section(u':', 0, 0).trimmed();
        QString value = item.section(u':', 1).trimmed();
        if (key.compare(property, Qt::CaseInsensitive) != 0)
            continue;
        static const std::pair<const char *, double> units[] = {
            {"pt", 12700}, {"in", 914400}, {"mm", 36000}, {"cm", 360000}, {"px", 9525}};
        for (const auto &[unit, emu] : units)
            if (value.endsWith(QLatin1String(unit)))
                return value.chopped(2).toDouble() * emu;
        return value.toDouble() * 635; // bare numbers are twips in Word's VML
    }
    return 0;
}

// Returns the inner text area of the box, that is, its outer size minus the insets. For VML, the
// inset list runs left, top, right, bottom. A width of 144pt with default insets leaves 1828800 −
// 2 × 91440 = 1645920 EMU.
SizeEmu frameOf(pugi::xml_node txbxContent)
{
    pugi::xml_node textbox = txbxContent.parent();
    if (is(textbox, "v:textbox")) {
        const QString style = wml::toQ(textbox.parent().attribute("style").value());
        // VML's default inset is 0.1 in left and right, 0.05 in top and bottom.
        QStringList inset = wml::toQ(textbox.attribute("inset").value()).split(u',');
        // The entry is fed to vmlLength under a dummy key so the same unit parser applies. An
        // explicit zero such as "0" stays 0, while a missing or blank entry takes the default.
        const auto side = [&](int i, double fallback) {
            const double v =
                i < inset.size() ? vmlLength(QStringLiteral("x:") + inset[i], QStringLiteral("x")) : 0;
            return v > 0 || (i < inset.size() && !inset[i].trimmed().isEmpty()) ? v : fallback;
        };
        return {std::llround(vmlLength(style, QStringLiteral("width")) - side(0, 91440) - side(2, 91440)),
                std::llround(vmlLength(style, QStringLiteral("height")) - side(1, 45720) - side(3, 45720))};
    }
    // For DrawingML, the outer size is the wp:extent of the enclosing wp:inline or wp:anchor, and
    // the insets come from wps:bodyPr.
    pugi::xml_node shape = textbox.parent(); // wps:txbx in wps:wsp
    pugi::xml_node body = shape.child("wps:bodyPr");
    pugi::xml_node frame = shape;
    while (frame && !is(frame, "wp:inline") && !is(frame, "wp:anchor"))
        frame = frame.parent();
    pugi::xml_node extent = frame.child("wp:extent");
    // Far beyond any page; bounds damaged values so the differences cannot overflow.
    const auto emu = [](pugi::xml_attribute a, long long fallback) {
        return std::clamp(a.as_llong(fallback), -(1LL << 40), 1LL << 40);
    };
    return {emu(extent.attribute("cx"), 0) - emu(body.attribute("lIns"), 91440) -
                emu(body.attribute("rIns"), 91440),
            emu(extent.attribute("cy"), 0) - emu(body.attribute("tIns"), 45720) -
                emu(body.attribute("bIns"), 45720)};
}

} // namespace

// Starts from the page's text area in the paragraph's section, then shrinks it to the nearest
// enclosing text box or table cell, whichever comes first going up. Each side is always at least 1
// EMU.
SizeEmu Document::placeOf(pugi::xml_node paragraph)
{
    // Climbs to the body-level block holding the paragraph. In other stories it stops at the root
    // element, whose parent is not w:body.
    pugi::xml_node top = paragraph;
    while (top.parent() && !is(top.parent(), "w:body") && top.parent().parent())
        top = top.parent();
    pugi::xml_node sectPr;
    // A section's properties follow its content, so the next w:sectPr among the following blocks
    // applies: either one inside a paragraph's w:pPr or the body's final one.
    if (is(top.parent(), "w:body"))
        for (pugi::xml_node n = top; n && !sectPr; n = n.next_sibling())
            sectPr = is(n, "w:sectPr") ? n : n.child("w:pPr").child("w:sectPr");
    if (!sectPr)
        sectPr = m_package.xml(m_main).child("w:document").child("w:body").child("w:sectPr");
    pugi::xml_node page = sectPr.child("w:pgSz");
    pugi::xml_node margin = sectPr.child("w:pgMar");
    // The defaults are an A4 portrait page of 11906 × 16838 twips, with 2.5 cm margins (1417
    // twips) and a 2 cm bottom margin (1134 twips).
    SizeEmu box{std::max(1LL, twips(page, "w:w", 11906) - twips(margin, "w:left", 1417) -
                                  twips(margin, "w:right", 1417)) *
                    Picture::EmuPerTwip,
                std::max(1LL, twips(page, "w:h", 16838) - twips(margin, "w:top", 1417) -
                                  twips(margin, "w:bottom", 1134)) *
                    Picture::EmuPerTwip};
    // limit only shrinks the box and never goes below 1.
    const auto limit = [&box](long long width, long long height) {
        box.width = std::max(1LL, std::min(box.width, width));
        box.height = std::max(1LL, std::min(box.height, height));
    };
    for (pugi::xml_node n = paragraph.parent(); n; n = n.parent()) {
        if (is(n, "w:txbxContent")) {
            const SizeEmu frame = frameOf(n);
            // A frame side that comes out as 0 or less, such as a missing extent or insets larger
            // than the frame, leaves that side of the box unchanged.
            limit(frame.width > 0 ? frame.width : box.width, frame.height > 0 ? frame.height : box.height);
            break;
        }
        if (!is(n, "w:tc"))
            continue;
        pugi::xml_node row = n.parent();
        pugi::xml_node table = row.parent();
        std::vector<long long> grid;
        for (pugi::xml_node col : table.child("w:tblGrid").children("w:gridCol"))
            grid.push_back(twips(col, "w:w", 0));
        // The cell's first grid column is w:gridBefore plus the spans of the earlier cells in the
        // row. For example, gridBefore 1 and one earlier cell spanning 2 put this cell at column
        // 3.
        std::size_t column = row.child("w:trPr").child("w:gridBefore").attribute("w:val").as_uint();
        for (pugi::xml_node c = row.child("w:tc"); c && c != n; c = c.next_sibling("w:tc"))
            column += std::max(1u, c.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_uint(1));
        const std::size_t span =
            std::max(1u, n.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_uint(1));
        long long width = 0;
        // A span that runs past w:tblGrid gives no grid width. In that case a w:tcW width is used,
        // but only when its type is dxa.
        if (column + span <= grid.size())
            for (std::size_t c = column; c < column + span; ++c)
                width += grid[c];
        pugi::xml_node tcW = n.child("w:tcPr").child("w:tcW");
        if (width <= 0 && std::strcmp(tcW.attribute("w:type").value(), "dxa") == 0)
            width = twips(tcW, "w:w", 0);
        pugi::xml_node styles;
        // The styles part is looked up only when a cell is reached. If several styles
        // relationships exist, the last one whose part is present wins.
        for (const Relationship &r : m_package.relationships(m_main))
            if (r.type == reltype::Styles && m_package.hasPart(DocxPackage::resolve(m_main, r.target)))
                styles = m_package.xml(DocxPackage::resolve(m_main, r.target)).child("w:styles");
        const long long left = cellMargin(n, styles, "w:left", "w:start", 108);
        const long long right = cellMargin(n, styles, "w:right", "w:end", 108);
        pugi::xml_node height = row.child("w:trPr").child("w:trHeight");
        long long usableHeight = box.height;
        // Only a row with an exact height limits the picture's height, after subtracting the
        // cell's top and bottom margins. Other rows can grow, so the height from the box above
        // stays.
        if (height && std::strcmp(height.attribute("w:hRule").value(), "exact") == 0)
            usableHeight = (twips(height, "w:val", 0) - cellMargin(n, styles, "w:top", "w:top", 0) -
                            cellMargin(n, styles, "w:bottom", "w:bottom", 0)) *
                           Picture::EmuPerTwip;
        // A cell with no known width keeps the width from the box above. Otherwise the default
        // left and right cell margins of 108 twips are subtracted from it.
        limit(width > 0 ? (width - left - right) * Picture::EmuPerTwip : box.width, usableHeight);
        break;
    }
    return box;
}

void Document::insertPicture(const QString &name, const QString &file, std::optional<QSizeF> maxMm)
{
    // The file is read and fitted to the space the bookmark provides, and its file name becomes
    // the drawing's label.
    placePicture(
        name, [&file](SizeEmu box) { return PictureFile::read(file, box); }, QFileInfo(file).fileName(),
        maxMm);
}

void Document::insertPicture(const QString &name, const QByteArray &bytes, const QString &label,
                             std::optional<QSizeF> maxMm)
{
    placePicture(
        name, [&](SizeEmu box) { return PictureFile::fit(bytes, label, box); }, label, maxMm);
}

// The order matters. The space is measured first and optionally capped by maxMm, and only then is
// the picture prepared. The image is stored under a free media name, its extension gets a default
// content type, and the relationship is added to the bookmark's own part, so pictures in headers
// get header relationships.
void Document::placePicture(const QString &name, const std::function<PictureFile(SizeEmu)> &prepare,
                            const QString &label, std::optional<QSizeF> maxMm)
{
    const Located at = bookmark(name);
    const Bookmark &mark = at.mark;
    pugi::xml_node paragraph = mark.paragraph();
    // A bookmark outside any paragraph has nowhere to take an inline drawing.
    if (!paragraph)
        throw DocxError(DocxError::Kind::Bookmark,
                        QStringLiteral("Die Textmarke \"%1\" der Vorlage \"%2\" steht in keinem Absatz.")
                            .arg(name, templatePath()),
                        name);
    SizeEmu box = placeOf(paragraph);
    if (maxMm) {
        box.width = std::max(1LL, std::min(box.width, std::llround(maxMm->width() * Picture::EmuPerMm)));
        box.height = std::max(1LL, std::min(box.height, std::llround(maxMm->height() * Picture::EmuPerMm)));
    }
    const PictureFile picture = prepare(box);
    const std::string media = m_package.freePartName("word/media/image", picture.extension);
    m_package.setBytes(media, std::string(picture.data.constData(), std::size_t(picture.data.size())));
    m_package.ensureDefault(picture.extension, picture.contentType);
    const std::string id =
        m_package.addRelationship(at.part, reltype::Image, DocxPackage::relativeTarget(at.part, media));
    pugi::xml_node root = m_package.xml(at.part).document_element();
    wml::declareNamespace(root, "r", wml::NsR);
    wml::declareNamespace(root, "wp", wml::NsWp);
    // The picture goes right after the bookmark start when that start is a direct child of the
    // paragraph. Otherwise it goes after w:pPr, or first in the paragraph.
    pugi::xml_node before = mark.start().parent() == paragraph ? mark.start().next_sibling()
                            : paragraph.child("w:pPr")         ? paragraph.child("w:pPr").next_sibling()
                                                               : paragraph.first_child();
    Picture::insertInline(paragraph, before, id, picture.widthEmu, picture.heightEmu, m_nextDocPrId++, label);
}

// The merge goes into the part holding the bookmark and hands back the next free drawing id. Both
// indices are marked stale because the merged body brings its own fields and bookmarks.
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
    // The innermost w:txbxContent is the filled box, and the mc:Choice above it marks a drawing
    // with a fallback. Content outside a text box never sets choice and returns unchanged.
    pugi::xml_node box, choice;
    for (pugi::xml_node n = inserted; n && !choice; n = n.parent()) {
        if (!box && is(n, "w:txbxContent"))
            box = n;
        if (box && is(n, "mc:Choice"))
            choice = n;
    }
    if (!choice)
        return;
    // The box's position among the text boxes in mc:Choice picks the matching box in mc:Fallback.
    // If the counts differ, the pairing is unknown and nothing is copied.
    const auto boxes = wml::elementsInOrder(choice, {"w:txbxContent"});
    const auto mirrors = wml::elementsInOrder(choice.parent().child("mc:Fallback"), {"w:txbxContent"});
    const auto index = std::size_t(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
    if (boxes.size() != mirrors.size() || index >= mirrors.size())
        return;
    // The fallback box's old content is removed, then replaced by copies of the filled box's
    // children.
    pugi::xml_node mirror = mirrors[index];
    while (pugi::xml_node child = mirror.first_child())
        mirror.remove_child(child);
    for (pugi::xml_node child : box.children())
        mirror.append_copy(child);
}

// Removing the range can delete fields and bookmarks, so both indices are marked stale.
void Document::removeBookmarkRange(const QString &name)
{
    Located at = bookmark(name);
    at.mark.removeRange(m_package.xml(at.part));
    m_fieldsIndexed = false;
    m_bookmarksIndexed = false;
}

} // namespace documents

namespace documents {

// The core properties part is found through the package-level relationships, and the last matching
// internal one wins. If none exists, or its part is missing, docProps/core.xml is created and
// linked.
void Document::setProperties(const QString &title, const QString &subject, const QString &author)
{
    static constexpr const char *CoreType =
        "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
    std::string part;
    for (const Relationship &r : m_package.relationships(""))
        if (r.type == CoreType && !r.external)
            part = DocxPackage::resolve("", r.target);
    if (part.empty() || !m_package.hasPart(part)) {
        part = "docProps/core.xml";
        m_package.addXmlPart(part, "application/vnd.openxmlformats-package.core-properties+xml");
        m_package.addRelationship("", CoreType, part);
    }
    pugi::xml_document &doc = m_package.xml(part);
    pugi::xml_node root = doc.child("cp:coreProperties");
    // A part whose root is not cp:coreProperties has all its content replaced by a fresh root.
    if (!root) {
        doc.remove_children();
        root = doc.append_child("cp:coreProperties");
    }
    for (const auto &[prefix, uri] :
         {std::pair{"cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
          {"dc", "http://purl.org/dc/elements/1.1/"},
          {"dcterms", "http://purl.org/dc/terms/"},
          {"xsi", "http://www.w3.org/2001/XMLSchema-instance"}})
        wml::declareNamespace(root, prefix, uri);
    // created and modified both get the current UTC time in ISO form. Existing elements are
    // reused, missing ones appended, and the dated ones get xsi:type dcterms:W3CDTF unless they
    // already carry a type.
    const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    const auto set = [&root](const char *name, const std::string &value, bool dated) {
        pugi::xml_node node = root.child(name);
        if (!node)
            node = root.append_child(name);
        node.text() = value.c_str();
        if (dated && !node.attribute("xsi:type"))
            node.append_attribute("xsi:type") = "dcterms:W3CDTF";
    };
    set("dc:title", wml::toStd(title), false);
    set("dc:subject", wml::toStd(subject), false);
    set("dc:creator", wml::toStd(author), false);
    set("cp:lastModifiedBy", wml::toStd(author), false);
    set("dcterms:created", now, true);
    set("dcterms:modified", now, true);
}

} // namespace documents
