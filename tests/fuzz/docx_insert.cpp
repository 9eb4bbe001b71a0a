// An arbitrary .docx inserted into a template, at a paragraph and inside a text box
// saved twice (mc:Choice and mc:Fallback). Every failure must be a DocxError.
#include "documents/docxdocument.h"
#include "documents/docxerror.h"
#include "documents/docxpackage.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>

namespace {

// The text box carries its own bookmark "Box" with id 2, apart from the template's id 1; the same
// markup goes into both mc:Choice and mc:Fallback, so the body holds the "Box" bookmark twice.
constexpr const char *Box =
    R"(<w:pict><v:rect><v:textbox><w:txbxContent><w:p><w:bookmarkStart w:id="2" w:name="Box"/>)"
    R"(<w:r><w:t>Box</w:t></w:r><w:bookmarkEnd w:id="2"/></w:p></w:txbxContent></v:textbox></v:rect></w:pict>)";

// Builds the template package in memory: a relationship to word/document.xml, a first paragraph
// with bookmark "Ziel" between the runs "vor" and "nach", a second paragraph holding the text box
// in both alternate branches, and the content-type override for the main part.
QByteArray templateBytes()
{
    using namespace documents;
    DocxPackage package = DocxPackage::empty(QStringLiteral("vorlage.docx"));
    package.addRelationship("", reltype::OfficeDocument, "word/document.xml");
    QByteArray body = R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
                      R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
                      R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" )"
                      R"(xmlns:v="urn:schemas-microsoft-com:vml"><w:body>)"
                      R"(<w:p><w:bookmarkStart w:id="1" w:name="Ziel"/><w:r><w:t>vor</w:t></w:r>)"
                      R"(<w:bookmarkEnd w:id="1"/><w:r><w:t>nach</w:t></w:r></w:p>)"
                      R"(<w:p><w:r><mc:AlternateContent><mc:Choice Requires="wps">)";
    body += Box;
    body += "</mc:Choice><mc:Fallback>";
    body += Box;
    body += "</mc:Fallback></mc:AlternateContent></w:r></w:p><w:sectPr/></w:body></w:document>";
    package.setBytes("word/document.xml", body.toStdString());
    package.setOverride("word/document.xml",
                        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    return package.toBytes();
}

// Swallows DocxError only; any other exception escapes to libFuzzer and is reported as a crash,
// which is how the rule that every failure must be a DocxError is enforced.
template <typename Operation> void attempt(Operation operation)
{
    try {
        operation();
    } catch (const documents::DocxError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using documents::Document;
    // Built once per process; each input then parses a fresh Document from these bytes, so one
    // input's insertions never carry over to the next.
    static const QByteArray target = templateBytes();
    static QTemporaryDir folder;
    // The input goes to a file because insertDocument takes a path; every input overwrites the
    // same file.
    const QString path = folder.filePath(QStringLiteral("eingefuegt.docx"));
    {
        QFile file(path);
        // An input that cannot be written in full is skipped rather than fuzzed as a truncated
        // file.
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            return 0;
    }
    Document document = Document::fromBytes(target, QStringLiteral("vorlage.docx"));
    // The insertions are attempted independently: a DocxError from the first still lets the second
    // and the save run on whatever state the document was left in.
    attempt([&] { document.insertDocument(QStringLiteral("Ziel"), path, true); });
    attempt([&] { document.insertDocument(QStringLiteral("Box"), path); });
    // Serializing exercises the save path over the result of both insertions.
    attempt([&] { document.toBytes(); });
    return 0;
}
