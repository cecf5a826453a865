#include "geometry/Konstruktion.h"

#include "geometry/Kugelschnitt.h"
#include "model/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalvorin {

namespace {

TTripel Einheit(TTripel v) {
    Normieren(v);
    return v;
}

// The sources, evaluated; the first error ends the construction.
class TQuellen {
public:
    int Fehler = KeinFehler;

    TTripel Punkt(const TDreiDBasisElement* e) {
        TTripel p;
        if (Bereit(e)) Merke(PunktAuswerten(*e, p));
        return p;
    }
    TTripel Vektor(const TDreiDBasisElement* e) {
        TTripel v;
        if (Bereit(e)) Merke(VektorOderPfeilAuswerten(*e, v));
        return v;
    }
    TGeometrie Gerade(const TDreiDBasisElement* e) {
        TGeometrie g;
        if (Bereit(e)) Merke(GeradeAuswerten(*e, g.Punkt, g.Richtung1));
        return g;
    }
    // A sphere's centre, its radius in r.
    TTripel Kugel(const TDreiDBasisElement* e, Real& r) {
        TTripel m;
        if (Bereit(e))
            Merke(e->Art == TElementart::DKugel ? KugelAuswerten(*e, m, r) : FehlerBezug);
        return m;
    }
    TGeometrie Ebene(const TDreiDBasisElement* e) {
        TGeometrie g;
        if (Bereit(e)) Merke(EbeneAuswerten(*e, g.Punkt, g.Richtung1, g.Richtung2));
        return g;
    }

private:
    bool Bereit(const TDreiDBasisElement* e) {
        if (Fehler != KeinFehler) return false;
        if (e == nullptr) Fehler = FehlerBezug;
        return e != nullptr;
    }
    void Merke(int fehler) {
        if (Fehler == KeinFehler) Fehler = fehler;
    }
};

TKonstruktionsErgebnis Gerade(TTripel punkt, TTripel richtung) {
    return {KeinFehler, TElementart::DGerade, {punkt, richtung, {}}};
}

TKonstruktionsErgebnis Fehler(int fehler, TElementart art) {
    return {fehler, art, {}};
}

TKonstruktionsErgebnis Mittelgerade(const TGeometrie& g, const TGeometrie& h) {
    const TTripel a1 = g.Punkt, d1 = g.Richtung1, a2 = h.Punkt;
    TTripel d2 = h.Richtung1;
    if (Skalarprodukt(d1, d2) < 0) Negieren(d2);
    const TTripel p = Kreuzprodukt(d1, d2);
    if (IstNullvektor(p)) return Gerade(Mittelpunkt(a1, a2), d1);
    TTripel f, fg;
    if (int e = GeradeTrifftEbene(a1, d1, p, a2, d2, f); e != KeinFehler)
        return Fehler(e, TElementart::DGerade);
    if (int e = GeradeTrifftEbene(a2, d2, p, a1, d1, fg); e != KeinFehler)
        return Fehler(e, TElementart::DGerade);
    return Gerade(Mittelpunkt(f, fg), TripelSumme(Einheit(d1), Einheit(d2)));
}

TKonstruktionsErgebnis MittelEbene(const TGeometrie& e1, const TGeometrie& e2) {
    const TTripel n1 = Kreuzprodukt(e1.Richtung1, e1.Richtung2);
    TTripel n2 = Kreuzprodukt(e2.Richtung1, e2.Richtung2);
    const TTripel e = Kreuzprodukt(n1, n2);
    if (IstNullvektor(e))
        return {KeinFehler,
                TElementart::DEbene,
                {Mittelpunkt(e1.Punkt, e2.Punkt), e1.Richtung1, e1.Richtung2}};
    if (Skalarprodukt(n1, n2) < 0) Negieren(n2);
    const TTripel m = TripelSumme(Einheit(n1), Einheit(n2));
    // A point of the common line: where a direction of the second plane,
    // drawn from its point, meets the first.
    TTripel punkt;
    if (GeradeTrifftEbene(e1.Punkt, e1.Richtung1, e1.Richtung2, e2.Punkt, e2.Richtung1, punkt) !=
        KeinFehler) {
        if (int f = GeradeTrifftEbene(e1.Punkt, e1.Richtung1, e1.Richtung2, e2.Punkt, e2.Richtung2,
                                      punkt);
            f != KeinFehler)
            return Fehler(f, TElementart::DEbene);
    }
    return {KeinFehler, TElementart::DEbene, {punkt, e, Kreuzprodukt(e, m)}};
}

} // namespace

