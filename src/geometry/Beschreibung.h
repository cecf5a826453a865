#pragma once
// The one-line German descriptions of an element: how it came about (for
// derived elements) and how it is defined. The object list shows them as
// hints, the element dialogs in their group "Entstehung: ".

#include "model/Element.h"

#include <string>

namespace kalvorin {

// "S1 = g1 geschnitten mit E1" and so on; empty for an element that is not
// derived. Every non-empty text begins with the element's name and a blank.
std::string EntstehungsText(const TDreiDBasisElement& element);

// "g1 = Gerade( P1 , P2 )" and so on; a point given by coordinates (or
// derived) shows its evaluated coordinates.
std::string FestlegungsText(const TDreiDBasisElement& element);

// Where a trace lies, by its number (geometry/Konstruktion.h): "in der
// x₁x₂-Ebene" for 12, 13, 23, "auf der x₁-Achse" for 1, 2, 3 (x, y, z
// where the axes are not indexed); empty for other numbers.
std::string SpurOrt(int nummer);

// The name of the element as the texts beyond the dialogs and the file show
// it: a trace point or trace line under its usual name (S12, S1, s23)
// with its digits as subscripts (S₁₂, S₁, s₂₃); every other name as it is.
std::string Anzeigename(const TDreiDBasisElement& element);

// Why four corners in order make no quadrilateral (a code of ViereckPruefen),
// in the words of the quadrilateral dialog; empty for KeinFehler.
std::string ViereckFehlertext(int fehler);

} // namespace kalvorin
