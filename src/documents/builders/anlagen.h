#pragma once

namespace documents {
class WordSession;
}

namespace documents::builders {

struct Sources;

// The two reference documents in the folder Anlagen of the program folder.
enum class Anlage { Bewertungshilfe, Massnahmenliste };

// A new document with the content of the reference's Word file; the file stays unchanged.
void AnlageWordExport(const Sources &src, Anlage anlage, documents::WordSession &session);

// Shows the reference's PDF in the PDF view, or says why it cannot.
void AnlagePdfExport(const Sources &src, Anlage anlage);

} // namespace documents::builders
