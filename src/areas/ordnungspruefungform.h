/*
 * Declares the document-check window: six document lists, each with a remarks field and a result
 * label, plus a yes/no list for whether a sample shaft is required. The private m_questions table
 * ties each list to its result label in slot order, and that order is the index into
 * Assessments::Ordnungspruefung, so the slot numbers in the click handlers, in the deficiency
 * table and here must agree. Answers are assessed as they are clicked, and the loader reruns the
 * click handlers after restoring the lists to rebuild labels and assessments.
 */
#pragma once

#include "areas/bewertung.h"
#include "inspection/inspectionform.h"

#include <array>

namespace areas {

// Document and order check: six documents the operator must hold, each assessed
// into its slot of inspection::Assessments::Ordnungspruefung as soon as it is answered.
class TOrdnungspruefungForm : public inspection::InspectionForm {
public:
    TOrdnungspruefungForm(core::Ui &ui, inspection::Inspection &state);

    // Background of a list nobody has answered yet.
    static constexpr int UnansweredColor = 15790320;

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Ordnungsprüfung (Btb, Genehmigungen, etc.) - Daten erfassen")};

    // Slot 0. Index 0 "liegt vor" is no deficiency, index 1 is a deficiency, index 2 "nicht
    // erforderlich" is none.
    core::ChoiceList WasserrechtlicheGenehmigungRadioGroup{
        this,
        QStringLiteral("WasserrechtlicheGenehmigungRadioGroup"),
        {QStringLiteral("liegt vor"), QStringLiteral("fehlt"), QStringLiteral("nicht erforderlich")}};
    core::TextField LabeledEdit2{this, QStringLiteral("LabeledEdit2")};
    // Starts with the unassessed caption; assessQuestion(0) replaces it with the result text.
    core::Label Label3{this, QStringLiteral("Label3"), unassessedCaption()};

    // Required by OK but outside m_questions: its answer is recorded only as the list's colour,
    // never as an assessment.
    core::ChoiceList RadioGroup1{
        this, QStringLiteral("RadioGroup1"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};

    core::ChoiceList ZustimmungdesBetreibersRadioGroup{
        this,
        QStringLiteral("ZustimmungdesBetreibersRadioGroup"),
        {QStringLiteral("liegt vor"), QStringLiteral("fehlt"), QStringLiteral("nicht erforderlich")}};
    core::TextField LabeledEdit3{this, QStringLiteral("LabeledEdit3")};
    core::Label Label4{this, QStringLiteral("Label4"), unassessedCaption()};

    // Slot 2. "fehlt" and "unvollständig bzw. fehlerhaft" are both deficient with the same class,
    // deadline and re-check.
    core::ChoiceList EntwaesserungsplanRadioGroup{this,
                                                  QStringLiteral("EntwaesserungsplanRadioGroup"),
                                                  {QStringLiteral("liegt vor"), QStringLiteral("fehlt"),
                                                   QStringLiteral("unvollständig bzw. fehlerhaft")}};
    core::TextField LabeledEdit8{this, QStringLiteral("LabeledEdit8")};
    core::Label Label8{this, QStringLiteral("Label8"), unassessedCaption()};

    // Slot 3 has four answers; "nicht vorhanden" at index 2 gets the own result text, "nicht
    // erforderlich" at index 3 is no deficiency.
    core::ChoiceList DibtRadioGroup{this,
                                    QStringLiteral("DibtRadioGroup"),
                                    {QStringLiteral("liegt vor"), QStringLiteral("fehlt"),
                                     QStringLiteral("nicht vorhanden"),
                                     QStringLiteral("nicht erforderlich")}};
    core::TextField LabeledEdit4{this, QStringLiteral("LabeledEdit4")};
    core::Label Label6{this, QStringLiteral("Label6"), unassessedCaption()};

    core::ChoiceList BedienungsanleitungRadioGroup{
        this,
        QStringLiteral("BedienungsanleitungRadioGroup"),
        {QStringLiteral("liegen vor"), QStringLiteral("fehlen"), QStringLiteral("unvollständig")}};
    core::TextField LabeledEdit5{this, QStringLiteral("LabeledEdit5")};
    core::Label Label5{this, QStringLiteral("Label5"), unassessedCaption()};

    // Slot 5. Index 0 here also resets slots 0 to 4 to their index 0.
    core::ChoiceList BetriebstagebuchRadioGroup{this,
                                                QStringLiteral("BetriebstagebuchRadioGroup"),
                                                {QStringLiteral("liegt vor"), QStringLiteral("fehlt"),
                                                 QStringLiteral("unvollständig bzw. fehlerhaft")}};
    // Remarks of the operating log, labelled "Mit folgenden Mängeln:" unlike the other remarks
    // fields.
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1")};
    core::Label Label1{this, QStringLiteral("Label1"), unassessedCaption()};

    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    // The loader re-runs these after restoring the lists.
    void WasserrechtlicheGenehmigungRadioGroupClick() { assessQuestion(0); }
    void ZustimmungdesBetreibersRadioGroupClick() { assessQuestion(1); }
    void EntwaesserungsplanRadioGroupClick() { assessQuestion(2); }
    void DibtRadioGroupClick() { assessQuestion(3); }
    void BedienungsanleitungRadioGroupClick() { assessQuestion(4); }
    // "liegt vor" also presets the five other documents as present.
    void BetriebstagebuchRadioGroupClick();
    void RadioGroup1Click();
    void OKButtonClick();
    void AbbrechenButtonClick() { close(); }

private:
    // Non-owning pointers to this form's own members, valid for as long as the form exists.
    struct Question {
        core::ChoiceList *list;
        core::Label *result;
    };
    // In slot order.
    const std::array<Question, 6> m_questions{{{&WasserrechtlicheGenehmigungRadioGroup, &Label3},
                                               {&ZustimmungdesBetreibersRadioGroup, &Label4},
                                               {&EntwaesserungsplanRadioGroup, &Label8},
                                               {&DibtRadioGroup, &Label6},
                                               {&BedienungsanleitungRadioGroup, &Label5},
                                               {&BetriebstagebuchRadioGroup, &Label1}}};
    // Colours the slot's list, writes its result label and its assessment slot from the chosen
    // index.
    void assessQuestion(int slot);
};

} // namespace areas
