/*
 * Lays out TBerichtsVorlageBearbeitenForm as three stacked boxes. The first holds the template
 * folder with its picker and two buttons. The second holds four template buttons, each beside its
 * own status label. The third holds a file list that takes the spare height. The OK and Abbrechen
 * buttons come last.
 */
#include "documents/forms/berichtsvorlageform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

// Each report template beside its status, so the status says which template it means.
void berichtsvorlage(documents::TBerichtsVorlageBearbeitenForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);

    auto *folderBox = new QGroupBox(QStringLiteral("Verzeichnis der Berichtsvorlagen"), host);
    auto *folder = new QGridLayout(folderBox);
    QWidget *path = makeWidget(f.JvDirectoryEdit1, folderBox);
    // A whole folder path stays readable.
    path->setMinimumWidth(path->fontMetrics().averageCharWidth() * 60);
    // The path edit spans columns 0–2 and column 0 stretches. This keeps the picker button at the
    // right edge in column 3, with Button1 and Button2 under the end of the path.
    folder->addWidget(path, 0, 0, 1, 3);
    folder->addWidget(makeWidget(f.JvDirectoryEdit1Button, folderBox), 0, 3);
    folder->addWidget(makeWidget(f.Button1, folderBox), 1, 2);
    folder->addWidget(makeWidget(f.Button2, folderBox), 1, 3);
    folder->setColumnStretch(0, 1);
    outer->addWidget(folderBox);

    auto *templatesBox = new QGroupBox(QStringLiteral("Prüfberichtsvorlagen (zum Bearbeiten öffnen)"), host);
    auto *templates = new QGridLayout(templatesBox);
    const std::pair<core::Button *, core::Label *> rows[] = {{&f.sButton1, &f.Label6},
                                                             {&f.sButton2, &f.Label7},
                                                             {&f.sButton3, &f.Label9},
                                                             {&f.sButton4, &f.Label8}};
    int row = 0;
    for (const auto &[button, status] : rows) {
        templates->addWidget(makeWidget(*button, templatesBox), row, 0);
        templates->addWidget(makeWidget(*status, templatesBox), row, 1);
        ++row;
    }
    templates->setColumnStretch(1, 1);
    outer->addWidget(templatesBox);

    // The box title is the list's label without its last character.
    auto *sketchBox = new QGroupBox(f.JvFileListBox1.label().chopped(1), host);
    auto *sketches = new QVBoxLayout(sketchBox);
    // Stretch 1 here, and on the box within outer, give the file list all extra height.
    sketches->addWidget(makeWidget(f.JvFileListBox1, sketchBox), 1);
    sketches->addWidget(
        new QLabel(QStringLiteral("Doppelklick öffnet die Vorlage zum Bearbeiten."), sketchBox));
    outer->addWidget(sketchBox, 1);

    addButtonRow(outer, {&f.OKButton, &f.AbbrechenButton}, host);
}

} // namespace

void registerBerichtsvorlageView()
{
    registerLayout<documents::TBerichtsVorlageBearbeitenForm>(berichtsvorlage);
}

const LayoutsAtStart atStart(registerBerichtsvorlageView);

} // namespace gui
