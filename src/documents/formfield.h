#pragma once

#include <QString>

#include <pugixml.hpp>

#include <vector>

namespace documents {

// A legacy form field (w:fldChar begin with w:ffData) inside one story part. Its
// result is what lies between the separate and the end mark, possibly over
// several runs and paragraphs.
class FormField {
public:
    enum class Kind { Text, CheckBox, DropDown };

    // Every form field below `root`, in document order.
    static std::vector<FormField> findAll(pugi::xml_node root);

    QString name() const;
    Kind kind() const;
    pugi::xml_node begin() const { return m_begin; }

    QString text() const;
    // Replaces the result with `text`, formatted like the first result run.
    void setText(const QString &text);

    bool isChecked() const;
    void setChecked(bool checked);

private:
    FormField(pugi::xml_node begin, pugi::xml_node separate, pugi::xml_node end);
    pugi::xml_node ffData() const { return m_begin.child("w:ffData"); }

    pugi::xml_node m_begin;    // w:fldChar elements
    pugi::xml_node m_separate; // null when the field has no result yet
    pugi::xml_node m_end;
};

} // namespace documents
