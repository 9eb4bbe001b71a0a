/*
 * Converts a line-based template source into the bytes of a .docx package. buildTemplate passes
 * each source line, in order, to one Builder and then calls finish() once. The Builder holds the
 * package, the document body, the open table with its column widths, and the bookmark names used
 * so far. Each line starts with a keyword (h1, p, table, picture, ...) or with "|" for a table
 * row, and its text goes through inlineText. inlineText turns **bold**, <<PAGE>>, [[field]] and
 * {{bookmark}} markup into runs, fields and bookmarks. Every error is thrown as a SourceError that
 * starts with the number of the source line being processed.
 */
#include "templatesource.h"

#include "documents/docxerror.h"
#include "documents/docxpackage.h"
#include "documents/picture.h"
#include "documents/wordml.h"

#include <QDir>
#include <QStringList>

#include <cmath>

namespace templategen {

namespace {

using documents::DocxPackage;
namespace wml = documents::wml;

constexpr int PageWidth = 11906; // A4 in twips
constexpr int PageHeight = 16838;
constexpr int Margin = 1134; // 2 cm
// 11906 - 2 * 1134 = 9638 twips; every table spans this width, and the percentages on a table line
// are taken of it.
constexpr int TextWidth = PageWidth - 2 * Margin;
// Shown as the result of a text form field that has no default, so the empty field still takes up
// visible width.
constexpr const char *EnSpaces = "\u2002\u2002\u2002\u2002\u2002"; // Word's empty text field

// The styleId values here must match the strings passed to paragraph() and to w:tblStyle below,
// character for character. w:sz is in half-points, so 20 gives 10 pt.
constexpr const char *Styles =
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial" w:eastAsia="Arial"/><w:sz w:val="20"/><w:szCs w:val="20"/><w:lang w:val="de-DE"/></w:rPr></w:rPrDefault>
<w:pPrDefault><w:pPr><w:spacing w:after="80" w:line="259" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Standard"><w:name w:val="Normal"/><w:qFormat/></w:style>
<w:style w:type="paragraph" w:styleId="berschrift1"><w:name w:val="heading 1"/><w:basedOn w:val="Standard"/><w:next w:val="Standard"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="240" w:after="120"/><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:b/><w:color w:val="1F3864"/><w:sz w:val="32"/><w:szCs w:val="32"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="berschrift2"><w:name w:val="heading 2"/><w:basedOn w:val="Standard"/><w:next w:val="Standard"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="200" w:after="80"/><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:color w:val="1F3864"/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr></w:style>
<w:style w:type="paragraph" w:customStyle="1" w:styleId="Klein"><w:name w:val="Klein"/><w:basedOn w:val="Standard"/><w:rPr><w:i/><w:sz w:val="16"/><w:szCs w:val="16"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Kopfzeile"><w:name w:val="header"/><w:basedOn w:val="Standard"/><w:rPr><w:sz w:val="16"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Fuzeile"><w:name w:val="footer"/><w:basedOn w:val="Standard"/><w:rPr><w:sz w:val="16"/></w:rPr></w:style>
<w:style w:type="table" w:default="1" w:styleId="NormaleTabelle"><w:name w:val="Normal Table"/><w:tblPr><w:tblCellMar><w:left w:w="108" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>
<w:style w:type="table" w:styleId="Tabellenraster"><w:name w:val="Table Grid"/><w:basedOn w:val="NormaleTabelle"/><w:tblPr><w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="808080"/><w:left w:val="single" w:sz="4" w:space="0" w:color="808080"/><w:bottom w:val="single" w:sz="4" w:space="0" w:color="808080"/><w:right w:val="single" w:sz="4" w:space="0" w:color="808080"/><w:insideH w:val="single" w:sz="4" w:space="0" w:color="808080"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="808080"/></w:tblBorders></w:tblPr></w:style>
</w:styles>)";

constexpr const char *Settings =
    R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:defaultTabStop w:val="709"/><w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat></w:settings>)";