int GeradeTrifftEbene(TTripel a, TTripel u, TTripel v, TTripel b, TTripel d, TTripel& punkt) {
    const TTripel n = Kreuzprodukt(u, v);
    const Real nenner = Skalarprodukt(d, n);
    if (nenner == 0) return FehlerGeradeParallelEbene;
    punkt = GeradenPunkt(b, d, Skalarprodukt(TripelDifferenz(a, b), n) / nenner);
    return KeinFehler;
}

namespace {

using Q = const TDreiDBasisElement*;

TKonstruktionsErgebnis LotPE(Q q1, Q q2, Q, Real) {
    TQuellen quellen;
    const TTripel p = quellen.Punkt(q1);
    const TGeometrie e = quellen.Ebene(q2);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DGerade);
    return Gerade(p, Kreuzprodukt(e.Richtung1, e.Richtung2));
}

TKonstruktionsErgebnis LotPG(Q q1, Q q2, Q, Real) {
    TQuellen quellen;
    const TTripel p = quellen.Punkt(q1);
    const TGeometrie g = quellen.Gerade(q2);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DGerade);
    const TTripel w = Verbindungsvektor(p, g.Punkt);
    if (p == g.Punkt || IstNullvektor(Kreuzprodukt(g.Richtung1, w)))
        return Fehler(FehlerPunktAufGerade, TElementart::DGerade);
    return Gerade(p, Kreuzprodukt(g.Richtung1, Kreuzprodukt(g.Richtung1, w)));
}

TKonstruktionsErgebnis LotGG(Q q1, Q q2, Q, Real) {
    TQuellen quellen;
    const TGeometrie g = quellen.Gerade(q1);
    const TGeometrie h = quellen.Gerade(q2);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DGerade);
    const TTripel n = Kreuzprodukt(g.Richtung1, h.Richtung1);
    if (IstNullvektor(n)) return Fehler(FehlerGeradenParallel, TElementart::DGerade);
    TTripel f;
    if (int e = GeradeTrifftEbene(g.Punkt, g.Richtung1, n, h.Punkt, h.Richtung1, f);
        e != KeinFehler)
        return Fehler(e, TElementart::DGerade);
    return Gerade(f, n);
}

TKonstruktionsErgebnis MittelpunktBilden(Q q1, Q q2, Q, Real) {
    TQuellen quellen;
    const TTripel p = quellen.Punkt(q1);
    const TTripel q = quellen.Punkt(q2);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DfrPunkt);
    return {KeinFehler, TElementart::DfrPunkt, {Mittelpunkt(p, q), {}, {}}};
}

TKonstruktionsErgebnis SchwerpunktBilden(Q q1, Q q2, Q q3, Real) {
    TQuellen quellen;
    const TTripel p = quellen.Punkt(q1);
    const TTripel q = quellen.Punkt(q2);
    const TTripel r = quellen.Punkt(q3);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DfrPunkt);
    const TTripel s{(p.x + q.x + r.x) / 3, (p.y + q.y + r.y) / 3, (p.z + q.z + r.z) / 3};
    return {KeinFehler, TElementart::DfrPunkt, {s, {}, {}}};
}

TKonstruktionsErgebnis MittelgeradeBilden(Q q1, Q q2, Q, Real) {
    TQuellen quellen;
    const TGeometrie g = quellen.Gerade(q1);
    const TGeometrie h = quellen.Gerade(q2);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DGerade);
    return Mittelgerade(g, h);
}

TKonstruktionsErgebnis MittelEbeneBilden(Q q1, Q q2, Q, Real) {
    TQuellen quellen;
    const TGeometrie e1 = quellen.Ebene(q1);
    const TGeometrie e2 = quellen.Ebene(q2);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DEbene);
    return MittelEbene(e1, e2);
}

