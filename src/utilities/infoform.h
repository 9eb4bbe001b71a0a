#pragma once

#include "inspection/inspectionform.h"

namespace utilities {

// Program name, version and the environment found at start.
class TInfoForm : public inspection::InspectionForm {
public:
    TInfoForm(core::Ui &ui, inspection::Inspection &state);

    static QString supportAddress() { return QStringLiteral("support@veltrion.de"); }

    core::Label Label1{this, QStringLiteral("Label1")};
    core::Label Label2{
        this, QStringLiteral("Label2"),
        QStringLiteral("Software zur Generalinspektion an Fettabscheideranlagen nach DIN4040 Teil 100")};
    core::Label Label3{this, QStringLiteral("Label3"), QStringLiteral("Stand der DIN: Dezember 2016")};
    core::Label Label5{this, QStringLiteral("Label5"), QStringLiteral("Kontakt und  Support:")};
    core::Label Label6{this, QStringLiteral("Label6"), supportAddress()};
    core::Label Label7{this, QStringLiteral("Label7"), QStringLiteral("Klicken um zu schließen")};
    core::Label Label8{this, QStringLiteral("Label8"), QStringLiteral("Veltrion GmbH")};
    core::Label Label9{this, QStringLiteral("Label9"), QStringLiteral("Systeminformationen:")};
    core::Label Label10{this, QStringLiteral("Label10"), QStringLiteral("Betriebssystem:")};
    core::Label Label11{this, QStringLiteral("Label11"), documentLine(QString())};
    core::Label Label12{this, QStringLiteral("Label12"), QStringLiteral("PDF-Anzeige:")};
    core::Label Label13{this, QStringLiteral("Label13")};
    core::Image Image1{this, QStringLiteral("Image1")};
    core::Image Image2{this, QStringLiteral("Image2")};

    // The version line; the splash window uses it too.
    void updateVersion();
    // A click on the background or on a control that closes the window; the
    // heading labels and the mail link keep it open.
    void FormClick(const core::Control *clicked);
    // Opens a new message to the support address in the default mail program.
    void Label6Click();

    // The documents line: the program writes its documents itself; `application`
    // is the program that opens .docx, empty when none is registered.
    static QString documentLine(const QString &application);

protected:
    // Also asks the desktop which program opens .docx, which start-up must not wait for.
    void FormShow() override;
};

} // namespace utilities
