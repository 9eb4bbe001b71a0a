#pragma once

#include "app/appform.h"

namespace app {

// Sizing per EN 1825-2, one calculation method per page.
class TBemessungForm : public AppForm {
public:
    explicit TBemessungForm(App &app);

    static const QStringList Anwendungsfaelle; // the eleven kinds of establishment

    core::ChoiceList Anwendungsfalledit{this, QStringLiteral("Anwendungsfalledit")};
    core::Page FleischSheet{this, QStringLiteral("FleischSheet"), QStringLiteral("Fleischverarbeitende Betriebe")};
    core::Page KuechenSheet{this, QStringLiteral("KuechenSheet"), QStringLiteral("Gewerbliche Küchenbetriebe")};
    core::Page SummationSheet{this, QStringLiteral("SummationSheet"), QStringLiteral("Detaillierte Berechnung")};
    core::PageControl PageControl1{this, QStringLiteral("PageControl1"), {&FleischSheet, &KuechenSheet, &SummationSheet}};
};

} // namespace app
