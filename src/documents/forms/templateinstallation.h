#pragma once

#include <QString>

namespace core {
class Ui;
}
namespace inspection {
struct Context;
}

namespace documents {

// Puts the Word templates where the user works with them and offers newer ones.
namespace templates {

// 1, 0 or -1 as the first file was last written later than, at the same time as, or earlier than the second.
int CompareFileCreationTimeUtc(const QString &first, const QString &second);

// Copies missing templates from TemplateSourceFolder into TemplatesFolder and stores the folder.
void install(core::Ui &ui, inspection::Context &ctx);
// Offers to overwrite each report template whose program copy is newer.
void refresh(core::Ui &ui, inspection::Context &ctx);
// The operating-log and photo-document templates: add when missing, offer a newer one.
void refreshSketchFolderTemplate(core::Ui &ui, inspection::Context &ctx, const QString &fileName,
                                 const QString &addedMessage, const QString &updateQuestion);

} // namespace templates
} // namespace documents
