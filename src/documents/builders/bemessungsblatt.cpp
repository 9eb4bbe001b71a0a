#include "documents/builders/bemessungsblatt.h"

#include "app/app.h"
#include "app/form1.h"
#include "calc/forms/bemessungform.h"
#include "core/formats.h"
#include "core/platform.h"
#include "documents/wordsession.h"

namespace app::builders {

QString outputFolder()
{
    return core::platform::joinPath(core::platform::specialFolder(core::platform::CsidlCommonDocuments),
                                    QStringLiteral("Veltrion/Sepiro 4040 Dokumente"));
}

void Bemessungsenden(App &app, documents::WordSession &session)
{
    const TForm1 &main = app.form1();
    const TBemessungForm &sizing = app.bemessung();
    const calc::SizingState &s = app.sizing();
    const auto f52 = [](double v) { return core::fixed(v, 5, 2); };

    session.start(QStringLiteral("MS Word Dokument vorbereiten"),
                  QStringLiteral("Daten werden an MS Word übertragen..."), 100);
    if (!session.newDocument(
            core::platform::joinPath(app.ctx().ProgramFolder, QStringLiteral("Bemessung.docx"))))
        return;
    session.setText(QStringLiteral("Text112"), main.Standortedit.text());
    session.setText(QStringLiteral("Text117"), main.BetreiberBetriebComboBox.text());

    const auto factorsAndResult = [&] {
        session.setText(QStringLiteral("Text106"), core::general(s.fd));
        session.setText(QStringLiteral("Text107"), core::general(s.ft));
        session.setText(QStringLiteral("Text108"), core::general(s.fr));
        session.setText(QStringLiteral("Text110"), core::general(s.requiredNS));
        session.setText(QStringLiteral("Text111"), core::general(s.requiredVolume));
    };
    const int page = sizing.PageControl1.index();
    if (page == 2) {
        const core::TextField *counts[] = {
            &sizing.LabeledEdit1,  &sizing.LabeledEdit2,  &sizing.LabeledEdit3,  &sizing.LabeledEdit4,
            &sizing.LabeledEdit5,  &sizing.LabeledEdit6,  &sizing.LabeledEdit7,  &sizing.LabeledEdit8,
            &sizing.LabeledEdit9,  &sizing.LabeledEdit10, &sizing.LabeledEdit11, &sizing.LabeledEdit12,
            &sizing.LabeledEdit13, &sizing.LabeledEdit14, &sizing.LabeledEdit15, &sizing.LabeledEdit16,
            &sizing.LabeledEdit17};
        for (int i = 0; i < 17; ++i) {
            session.setText(QStringLiteral("anzqs%1").arg(i + 1), counts[i]->text());
            session.setText(QStringLiteral("zi%1").arg(i + 1),
                            core::fixed(s.beitraege[std::size_t(i)], 2, 2));
        }
        session.setText(QStringLiteral("qsdetailliert"), core::fixed(s.Qs, 2, 2));
        factorsAndResult();
    }
    const bool quantityPage = page == 0 || page == 1;
    if (quantityPage && (sizing.mkedit.text().isEmpty() || sizing.MpEdit.text().isEmpty())) {
        session.setText(QStringLiteral("Text101"), f52(s.Qs));
        session.setText(QStringLiteral("Text103"), f52(s.V));
        session.setText(QStringLiteral("Text105"), f52(s.Qs));
        factorsAndResult();
    }
    // Where both blocks run, the second one's values stand.
    if (quantityPage && (sizing.VEdit.text().isEmpty() || sizing.VkEdit.text().isEmpty())) {
        session.setText(QStringLiteral("Text102"), f52(s.t));
        session.setText(QStringLiteral("Text104"), f52(s.Mp));
        session.setText(QStringLiteral("Text103"), core::general(s.V));
        session.setText(QStringLiteral("Text105"), f52(s.Qs));
        factorsAndResult();
        session.setText(QStringLiteral("Text109"), f52(s.Qs));
    }
    session.finish(QStringLiteral("Bemessung"));
}

} // namespace app::builders
