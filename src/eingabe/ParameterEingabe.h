#pragma once
// The dialog "Parameter..." without its widgets: one row per parameter with
// its letter, value, range and step as typed, the check of the rows, and
// its "OK", which gives the document the parameters in one undo step.

#include "eingabe/ElementEingabe.h"

#include <string>
#include <vector>

namespace kalvorin {

struct TParameterzeile {
    std::string Name; // the letter
    std::string Wert, Von, Bis, Schritt;
    bool operator==(const TParameterzeile&) const = default;
};

struct TParameterEingabe {
    std::vector<TParameterzeile> Zeilen;
};

// The document's parameters, one row each; the texts as number fields show them.
TParameterEingabe ParameterEingabeAusListe(const TListe& liste);
// A new row: the first free letter, "a = 1, von −5 bis 5, Schritt 0,5";
// nothing when every letter is taken.
bool ParameterzeileAnhaengen(TParameterEingabe& e);

struct TParameterPruefung : TEingabePruefung {
    // The parameters the rows give (valid when Ergebnis is Gueltig).
    TParameterliste Parameter;
};

// The check: rows left empty count as none; every other row needs an allowed
// letter of its own and numbers in -256..256 with minimum < value range,
// the value inside it and a step no longer than it. A parameter that an
// element's term uses cannot go, and the values must suit every term
// (ParameterwerteVerweigert).
TParameterPruefung ParameterPruefen(const TListe& liste, const TParameterEingabe& e);

// "OK": checks, tells the user what is wrong, or gives the document the
// parameters in one undo step "Parameter festlegen". False when refused or
// when nothing changed.
bool ParameterUebernehmen(TDokument& dokument, const TParameterEingabe& e);

} // namespace kalvorin