constexpr const char *MainType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr const char *StylesType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
constexpr const char *SettingsType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
constexpr const char *HeaderType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
constexpr const char *FooterType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";

// Parses a fixed XML string into a new package part; a null content type is passed on as an empty
// string.
void setPart(DocxPackage &package, const std::string &name, const char *xml, const char *contentType)
{
    pugi::xml_document &doc = package.addXmlPart(name, contentType ? contentType : "");
    doc.load_string(xml);
}

// Builds one document; line() must get every source line in order, then finish() is called once.
// lineNumber counts every line, blank and comment lines included, so error numbers match the
// source.
class Builder {
public:
    explicit Builder(QString folder);
    void line(const QString &text);
    QByteArray finish();
    int lineNumber = 0;

private:
    [[noreturn]] void fail(const QString &why) const;
    pugi::xml_node paragraph(pugi::xml_node container, const char *style = nullptr);
    void inlineText(pugi::xml_node paragraph, const QString &text);
    void textRun(pugi::xml_node paragraph, const QString &text, bool bold);
    void field(pugi::xml_node paragraph, const QString &markup, bool bold);
    void bookmarkStart(pugi::xml_node parent, const QString &name);
    void bookmarkEnd(pugi::xml_node parent, const QString &name);
    void storyPart(const char *kind, const QString &text);
    void tableRow(const QString &text);
    void picture(const QStringList &words);
    void textbox(const QStringList &words, const QString &text);
    double measure(const QString &word) const;

    QString m_folder;
    DocxPackage m_package;
    // Null while no table is open; line() and finish() use this to detect a missing "end".
    pugi::xml_node m_body;
    pugi::xml_node m_table;
    // Widths in twips of the open table's columns; tableRow requires exactly this many cells per
    // row.
    std::vector<int> m_columns;
    // Maps each bookmark name to its w:id, or to -1 once closed, so a name can be used only once
    // in the whole document.
    std::map<QString, int> m_openBookmarks;
    int m_nextBookmark = 0;
    // Drawing object ids for pictures, starting at 1 and advanced once per picture.
    unsigned m_nextDrawing = 1;
    // Relationship ids of the header and footer parts; left empty when the source has no such
    // line, and then finish() writes no reference.
    std::string m_headerId, m_footerId;
};

// Creates the main part with its namespace prefixes, then links it from the package root and links
// the styles and settings parts to it. Targets of the document's own relationships are relative to
// word/.
Builder::Builder(QString folder)
    : m_folder(std::move(folder))
    , m_package(DocxPackage::empty({}))
{
    pugi::xml_node document = m_package.addXmlPart("word/document.xml", MainType).append_child("w:document");
    for (const auto &[prefix, uri] : {std::pair{"w", wml::NsW},
                                      {"r", wml::NsR},
                                      {"wp", wml::NsWp},
                                      {"v", "urn:schemas-microsoft-com:vml"},
                                      {"o", "urn:schemas-microsoft-com:office:office"}})
        wml::declareNamespace(document, prefix, uri);
    m_body = document.append_child("w:body");
    m_package.addRelationship("", documents::reltype::OfficeDocument, "word/document.xml");
    setPart(m_package, "word/styles.xml", Styles, StylesType);
    setPart(m_package, "word/settings.xml", Settings, SettingsType);
    m_package.addRelationship("word/document.xml", documents::reltype::Styles, "styles.xml");
    m_package.addRelationship("word/document.xml", documents::reltype::Settings, "settings.xml");
}

// During finish() lineNumber still holds the count of the last line, so errors found there carry
// that number.
void Builder::fail(const QString &why) const
{
    throw SourceError(QStringLiteral("%1: %2").arg(lineNumber).arg(why).toStdString());
}

