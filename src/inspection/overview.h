#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

namespace inspection {

// What the main window's quick overview shows: one status line per area result, a done
// mark per area button and the thumbnail of the first photo. The area windows write here;
// the main window paints every change at once, in the order it was made.
class Overview {
public:
    enum class Line {
        Ordnungspruefung,
        Waschmittel,
        Anwendungsbegrenzung,
        Wartung,
        Anlagenart,
        Anlage,
        BemessungAbscheider,
        BemessungSchlammfang,
        ZustandSchlammfang,
        ZustandAbscheider,
        ZustandKombianlage,
        ZustandProbenahme,
        Dichtheit,
    };
    static constexpr int LineCount = 13;

    // A line that only gets a new text keeps its colour.
    enum class Tone { Unchanged, Normal, Deficient };

    enum class Area {
        Ordnungspruefung,
        Wartung,
        Anlagendaten,
        Bemessung,
        Zustand,
        Dichtheit,
        Skizze,
        Fotos,
        Plan,
        Reinigungsmittel,
    };
    static constexpr int AreaCount = 10;

    struct LineState {
        QString text = notYetEntered();
        Tone tone = Tone::Unchanged;
    };

    struct Thumbnail {
        QImage preview;
        QSize fullSize;
    };

    // What changed, for the one observer.
    struct Change {
        enum class Kind { Line, Done, Thumbnail, PhotoDocument } kind;
        int index = 0; // the Line or Area
    };

    static QString notYetEntered() { return QStringLiteral("noch keine Eingaben vorgenommen"); }

    void setLine(Line line, const QString &text, Tone tone);
    // The area's overall class: "Mängelfrei" in the normal colour or the plural class text as deficient.
    void setOverallClass(Line line, int gesamtklasse);
    void setDone(Area area);
    void setThumbnail(const QImage &preview, QSize fullSize);
    // The project has photos, so their documentation can be made.
    void enablePhotoDocument();

    const LineState &line(Line line) const { return m_lines[index(line)]; }
    bool isDone(Area area) const { return m_done[index(area)]; }
    const Thumbnail &thumbnail() const { return m_thumbnail; }
    bool isPhotoDocumentEnabled() const { return m_photoDocument; }

    // Called synchronously after every change.
    void setObserver(std::function<void(const Change &)> observer) { m_observer = std::move(observer); }

private:
    template <class E> static std::size_t index(E e) { return static_cast<std::size_t>(e); }
    void notify(Change::Kind kind, int index);

    std::array<LineState, LineCount> m_lines{};
    std::array<bool, AreaCount> m_done{};
    Thumbnail m_thumbnail;
    bool m_photoDocument = false;
    std::function<void(const Change &)> m_observer;
};

} // namespace inspection
