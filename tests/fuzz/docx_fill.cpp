// The document engine on an arbitrary .docx: open, fill, tick, remove, write and
// read back. Every failure must be a DocxError; anything else is a finding.
#include "documents/docxdocument.h"
#include "documents/docxerror.h"

#include <cstdint>
#include <optional>

namespace {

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
    const QByteArray zip(reinterpret_cast<const char *>(data), qsizetype(size));
    std::optional<Document> document;
    attempt([&] { document.emplace(Document::fromBytes(zip, QStringLiteral("fuzz.docx"))); });
    if (!document)
        return 0;
    // The names the seeds use, so mutations stay near real fields and bookmarks.
    attempt([&] {
        document->setText(QStringLiteral("Text1"), QStringLiteral("Prüfung\nzweite Zeile\tmit Tab"));
    });
    attempt([&] { document->setCheckBox(QStringLiteral("Check1"), true); });
    attempt([&] { document->text(QStringLiteral("Text1")); });
    attempt([&] { document->removeBookmarkRange(QStringLiteral("Weg")); });
    attempt([&] { document->hasBookmark(QStringLiteral("Bild1")); });
    QByteArray written;
    attempt([&] { written = document->toBytes(); });
    if (!written.isEmpty())
        attempt([&] { Document::fromBytes(written, QStringLiteral("fuzz-aus.docx")); });
    return 0;
}
