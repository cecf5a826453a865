#pragma once
// Number fields that take terms: in a document with parameters every number
// field of an element dialog takes a term in them ("2a", "a + 1"), which
// the element keeps beside its number; the number is the term's value at
// the current parameters. Without parameters a field is the plain number
// field it always was.

#include "eingabe/ElementEingabe.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kalvorin {

// One field read.
struct TFeldwert {
    Real Wert = 0;
    // The term in its stored form; empty for a plain number.
    std::string Term;
    // ZahlGueltig, ZahlLeer, ZahlUngueltig or ZahlAusserhalb (Zahlen.h).
    int Code = 0;
    // Why a term does not read or has no value, in German; empty when the
    // field failed as a number (the dialog's own message says it then).
    std::string Fehler;
    bool Gueltig() const { return Code == 0; }
};

// The field's text: a number as the number parser takes it, else, when the
// document has parameters, a term in them with its value in -256..256.
TFeldwert FeldwertLesen(const TParameterliste& parameter, std::string_view text);

// Three fields.
struct TTripelwerte {
    TTripel Werte;
    std::array<std::string, 3> Terme;
    bool Fehler = false;
    // The reason of the first field that fails as a term; empty when no field
    // failed so.
    std::string Termfehler;
};
TTripelwerte TripelwerteLesen(const TParameterliste& parameter, const TFeldTexte& texte);

// What the dialog's message adds for a term: an empty text, or a line
// break and the reason.
std::string TermZusatz(const std::string& termfehler);

// The values to write into an element: a field whose text is still the one
// shown keeps its held value (and its term), any other is read anew.
TTripel FeldwerteMitTermen(const TParameterliste& parameter, const TFeldTexte& texte,
                           const TFeldTexte& angezeigt, TTripel gehalten,
                           std::array<std::string, 3>& terme);

// The texts the fields show for the numbers from position ab of the
// element's terms: a term as the fields show it, else the number.
TFeldTexte FeldTexteMitTermen(TTripel t, const std::vector<std::string>& terme, std::size_t ab);

// The element's terms from those of its fields in file order; none when
// every field holds a plain number.
void TermeSetzen(TDreiDBasisElement& e, const std::vector<std::string>& terme);

} // namespace kalvorin
