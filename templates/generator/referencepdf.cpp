/*
 * Converts the line-based template source into HTML and then paginates that HTML onto A4 PDF
 * pages. referenceHtml walks the source line by line and keeps table state, the open flag and
 * column widths, between lines. It collects header and footer text apart from the body.
 * referencePdf lays out the body in a QTextDocument sized to the page minus header and footer
 * bands, then paints each page's slice itself, together with the header, footer and page count.
 */
#include "referencepdf.h"

#include "templatesource.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace templategen {

namespace {

QString inlineHtml(const QString &text, int line)
{
    // Field and bookmark markers are rejected rather than escaped, and the message names the
    // source line.
    if (text.contains(QLatin1String("[[")) || text.contains(QLatin1String("{{")))
        throw SourceError(
            QStringLiteral("%1: Felder und Textmarken gibt es nur in Vorlagen").arg(line).toStdString());
    // Escaping comes first so that the <b> tags added next survive. The lazy match pairs **
    // markers from left to right, e.g. "a **b** c **d**" bolds b and d.
    QString html = text.toHtmlEscaped();
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.*?)\\*\\*"));
    return html.replace(bold, QStringLiteral("<b>\\1</b>"));
}

constexpr const char *Css = "body { font-family: 'DejaVu Sans'; font-size: 9pt; }"
                            "h1 { font-size: 15pt; color: #1F3864; margin-top: 12pt; margin-bottom: 6pt; }"
                            "h2 { font-size: 11pt; color: #1F3864; margin-top: 10pt; margin-bottom: 4pt; }"
                            "p { margin-bottom: 4pt; } p.small { font-size: 7.5pt; font-style: italic; }"
                            "th { background-color: #DCE6F2; text-align: left; }";

} // namespace

HtmlPage referenceHtml(const QString &source)
{
    HtmlPage page;
    QString &html = page.body;
    bool inTable = false;
    QStringList widths;
    int number = 0;
    // number counts every line, blank and comment lines included, so errors point at the real
    // source line.
    for (const QString &raw : source.split(u'\n')) {
        ++number;
        // Drops a trailing carriage return so that sources with CRLF endings parse the same way.
        const QString line = raw.endsWith(u'\r') ? raw.chopped(1) : raw;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // keyword is the text up to the first blank and rest everything after it; a line with no
        // blank has an empty rest.
        const QString keyword = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        // Rows are tested before keywords because a row's first word starts with |. A row
        // beginning with |! is a heading row.
        if (line.startsWith(u'|')) {
            if (!inTable)
                throw SourceError(
                    QStringLiteral("%1: Tabellenzeile außerhalb einer Tabelle").arg(number).toStdString());
            const bool heading = line.startsWith(QLatin1String("|!"));
            html += QStringLiteral("<tr>");
            // Cells take widths by position from the table line, and any extra cell gets an empty
            // width. E.g. after "table 40 60", "|!Name|Wert" gives two th cells at 40% and 60%.
            const QStringList cells = line.mid(heading ? 2 : 1).split(u'|');
            for (qsizetype i = 0; i < cells.size(); ++i)
                html += QStringLiteral("<%1 width=\"%2%\">%3</%1>")
                            .arg(heading ? u"th" : u"td", widths.value(i),
                                 inlineHtml(cells[i].trimmed(), number));
            html += QStringLiteral("</tr>");
        } else if (keyword == QLatin1String("table")) {
            inTable = true;
            // The widths stay until the next table line; end only clears inTable.
            widths = rest.split(u' ', Qt::SkipEmptyParts);
            html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                                   "style=\"border-color: #808080; border-style: solid;\">");
        } else if (keyword == QLatin1String("end")) {
            inTable = false;
            html += QStringLiteral("</table><p></p>");
        } else if (keyword == QLatin1String("h1") || keyword == QLatin1String("h2")) {
            html += QStringLiteral("<%1>%2</%1>").arg(keyword, inlineHtml(rest, number));
        } else if (keyword == QLatin1String("p")) {
            html += QStringLiteral("<p>%1</p>").arg(inlineHtml(rest, number));
        } else if (keyword == QLatin1String("small")) {
            html += QStringLiteral("<p class=\"small\">%1</p>").arg(inlineHtml(rest, number));
        } else if (keyword == QLatin1String("pagebreak")) {
            html += QStringLiteral("<p style=\"page-break-after: always;\"></p>");
        } else if (keyword == QLatin1String("header")) {
            // Header and footer are kept as raw text without the inlineHtml checks, and a later
            // line replaces an earlier one.
            page.header = rest;
        } else if (keyword == QLatin1String("footer")) {
            page.footer = rest;
        } else {
            throw SourceError(
                QStringLiteral("%1: in einer Anlage nicht möglich: %2").arg(number).arg(line).toStdString());
        }
    }
    // An unclosed table at the end of the source is an error with no line number.
    if (inTable)
        throw SourceError("Tabelle nicht mit end geschlossen");
    return page;
}

