/*
 * Keeps the state of the main window's quick overview and reports each change to the single
 * observer right after storing it. Each report names the line, area mark, thumbnail or photo flag
 * that changed, so the observer can repaint just that part.
 */
#include "inspection/overview.h"

namespace inspection {

void Overview::setLine(Line line, const QString &text, Tone tone)
{
    LineState &state = m_lines[index(line)];
    state.text = text;
    // Tone::Unchanged keeps the line's previous colour, so a text-only update does not reset a
    // deficient mark.
    if (tone != Tone::Unchanged)
        state.tone = tone;
    notify(Change::Kind::Line, static_cast<int>(line));
}

void Overview::setOverallClass(Line line, int gesamtklasse)
{
    static const char *const plural[] = {"geringfügige Mängel", "erhebliche Mängel", "gefährliche Mängel"};
    // Classes 1 to 3 map to plural[0] to plural[2], for example 2 gives "erhebliche Mängel" as
    // deficient. Any other value, including 0, gives "Mängelfrei" in the normal colour.
    if (gesamtklasse >= 1 && gesamtklasse <= 3)
        setLine(line, QString::fromUtf8(plural[gesamtklasse - 1]), Tone::Deficient);
    else
        setLine(line, QStringLiteral("Mängelfrei"), Tone::Normal);
}

void Overview::setDone(Area area)
{
    m_done[index(area)] = true;
    notify(Change::Kind::Done, static_cast<int>(area));
}

void Overview::setThumbnail(const QImage &preview, QSize fullSize)
{
    m_thumbnail = {preview, fullSize};
    notify(Change::Kind::Thumbnail, 0);
}

void Overview::enablePhotoDocument()
{
    m_photoDocument = true;
    notify(Change::Kind::PhotoDocument, 0);
}

void Overview::notify(Change::Kind kind, int index)
{
    // With no observer set, the change is only stored.
    if (m_observer)
        m_observer({kind, index});
}

} // namespace inspection
