#pragma once

#include <QString>

#include <array>
#include <vector>

// The dimensioned sketches: which construction combination has a template, and which
// form field of that template receives which dimension. The sketch builder fills by it
// and the template generator draws by it, so a template always carries its row's fields.
namespace documents::sketch {

// The quantities a sketch shows: shaft cover (D), neck (H), cone (K), cover plate (P),
// top section (A), tank (T), inlet and outlet.
enum class Mass {
    Dd,
    Dh,
    Dl,
    Db,
    Hd,
    Hh,
    Hl,
    Hb,
    Kd1,
    Kd2,
    Kls,
    KH,
    Pd,
    Ph,
    Pl,
    Pb,
    Ah,
    Th,
    Td,
    Tb,
    Tl,
    Ei,
    Ai,
    EDN,
    ADN
};

struct Field {
    const char *name;
    Mass mass;
};

// One combination. A quantity listed twice belongs the second time to the second opening.
struct Row {
    const char *code;
    const char *key; // in the settings section SkizzenSpeicherorte
    std::vector<Field> fields;
};

const std::array<Row, 40> &rows();
// The first row with this component code, in table order; null when there is none.
const Row *rowFor(const QString &code);

// Position 9 of the component code: the tank is rectangular.
bool rectangularTank(const QString &code);
int openings(const QString &code);

// Every field of a row in the order it is written: the row's own, then the inlet DN,
// tank height, outlet DN, tank diameter or width (and length), inlet and outlet height.
std::vector<Field> fieldsInOrder(const Row &row);

} // namespace documents::sketch