// A vector from one to three source vectors.
template <TTripel (*Verknuepfung)(TQuellen&, Q, Q, Q)>
TKonstruktionsErgebnis Vektorrechnung(Q q1, Q q2, Q q3, Real) {
    TQuellen quellen;
    const TTripel v = Verknuepfung(quellen, q1, q2, q3);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DVektor);
    return {KeinFehler, TElementart::DVektor, {{}, v, {}}};
}

TTripel Summe2(TQuellen& q, Q a, Q b, Q) {
    const TTripel u = q.Vektor(a);
    return TripelSumme(u, q.Vektor(b));
}
TTripel Summe3(TQuellen& q, Q a, Q b, Q c) {
    const TTripel u = q.Vektor(a);
    const TTripel v = q.Vektor(b);
    return TripelSumme(TripelSumme(u, v), q.Vektor(c));
}
TTripel GegenvektorVon(TQuellen& q, Q a, Q, Q) {
    TTripel v = q.Vektor(a);
    Negieren(v);
    return v;
}
TTripel Vektorprodukt(TQuellen& q, Q a, Q b, Q) {
    const TTripel u = q.Vektor(a);
    return Kreuzprodukt(u, q.Vektor(b));
}

// The sphere among the two sources (the first where both are), and the other.
std::pair<Q, Q> KugelUndAndere(Q q1, Q q2) {
    if (q1 && q1->Art == TElementart::DKugel) return {q1, q2};
    return {q2, q1};
}

// Where a line meets a sphere, the point of that number (1, 2) by the
// increasing parameter of the line; where it touches, both are the point
// of contact.
TKonstruktionsErgebnis KugelSchnittpunkt(Q q1, Q q2, Q, Real nummer) {
    TQuellen quellen;
    const auto [kugel, gerade] = KugelUndAndere(q1, q2);
    Real r = 0;
    const TTripel m = quellen.Kugel(kugel, r);
    const TGeometrie g = quellen.Gerade(gerade);
    if (!quellen.Fehler && gerade->Art != TElementart::DGerade) quellen.Fehler = FehlerBezug;
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DfrPunkt);
    const TKugelschnitt s = KugelGerade(m, r, g.Punkt, g.Richtung1);
    if (s.Anzahl == 0) return Fehler(FehlerKugelVerfehlt, TElementart::DfrPunkt);
    const std::size_t i = s.Anzahl == 2 && nummer == 2 ? 1 : 0;
    return {KeinFehler, TElementart::DfrPunkt, {s.Punkte[i], {}, {}}};
}

// Where a sphere touches a line, a plane or another sphere.
TKonstruktionsErgebnis Beruehrpunkt(Q q1, Q q2, Q, Real) {
    TQuellen quellen;
    const auto [kugel, andere] = KugelUndAndere(q1, q2);
    Real r = 0;
    const TTripel m = quellen.Kugel(kugel, r);
    TKugelschnitt s;
    if (!quellen.Fehler && andere && andere->Art == TElementart::DGerade) {
        const TGeometrie g = quellen.Gerade(andere);
        s = KugelGerade(m, r, g.Punkt, g.Richtung1);
    } else if (!quellen.Fehler && andere && andere->Art == TElementart::DEbene) {
        const TGeometrie e = quellen.Ebene(andere);
        s = KugelEbene(m, r, e.Punkt, Kreuzprodukt(e.Richtung1, e.Richtung2));
    } else if (!quellen.Fehler && andere && andere->Art == TElementart::DKugel) {
        Real r2 = 0;
        const TTripel m2 = quellen.Kugel(andere, r2);
        s = KugelKugel(m, r, m2, r2);
    } else if (!quellen.Fehler) {
        quellen.Fehler = FehlerBezug;
    }
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DfrPunkt);
    if (s.Anzahl != 1) return Fehler(FehlerKugelBeruehrtNicht, TElementart::DfrPunkt);
    return {KeinFehler, TElementart::DfrPunkt, {s.Punkte[0], {}, {}}};
}

