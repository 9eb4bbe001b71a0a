/*
 * Helpers shared by the document tests: they build .docx bytes from template source text, open or
 * round-trip them as Document objects, patch single package parts, read parts back and report
 * validity problems. Templates are built from the test folder under SEPIRO_TEMPLATE_SOURCES. Every
 * helper works on bytes in memory except writePng, which writes a real image file.
 */
#include "docxtest.h"

#include "documents/docxerror.h"
#include "documents/validity.h"
#include "templatesource.h"

#include <QImage>

namespace docxtest {

QByteArray build(const QString &source)
{
    return templategen::buildTemplate(source, QStringLiteral(SEPIRO_TEMPLATE_SOURCES "/test"));
}

documents::Document open(const QString &source)
{
    return documents::Document::fromBytes(build(source), QStringLiteral("probe.docx"));
}

documents::Document reopen(documents::Document &document)
{
    // Saving to bytes and parsing again shows what a saved file would hold, and passing the
    // template path keeps errors naming the same file.
    return documents::Document::fromBytes(document.toBytes(), document.templatePath());
}

QByteArray edit(const QByteArray &zip, const std::string &name,
                const std::function<void(std::string &)> &change)
{
    auto package = documents::DocxPackage::fromBytes(zip, QStringLiteral("fixture"));
    std::string text = package.bytes(name);
    change(text);
    package.setBytes(name, text);
    return package.toBytes();
}

std::string part(const QByteArray &zip, const std::string &name)
{
    return documents::DocxPackage::fromBytes(zip, QStringLiteral("result")).bytes(name);
}

QString problems(const QByteArray &zip)
{
    // A package that cannot be opened at all yields its error message instead of a list of
    // problems.
    try {
        auto package = documents::DocxPackage::fromBytes(zip, QStringLiteral("result"));
        return documents::validityProblems(package).join(u'\n');
    } catch (const documents::DocxError &error) {
        return error.message();
    }
}

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so a replacement that contains from, such as a
    // to aa, is not matched again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

QString writePng(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    image.save(path, "PNG");
    return path;
}

} // namespace docxtest
