/*
 * Turns a look's style sheet into an application palette and applies both. paletteOf reads colour
 * roles from a palette section of the sheet, then derives frame shades and disabled colours from
 * the window colour; stateTint blends a state colour into a background.
 */
#include "gui/looks.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>

#include <array>

namespace gui {

namespace {

// Pairs the lowercase role names a style sheet may use with their palette roles.
struct RoleName {
    const char *name;
    QPalette::ColorRole role;
};

constexpr std::array<RoleName, 12> Roles = {{
    {"window", QPalette::Window},
    {"windowtext", QPalette::WindowText},
    {"base", QPalette::Base},
    {"alternatebase", QPalette::AlternateBase},
    {"text", QPalette::Text},
    {"button", QPalette::Button},
    {"buttontext", QPalette::ButtonText},
    {"highlight", QPalette::Highlight},
    {"highlightedtext", QPalette::HighlightedText},
    {"tooltipbase", QPalette::ToolTipBase},
    {"tooltiptext", QPalette::ToolTipText},
    {"link", QPalette::Link},
}};

// Linear blend per channel: share 0 gives a, 1 gives b; black and white at 0.55 give a grey of
// 0.55.
QColor mix(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

QPalette paletteOf(const QString &styleSheet)
{
    QPalette palette = QApplication::style()->standardPalette();
    // Captures everything after "palette:" up to the first '*' or the end of the sheet, as
    // semicolon-separated pairs such as "window #202020; text white".
    static const QRegularExpression line(QStringLiteral("palette:([^*]*)"));
    const QRegularExpressionMatch match = line.match(styleSheet);
    if (!match.hasMatch())
        return palette;
    for (const QString &entry : match.captured(1).split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.simplified().split(u' ');
        // Entries that are not exactly a role and a valid colour are ignored; role names match in
        // any case, and a name without a role changes nothing.
        if (parts.size() != 2 || !QColor::isValidColorName(parts[1]))
            continue;
        for (const RoleName &r : Roles) {
            if (parts[0].compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) {
                palette.setColor(QPalette::Active, r.role, QColor(parts[1]));
                palette.setColor(QPalette::Inactive, r.role, QColor(parts[1]));
            }
        }
    }
    // Frames and separators are drawn from shades of the window colour.
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    // A window with lightness under 128 counts as dark and gets lighter frame shades, so frames
    // stay visible on it.
    const bool dark = window.lightness() < 128;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Light, dark ? window.lighter(160) : window.lighter(125));
        palette.setColor(group, QPalette::Midlight, dark ? window.lighter(130) : window.lighter(110));
        palette.setColor(group, QPalette::Mid, dark ? window.lighter(115) : window.darker(130));
        palette.setColor(group, QPalette::Dark, dark ? window.darker(130) : window.darker(160));
        palette.setColor(group, QPalette::Shadow, dark ? QColor(0, 0, 0) : window.darker(300));
    }
    // Disabled fields take the window's colour and a faded text, whatever the look.
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Button, palette.color(QPalette::Active, QPalette::Button));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, mix(palette.color(QPalette::Active, role), window, 0.55));
    // Placeholder text lies halfway between the text and the base colour.
    palette.setColor(QPalette::PlaceholderText, mix(palette.color(QPalette::Active, QPalette::Text),
                                                    palette.color(QPalette::Active, QPalette::Base), 0.5));
    return palette;
}

} // namespace

void applyLook(const QString &styleSheet)
{
    // The palette is set before the style sheet, so sheet rules without colours keep the look's
    // palette.
    QApplication::setPalette(paletteOf(styleSheet));
    qApp->setStyleSheet(styleSheet);
}

QColor stateTint(const QColor &state, const QColor &background)
{
    // Missing answers get a stronger tint than answered ones: they must catch the eye.
    const bool missing = state.red() > 200 && state.green() < 60 && state.blue() < 60;
    // The share is the state colour's weight: pure red at 0.38 on white gives 255,158,158.
    return mix(background, state, missing ? 0.38 : 0.55);
}

} // namespace gui