// The plane at a point of the sphere, its normal from the centre to the
// point: given by point and normal (Richtung2 zero, see WerteEintragen).
TKonstruktionsErgebnis TangentialebeneBilden(Q q1, Q q2, Q, Real) {
    TQuellen quellen;
    Real r = 0;
    const TTripel m = quellen.Kugel(q1, r);
    const TTripel p = quellen.Punkt(q2);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DEbene);
    const TTripel n = Verbindungsvektor(m, p);
    if (!PunktAufKugel(n, r)) return Fehler(FehlerPunktNichtAufKugel, TElementart::DEbene);
    return {KeinFehler, TElementart::DEbene, {p, n, {}}};
}

// D = A + C − B: the corner that makes ABCD a parallelogram.
TKonstruktionsErgebnis ParallelogrammpunktBilden(Q q1, Q q2, Q q3, Real) {
    TQuellen quellen;
    const TTripel a = quellen.Punkt(q1);
    const TTripel b = quellen.Punkt(q2);
    const TTripel c = quellen.Punkt(q3);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DfrPunkt);
    return {KeinFehler, TElementart::DfrPunkt, {TripelDifferenz(TripelSumme(a, c), b), {}, {}}};
}

// Where the diagonals P1P3 and P2P4 of a quadrilateral meet, inside both.
TKonstruktionsErgebnis DiagonalenschnittpunktBilden(Q q1, Q, Q, Real) {
    std::array<TTripel, 4> ecken{};
    if (!q1 || q1->Art != TElementart::DViereck) return Fehler(FehlerBezug, TElementart::DfrPunkt);
    if (int f = ViereckAuswerten(*q1, ecken); f != KeinFehler)
        return Fehler(f, TElementart::DfrPunkt);
    if (int f = ViereckPruefen(ecken); f != KeinFehler) return Fehler(f, TElementart::DfrPunkt);
    TTripel s;
    if (!Diagonalenschnitt(ecken, s))
        return Fehler(FehlerViereckNichtKonvex, TElementart::DfrPunkt);
    return {KeinFehler, TElementart::DfrPunkt, {s, {}, {}}};
}

Real& Koordinate(TTripel& t, int i) {
    return i == 0 ? t.x : (i == 1 ? t.y : t.z);
}
Real Koordinate(const TTripel& t, int i) {
    return i == 0 ? t.x : (i == 1 ? t.y : t.z);
}

// Whether a of the length of v counts as zero for the constructions.
bool FastNullGegen(Real a, TTripel v) {
    return std::fabs(a) <= 1e-6L * Betrag(v);
}

// The trace point of a line in a coordinate plane (zahl 12, 13, 23) or of
// a plane on an axis (zahl 1, 2, 3).
TKonstruktionsErgebnis SpurpunktBilden(Q q1, Q, Q, Real zahl) {
    TQuellen quellen;
    const int nummer = static_cast<int>(zahl);
    if (q1 && q1->Art == TElementart::DGerade && SpurIstEbene(nummer)) {
        const TGeometrie g = quellen.Gerade(q1);
        if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DfrPunkt);
        const int k = SpurKoordinate(nummer);
        const Real uk = Koordinate(g.Richtung1, k);
        if (FastNullGegen(uk, g.Richtung1)) return Fehler(FehlerKeineSpur, TElementart::DfrPunkt);
        TTripel p = GeradenPunkt(g.Punkt, g.Richtung1, -Koordinate(g.Punkt, k) / uk);
        Koordinate(p, k) = 0;
        return {KeinFehler, TElementart::DfrPunkt, {p, {}, {}}};
    }
    if (q1 && q1->Art == TElementart::DEbene && SpurIstAchse(nummer)) {
        const TGeometrie e = quellen.Ebene(q1);
        if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DfrPunkt);
        const TTripel n = Kreuzprodukt(e.Richtung1, e.Richtung2);
        const int k = SpurKoordinate(nummer);
        const Real nk = Koordinate(n, k);
        if (FastNullGegen(nk, n)) return Fehler(FehlerKeineSpur, TElementart::DfrPunkt);
        TTripel p;
        Koordinate(p, k) = Skalarprodukt(n, e.Punkt) / nk;
        return {KeinFehler, TElementart::DfrPunkt, {p, {}, {}}};
    }
    return Fehler(FehlerBezug, TElementart::DfrPunkt);
}

