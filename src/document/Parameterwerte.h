#pragma once
// The terms of the elements at the values of the document's parameters:
// the rebuild puts their values into the elements' numbers, and a change of
// the values is refused where a term or an element would not survive it.

#include "model/Liste.h"

#include <string>

namespace kalvorin {

// Puts the values of the element's terms at the parameters into its numbers.
// A term that does not read or has no value there leaves its number as it
// is; false then.
bool TermeEinsetzen(TDreiDBasisElement& e, const TParameterliste& parameter);

// Why the elements of the list cannot take the parameters' values (in
// German, naming the element and the term), or empty when they can: every
// term has a value in -256..256, and no element loses its shape (a line
// without direction, a plane without normal, a dilation by 0).
std::string ParameterwerteVerweigert(const TListe& liste, const TParameterliste& werte);

// The elements whose terms use the parameter, in list order.
std::vector<const TDreiDBasisElement*> ElementeMitParameter(const TListe& liste, char name);

} // namespace kalvorin
