#pragma once

#include "app/appform.h"

namespace app {

// The splash window shown for three seconds at start.
class TForm2 : public AppForm {
public:
    explicit TForm2(App &app)
        : AppForm(app, QStringLiteral("TForm2"), QString())
    {}

    static QString creditLine() { return QStringLiteral("entwickelt von Veltrion"); }

    core::Image Image1{this, QStringLiteral("Image1")};
    core::Label Label1{this, QStringLiteral("Label1")};

protected:
    void FormShow() override;
};

} // namespace app
