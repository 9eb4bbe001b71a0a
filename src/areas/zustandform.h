#pragma once

#include "inspection/inspectionform.h"

#include <array>

namespace areas {

// Structural and technical condition. The 17 follow-up lists end in "Freier Text";
// texts the user adds there are remembered in the per-user settings file.
class TAbscheideranlageForm;
class TFreierTextForm;

class TZustandForm : public inspection::InspectionForm {
public:
    TZustandForm(core::Ui &ui, inspection::Inspection &state, TAbscheideranlageForm &abscheideranlage,
                 TFreierTextForm &freierText);

    static const QStringList InnenFolge;
    static const QStringList SfEinbauFolge;
    static const QStringList EinbauFolge;
    static const QStringList AbdeckFolge;
    static const QStringList ProbeFolge;

    core::ChoiceList sfinnenedit2{this, QStringLiteral("sfinnenedit2"), InnenFolge};
    core::ChoiceList sfinnenedit3{this, QStringLiteral("sfinnenedit3"), InnenFolge};
    core::ChoiceList sfeinbauedit2{this, QStringLiteral("sfeinbauedit2"), SfEinbauFolge};
    core::ChoiceList sfeinbauedit3{this, QStringLiteral("sfeinbauedit3"), SfEinbauFolge};
    core::ChoiceList sfabdeckedit2{this, QStringLiteral("sfabdeckedit2"), AbdeckFolge};
    core::ChoiceList fainnenedit2{this, QStringLiteral("fainnenedit2"), InnenFolge};
    core::ChoiceList fainnenedit3{this, QStringLiteral("fainnenedit3"), InnenFolge};
    core::ChoiceList faeinbauedit2{this, QStringLiteral("faeinbauedit2"), EinbauFolge};
    core::ChoiceList faeinbauedit3{this, QStringLiteral("faeinbauedit3"), EinbauFolge};
    core::ChoiceList faabdeckedit2{this, QStringLiteral("faabdeckedit2"), AbdeckFolge};
    core::ChoiceList kombiinnenedit2{this, QStringLiteral("kombiinnenedit2"), InnenFolge};
    core::ChoiceList kombiinnenedit3{this, QStringLiteral("kombiinnenedit3"), InnenFolge};
    core::ChoiceList kombieinbauedit2{this, QStringLiteral("kombieinbauedit2"), EinbauFolge};
    core::ChoiceList kombieinbauedit3{this, QStringLiteral("kombieinbauedit3"), EinbauFolge};
    core::ChoiceList kombiabdeckedit2{this, QStringLiteral("kombiabdeckedit2"), AbdeckFolge};
    core::ChoiceList ComboBox2{this, QStringLiteral("ComboBox2"), ProbeFolge};
    core::ChoiceList ComboBox3{this, QStringLiteral("ComboBox3"), ProbeFolge};

    static const QStringList InnenErste;
    static const QStringList SfEinbauErste;
    static const QStringList EinbauErste;
    static const QStringList AbdeckErste;
    static const QStringList ProbeErste;

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Baulich- und technischer Zustand der Anlage - Daten erfassen")};
    core::Panel SchlammfangPanel{this, QStringLiteral("SchlammfangPanel"), QStringLiteral("Schlammfang")};
    core::Panel FettabscheiderPanel{this, QStringLiteral("FettabscheiderPanel"),
                                    QStringLiteral("Fettabscheider")};
    core::Panel KompaktanlagePanel{this, QStringLiteral("KompaktanlagePanel"),
                                   QStringLiteral("Kompaktanlage")};
    core::Panel ProbenahmePanel{this, QStringLiteral("ProbenahmePanel"),
                                QStringLiteral("Probenahmeschacht /-Einrichtung")};

