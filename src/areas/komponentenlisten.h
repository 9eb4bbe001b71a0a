#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace core {
class ChoiceList;
class Ui;
} // namespace core

// The item lists the component windows share, and the start states that need
// more than an index.
namespace areas::komponentenlisten {

extern const QStringList Hersteller;
extern const QStringList Material;
extern const QStringList Nenngroesse;
extern const QStringList Liter;
extern const QStringList Einbauort;
extern const QStringList JaNein;
extern const QStringList Vorhanden;

inline constexpr int MaterialDefault = 24; // "Stahlbeton (SB)"
inline constexpr int EinbauortDefault = 1; // "unterirdisch"
// Picture of the database button (the drive symbol of the shared button images).
inline constexpr int DatenbankBild = 4;
// The silver a disabled material list shows its text in (RGB 192/192/192).
inline constexpr int Silver = 12632256;

// An editable list that shows `text` with no item chosen, as the manufacturer
// ("Bitte wählen...") and nominal size ("2") lists start.
void showTextUnchosen(core::ChoiceList &list, const QString &text);

} // namespace areas::komponentenlisten
