/*
 * Builds Source values from controls and conditions and writes a span of Rows into a WordSession,
 * each row by its Rule. The factory functions only fill the four fields of Source (text, on,
 * index, deadline), with -1 standing for no index. write walks the rows in order, and writeRow
 * decides for each rule which form fields are set and whether an off source leaves a field as the
 * template has it.
 */
#include "documents/builders/berichtregeln.h"

#include "core/controls.h"
#include "documents/wordsession.h"

namespace documents::builders::bericht {

Source text(const core::Control &control)
{
    return {control.text(), true, -1, {}};
}

Source textIf(bool applies, const core::Control &control)
{
    return {control.text(), applies, -1, {}};
}

Source value(const QString &text, bool applies)
{
    return {text, applies, -1, {}};
}

Source on(bool condition)
{
    return {{}, condition, -1, {}};
}

Source on(const core::Control &checkBox)
{
    return on(checkBox.checked());
}

Source at(const core::Control &list)
{
    return at(list.index());
}

Source at(int index)
{
    // at has no condition of its own: on stays true and only the index selects, so a negative
    // index ticks nothing under Choice.
    return {{}, true, index, {}};
}

Source when(bool condition, const QString &klasse, const QString &deadline)
{
    return {klasse, condition, -1, deadline};
}

Source none()
{
    return {{}, false, -1, {}};
}

namespace {

void writeRow(documents::WordSession &session, const Row &row)
{
    const QString field = QString::fromUtf8(row.field);
    const Source &s = row.source;
    switch (row.rule) {
    case Rule::Text:
        if (s.on)
            session.setText(field, s.text);
        break;
    // State writes in both cases, so an off source clears a box the template had ticked, unlike
    // Tick.
    case Rule::State: session.setCheckBox(field, s.on); break;
    case Rule::Tick:
        if (s.on)
            session.setCheckBox(field, true);
        break;
    case Rule::Choice: {
        // The field string lists several box names: "A B C" with index 1 ticks only B; -1 or an
        // index past the last name ticks none.
        const QStringList fields = field.split(u' ', Qt::SkipEmptyParts);
        if (s.index >= 0 && s.index < fields.size())
            session.setCheckBox(fields[s.index], true);
        break;
    }
    case Rule::Class:
        if (s.on) {
            session.setText(QStringLiteral("Klasse") + field, s.text);
            session.setText(QStringLiteral("Frist") + field, s.deadline);
        }
        break;
    case Rule::Empty:
        if (!s.on)
            break;
        session.setText(QStringLiteral("Klasse") + field, {});
        session.setText(QStringLiteral("Frist") + field, {});
        break;
    }
}

} // namespace

void write(documents::WordSession &session, std::span<const Row> rows)
{
    // Rows are written strictly in span order, one row at a time.
    for (const Row &row : rows)
        writeRow(session, row);
}

} // namespace documents::builders::bericht
