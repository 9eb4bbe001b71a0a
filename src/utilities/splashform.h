/*
 * Declares the splash form, which takes its text from a TInfoForm passed in at construction.
 */
#pragma once

#include "inspection/inspectionform.h"

namespace utilities {

class TInfoForm;

// The splash window shown for three seconds at start.
class TForm2 : public inspection::InspectionForm {
public:
    TForm2(core::Ui &ui, inspection::Inspection &state, TInfoForm &info)
        : inspection::InspectionForm(ui, state, QStringLiteral("TForm2"), QString())
        , m_info(info)
    {}

    static QString creditLine() { return QStringLiteral("entwickelt von Veltrion"); }

    core::Image Image1{this, QStringLiteral("Image1")};
    core::Label Label1{this, QStringLiteral("Label1")};

protected:
    void FormShow() override;

private:
    // Held by reference, so the info form must outlive this splash form.
    TInfoForm &m_info;
};

} // namespace utilities