// Strips every "mm" and parses the rest: "12.5mm" gives 12.5 and "40" gives 40, while "0", "-3mm"
// or "abc" fail.
double Builder::measure(const QString &word) const
{
    bool ok = false;
    const double value = QString(word).remove(QLatin1String("mm")).toDouble(&ok);
    if (!ok || value <= 0)
        fail(QStringLiteral("Maß erwartet: %1").arg(word));
    return value;
}

pugi::xml_node Builder::paragraph(pugi::xml_node container, const char *style)
{
    pugi::xml_node p = container.append_child("w:p");
    if (style)
        p.append_child("w:pPr").append_child("w:pStyle").append_attribute("w:val") = style;
    return p;
}

// Ids are handed out from 0 upward in the order bookmarks are opened, and a name is rejected if it
// was ever opened before.
void Builder::bookmarkStart(pugi::xml_node parent, const QString &name)
{
    if (m_openBookmarks.count(name))
        fail(QStringLiteral("Textmarke %1 doppelt").arg(name));
    m_openBookmarks[name] = m_nextBookmark;
    pugi::xml_node start = parent.append_child("w:bookmarkStart");
    start.append_attribute("w:id") = m_nextBookmark++;
    start.append_attribute("w:name") = wml::toStd(name).c_str();
}

// The name must be open: an unknown name and an already closed one (id -1) both fail.
void Builder::bookmarkEnd(pugi::xml_node parent, const QString &name)
{
    auto it = m_openBookmarks.find(name);
    if (it == m_openBookmarks.end() || it->second < 0)
        fail(QStringLiteral("Textmarke %1 nicht geöffnet").arg(name));
    parent.append_child("w:bookmarkEnd").append_attribute("w:id") = it->second;
    it->second = -1; // closed; the name stays taken
}

// Empty text writes no run, so markup at the very start of a text or two markups in a row leave no
// empty runs.
void Builder::textRun(pugi::xml_node paragraph, const QString &text, bool bold)
{
    if (text.isEmpty())
        return;
    pugi::xml_node run = paragraph.append_child("w:r");
    if (bold)
        run.append_child("w:rPr").append_child("w:b");
    wml::appendText(run, text);
}

// Markup forms: "x:Name" is a checked box, " :Name" an unchecked box, "Name" an empty text field
// and "Name=Ort|Datum" a text field with a default. The field is wrapped in a bookmark of the same
// name, so field names must be unique and cannot clash with {{...}} bookmarks. Its runs follow the
// begin, instruction, separate, result, end order; check boxes have no separate or result.
void Builder::field(pugi::xml_node paragraph, const QString &markup, bool bold)
{
    const bool isCheckBox = markup.startsWith(QLatin1String("x:")) || markup.startsWith(QLatin1String(" :"));
    const QString name = isCheckBox ? markup.mid(2) : markup.section(u'=', 0, 0);
    const QString result = markup.section(u'=', 1);
    // Names of 1 to 40 characters pass; "=abc" fails because its name is empty.
    if (name.isEmpty() || name.size() > 40)
        fail(QStringLiteral("Feldname fehlt oder ist länger als 40 Zeichen: %1").arg(markup));
    auto run = [&] {
        pugi::xml_node r = paragraph.append_child("w:r");
        if (bold)
            r.append_child("w:rPr").append_child("w:b");
        return r;
    };
    auto fldChar = [&](const char *type) {
        pugi::xml_node f = run().append_child("w:fldChar");
        f.append_attribute("w:fldCharType") = type;
        return f;
    };
    bookmarkStart(paragraph, name);
    pugi::xml_node data = fldChar("begin").append_child("w:ffData");
    data.append_child("w:name").append_attribute("w:val") = wml::toStd(name).c_str();
    data.append_child("w:enabled");
    data.append_child("w:calcOnExit").append_attribute("w:val") = "0";
    pugi::xml_node instr = run().append_child("w:instrText");
    instr.append_attribute("xml:space") = "preserve";
    if (isCheckBox) {
        pugi::xml_node box = data.append_child("w:checkBox");
        box.append_child("w:sizeAuto");
        // Only the first character tells the two box forms apart: "x" checked, " " unchecked.
        box.append_child("w:default").append_attribute("w:val") = markup.startsWith(u'x') ? "1" : "0";
        instr.text() = " FORMCHECKBOX ";
    } else {
        pugi::xml_node input = data.append_child("w:textInput");
        if (!result.isEmpty())
            input.append_child("w:default").append_attribute("w:val") =
                wml::toStd(QString(result).remove(u'|')).c_str();
        instr.text() = " FORMTEXT ";
        fldChar("separate");
        if (result.isEmpty()) {
            run().append_child("w:t").text() = EnSpaces;
        } else {
            // The shown result keeps the pieces apart instead: "Ort|Datum" gives one run with
            // "Ort" and one with "Datum".
            for (const QString &piece : result.split(u'|'))
                wml::appendText(run(), piece);
        }
    }
    fldChar("end");
    bookmarkEnd(paragraph, name);
}