    core::ChoiceList sfinnenedit1{this, QStringLiteral("sfinnenedit1"), InnenErste};
    core::ChoiceList sfeinbauedit1{this, QStringLiteral("sfeinbauedit1"), SfEinbauErste};
    core::ChoiceList sfabdeckedit1{this, QStringLiteral("sfabdeckedit1"), AbdeckErste};
    core::ChoiceList fainnenedit1{this, QStringLiteral("fainnenedit1"), InnenErste};
    core::ChoiceList faeinbauedit1{this, QStringLiteral("faeinbauedit1"), EinbauErste};
    core::ChoiceList faabdeckedit1{this, QStringLiteral("faabdeckedit1"), AbdeckErste};
    core::ChoiceList kombiinnenedit1{this, QStringLiteral("kombiinnenedit1"), InnenErste};
    core::ChoiceList kombieinbauedit1{this, QStringLiteral("kombieinbauedit1"), EinbauErste};
    core::ChoiceList kombiabdeckedit1{this, QStringLiteral("kombiabdeckedit1"), AbdeckErste};
    core::ChoiceList ComboBox1{this, QStringLiteral("ComboBox1"), ProbeErste};

    core::TextField sfbemerkedit{this, QStringLiteral("sfbemerkedit")};
    core::TextField fabemerkedit{this, QStringLiteral("fabemerkedit")};
    core::TextField KombiBemerkEdit{this, QStringLiteral("KombiBemerkEdit")};
    core::TextField pedit{this, QStringLiteral("pedit")};

    // Clear buttons, numbered as in the window; JvXPToolButton<n> clears clearedList(n).
    core::Button JvXPToolButton1{this, QStringLiteral("JvXPToolButton1")};
    core::Button JvXPToolButton2{this, QStringLiteral("JvXPToolButton2")};
    core::Button JvXPToolButton3{this, QStringLiteral("JvXPToolButton3")};
    core::Button JvXPToolButton4{this, QStringLiteral("JvXPToolButton4")};
    core::Button JvXPToolButton5{this, QStringLiteral("JvXPToolButton5")};
    core::Button JvXPToolButton6{this, QStringLiteral("JvXPToolButton6")};
    core::Button JvXPToolButton7{this, QStringLiteral("JvXPToolButton7")};
    core::Button JvXPToolButton8{this, QStringLiteral("JvXPToolButton8")};
    core::Button JvXPToolButton9{this, QStringLiteral("JvXPToolButton9")};
    core::Button JvXPToolButton10{this, QStringLiteral("JvXPToolButton10")};
    core::Button JvXPToolButton11{this, QStringLiteral("JvXPToolButton11")};
    core::Button JvXPToolButton12{this, QStringLiteral("JvXPToolButton12")};
    core::Button JvXPToolButton13{this, QStringLiteral("JvXPToolButton13")};
    core::Button JvXPToolButton14{this, QStringLiteral("JvXPToolButton14")};
    core::Button JvXPToolButton15{this, QStringLiteral("JvXPToolButton15")};
    core::Button JvXPToolButton16{this, QStringLiteral("JvXPToolButton16")};
    core::Button JvXPToolButton17{this, QStringLiteral("JvXPToolButton17")};

    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    // One row of a component: its first list and one or two follow-up lists.
    struct Row {
        core::ChoiceList *first;
        core::ChoiceList *follow2;
        core::ChoiceList *follow3; // nullptr for the cover rows
    };
    static constexpr int RowCount = 10;
    // Sludge trap (0..2), separator (3..5), compact unit (6..8), sampling device (9).
    const std::array<Row, RowCount> &rows() const { return m_rows; }

    // The follow-up list of free-text section n (1..17).
    core::ChoiceList &freeTextList(int section);
    static constexpr int FreeTextSections = 17;
    // The follow-up list the clear button JvXPToolButton<n> (1..17) empties.
    core::ChoiceList &clearedList(int button);

    // Handlers; the project loader runs OK after restoring the lists.
    void FormShow() override;
    // A first list changed: its row's follow-up lists are usable only with a finding.
    void firstListChange(int row);
    // A follow-up list changed: "Freier Text" asks for a text, appends and remembers it.
    void followUpChange(int section);
    void OKButtonClick();
    void AbbrechenButtonClick() { close(); }

private:
    // Stores a confirmed free text under the next key of its section; a failed write is reported.
    void rememberFreeText(int section, const QString &text);

    std::array<Row, RowCount> m_rows;
    TAbscheideranlageForm &m_abscheideranlage;
    TFreierTextForm &m_freierText;
};

} // namespace areas
