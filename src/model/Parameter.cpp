#include "model/Parameter.h"

#include <algorithm>

namespace kalvorin {

bool IstParameterbuchstabe(char c) {
    return c != '\0' && Parameterbuchstaben.find(c) != std::string_view::npos;
}

const TParameter* ParameterVon(const TParameterliste& liste, char name) {
    for (const TParameter& p : liste)
        if (p.Name == name) return &p;
    return nullptr;
}

TParameter* ParameterVon(TParameterliste& liste, char name) {
    for (TParameter& p : liste)
        if (p.Name == name) return &p;
    return nullptr;
}

void ParameterEintragen(TParameterliste& liste, const TParameter& p) {
    if (TParameter* da = ParameterVon(liste, p.Name)) {
        *da = p;
        return;
    }
    const auto stelle = std::find_if(liste.begin(), liste.end(),
                                     [&p](const TParameter& q) { return q.Name > p.Name; });
    liste.insert(stelle, p);
}

} // namespace kalvorin