// The trace line of a plane n·x = r in a coordinate plane x_k = 0 (zahl
// 12, 13, 23), with i < j the other two coordinates: through the points
// on the axes i and j where there are two (from the one on axis i to the
// one on axis j), else through the one there is along the other axis,
// else (through the origin) along (−n_j | n_i) shortened to components of
// at most 1; independent of the length of n.
TKonstruktionsErgebnis SpurgeradeBilden(Q q1, Q, Q, Real zahl) {
    TQuellen quellen;
    const int nummer = static_cast<int>(zahl);
    if (!q1 || q1->Art != TElementart::DEbene || !SpurIstEbene(nummer))
        return Fehler(FehlerBezug, TElementart::DGerade);
    const TGeometrie e = quellen.Ebene(q1);
    if (quellen.Fehler) return Fehler(quellen.Fehler, TElementart::DGerade);
    const TTripel n = Kreuzprodukt(e.Richtung1, e.Richtung2);
    const int k = SpurKoordinate(nummer);
    const int i = k == 0 ? 1 : 0, j = k == 2 ? 1 : 2;
    const Real ni = Koordinate(n, i), nj = Koordinate(n, j);
    const bool ohneI = FastNullGegen(ni, n), ohneJ = FastNullGegen(nj, n);
    if (ohneI && ohneJ) return Fehler(FehlerKeineSpur, TElementart::DGerade);
    const Real r = Skalarprodukt(n, e.Punkt);
    TTripel p, u;
    if (!ohneI && !ohneJ && !FastNullGegen(r, n)) {
        Koordinate(p, i) = r / ni;
        Koordinate(u, i) = -r / ni;
        Koordinate(u, j) = r / nj;
    } else if (ohneJ) {
        Koordinate(p, i) = r / ni;
        Koordinate(u, j) = 1;
    } else if (ohneI) {
        Koordinate(p, j) = r / nj;
        Koordinate(u, i) = 1;
    } else {
        const Real m = std::max(std::fabs(ni), std::fabs(nj));
        Koordinate(u, i) = -nj / m;
        Koordinate(u, j) = ni / m;
    }
    return Gerade(p, u);
}

using TRechnung = TKonstruktionsErgebnis (*)(Q, Q, Q, Real);
struct TRechenzeile {
    TEntstehungsart Code;
    TRechnung Rechnung;
};
using E = TEntstehungsart;

// The calculations by derivation code, in the order of the code.
constexpr TRechenzeile Rechnungen[] = {
    {E::LotPE, &LotPE},
    {E::LotPG, &LotPG},
    {E::LotGG, &LotGG},
    {E::Mittelpunkt, &MittelpunktBilden},
    {E::Schwerpunkt, &SchwerpunktBilden},
    {E::Mittelgerade, &MittelgeradeBilden},
    {E::MittelEbene, &MittelEbeneBilden},
    {E::Add2, &Vektorrechnung<&Summe2>},
    {E::Add3, &Vektorrechnung<&Summe3>},
    {E::Gegenvektor, &Vektorrechnung<&GegenvektorVon>},
    {E::VProdukt, &Vektorrechnung<&Vektorprodukt>},
    {E::KugelSchnittpunkt, &KugelSchnittpunkt},
    {E::Beruehrpunkt, &Beruehrpunkt},
    {E::Tangentialebene, &TangentialebeneBilden},
    {E::Parallelogrammpunkt, &ParallelogrammpunktBilden},
    {E::Diagonalenschnittpunkt, &DiagonalenschnittpunktBilden},
    {E::Spurpunkt, &SpurpunktBilden},
    {E::Spurgerade, &SpurgeradeBilden},
};

constexpr bool Aufsteigend() {
    for (std::size_t i = 1; i < std::size(Rechnungen); ++i)
        if (Rechnungen[i - 1].Code >= Rechnungen[i].Code) return false;
    return true;
}
static_assert(Aufsteigend(), "one calculation per code, in the order of the code");

TRechnung RechnungZu(int code) {
    for (const TRechenzeile& z : Rechnungen)
        if (static_cast<int>(z.Code) == code) return z.Rechnung;
    return nullptr;
}

} // namespace