// Scans left to right, collecting plain characters and flushing them as a run with the current
// bold state whenever markup starts. "**" toggles bold; an unmatched "**" leaves the rest of the
// text bold, and bold never carries over to the next call. Markup is not nested: a [[ ]] ends at
// its first "]]".
void Builder::inlineText(pugi::xml_node paragraph, const QString &text)
{
    bool bold = false;
    QString plain;
    for (qsizetype i = 0; i < text.size();) {
        if (text.mid(i, 2) == QLatin1String("**")) {
            textRun(paragraph, plain, bold);
            plain.clear();
            bold = !bold;
            i += 2;
        } else if (text.mid(i, 2) == QLatin1String("<<")) {
            const qsizetype close = text.indexOf(QLatin1String(">>"), i + 2);
            const QString instruction = text.mid(i + 2, close - i - 2);
            // Covers both a missing ">>" and any instruction other than PAGE and NUMPAGES, e.g.
            // "Seite <<PAGE>> von <<NUMPAGES>>" passes.
            if (close < 0 ||
                (instruction != QLatin1String("PAGE") && instruction != QLatin1String("NUMPAGES")))
                fail(QStringLiteral("<<PAGE>> oder <<NUMPAGES>> erwartet"));
            textRun(paragraph, plain, bold);
            plain.clear();
            pugi::xml_node simple = paragraph.append_child("w:fldSimple");
            simple.append_attribute("w:instr") = wml::toStd(QStringLiteral(" %1 ").arg(instruction)).c_str();
            // "1" is only the result shown until Word updates the field.
            textRun(simple, QStringLiteral("1"), bold);
            i = close + 2;
        } else if (text.mid(i, 2) == QLatin1String("[[") || text.mid(i, 2) == QLatin1String("{{")) {
            const bool isField = text[i] == u'[';
            const qsizetype close = text.indexOf(isField ? QLatin1String("]]") : QLatin1String("}}"), i + 2);
            if (close < 0)
                fail(QStringLiteral("%1 nicht geschlossen").arg(text.mid(i, 2)));
            textRun(paragraph, plain, bold);
            plain.clear();
            const QString inner = text.mid(i + 2, close - i - 2);
            if (isField) {
                field(paragraph, inner, bold);
            } else {
                // {{Name}} marks a point: the bookmark opens and closes at once around no text.
                bookmarkStart(paragraph, inner);
                bookmarkEnd(paragraph, inner);
            }
            i = close + 2;
        } else {
            plain += text[i++];
        }
    }
    textRun(paragraph, plain, bold);
}

// Writes word/header1.xml or word/footer1.xml with one paragraph in the matching style and keeps
// its relationship id for finish().
void Builder::storyPart(const char *kind, const QString &text)
{
    const bool header = std::string(kind) == "header";
    const std::string name = std::string("word/") + kind + "1.xml";
    pugi::xml_node root =
        m_package.addXmlPart(name, header ? HeaderType : FooterType).append_child(header ? "w:hdr" : "w:ftr");
    wml::declareNamespace(root, "w", wml::NsW);
    wml::declareNamespace(root, "r", wml::NsR);
    inlineText(paragraph(root, header ? "Kopfzeile" : "Fuzeile"), text);
    (header ? m_headerId : m_footerId) = m_package.addRelationship(
        "word/document.xml", header ? documents::reltype::Header : documents::reltype::Footer,
        std::string(kind) + "1.xml");
}

