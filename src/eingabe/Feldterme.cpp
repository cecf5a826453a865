#include "eingabe/Feldterme.h"

#include "zahlen/Term.h"
#include "zahlen/Zahlen.h"

#include <cmath>

namespace kalvorin {

TFeldwert FeldwertLesen(const TParameterliste& parameter, std::string_view text) {
    TFeldwert f;
    const TZahl z = ParseNumber(text);
    f.Wert = z.Wert;
    f.Code = z.Code;
    if (z.Code == ZahlGueltig || z.Code == ZahlLeer || parameter.empty()) return f;
    f.Wert = 0;
    const TTermergebnis t = TermLesen(text, parameter);
    if (!t.Gueltig()) {
        // A plain number out of range says so in the dialog's words.
        if (z.Code != ZahlAusserhalb) {
            f.Code = ZahlUngueltig;
            f.Fehler = t.Fehler;
        }
        return f;
    }
    Real w = 0;
    if (!TermWert(t.Term, parameter, w)) {
        f.Code = ZahlAusserhalb;
        if (HatParameter(t.Term)) {
            std::string werte;
            for (const TParameter& p : parameter) {
                if (!werte.empty()) werte += ", ";
                werte += std::string(1, p.Name) + " = " + Zahltext(p.Wert);
            }
            f.Fehler = "Der Term " + TermAnzeige(TermDateiform(text)) + " hat für " + werte +
                       " keinen Wert.";
        }
        return f;
    }
    if (!(std::fabs(w) <= MaxEingabe)) {
        f.Code = ZahlAusserhalb;
        return f;
    }
    f.Wert = w;
    f.Code = ZahlGueltig;
    if (HatParameter(t.Term)) f.Term = TermDateiform(text);
    return f;
}

TTripelwerte TripelwerteLesen(const TParameterliste& parameter, const TFeldTexte& texte) {
    TTripelwerte r;
    Real* ziel[3] = {&r.Werte.x, &r.Werte.y, &r.Werte.z};
    for (std::size_t i = 0; i < 3; ++i) {
        const TFeldwert f = FeldwertLesen(parameter, texte[i]);
        if (!f.Gueltig()) {
            r.Fehler = true;
            if (r.Termfehler.empty()) r.Termfehler = f.Fehler;
            continue;
        }
        *ziel[i] = f.Wert;
        r.Terme[i] = f.Term;
    }
    return r;
}

std::string TermZusatz(const std::string& termfehler) {
    return termfehler.empty() ? std::string() : "\r\n" + termfehler;
}

TTripel FeldwerteMitTermen(const TParameterliste& parameter, const TFeldTexte& texte,
                           const TFeldTexte& angezeigt, TTripel gehalten,
                           std::array<std::string, 3>& terme) {
    TTripel t = gehalten;
    Real* ziel[3] = {&t.x, &t.y, &t.z};
    for (std::size_t i = 0; i < 3; ++i) {
        if (texte[i] == angezeigt[i]) {
            // Shown and untouched: a held term stays as it was.
            const TFeldwert f = FeldwertLesen(parameter, texte[i]);
            terme[i] = f.Term;
            continue;
        }
        const TFeldwert f = FeldwertLesen(parameter, texte[i]);
        *ziel[i] = f.Wert;
        terme[i] = f.Term;
    }
    return t;
}

TFeldTexte FeldTexteMitTermen(TTripel t, const std::vector<std::string>& terme, std::size_t ab) {
    TFeldTexte texte = FeldTexte(t);
    for (std::size_t i = 0; i < 3; ++i)
        if (ab + i < terme.size() && !terme[ab + i].empty()) texte[i] = TermAnzeige(terme[ab + i]);
    return texte;
}

void TermeSetzen(TDreiDBasisElement& e, const std::vector<std::string>& terme) {
    e.Terme = terme;
    bool term = false;
    for (const std::string& t : terme)
        term = term || !t.empty();
    if (!term) e.Terme.clear();
}

} // namespace kalvorin