bool SpurIstEbene(int nummer) {
    return nummer == 12 || nummer == 13 || nummer == 23;
}
bool SpurIstAchse(int nummer) {
    return nummer >= 1 && nummer <= 3;
}
int SpurKoordinate(int nummer) {
    switch (nummer) {
    case 12:
        return 2;
    case 13:
        return 1;
    case 23:
        return 0;
    default:
        return nummer - 1;
    }
}

bool Diagonalenschnitt(const std::array<TTripel, 4>& e, TTripel& s) {
    // P1 + a (P3 − P1) = P2 + b (P4 − P2), solved in the plane of the four.
    const TTripel d1 = Verbindungsvektor(e[0], e[2]);
    const TTripel d2 = Verbindungsvektor(e[1], e[3]);
    const TTripel w = Verbindungsvektor(e[0], e[1]);
    const TTripel n = Kreuzprodukt(d1, d2);
    const Real nn = Skalarprodukt(n, n);
    if (nn == 0) return false;
    const Real a = Skalarprodukt(Kreuzprodukt(w, d2), n) / nn;
    const Real b = Skalarprodukt(Kreuzprodukt(w, d1), n) / nn;
    // Both inside their diagonal, away from the corners.
    const Real t = 1e-6L;
    if (a <= t || a >= 1 - t || b <= t || b >= 1 - t) return false;
    s = GeradenPunkt(e[0], d1, a);
    return true;
}

bool PunktAufKugel(TTripel mp, Real r) {
    return std::fabs(Betrag(mp) - r) <= 1e-6L * std::max<Real>(1, r);
}

bool IstKonstruktion(int code) {
    return RechnungZu(code) != nullptr;
}

TKonstruktionsErgebnis Construct(int code, const TDreiDBasisElement* q1,
                                 const TDreiDBasisElement* q2, const TDreiDBasisElement* q3,
                                 Real zahl) {
    const TRechnung rechnung = RechnungZu(code);
    if (!rechnung) return Fehler(FehlerUnbekannteKonstruktion, TElementart::DfrPunkt);
    return rechnung(q1, q2, q3, zahl);
}

bool WerteEintragen(TDreiDBasisElement& element, const TGeometrie& g) {
    switch (element.Art) {
    case TElementart::DfrPunkt:
        static_cast<TfrPunkt&>(element).Koordinaten = g.Punkt;
        element.Festlegung = TfrPunkt::Koord;
        break;
    case TElementart::DVektor:
        static_cast<TVektor&>(element).Komponenten = g.Richtung1;
        element.Festlegung = TVektor::V;
        break;
    case TElementart::DGerade: {
        auto& gerade = static_cast<TGerade&>(element);
        gerade.Punkt = g.Punkt;
        gerade.Richtung = g.Richtung1;
        element.Festlegung = TGerade::GPAR;
        break;
    }
    case TElementart::DEbene: {
        auto& ebene = static_cast<TEbene&>(element);
        if (IstNullvektor(g.Richtung2)) { // point and normal
            ebene.Normale = g.Richtung1;
            ebene.d = -Skalarprodukt(g.Richtung1, g.Punkt);
            element.Festlegung = TEbene::ENOR;
            break;
        }
        ebene.Punkt = g.Punkt;
        ebene.Richtung1 = g.Richtung1;
        ebene.Richtung2 = g.Richtung2;
        element.Festlegung = TEbene::EPAR;
        break;
    }
    case TElementart::DKugel: {
        auto& kugel = static_cast<TKugel&>(element);
        kugel.Zentrum = g.Punkt;
        kugel.Radius = g.Radius;
        element.Festlegung = TKugel::MR;
        break;
    }
    case TElementart::DKreis: {
        auto& kreis = static_cast<TKreis&>(element);
        kreis.Zentrum = g.Punkt;
        kreis.Normale = g.Richtung1;
        kreis.Radius = g.Radius;
        element.Festlegung = TKreis::MNR;
        break;
    }
    default:
        return false;
    }
    element.Bezuege = {};
    return true;
}

} // namespace kalvorin