// Row prefixes: "|!" is a heading row, repeated on each page, with shaded bold cells; "|@H |" has
// an exact height of H mm with centered content; "|~H |" is at least H mm tall. E.g. "|@40mm | a |
// b" yields height 40 and the cells " a " and " b ". A trailing "|" adds an empty last cell, which
// then counts against the column number.
void Builder::tableRow(const QString &text)
{
    const bool heading = text.startsWith(QLatin1String("|!"));
    const bool picture = text.startsWith(QLatin1String("|@"));
    const bool tall = text.startsWith(QLatin1String("|~"));
    double pictureHeight = 0;
    QString line = text.mid(heading ? 2 : 1);
    if (picture || tall) {
        pictureHeight = measure(line.mid(1).section(u' ', 0, 0));
        line = line.mid(1).section(u' ', 1);
        if (!line.startsWith(u'|'))
            fail(QStringLiteral("|@HÖHE | Zelle ... erwartet"));
        line = line.mid(1);
    }
    // A "|" inside [[...]] splits a field result, not the row.
    QStringList cells{QString()};
    int depth = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // Depth counts open "[[" so that in "[[Ort=a|b]]" the "|" stays inside the cell.
        if (line.mid(i, 2) == QLatin1String("[[") || line.mid(i, 2) == QLatin1String("]]"))
            depth += line[i] == u'[' ? 1 : -1;
        if (line[i] == u'|' && depth == 0)
            cells << QString();
        else
            cells.back() += line[i];
    }
    if (cells.size() != qsizetype(m_columns.size()))
        fail(QStringLiteral("%1 Zellen, die Tabelle hat %2 Spalten").arg(cells.size()).arg(m_columns.size()));
    pugi::xml_node row = m_table.append_child("w:tr");
    if (heading)
        row.append_child("w:trPr").append_child("w:tblHeader");
    if (picture || tall) {
        pugi::xml_node trPr = row.append_child("w:trPr");
        trPr.append_child("w:cantSplit");
        pugi::xml_node height = trPr.append_child("w:trHeight");
        // mm to twips: 40 mm gives 40 * 1440 / 25.4 = 2267.7, rounded to 2268.
        height.append_attribute("w:val") = int(std::lround(pictureHeight * 1440 / 25.4));
        height.append_attribute("w:hRule") = picture ? "exact" : "atLeast";
    }
    for (qsizetype c = 0; c < cells.size(); ++c) {
        pugi::xml_node cell = row.append_child("w:tc");
        pugi::xml_node tcPr = cell.append_child("w:tcPr");
        pugi::xml_node width = tcPr.append_child("w:tcW");
        width.append_attribute("w:w") = m_columns[std::size_t(c)];
        width.append_attribute("w:type") = "dxa";
        if (heading) {
            pugi::xml_node shading = tcPr.append_child("w:shd");
            shading.append_attribute("w:val") = "clear";
            shading.append_attribute("w:color") = "auto";
            shading.append_attribute("w:fill") = "DCE6F2";
        }
        if (picture)
            tcPr.append_child("w:vAlign").append_attribute("w:val") = "center";
        pugi::xml_node p = paragraph(cell);
        pugi::xml_node pPr = p.prepend_child("w:pPr");
        if (picture)
            pPr.append_child("w:keepNext");
        pugi::xml_node spacing = pPr.append_child("w:spacing");
        spacing.append_attribute("w:after") = "0";
        if (picture) {
            // A picture fills the row's height exactly only at single line spacing.
            spacing.append_attribute("w:line") = "240";
            spacing.append_attribute("w:lineRule") = "auto";
            pPr.append_child("w:jc").append_attribute("w:val") = "center";
        }
        const QString content = cells[c].trimmed();
        // Heading cells are wrapped in "**" so their text comes out bold; empty cells stay empty.
        inlineText(p, heading && !content.isEmpty() ? QStringLiteral("**%1**").arg(content) : content);
    }
}

