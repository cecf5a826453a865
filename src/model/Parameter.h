#pragma once
// The parameters of a document: lowercase letters with a current value, a
// range and a step ("a = 1, von −5 bis 5, Schritt 0,5"). The number fields
// of elements may hold terms in them; the rebuild evaluates those at the
// current values.

#include "math/Tripel.h"

#include <string>
#include <string_view>
#include <vector>

namespace kalvorin {

struct TParameter {
    char Name = 'a';
    Real Wert = 1;
    Real Von = -5;
    Real Bis = 5;
    Real Schritt = 0.5L;
    bool operator==(const TParameter&) const = default;
};

// In alphabetical order, each letter once.
using TParameterliste = std::vector<TParameter>;

// The letters a parameter may have: not x, y, z (coordinates), e (Euler's
// number), r, s, t (the parameters of lines and planes in the worked
// solutions), nor d, f, g, h, i, j, l, o, which stand for other things in
// school (the constant of a plane, functions, lines, indices) or look like
// digits.
inline constexpr std::string_view Parameterbuchstaben = "abckmnpquvw";
bool IstParameterbuchstabe(char c);

// The parameter of the letter, or null.
const TParameter* ParameterVon(const TParameterliste& liste, char name);
TParameter* ParameterVon(TParameterliste& liste, char name);
// Puts p into the list in its alphabetical place, replacing one of its letter.
void ParameterEintragen(TParameterliste& liste, const TParameter& p);

} // namespace kalvorin
