/*
 * Lays out four document windows. The PDF display window and the drainage plan window are each
 * built around a DocumentViewer bound to their WebBrowser1 control; the two protocol windows share
 * one row template. registerDocumentViews is handed to a LayoutsAtStart object built during static
 * initialisation.
 */
#include "areas/entwaesserungsplanform.h"
#include "areas/pdfanzeigeform.h"
#include "areas/pruefprotokoll1form.h"
#include "areas/pruefprotokoll2form.h"
#include "gui/binder.h"
#include "gui/formview.h"
#include "gui/views/documentviewer.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace gui {

namespace {

void pdfAnzeige(areas::TPDFAnzeigeForm &f, QWidget *host)
{
    auto *layout = new QVBoxLayout(host);
    auto *viewer = new DocumentViewer(f.WebBrowser1, QStringLiteral("Kein Dokument ausgewählt."), host);
    // The toolbar ends in a stretch, so the window's own buttons appended here sit at its right
    // end.
    viewer->toolbar()->addWidget(makeWidget(f.Button1, host));
    viewer->toolbar()->addWidget(makeWidget(f.AbbrechenButton, host));
    layout->addWidget(viewer, 1);
}

void entwaesserungsplan(areas::TEntwasserungsplanForm &f, QWidget *host)
{
    auto *layout = new QVBoxLayout(host);
    auto *menu = new QMenuBar(host);
    for (core::MenuItem *item : {&f.Lgeplanhinzuggen1, &f.Entfernen1, &f.Drucken1, &f.Schlieen1})
        menu->addAction(makeAction(*item, menu));
    layout->setMenuBar(menu);
    // The empty text names the menu entry by its current caption, so the hint always matches the
    // menu.
    layout->addWidget(new DocumentViewer(f.WebBrowser1,
                                         QStringLiteral("Noch kein Entwässerungsplan angehängt.\n\n"
                                                        "Über \"%1\" wählen Sie eine PDF- oder Bilddatei "
                                                        "(BMP, JPG, TIFF, PNG).")
                                             .arg(f.Lgeplanhinzuggen1.caption()),
                                         host),
                      1);
}

// The rows of a protocol window: caption, document name, select, show, detach.
template <class Window> void protocols(Window &f, QWidget *host)
{
    auto *layout = new QVBoxLayout(host);
    layout->addWidget(headingLabel(f.TitelPanel.caption(), host));
    auto *inner = new QWidget(host);
    auto *grid = new QGridLayout(inner);
    grid->setHorizontalSpacing(12);
    // Rows run from 1 to RowCount in grid rows of the same number, with five columns each. The
    // caption must come out of makeWidget as a QLabel for the cast.
    for (int r = 1; r <= Window::RowCount; ++r) {
        auto *caption = static_cast<QLabel *>(makeWidget(f.rowCaption(r), inner));
        caption->setWordWrap(false);
        grid->addWidget(bold(caption), r, 0);
        QWidget *name = makeWidget(f.nameLabel(r), inner);
        name->setMinimumWidth(280);
        grid->addWidget(name, r, 1);
        grid->addWidget(makeWidget(f.selectButton(r), inner), r, 2);
        grid->addWidget(makeWidget(f.showButton(r), inner), r, 3);
        grid->addWidget(makeWidget(f.removeButton(r), inner), r, 4);
    }
    grid->setColumnStretch(1, 1);
    // A stretch on the row after the last one keeps the rows at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    addScrolled(layout, inner, host);
    addButtonRow(layout, {&f.AbbrechenButton}, host);
}

} // namespace

void registerDocumentViews()
{
    registerLayout<areas::TPDFAnzeigeForm>(pdfAnzeige);
    registerLayout<areas::TEntwasserungsplanForm>(entwaesserungsplan);
    registerLayout<areas::TPrufProtokoll1Form>(protocols<areas::TPrufProtokoll1Form>);
    registerLayout<areas::TPrufProtokoll2Form>(protocols<areas::TPrufProtokoll2Form>);
}

const LayoutsAtStart atStart(registerDocumentViews);

} // namespace gui
