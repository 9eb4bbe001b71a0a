#pragma once

#include "documents/sketchtable.h"
#include "inspection/constructionrecord.h"

#include <QString>

namespace calc {
struct ConstructionRecord;
}

namespace documents {
class WordSession;
}

namespace documents::builders {

struct Sources;

// The text a sketch shows for one quantity of the record: lengths in millimetres
// without decimals, the nominal sizes as they are.
QString skizzenWert(const inspection::ConstructionRecord &record, documents::sketch::Mass mass);

// The dimensioned sketch of one construction record: picks the template of its component
// code from the settings section SkizzenSpeicherorte and fills it. A combination without
// template is refused with a message before anything starts.
void Skizze(const Sources &src, const inspection::ConstructionRecord &record, const QString &anlage,
            documents::WordSession &session);

} // namespace documents::builders
