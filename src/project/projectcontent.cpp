/*
 * Moves a project's values between the windows' controls and the project file's content. collect
 * reads every control named by the line table, in line order, into the positional lines. It then
 * adds the section entries for condition lists, document names, sizing choices and photos. When
 * loading, conversionProblem checks a value against its code and restore writes it into the
 * control. restore relies on that check having passed, because for B and D it takes the parsed
 * value without testing it.
 */
#include "project/projectcontent.h"

#include "areas/zustandform.h"
#include "calc/forms/bemessungform.h"
#include "core/form.h"
#include "core/formats.h"
#include "documents/builders/sources.h"

#include <QFileInfo>

#include <stdexcept>

namespace project {

namespace {

QString str(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

std::optional<bool> toBool(const QString &value)
{
    // Any integer counts, with non-zero as true, so both "-1" and "1" give true. "true" and
    // "false" in any case also parse; anything else, such as "ja", gives nullopt.
    if (const auto number = core::tryToInt(value))
        return *number != 0;
    if (value.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

void add(std::vector<inspection::SectionEntry> &out, const QString &section, const QString &key,
         const QString &value)
{
    out.push_back({section, key, value});
}

// A stored document path as the sections hold it: the bare file name.
QString bareName(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

} // namespace

core::Control &controlOf(const documents::builders::Sources &src, const char *form, const char *control)
{
    core::Form *f = src.form(str(form));
    core::Control *c = f ? f->control(str(control)) : nullptr;
    if (!c)
        throw std::logic_error(std::string("project file names an unknown control ") + form + "." + control);
    return *c;
}

core::Control &controlOf(const documents::builders::Sources &src, const LineSpec &spec)
{
    return controlOf(src, spec.form, spec.control);
}

QString valueOf(const core::Control &control, Code code)
{
    switch (code) {
    case Code::T: return encodeBreaks(control.text());
    case Code::I:
    case Code::G: return QString::number(control.index());
    case Code::I1: return control.index() < 0 ? QString() : QString::number(control.index() + 1);
    // C writes "1" or nothing; B writes "-1" or "0".
    case Code::C: return control.checked() ? QStringLiteral("1") : QString();
    case Code::B: return control.checked() ? QStringLiteral("-1") : QStringLiteral("0");
    case Code::D: {
        // A picker always shows a date; one never set shows today's, as on Windows.
        const QDate date = static_cast<const core::DatePicker &>(control).date();
        return core::formatDate(date.isValid() ? date : QDate::currentDate());
    }
    // These codes hold no control value; collect fills their lines itself.
    case Code::P:
    case Code::L:
    case Code::S:
    case Code::F: break;
    }
    return {};
}

std::optional<QString> conversionProblem(Code code, const QString &value)
{
    switch (code) {
    case Code::I:
    case Code::G:
        // The returned text names what was expected, for the loader's message. T, I1 and C accept
        // any text.
        if (!core::tryToInt(value))
            return QStringLiteral("eine ganze Zahl");
        break;
    case Code::B:
        if (!toBool(value))
            return QStringLiteral("\"-1\" oder \"0\"");
        break;
    case Code::D:
        if (!core::parseDate(value))
            return QStringLiteral("ein Datum (TT.MM.JJJJ)");
        break;
    default: break;
    }
    return std::nullopt;
}

void restore(core::Control &control, Code code, const QString &value)
{
    using core::ControlKind;
    switch (code) {
    case Code::T: {
        const QString text = decodeBreaks(value);
        switch (control.kind()) {
        case ControlKind::TextField:
        case ControlKind::CheckedTextField: static_cast<core::TextField &>(control).setText(text); break;
        case ControlKind::Memo: static_cast<core::Memo &>(control).setText(text); break;
        case ControlKind::ChoiceList: static_cast<core::ChoiceList &>(control).setText(text); break;
        // A text line on a control that cannot hold text is a fault in the line table.
        default: throw std::logic_error("text line on a control without text");
        }
        break;
    }
    case Code::I: static_cast<core::ChoiceList &>(control).setIndex(core::toInt(value)); break;
    case Code::I1: {
        auto &list = static_cast<core::ChoiceList &>(control);
        const auto number = core::tryToInt(value);
        // Only 1 to 4, and within the list's length, are restored. So "3" on a five-entry list
        // selects index 2, while "5", or "2" on a one-entry list, leaves the selection unchanged.
        if (number && *number >= 1 && *number <= 4 && *number <= list.count())
            list.setIndex(*number - 1);
        break;
    }
    // Any value other than "1" unchecks, including an empty one.
    case Code::C: static_cast<core::CheckBox &>(control).setChecked(value == u"1"); break;
    case Code::B: {
        // B serves option buttons and checked text fields as well as check boxes, so the control's
        // kind picks the cast.
        const bool on = *toBool(value);
        if (control.kind() == ControlKind::OptionButton)
            static_cast<core::OptionButton &>(control).setChecked(on);
        else if (control.kind() == ControlKind::CheckedTextField)
            static_cast<core::CheckedTextField &>(control).setChecked(on);
        else
            static_cast<core::CheckBox &>(control).setChecked(on);
        break;
    }
    case Code::D: static_cast<core::DatePicker &>(control).setDate(*core::parseDate(value)); break;
    case Code::G: static_cast<core::PageControl &>(control).setActivePage(core::toInt(value)); break;
    case Code::P:
    case Code::L:
    case Code::S:
    case Code::F: break;
    }
}

QString fieldName(const documents::builders::Sources &src, const LineSpec &spec)
{
    const core::Control &control = controlOf(src, spec);
    const core::Form &form = control.form();
    // The result reads as the label or name, then im Fenster, then the window caption in quotes.
    const QString name = control.label().isEmpty() ? control.name() : control.label();
    return QStringLiteral("%1 im Fenster \"%2\"").arg(name, form.caption());
}

ProjectContent collect(const documents::builders::Sources &src, const QString &stamp)
{
    ProjectContent content;
    content.lines.reserve(LineCount);
    const auto table = controlLines();
    // next walks the control table and advances only on lines without a fixed code, so the table
    // must list exactly those lines, in line order.
    auto next = table.begin();
    for (int line = 1; line <= LineCount; ++line) {
        switch (codeOf(line)) {
        case Code::P: content.lines << QStringLiteral("Platzhalter"); break;
        case Code::L: content.lines << QStringLiteral("Plathalter"); break;
        case Code::S: content.lines << stamp; break;
        // Photo lines read the photos list offset by FirstPhotoLine, so that line reads entry 0.
        case Code::F: content.lines << src.inspection.photos[line - FirstPhotoLine].FotoName; break;
        default:
            content.lines << valueOf(controlOf(src, *next), next->code);
            ++next;
            break;
        }
    }

    auto &s = content.sections;
    const areas::TZustandForm &zustand = src.zustand;
    for (const ListSection &ls : ConditionSections) {
        const auto &list = zustand.controlAs<core::ChoiceList>(str(ls.list));
        const QString section = str(ls.section);
        add(s, section, QStringLiteral("Items"), QString::number(list.count()));
        for (int i = 0; i < list.count(); ++i)
            add(s, section, QStringLiteral("Item") + QString::number(i), list.items()[i]);
    }

    const inspection::DocumentReferences &docs = src.inspection.documents;
    const auto group = [&](const char *section, const char *prefix, const auto &paths) {
        // Entries are numbered from 1 and hold bare file names, so two Zulaufleitung paths give
        // Leitung1 and Leitung2. Pruefprotokoll 1 and 2 share one section under different
        // prefixes.
        for (std::size_t i = 0; i < paths.size(); ++i)
            add(s, str(section), str(prefix) + QString::number(i + 1), bareName(paths[i]));
    };
    group("PDFKompakt", "Kombi", docs.Pruefprotokoll[0]);
    group("PDFEinzelbehalter", "SF", docs.Pruefprotokoll[1]);
    group("PDFEinzelbehalter", "LFAII", docs.Pruefprotokoll[2]);
    group("PDFZulaufleitung", "Leitung", docs.Zulaufleitung);
    group("PDFProbenahme", "P", docs.Pruefprotokoll[3]);
    group("PDFAblaufleitung", "AL", docs.Pruefprotokoll[4]);
    add(s, QStringLiteral("Entwaesserungsplan"), QStringLiteral("Name"), bareName(docs.Entwaesserungsplan));

    const calc::TBemessungForm &sizing = src.bemessung;
    add(s, QStringLiteral("BemessungFleisch"), QStringLiteral("SchlachtungJaNein"),
        QString::number(sizing.RadioGroup5.index()));
    add(s, QStringLiteral("BemessungFleisch"), QStringLiteral("Schlachttage"),
        QString::number(sizing.ComboBox1.index()));

    // Photos 10 to 20 read entries 9 to 19 of the photos list.
    for (int n = 10; n <= 20; ++n)
        add(s, QStringLiteral("Fotos"), QStringLiteral("Foto%1Name").arg(n),
            src.inspection.photos[n - 1].FotoName);
    for (int n = 10; n <= 20; ++n) {
        // Descriptions come from TBilderForm, where photo 10 maps to sEdit1 and photo 20 to
        // sEdit11.
        const QString edit = QStringLiteral("sEdit%1").arg(n - 9);
        add(s, QStringLiteral("Fotos"), QStringLiteral("Foto%1Beschreibung").arg(n),
            controlOf(src, "TBilderForm", edit.toUtf8().constData()).text());
    }
    return content;
}

} // namespace project
