#pragma once

#include "app/appform.h"

namespace app {

// Program name, version and the environment found at start.
class TInfoForm : public AppForm {
public:
    explicit TInfoForm(App &app);

    core::Label Label1{this, QStringLiteral("Label1")};
    core::Label Label2{this, QStringLiteral("Label2"),
                       QStringLiteral("Software zur Generalinspektion an Fettabscheideranlagen nach DIN4040 Teil 100")};
    core::Label Label3{this, QStringLiteral("Label3"), QStringLiteral("Stand der DIN: Dezember 2016")};
    core::Label Label5{this, QStringLiteral("Label5"), QStringLiteral("Kontakt und  Support:")};
    core::Label Label6{this, QStringLiteral("Label6"), QStringLiteral("support@veltrion.de")};
    core::Label Label7{this, QStringLiteral("Label7"), QStringLiteral("Klicken um zu schließen")};
    core::Label Label8{this, QStringLiteral("Label8"), QStringLiteral("Veltrion GmbH")};
    core::Label Label9{this, QStringLiteral("Label9"), QStringLiteral("Systeminformationen:")};
    core::Label Label10{this, QStringLiteral("Label10"), QStringLiteral("Betriebssystem:")};
    core::Label Label11{this, QStringLiteral("Label11"), QStringLiteral("MS Word:")};
    core::Label Label12{this, QStringLiteral("Label12"), QStringLiteral("Acrobat Reader:")};
    core::Label Label13{this, QStringLiteral("Label13"), QStringLiteral("Internet Explorer:")};

    // Fills the version line; the splash window uses it too.
    void FormShow() override;
};

} // namespace app
