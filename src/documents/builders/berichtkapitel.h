#pragma once

#include "documents/builders/berichtregeln.h"

namespace documents::builders {

struct Sources;
}

// The chapters of the inspection report, each one table of rows written in order.
namespace documents::builders::bericht {

// The class and deadline texts of the settings: K1, K2 and D1 to D4.
struct Texts {
    QString K1, K2;
    QString D1, D2, D3, D4;
    explicit Texts(const Sources &src);
};

void kopf(const Sources &src, documents::WordSession &session);
void kapitel2(const Sources &src, documents::WordSession &session);
void kapitel3(const Sources &src, documents::WordSession &session);
void kapitel4(const Sources &src, documents::WordSession &session);
void kapitel5und6(const Sources &src, documents::WordSession &session);
void kapitel7(const Sources &src, documents::WordSession &session);
void kapitel8(const Sources &src, documents::WordSession &session);
void kapitel9(const Sources &src, documents::WordSession &session);
void zusammenfassung(const Sources &src, documents::WordSession &session);
void bemessungsdetails(const Sources &src, documents::WordSession &session);
void unterschrift(const Sources &src, documents::WordSession &session);
void fotoanhang(const Sources &src, documents::WordSession &session);

} // namespace documents::builders::bericht
