// The worked solutions of two constructions: the fourth corner of a
// parallelogram, and the trace points and trace lines of a line or a plane.

#include "exakt/LoesungswegIntern.h"

#include "geometry/Beschreibung.h"
#include "geometry/Konstruktion.h"

#include <array>

namespace kalvorin::exakt {

using namespace loesungsweg;

namespace {

std::string MinusZeichen(Stil s) {
    return s == Stil::Text ? std::string(" ") + Minus + " " : std::string(" - ");
}

// "S₁₂", "s₁₃", "S₁": the name a trace has in the texts.
std::string Spurname(char buchstabe, int nummer) {
    static const char* const tief[3] = {"\xE2\x82\x81", "\xE2\x82\x82", "\xE2\x82\x83"};
    std::string n(1, buchstabe);
    for (char c : std::to_string(nummer))
        n += tief[c - '1'];
    return n;
}

// "x₁x₂-Ebene", "x₁-Achse".
std::string Ort(int nummer) {
    const std::string o = SpurOrt(nummer);
    return o.substr(o.find(' ', o.find(' ') + 1) + 1);
}

// The trace point of the line in the coordinate plane x_k = 0: the
// coordinate set to 0, solved for t.
void Spurpunkt(TWeg& w, const TGerade& g, int nummer) {
    const int k = SpurKoordinate(nummer);
    const std::string name = Spurname('S', nummer);
    const auto x = Koordinatennamen(TStil::Text);
    const TRational& pk = Koordinate(g.Punkt, k);
    const TRational& uk = Koordinate(g.Richtung, k);
    w.Satz("Spurpunkt " + name + " in der " + Ort(nummer) + ": dort ist " + x[k] + " = 0.");
    w.Formel([&](Stil s) {
        return Koordinatennamen(s)[k] + " = " + Terme({{pk, ""}, {uk, "t"}}, s) + " = 0";
    });
    if (uk.is_zero()) {
        w.Satz(pk.is_zero() ? "Die Gleichung gilt für jedes t: " + g.Name + " liegt in der " +
                                  Ort(nummer) + ", es gibt dort keinen einzelnen Spurpunkt."
                            : "Die Gleichung hat keine Lösung: " + g.Name + " ist parallel zur " +
                                  Ort(nummer) + ", es gibt dort keinen Spurpunkt.");
        return;
    }
    const TRational t = -pk / uk;
    w.Formel([&](Stil s) {
        return std::string(s == Stil::Latex ? "\\Rightarrow\\quad " : "⇒  ") + "t = " + Z(t, s);
    });
    TQTripel p = Summe(g.Punkt, Mal(g.Richtung, t));
    Koordinate(p, k) = 0;
    w.Formel({F([&](Stil s) { return Ortsvektor(s) + " = "; }), Spalte(g.Punkt),
              F([&](Stil s) { return " + " + K(t, s) + Mal(s); }), Spalte(g.Richtung),
              M(" = ", " = "), Spalte(p)});
    w.Satz({T("Spurpunkt: "), F([&](Stil s) { return PunktText(Name(name, s), p, s); })});
}

// The trace point of the plane on the axis k: the other two coordinates
// set to 0 in its coordinate form.
void Achsenpunkt(TWeg& w, const TEbene& e, int nummer) {
    const int k = SpurKoordinate(nummer);
    const std::string name = Spurname('S', nummer);
    const auto x = Koordinatennamen(TStil::Text);
    const TQTripel n = Normale(e);
    const TRational& nk = Koordinate(n, k);
    const int i = k == 0 ? 1 : 0, j = k == 2 ? 1 : 2;
    w.Satz("Spurpunkt " + name + " auf der " + Ort(nummer) + ": dort sind " + x[i] + " = " + x[j] +
           " = 0.");
    TQTripel nurK{0, 0, 0};
    Koordinate(nurK, k) = nk;
    w.Formel([&](Stil s) { return Linearform(nurK.x, nurK.y, nurK.z, s) + " = " + Z(e.K.d, s); });
    if (nk.is_zero()) {
        w.Satz(e.K.d.is_zero()
                   ? "Die Gleichung gilt für jeden Wert: die " + Ort(nummer) +
                         " liegt in der Ebene " + e.Name + "."
                   : "Die Gleichung hat keine Lösung: " + e.Name + " ist parallel zur " +
                         Ort(nummer) + ", es gibt dort keinen Spurpunkt.");
        return;
    }
    TQTripel p{0, 0, 0};
    Koordinate(p, k) = e.K.d / nk;
    if (nk != 1)
        w.Formel([&](Stil s) {
            return std::string(s == Stil::Latex ? "\\Rightarrow\\quad " : "⇒  ") +
                   Koordinatennamen(s)[k] + " = " + Z(Koordinate(p, k), s);
        });
    w.Satz({T("Spurpunkt: "), F([&](Stil s) { return PunktText(Name(name, s), p, s); })});
}

// The trace line of the plane in the coordinate plane x_k = 0.
void Spurgerade(TWeg& w, const TEbene& e, int nummer) {
    const int k = SpurKoordinate(nummer);
    const std::string name = Spurname('s', nummer);
    const auto x = Koordinatennamen(TStil::Text);
    TQTripel n = Normale(e);
    w.Satz("Spurgerade " + name + " in der " + Ort(nummer) + ": " + x[k] + " = 0 einsetzen.");
    TQTripel ohneK = n;
    Koordinate(ohneK, k) = 0;
    w.Formel(
        [&](Stil s) { return Linearform(ohneK.x, ohneK.y, ohneK.z, s) + " = " + Z(e.K.d, s); });
    const auto g = SpurgeradeAus(n, e.K.d, nummer);
    if (!g) {
        w.Satz(e.K.d.is_zero()
                   ? e.Name + " ist die " + Ort(nummer) + ", eine Spurgerade gibt es nicht."
                   : "Die Gleichung hat keine Lösung: " + e.Name + " ist parallel zur " +
                         Ort(nummer) + ", es gibt dort keine Spurgerade.");
        return;
    }
    const int i = k == 0 ? 1 : 0, j = k == 2 ? 1 : 2;
    if (!Koordinate(n, i).is_zero() && !Koordinate(n, j).is_zero() && !e.K.d.is_zero())
        w.Satz("Sie geht durch die Spurpunkte " + Spurname('S', i + 1) + " und " +
               Spurname('S', j + 1) + ":");
    else
        w.Satz("Eine Lösung als Punkt und eine Richtung in der " + Ort(nummer) + ":");
    GeradeZeigen(w, {name, g->Punkt, g->Richtung1, "t"});
}

} // namespace

std::optional<TLoesungsweg> Parallelogrammloesungsweg(const TListe& liste,
                                                      const TDreiDBasisElement& a,
                                                      const TDreiDBasisElement& b,
                                                      const TDreiDBasisElement& c,
                                                      const std::string& ergebnisname) {
    TWeg w;
    w.Liste = &liste;
    w.Ergebnisname = ergebnisname;
    return Schritte(w, [&](TExakteAuswertung& aus) {
        const std::string dn = w.Ergebnis("D");
        const std::string an = a.Name, bn = b.Name, cn = c.Name;
        w.Weg.Titel = "Lösungsweg: Parallelogramm " + an + bn + cn + dn;
        auto pa = aus.Punkt(&a), pb = aus.Punkt(&b), pc = aus.Punkt(&c);
        if (!pa || !pb || !pc) return (void)KeineExaktenWerte(w);
        const TQTripel d = Differenz(Summe(*pa, *pc), *pb);
        w.Satz({T("Im Parallelogramm " + an + bn + cn + dn + " ist "),
                F([&](Stil s) { return Strecke(an, dn, s) + " = " + Strecke(bn, cn, s); }),
                T(", also gilt für den vierten Eckpunkt:")});
        w.Formel({F([&](Stil s) {
                      return Vek(dn, s) + " = " + Vek(an, s) + " + " + Strecke(bn, cn, s) + " = " +
                             Vek(an, s) + " + " + Vek(cn, s) + MinusZeichen(s) + Vek(bn, s) + " = ";
                  }),
                  Spalte(*pa), M(" + ", " + "), Spalte(*pc), M(" − ", " - "), Spalte(*pb),
                  M(" = ", " = "), Spalte(d)});
        w.Satz({T("Vierter Eckpunkt: "), F([&](Stil s) { return PunktText(Name(dn, s), d, s); })});
    });
}

std::optional<TLoesungsweg> Spurloesungsweg(const TListe& liste, const TDreiDBasisElement& quelle) {
    TWeg w;
    w.Liste = &liste;
    if (quelle.Art != TElementart::DGerade && quelle.Art != TElementart::DEbene) return {};
    return Schritte(w, [&](TExakteAuswertung& aus) {
        if (quelle.Art == TElementart::DGerade) {
            w.Weg.Titel = "Lösungsweg: Spurpunkte der Geraden " + quelle.Name;
            bool gut = true;
            const TGerade g = GeradeVon(aus, &quelle, "t", gut);
            if (!gut) return (void)KeineExaktenWerte(w);
            GeradeZeigen(w, g);
            for (int nummer : {12, 13, 23})
                Spurpunkt(w, g, nummer);
            return;
        }
        w.Weg.Titel = "Lösungsweg: Spurpunkte und Spurgeraden der Ebene " + quelle.Name;
        const auto e = EbeneVon(aus, &quelle);
        if (!e) return (void)KeineExaktenWerte(w);
        KoordinatenformZeigen(w, *e);
        for (int nummer : {1, 2, 3})
            Achsenpunkt(w, *e, nummer);
        for (int nummer : {12, 13, 23})
            Spurgerade(w, *e, nummer);
    });
}

} // namespace kalvorin::exakt