QByteArray referencePdf(const QString &source, const QString &title)
{
    const HtmlPage page = referenceHtml(source);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The writer's scope below closes before bytes is returned. The painter, declared later, is
    // destroyed first and then the writer, which finishes the PDF into the buffer.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Sepiro 4040"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        // area is the printable rectangle in device pixels, moved to the origin where the
        // painter's coordinates start. At 300 dpi the width is 170 mm / 25.4 × 300 ≈ 2008 px.
        const QRectF area =
            writer.pageLayout()
                .paintRectPixels(writer.resolution())
                .translated(-writer.pageLayout().paintRectPixels(writer.resolution()).topLeft());
        const double mm = writer.resolution() / 25.4;
        // At 300 dpi, mm is about 11.8 px, so each band is about 94.5 px.
        const double band = 8 * mm; // header and footer lines

        QTextDocument document;
        // Without this the layout would measure fonts for the screen and the page breaks would not
        // match the PDF.
        document.documentLayout()->setPaintDevice(&writer); // fonts in points at the writer's resolution
        document.setDefaultStyleSheet(QString::fromLatin1(Css));
        document.setHtml(QStringLiteral("<html><body>%1</body></html>").arg(page.body));
        document.setDocumentMargin(0);
        // The body height is the printable height minus both bands, e.g. 257 mm − 16 mm = 241 mm
        // on A4.
        const QSizeF pageBody(area.width(), area.height() - 2 * band);
        document.setPageSize(pageBody);
        // pageCount depends on the page size, so it must come after setPageSize.
        const int pages = document.pageCount();

        QPainter painter(&writer);
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPointSizeF(7);
        for (int n = 0; n < pages; ++n) {
            if (n > 0)
                writer.newPage();
            painter.setFont(small);
            painter.setPen(QColor(0x40, 0x40, 0x40));
            painter.drawText(QRectF(0, 0, area.width(), band * 0.7), Qt::AlignLeft | Qt::AlignTop,
                             page.header);
            // The rule under the header sits at three quarters of the band, just below the header
            // text box.
            painter.drawLine(QPointF(0, band * 0.75), QPointF(area.width(), band * 0.75));
            const QRectF foot(0, area.height() - band * 0.7, area.width(), band * 0.7);
            painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, page.footer);
            painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                             QStringLiteral("Seite %1 von %2").arg(n + 1).arg(pages));
            painter.save();
            // Shifting by band minus n page heights moves the slice that starts at n ×
            // pageBody.height() to just below the header band. E.g. for n = 1, document y from H
            // to 2H is drawn from band to band + H. The rect passed to drawContents clips to that
            // slice.
            painter.translate(0, band - n * pageBody.height());
            document.drawContents(&painter,
                                  QRectF(0, n * pageBody.height(), pageBody.width(), pageBody.height()));
            painter.restore();
        }
    }
    return bytes;
}

} // namespace templategen
