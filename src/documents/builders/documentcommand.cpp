/*
 * Creates a WordSession on the UI and the output folder for one command, attaches the PDF
 * converter only when AlsoSavePdf is set, and hands the session to the builder.
 */
#include "documents/builders/documentcommand.h"

#include "documents/builders/bemessungsblatt.h"
#include "documents/builders/sources.h"
#include "documents/wordsession.h"

namespace documents::builders {

void runDocumentCommand(const Sources &src,
                        const std::function<void(const Sources &, documents::WordSession &)> &build)
{
    documents::WordSession session(src.ui, outputFolder());
    if (src.inspection.context.AlsoSavePdf)
        session.setPdfConverter(src.pdfConverter);
    build(src, session);
}

} // namespace documents::builders
