#include "befehle/BefehleHilfen.h"

#include "befehle/Befehle.h"
#include "geometry/Konstruktion.h"
#include "model/Auswahl.h"
#include "model/Ebenenfarben.h"
#include "model/StandardEinstellungen.h"

namespace kalvorin::befehle {

std::vector<TDreiDBasisElement*> Markierte(const TListe& liste, TElementart art) {
    return TAuswahl(liste).Von(art);
}

bool Platz(const TListe& liste, int n) {
    if (TListe::Kapazitaet - liste.Anzahl() >= n) return true;
    Meldungen().Meldung(std::string(ListeVollMeldung), TMeldungsart::Warnung);
    return false;
}

TDreiDBasisElement* NeuMitName(TListe& liste, TElementart art) {
    if (!Platz(liste, 1)) return nullptr;
    std::string name = liste.AutomatischerName(art);
    TDreiDBasisElement* e = liste.Neu(art);
    if (!e) return nullptr;
    e->Name = std::move(name);
    // A plane is see-through as the settings want new planes, like one made
    // in the plane dialog; the class itself stays opaque, because files
    // leave out a transparency of 0.
    // It takes the next plane colour, as in the plane dialog, not the
    // colour of new points, which would hide the points it is made from.
    if (art == TElementart::DEbene) {
        e->Transparenz = Einstellungen().EbenenTransparenz;
        e->Farbe = EbenenFarbfolge().Naechste();
    }
    return e;
}

void Zuruecknehmen(TListe& liste, TDreiDBasisElement* e) {
    if (const int slot = liste.SlotVon(e); slot > 0) liste.Loeschen(slot);
}

TDreiDBasisElement* Konstruieren(TListe& l, TEntstehungsart code,
                                 const std::array<TDreiDBasisElement*, 3>& q, int& fehler,
                                 Real zahl, const std::string& name) {
    const TKonstruktionsErgebnis r = Construct(static_cast<int>(code), q[0], q[1], q[2], zahl);
    fehler = r.Fehler;
    if (r.Fehler != KeinFehler) return nullptr;
    TDreiDBasisElement* e = NeuMitName(l, static_cast<TElementart>(r.Art));
    if (!e) return nullptr;
    if (!name.empty() && !l.NameVergeben(name)) e->Name = name;
    WerteEintragen(*e, r.Geometrie);
    e->Entstehung.Art = code;
    for (std::size_t i = 0; i < 3; ++i)
        e->Entstehung.Elemente[i].Element = q[i];
    e->Entstehung.Elemente[2].Zahl = zahl;
    return e;
}

} // namespace kalvorin::befehle
