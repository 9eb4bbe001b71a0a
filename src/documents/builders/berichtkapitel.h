#pragma once

#include "documents/builders/berichtregeln.h"

namespace app {
class App;
}

// The chapters of the inspection report, each one table of rows written in order.
namespace app::builders::bericht {

// The class and deadline texts of the settings: K1, K2 and D1 to D4.
struct Texts {
    QString K1, K2;
    QString D1, D2, D3, D4;
    explicit Texts(const App &app);
};

void kopf(App &app, documents::WordSession &session);
void kapitel2(App &app, documents::WordSession &session);
void kapitel3(App &app, documents::WordSession &session);
void kapitel4(App &app, documents::WordSession &session);
void kapitel5und6(App &app, documents::WordSession &session);
void kapitel7(App &app, documents::WordSession &session);
void kapitel8(App &app, documents::WordSession &session);
void kapitel9(App &app, documents::WordSession &session);
void zusammenfassung(App &app, documents::WordSession &session);
void bemessungsdetails(App &app, documents::WordSession &session);
void unterschrift(App &app, documents::WordSession &session);
void fotoanhang(App &app, documents::WordSession &session);

} // namespace app::builders::bericht
