#include "documents/builders/documentcommand.h"

#include "app/app.h"
#include "documents/builders/bemessungsblatt.h"
#include "documents/wordsession.h"

namespace app::builders {

void runDocumentCommand(App &app, const std::function<void(documents::WordSession &)> &build)
{
    documents::WordSession session(app.ui(), outputFolder());
    if (app.inspection().context.AlsoSavePdf)
        session.setPdfConverter(app.pdfConverter());
    build(session);
}

} // namespace app::builders
