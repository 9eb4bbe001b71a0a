#pragma once

#include "inspection/inspectionform.h"
#include "masterdata/namedrows.h"
#include "masterdata/productdatabase.h"

#include <optional>

namespace areas {
class AbscheiderDatenForm;
class TFAForm;
class TKombianlageForm;
class TPDFAnzeigeForm;
} // namespace areas

namespace masterdata {

// The separator catalogue window: manufacturers, their types and nominal sizes
// with approval, coating, grease volume and two PDFs each; hands the chosen
// product to the component window that opened it.
class TAbscheiderDatenbankForm : public inspection::InspectionForm {
public:
    // The product chosen here goes to one of the two separator windows, never to both.
    TAbscheiderDatenbankForm(core::Ui &ui, inspection::Inspection &state, areas::TFAForm &fa,
                             areas::TKombianlageForm &kombianlage, areas::TPDFAnzeigeForm &pdfAnzeige);

    core::Label HinweisLabel{this, QStringLiteral("HinweisLabel")};
    core::TextField Suche1Edit{this, QStringLiteral("Suche1Edit")};
    core::ListBox ListBox1{this, QStringLiteral("ListBox1")};
    core::TextField Suche2Edit{this, QStringLiteral("Suche2Edit")};
    core::ListBox ListBox2{this, QStringLiteral("ListBox2")};
    core::TextField Suche3Edit{this, QStringLiteral("Suche3Edit")};
    core::ListBox ListBox3{this, QStringLiteral("ListBox3")};
    core::TextField sEdit1{this, QStringLiteral("sEdit1")};
    core::TextField sEdit2{this, QStringLiteral("sEdit2")};
    core::TextField sEdit3{this, QStringLiteral("sEdit3")};
    core::TextField sEdit4{this, QStringLiteral("sEdit4")};
    core::TextField sEdit5{this, QStringLiteral("sEdit5")};
    core::TextField sEdit6{this, QStringLiteral("sEdit6")};
    core::Button sButton3{this, QStringLiteral("sButton3"), QStringLiteral("Neu")};
    core::Button sButton6{this, QStringLiteral("sButton6"), QStringLiteral("Ändern")};
    core::Button sButton1{this, QStringLiteral("sButton1"), QStringLiteral("   Hersteller      löschen")};
    core::Button sButton4{this, QStringLiteral("sButton4"), QStringLiteral("Typ löschen")};
    core::Button sButton7{this, QStringLiteral("sButton7"), QStringLiteral("Nenngröße    löschen")};
    core::Button sButton8{this, QStringLiteral("sButton8"), QStringLiteral("Zulassung PDF")};
    core::Button sButton10{this, QStringLiteral("sButton10"), QStringLiteral("Importieren...")};
    core::Button sButton12{this, QStringLiteral("sButton12"), QStringLiteral("Entfernen")};
    core::Button sButton9{this, QStringLiteral("sButton9"), QStringLiteral("Infoblatt PDF")};
    core::Button sButton11{this, QStringLiteral("sButton11"), QStringLiteral("Importieren...")};
    core::Button sButton13{this, QStringLiteral("sButton13"), QStringLiteral("Entfernen")};
    core::Button ImportButton{this, QStringLiteral("ImportButton"), QStringLiteral("CSV importieren...")};
    core::Button ExportButton{this, QStringLiteral("ExportButton"), QStringLiteral("CSV exportieren...")};
    core::Button sButton2{this, QStringLiteral("sButton2"), QStringLiteral("Übernehmen")};
    core::Button sButton5{this, QStringLiteral("sButton5"), QStringLiteral("Exit")};

    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void sButton3Click();
    void sButton6Click();
    void sButton1Click();
    void sButton4Click();
    void sButton7Click();
    void sButton2Click();
    void sButton5Click();
    void sButton8Click() { showPdf(m_dibtPdf); }
    void sButton9Click() { showPdf(m_infoPdf); }
    void sButton10Click() { importPdf(m_dibtPdf, sButton8, sButton12); }
    void sButton11Click() { importPdf(m_infoPdf, sButton9, sButton13); }
    void sButton12Click() { removePdf(m_dibtPdf, sButton8, sButton12); }
    void sButton13Click() { removePdf(m_infoPdf, sButton9, sButton13); }
    void ImportButtonClick();
    void ExportButtonClick();

    // The main menu's entries: the window without a component window to hand the product to.
    void showFromMenu();
    // Opened from a separator window, which alone may receive the chosen product.
    void chooseFor(areas::AbscheiderDatenForm &target);
    // The component window that opened the window and receives "Übernehmen", if any.
    areas::AbscheiderDatenForm *target() const { return m_target; }
    // The PDF paths the window holds for the shown size (empty when none).
    const QString &dibtPdf() const { return m_dibtPdf; }
    const QString &infoPdf() const { return m_infoPdf; }

    // The database file and the folder of the product PDFs, set at start.
    QString DatabaseFile;
    QString PdfFolder;
    masterdata::ProductDatabase database() const { return masterdata::ProductDatabase(DatabaseFile); }

protected:
    void FormShow() override;

private:
    // Clears the component windows' marks, so a later opening from the menu finds none.
    void forgetTarget();
    void showPdf(const QString &path);
    void importPdf(QString &path, core::Button &view, core::Button &remove);
    void removePdf(QString &path, core::Button &view, core::Button &remove);
    void setPdf(QString &path, const QString &value, core::Button &view, core::Button &remove);
    void clearPdfs();
    // Fills the size fields and PDF state from the database row.
    void showSize(const masterdata::Size &size);
    // Shows the lists for these keys, each selected where given.
    void showSelection(std::optional<qint64> maker, std::optional<qint64> type, std::optional<qint64> size);
    // Copies each set PDF into the PDF folder under its standard name; false (reported) when one fails.
    bool storePdfs(masterdata::SizeData &data);

    // Shows values in the fields without it counting as the user's change.
    void setField(core::TextField &field, const QString &text);

    masterdata::FilteredList m_makers{ListBox1, Suche1Edit, true};
    masterdata::FilteredList m_types{ListBox2, Suche2Edit, true};
    masterdata::FilteredList m_sizes{ListBox3, Suche3Edit, false};
    QString m_dibtPdf;
    QString m_infoPdf;
    areas::AbscheiderDatenForm *m_target = nullptr;
    areas::TFAForm &m_fa;
    areas::TKombianlageForm &m_kombianlage;
    areas::TPDFAnzeigeForm &m_pdfAnzeige;
    bool m_showingValues = false;
    // Whose types and sizes the lists show.
    std::optional<qint64> m_maker;
    std::optional<qint64> m_type;
};

} // namespace masterdata