// Expects "picture DATEI 50mm 30mm"; the file name is resolved against the source folder and
// cannot contain spaces because words are split on them. Read errors are rethrown with the line
// number.
void Builder::picture(const QStringList &words)
{
    if (words.size() != 4)
        fail(QStringLiteral("picture DATEI BREITEmm HÖHEmm erwartet"));
    documents::PictureFile file;
    try {
        file = documents::PictureFile::read(QDir(m_folder).absoluteFilePath(words[1]));
    } catch (const documents::DocxError &error) {
        fail(error.message());
    }
    const std::string media = m_package.freePartName("word/media/image", file.extension);
    m_package.setBytes(media, file.data.toStdString());
    m_package.ensureDefault(file.extension, file.contentType);
    // substr(5) drops "word/", since the target is relative to word/document.xml.
    const std::string id =
        m_package.addRelationship("word/document.xml", documents::reltype::Image, media.substr(5));
    // Sizes go from mm to EMU and are rounded; the file name as written also serves as the
    // picture's name.
    documents::Picture::insertInline(
        paragraph(m_body), {}, id, std::llround(measure(words[2]) * documents::Picture::EmuPerMm),
        std::llround(measure(words[3]) * documents::Picture::EmuPerMm), m_nextDrawing++, words[1]);
}

// Expects "textbox 60mm 20mm Text ..."; the text is everything after the third space. Sizes become
// points: 60 mm gives 60 * 72 / 25.4 = 170.08 pt.
void Builder::textbox(const QStringList &words, const QString &text)
{
    if (words.size() < 3)
        fail(QStringLiteral("textbox BREITEmm HÖHEmm TEXT erwartet"));
    const QString style = QStringLiteral("width:%1pt;height:%2pt")
                              .arg(measure(words[1]) * 72 / 25.4)
                              .arg(measure(words[2]) * 72 / 25.4);
    pugi::xml_node rect = paragraph(m_body).append_child("w:r").append_child("w:pict").append_child("v:rect");
    rect.append_attribute("style") = wml::toStd(style).c_str();
    rect.append_attribute("strokecolor") = "#808080";
    pugi::xml_node content = rect.append_child("v:textbox").append_child("w:txbxContent");
    inlineText(paragraph(content), text);
}

