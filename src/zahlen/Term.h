#pragma once
// Terms in the document's parameters, as the number fields of the element
// dialogs take them: "2a", "a + 1", "3 − a/2", "a²", "(a − 1)(a + 1)". The
// parser reads the German input (decimal comma or point, "−" or "-", "·"
// or "*", the product without a sign "2a", "a²", "a³" and "a^n",
// parentheses, "/") into a small tree that evaluates in Real for the
// current values of the parameters.

#include "math/Tripel.h"
#include "model/Parameter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvorin {

struct TTerm {
    enum class TArt : std::uint8_t {
        Zahl,      // Zahl
        Parameter, // Name
        Gegenzahl, // −Kinder[0]
        Summe,     // Kinder[0] + Kinder[1]
        Differenz, // Kinder[0] − Kinder[1]
        Produkt,   // Kinder[0] · Kinder[1]
        Quotient,  // Kinder[0] / Kinder[1]
        Potenz,    // Kinder[0] to the power Exponent
    };
    TArt Art = TArt::Zahl;
    Real Zahl = 0;
    char Name = '\0';
    int Exponent = 1;
    std::vector<TTerm> Kinder;
};

// The largest exponent a term may have.
inline constexpr int GroessterExponent = 9;

struct TTermergebnis {
    TTerm Term;
    // Empty when the text is a term in the given parameters; else why not,
    // as a German sentence ("Unbekannter Parameter q.").
    std::string Fehler;
    bool Gueltig() const { return Fehler.empty(); }
};

// Reads the text as a term in the parameters; blanks anywhere are allowed.
TTermergebnis TermLesen(std::string_view text, const TParameterliste& parameter);

// Whether the term uses a parameter at all (else it is a plain number).
bool HatParameter(const TTerm& t);
// Whether the term uses the parameter.
bool BenutztParameter(const TTerm& t, char name);
// The letters the text uses as parameters, whether or not there are such
// parameters; for a text that is no term the letters it holds.
std::string BuchstabenImText(std::string_view text);

// The value at the parameters' current values; false for a division by 0,
// a parameter that is not in the list, or a value that is no finite number.
bool TermWert(const TTerm& t, const TParameterliste& parameter, Real& wert);

// A parameter's value, range or step as the dialog, the slider and the
// messages show it: a decimal number with the user's separator ("0,5",
// never a fraction).
std::string Zahltext(Real x);

// The form in which a term is stored: as typed, blanks at both ends cut,
// with "−" written "-" and "·" written "*".
std::string TermDateiform(std::string_view getippt);
// The stored form as the fields show it: "-" as "−", "*" as "·".
std::string TermAnzeige(std::string_view dateiform);

} // namespace kalvorin
