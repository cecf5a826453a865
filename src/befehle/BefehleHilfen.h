#pragma once
// What the command files share: the marked elements by kind, and adding
// elements without ever overrunning the list.

#include "document/Dokument.h"
#include "model/Meldungen.h"

#include <array>
#include <string>
#include <vector>

namespace kalvorin::befehle {

// The marked elements of the kind, in list order. For vectors a marked
// arrow stands for its vector, unless that vector is itself marked (then
// the vector is taken once, in its own place).
std::vector<TDreiDBasisElement*> Markierte(const TListe& liste, TElementart art);

// True when the list can take n more elements; otherwise the user is told
// and nothing may be added.
bool Platz(const TListe& liste, int n);

// A new element of the kind with the automatic name and, for a plane, the
// settings' transparency of new planes; null (after telling the user) on a
// full list.
TDreiDBasisElement* NeuMitName(TListe& liste, TElementart art);

// Takes back an element the command has just added; the running counter
// keeps its value.
void Zuruecknehmen(TListe& liste, TDreiDBasisElement* e);

// Adds the result of the construction with its derivation (the sources,
// and zahl as the number of the third operand where the code has one);
// null when the construction fails (the error code in fehler) or the list
// is full. Named automatically, or `name` where that is free.
TDreiDBasisElement* Konstruieren(TListe& l, TEntstehungsart code,
                                 const std::array<TDreiDBasisElement*, 3>& quellen, int& fehler,
                                 Real zahl = 0, const std::string& name = {});

} // namespace kalvorin::befehle