// The counter is raised before blank and # lines are skipped, and a trailing CR is cut off, so
// CRLF sources work too.
void Builder::line(const QString &raw)
{
    ++lineNumber;
    const QString text = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
    if (text.trimmed().isEmpty() || text.startsWith(u'#'))
        return;
    const QString keyword = text.section(u' ', 0, 0);
    const QString rest = text.section(u' ', 1);
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // While a table is open, only "|" rows and "end" are accepted.
    if (m_table && !text.startsWith(u'|') && keyword != QLatin1String("end"))
        fail(QStringLiteral("Tabelle nicht mit end geschlossen"));
    if (text.startsWith(u'|')) {
        if (!m_table)
            fail(QStringLiteral("Tabellenzeile außerhalb einer Tabelle"));
        tableRow(text);
    } else if (keyword == QLatin1String("end")) {
        m_table = {};
        // Each table is followed by a paragraph with no space after it.
        paragraph(m_body).append_child("w:pPr").append_child("w:spacing").append_attribute("w:after") = "0";
    } else if (keyword == QLatin1String("table")) {
        m_table = m_body.append_child("w:tbl");
        pugi::xml_node tblPr = m_table.append_child("w:tblPr");
        tblPr.append_child("w:tblStyle").append_attribute("w:val") = "Tabellenraster";
        pugi::xml_node width = tblPr.append_child("w:tblW");
        width.append_attribute("w:w") = TextWidth;
        width.append_attribute("w:type") = "dxa";
        tblPr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
        pugi::xml_node grid = m_table.append_child("w:tblGrid");
        m_columns.clear();
        // Each word is a percentage of TextWidth: "table 30 70" gives 2891 and 6747 twips (9638 *
        // 30 / 100 = 2891.4).
        for (qsizetype i = 1; i < words.size(); ++i) {
            m_columns.push_back(int(std::lround(measure(words[i]) * TextWidth / 100)));
            grid.append_child("w:gridCol").append_attribute("w:w") = m_columns.back();
        }
        if (m_columns.empty())
            fail(QStringLiteral("table ohne Spalten"));
    } else if (keyword == QLatin1String("h1") || keyword == QLatin1String("h2")) {
        inlineText(paragraph(m_body, keyword == QLatin1String("h1") ? "berschrift1" : "berschrift2"), rest);
    } else if (keyword == QLatin1String("p")) {
        inlineText(paragraph(m_body), rest);
    } else if (keyword == QLatin1String("small")) {
        inlineText(paragraph(m_body, "Klein"), rest);
    } else if (keyword == QLatin1String("pagebreak")) {
        paragraph(m_body).append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
    } else if (keyword == QLatin1String("bookmark") && words.size() == 2) {
        bookmarkStart(m_body, words[1]);
    } else if (keyword == QLatin1String("endbookmark") && words.size() == 2) {
        bookmarkEnd(m_body, words[1]);
    } else if (keyword == QLatin1String("header") || keyword == QLatin1String("footer")) {
        storyPart(keyword == QLatin1String("header") ? "header" : "footer", rest);
    } else if (keyword == QLatin1String("picture")) {
        picture(words);
    } else if (keyword == QLatin1String("textbox")) {
        textbox(words, text.section(u' ', 3));
    } else {
        fail(QStringLiteral("unbekannte Zeile: %1").arg(text));
    }
}

// Rejects a table or bookmark left open, then writes the section properties as the body's last
// child: A4 page, 1134-twip margins, header and footer 567 twips from the edge, and header and
// footer references only when set.
QByteArray Builder::finish()
{
    if (m_table)
        fail(QStringLiteral("Tabelle nicht mit end geschlossen"));
    for (const auto &[name, id] : m_openBookmarks)
        if (id >= 0)
            fail(QStringLiteral("Textmarke %1 nicht geschlossen").arg(name));
    // Word wants a paragraph after a closing bookmark at the very end of the body.
    if (!wml::is(m_body.last_child(), "w:p"))
        paragraph(m_body);
    pugi::xml_node sectPr = m_body.append_child("w:sectPr");
    for (const auto &[kind, id] :
         {std::pair{"w:headerReference", m_headerId}, {"w:footerReference", m_footerId}})
        if (!id.empty()) {
            pugi::xml_node ref = sectPr.append_child(kind);
            ref.append_attribute("w:type") = "default";
            ref.append_attribute("r:id") = id.c_str();
        }
    pugi::xml_node size = sectPr.append_child("w:pgSz");
    size.append_attribute("w:w") = PageWidth;
    size.append_attribute("w:h") = PageHeight;
    pugi::xml_node margins = sectPr.append_child("w:pgMar");
    for (const char *side : {"w:top", "w:right", "w:bottom", "w:left"})
        margins.append_attribute(side) = Margin;
    for (const char *side : {"w:header", "w:footer"})
        margins.append_attribute(side) = 567;
    margins.append_attribute("w:gutter") = 0;
    return m_package.toBytes();
}

} // namespace

// Splits on "\n" only; line() removes the CR of CRLF endings.
QByteArray buildTemplate(const QString &source, const QString &sourceFolder)
{
    Builder builder(sourceFolder);
    for (const QString &line : source.split(u'\n'))
        builder.line(line);
    return builder.finish();
}

} // namespace templategen
