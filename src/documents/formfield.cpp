/*
 * Locates legacy form fields by pairing the begin, separate and end w:fldChar marks of each field,
 * keeping those whose begin mark holds w:ffData, then reads and writes their name, kind, text
 * result and check box state. A FormField holds only pugixml handles to its three marks inside the
 * caller's document, and name, kind and check state are read from the w:ffData under the begin
 * mark. setText rewrites the XML between the separate and end marks in place, folding a result
 * that spans paragraphs into its first paragraph.
 */
#include "documents/formfield.h"

#include "documents/docxerror.h"
#include "documents/wordml.h"

#include <cstring>

namespace documents {

using wml::is;

namespace {

// Gives "" when the attribute is missing, so such a mark matches none of the types findAll tests.
const char *fldCharType(pugi::xml_node fldChar)
{
    return fldChar.attribute("w:fldCharType").value();
}

// Runs and the wrappers that hold runs belong to the result; bookmarks and
// other markers in between stay.
bool isResultContent(pugi::xml_node node)
{
    static const char *const names[] = {"w:r", "w:proofErr", "w:hyperlink", "w:smartTag", "w:ins", "w:del"};
    for (const char *name : names)
        if (is(node, name))
            return true;
    return false;
}

} // namespace

FormField::FormField(pugi::xml_node begin, pugi::xml_node separate, pugi::xml_node end)
    : m_begin(begin)
    , m_separate(separate)
    , m_end(end)
{}

std::vector<FormField> FormField::findAll(pugi::xml_node root)
{
    struct Open {
        pugi::xml_node begin, separate;
    };
    std::vector<FormField> fields;
    // Stack of fields whose end mark is not reached yet: a separate or end mark belongs to the
    // innermost open begin, so for begin A, begin B, separate, end, end the separate and first end
    // go to B. Marks with no open begin are ignored, and a field is added at its end mark, so a
    // nested field comes before the field holding it.
    std::vector<Open> open;
    for (pugi::xml_node fldChar : wml::elementsInOrder(root, {"w:fldChar"})) {
        const char *type = fldCharType(fldChar);
        if (std::strcmp(type, "begin") == 0) {
            open.push_back({fldChar, {}});
        } else if (std::strcmp(type, "separate") == 0 && !open.empty()) {
            open.back().separate = fldChar;
        } else if (std::strcmp(type, "end") == 0 && !open.empty()) {
            const Open field = open.back();
            open.pop_back();
            if (field.begin.child("w:ffData"))
                fields.push_back(FormField(field.begin, field.separate, fldChar));
        }
    }
    return fields;
}

QString FormField::name() const
{
    return wml::toQ(ffData().child("w:name").attribute("w:val").value());
}

FormField::Kind FormField::kind() const
{
    if (ffData().child("w:checkBox"))
        return Kind::CheckBox;
    if (ffData().child("w:ddList"))
        return Kind::DropDown;
    return Kind::Text;
}

QString FormField::text() const
{
    if (!m_separate)
        return {};
    QString text;
    // The marks sit inside runs, so the walk runs from the run after the separate mark's run to
    // the end mark's run; if that run is in a later paragraph, following sibling paragraphs are
    // read with a \n between them, e.g. "first\nsecond" for a result ending one paragraph later.
    pugi::xml_node endRun = m_end.parent();
    pugi::xml_node node = m_separate.parent().next_sibling();
    pugi::xml_node paragraph = m_separate.parent().parent();
    while (true) {
        for (; node && node != endRun; node = node.next_sibling())
            text += wml::textOf(node);
        if (node == endRun || !paragraph.next_sibling())
            break;
        paragraph = paragraph.next_sibling();
        text += u'\n';
        node = paragraph.first_child();
    }
    return text;
}

void FormField::setText(const QString &text)
{
    if (kind() != Kind::Text)
        throw DocxError(DocxError::Kind::Field,
                        QStringLiteral("Das Formularfeld \"%1\" ist kein Textfeld.").arg(name()), name());
    pugi::xml_node endRun = m_end.parent();
    // A field with no result gets a run holding a new separate mark, placed by wml::insertRun at
    // the end mark's run, so the sweep below has a start.
    if (!m_separate) {
        pugi::xml_node run = wml::insertRun(endRun.parent(), endRun, {});
        m_separate = run.append_child("w:fldChar");
        m_separate.append_attribute("w:fldCharType") = "separate";
    }
    pugi::xml_node first = m_separate.parent().parent();
    pugi::xml_node last = endRun.parent();
    // A result over several containers is rewritten only when both ends lie in w:p elements under
    // the same parent, since the paragraphs between are merged away.
    if (first != last && (!is(first, "w:p") || !is(last, "w:p") || first.parent() != last.parent()))
        throw DocxError(
            DocxError::Kind::Field,
            QStringLiteral("Das Ergebnis des Formularfelds \"%1\" ist nicht lesbar aufgebaut.").arg(name()),
            name());

    // The first result run's formatting outlives the runs, which all go.
    pugi::xml_document scratch;
    // rPr points into scratch, which keeps the copied formatting alive after its run is removed.
    pugi::xml_node rPr;
    bool seen = false;
    auto drop = [&](pugi::xml_node content) {
        if (!seen) {
            // For a wrapper such as w:hyperlink the formatting comes from its first direct w:r;
            // content with no run, like w:proofErr, leaves seen false so the next content is
            // tried, while a run without w:rPr ends the search with a null rPr.
            pugi::xml_node run = is(content, "w:r")
                                     ? content
                                     : content.find_child([](pugi::xml_node n) { return is(n, "w:r"); });
            seen = bool(run);
            if (run.child("w:rPr"))
                rPr = scratch.append_copy(run.child("w:rPr"));
        }
        content.parent().remove_child(content);
    };
    // Walks `paragraph` from `from` up to `stop`; result content goes, the rest
    // moves into the first paragraph when the result spans several.
    auto sweep = [&](pugi::xml_node from, pugi::xml_node stop, bool moveRest) {
        for (pugi::xml_node n = from; n && n != stop;) {
            // Taken before n is detached by drop or append_move.
            pugi::xml_node next = n.next_sibling();
            if (isResultContent(n))
                drop(n);
            else if (moveRest && !is(n, "w:pPr"))
                first.append_move(n);
            n = next;
        }
    };
    sweep(m_separate.parent().next_sibling(), endRun, false);
    if (first != last) {
        while (first.next_sibling() != last) {
            pugi::xml_node middle = first.next_sibling();
            // Middle paragraphs are swept whole, their markers moved into the first paragraph, and
            // then removed.
            sweep(middle.first_child(), {}, true);
            middle.parent().remove_child(middle);
        }
        sweep(last.first_child(), endRun, true);
        // What follows the end mark's run in the last paragraph, the end run included, moves into
        // the first paragraph; only w:pPr is dropped with the last one.
        while (pugi::xml_node rest = last.find_child([](pugi::xml_node n) { return !is(n, "w:pPr"); }))
            first.append_move(rest);
        last.parent().remove_child(last);
    }
    // With no result run, the begin mark's run lends its w:rPr.
    pugi::xml_node run = wml::insertRun(first, endRun, seen ? rPr : m_begin.parent().child("w:rPr"));
    wml::appendText(run, text);
}

bool FormField::isChecked() const
{
    pugi::xml_node box = ffData().child("w:checkBox");
    // w:checked overrides w:default, and with neither the box counts as cleared. A state without
    // w:val counts as ticked; only "0" and "false" clear it, so "true" or "on" ticks.
    pugi::xml_node state = box.child("w:checked") ? box.child("w:checked") : box.child("w:default");
    if (!state)
        return false;
    pugi::xml_attribute val = state.attribute("w:val");
    return !val || (std::strcmp(val.value(), "0") != 0 && std::strcmp(val.value(), "false") != 0);
}

void FormField::setChecked(bool checked)
{
    pugi::xml_node box = ffData().child("w:checkBox");
    if (!box)
        throw DocxError(DocxError::Kind::Field,
                        QStringLiteral("Das Formularfeld \"%1\" ist kein Kontrollkästchen.").arg(name()),
                        name());
    pugi::xml_node state = box.child("w:checked");
    if (!state) {
        // A new w:checked goes after w:default, else w:size, else w:sizeAuto, else first, keeping
        // the child order of w:checkBox.
        pugi::xml_node after = box.child("w:default") ? box.child("w:default")
                               : box.child("w:size")  ? box.child("w:size")
                                                      : box.child("w:sizeAuto");
        state = after ? box.insert_child_after("w:checked", after) : box.prepend_child("w:checked");
    }
    if (!state.attribute("w:val"))
        state.append_attribute("w:val");
    state.attribute("w:val") = checked ? "1" : "0";
}

} // namespace documents
