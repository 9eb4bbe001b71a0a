#pragma once

#include "inspection/attachments.h"

#include <QString>

#include <array>

namespace documents {
class WordSession;
}

namespace documents::builders {

struct Sources;

using PhotoDescriptions = std::array<QString, inspection::PhotoSlotCount>;

// Places photo n of `photos` at the bookmark "Bild<n>", fitted to its place, with its
// description in "Text<n>". The photos form four groups, 1-6, 7-12, 13-18 and 19-20, one
// page each; a group is placed only when its first photo exists, otherwise its page and the
// later ones (the bookmarks "Gruppe2" to "Gruppe4") are removed. A slot that stays empty on
// a kept page is cleared: its number "Nr<n>" and its description.
void placePhotos(documents::WordSession &session, const inspection::PhotoSlots &photos,
                 const PhotoDescriptions &descriptions);

// The descriptions of the photo window, photo 1 to 20.
PhotoDescriptions photoDescriptions(const Sources &src);

// The photo documentation: Fotodokumentation.docx of the templates folder, with the
// letterhead and the photos of the photo window.
void Fotodokumentation(const Sources &src, documents::WordSession &session);

} // namespace documents::builders
