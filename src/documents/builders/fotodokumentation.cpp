/*
 * Places the twenty photo slots and their descriptions into the photo template, one page group
 * after another, and wraps this in the Fotodokumentation command with the letterhead and progress
 * steps. placePhotos works on 1-based photo numbers that map to slot and description index n-1.
 */
#include "documents/builders/fotodokumentation.h"

#include "areas/bilderform.h"
#include "core/platform.h"
#include "documents/builders/briefkopf.h"
#include "documents/builders/sources.h"
#include "documents/wordsession.h"

namespace documents::builders {

namespace {

struct Group {
    int first;
    int last;
    const char *bookmark; // the page, removed when the first photo is missing; null for the first page
};

// The first group has no bookmark, so its page stays even when photo 1 is missing.
constexpr Group Groups[] = {{1, 6, nullptr}, {7, 12, "Gruppe2"}, {13, 18, "Gruppe3"}, {19, 20, "Gruppe4"}};

} // namespace

void placePhotos(documents::WordSession &session, const inspection::PhotoSlots &photos,
                 const PhotoDescriptions &descriptions)
{
    for (std::size_t g = 0; g < std::size(Groups); ++g) {
        const Group &group = Groups[g];
        // If photo 7 is empty and photo 13 is filled, Gruppe2, Gruppe3 and Gruppe4 are still
        // removed and photos 13 to 20 are never placed.
        if (group.bookmark && !photos[std::size_t(group.first - 1)].isFilled()) {
            // The loop starts at the current group, which is never the first one here, so every
            // bookmark it reads is non-null.
            for (std::size_t later = g; later < std::size(Groups); ++later)
                session.removeBookmarkRange(QString::fromLatin1(Groups[later].bookmark));
            // Returning also ends the outer loop: no later group is visited.
            return;
        }
        for (int n = group.first; n <= group.last; ++n) {
            const inspection::PhotoSlot &slot = photos[std::size_t(n - 1)];
            const QString number = QString::number(n);
            if (slot.isFilled()) {
                session.insertPicture(QStringLiteral("Bild") + number, slot.bytes, slot.FotoName);
                session.setText(QStringLiteral("Text") + number, descriptions[std::size_t(n - 1)]);
            } else {
                session.setText(QStringLiteral("Nr") + number, {});
                session.setText(QStringLiteral("Text") + number, {});
            }
        }
    }
}

PhotoDescriptions photoDescriptions(const Sources &src)
{
    PhotoDescriptions descriptions;
    // Description n of the photo window goes to index n-1.
    for (int n = 1; n <= inspection::PhotoSlotCount; ++n)
        descriptions[std::size_t(n - 1)] = src.bilder.description(n).text();
    return descriptions;
}

void Fotodokumentation(const Sources &src, documents::WordSession &session)
{
    session.start(QStringLiteral("MS Word Dokument vorbereiten"),
                  QStringLiteral("Daten werden an MS Word übertragen..."), 190);
    session.advance(30);
    const QString templatePath = core::platform::joinPath(src.inspection.context.TemplatesFolder,
                                                          QStringLiteral("SkizzenFA/Fotodokumentation.docx"));
    if (!session.newDocument(templatePath))
        return;
    session.advance(30);
    writeLetterhead(src, session, QStringLiteral("Fotodokumentation"));
    // All descriptions are read before any photo is placed.
    placePhotos(session, src.inspection.photos, photoDescriptions(src));
    session.advance(130);
    session.finish(QStringLiteral("Fotodokumentation"));
}

} // namespace documents::builders
