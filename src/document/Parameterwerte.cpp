#include "document/Parameterwerte.h"

#include "storage/DokumentdateiFormat.h"
#include "zahlen/Term.h"
#include "zahlen/Zahlen.h"

#include <array>
#include <cmath>

namespace kalvorin {

namespace {

// The value of one stored term; false when it does not read or has none.
bool Termwert(const std::string& term, const TParameterliste& parameter, Real& wert) {
    const TTermergebnis t = TermLesen(term, parameter);
    return t.Gueltig() && TermWert(t.Term, parameter, wert);
}

// "a = 0,5" or "a = 0,5 und k = 2": the values that differ from the list's.
std::string Werte(const TListe& liste, const TParameterliste& werte) {
    std::string text;
    for (const TParameter& p : werte) {
        const TParameter* jetzt = ParameterVon(liste.Parameter(), p.Name);
        if (jetzt && jetzt->Wert == p.Wert) continue;
        if (!text.empty()) text += " und ";
        text += std::string(1, p.Name) + " = " + Zahltext(p.Wert);
    }
    if (text.empty())
        for (const TParameter& p : werte) {
            if (!text.empty()) text += ", ";
            text += std::string(1, p.Name) + " = " + Zahltext(p.Wert);
        }
    return text;
}

// Why the element with its numbers put in has no shape, or empty.
std::string GestaltFehler(const TDreiDBasisElement& e) {
    switch (e.Art) {
    case TElementart::DGerade:
        if (e.Festlegung == TGerade::GPAR && IstNullvektor(Als<TGerade>(e).Richtung))
            return "wird der Richtungsvektor der Geraden " + e.Name + " zum Nullvektor";
        break;
    case TElementart::DEbene: {
        const auto& p = Als<TEbene>(e);
        if (e.Festlegung == TEbene::ENOR && IstNullvektor(p.Normale))
            return "wird der Normalenvektor der Ebene " + e.Name + " zum Nullvektor";
        if (e.Festlegung == TEbene::EPAR && IstNullvektor(Kreuzprodukt(p.Richtung1, p.Richtung2)))
            return "werden die Richtungsvektoren der Ebene " + e.Name + " linear abhängig";
        break;
    }
    case TElementart::DKugel:
        if (!(Als<TKugel>(e).Radius > 0))
            return "ist der Radius der Kugel " + e.Name + " nicht positiv";
        break;
    case TElementart::DKreis:
        if (IstNullvektor(Als<TKreis>(e).Normale))
            return "wird der Normalenvektor des Kreises " + e.Name + " zum Nullvektor";
        if (!(Als<TKreis>(e).Radius > 0))
            return "ist der Radius des Kreises " + e.Name + " nicht positiv";
        break;
    default:
        break;
    }
    if (!e.StreckungsfaktorTerm.empty() && e.Streckungsfaktor == 0)
        return "wird der Streckungsfaktor von " + e.Name + " zu 0";
    return {};
}

// Why one term cannot take the values, or empty; wert receives its value.
std::string TermFehler(const std::string& term, const TDreiDBasisElement& e,
                       const TParameterliste& werte, Real& wert) {
    const TTermergebnis t = TermLesen(term, werte);
    const std::string genannt = TermAnzeige(term) + " von " + e.Name;
    if (!t.Gueltig()) return "kann der Term " + genannt + " nicht gelesen werden";
    if (!TermWert(t.Term, werte, wert)) return "hat der Term " + genannt + " keinen Wert";
    if (!(std::fabs(wert) <= MaxEingabe))
        return "liegt der Wert des Terms " + genannt + " außerhalb des Bereichs von -256 bis 256";
    return {};
}

} // namespace

bool TermeEinsetzen(TDreiDBasisElement& e, const TParameterliste& parameter) {
    if (!e.HatTerme()) return true;
    bool alle = true;
    std::array<Real*, 9> felder{};
    const int n = dokument::Zahlenfelder(e, felder);
    for (int i = 0; i < n && i < static_cast<int>(e.Terme.size()); ++i) {
        if (e.Terme[static_cast<std::size_t>(i)].empty()) continue;
        Real w = 0;
        if (Termwert(e.Terme[static_cast<std::size_t>(i)], parameter, w))
            *felder[static_cast<std::size_t>(i)] = w;
        else
            alle = false;
    }
    if (!e.StreckungsfaktorTerm.empty()) {
        Real w = 0;
        if (Termwert(e.StreckungsfaktorTerm, parameter, w))
            e.Streckungsfaktor = w;
        else
            alle = false;
    }
    return alle;
}

std::string ParameterwerteVerweigert(const TListe& liste, const TParameterliste& werte) {
    for (int i = 1; i <= liste.Anzahl(); ++i) {
        const TDreiDBasisElement& e = *liste[i];
        if (!e.HatTerme()) continue;
        // The element with the new values, on a copy of its own.
        std::unique_ptr<TDreiDBasisElement> probe = NeuesElement(e.ArtNummer());
        probe->KopiereWerte(e);
        std::array<Real*, 9> ziel{};
        const int n = dokument::Zahlenfelder(*probe, ziel);
        std::string fehler;
        for (int k = 0; k < static_cast<int>(e.Terme.size()) && fehler.empty(); ++k) {
            const std::string& term = e.Terme[static_cast<std::size_t>(k)];
            Real w = 0;
            if (term.empty()) continue;
            fehler = TermFehler(term, e, werte, w);
            if (fehler.empty() && k < n) *ziel[static_cast<std::size_t>(k)] = w;
        }
        if (fehler.empty() && !e.StreckungsfaktorTerm.empty()) {
            Real w = 0;
            fehler = TermFehler(e.StreckungsfaktorTerm, e, werte, w);
            if (fehler.empty()) probe->Streckungsfaktor = w;
        }
        if (fehler.empty()) fehler = GestaltFehler(*probe);
        if (!fehler.empty()) return "Für " + Werte(liste, werte) + " " + fehler + ".";
    }
    return {};
}

std::vector<const TDreiDBasisElement*> ElementeMitParameter(const TListe& liste, char name) {
    std::vector<const TDreiDBasisElement*> r;
    for (int i = 1; i <= liste.Anzahl(); ++i) {
        const TDreiDBasisElement& e = *liste[i];
        bool benutzt = false;
        const auto pruefen = [&](const std::string& term) {
            if (term.empty() || benutzt) return;
            const TTermergebnis t = TermLesen(term, liste.Parameter());
            benutzt = t.Gueltig() ? BenutztParameter(t.Term, name)
                                  : BuchstabenImText(term).find(name) != std::string::npos;
        };
        for (const std::string& t : e.Terme)
            pruefen(t);
        pruefen(e.StreckungsfaktorTerm);
        if (benutzt) r.push_back(&e);
    }
    return r;
}

} // namespace kalvorin
