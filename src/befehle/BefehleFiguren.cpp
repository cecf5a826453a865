// Constructions on figures and on the coordinate frame: completing three
// points to a parallelogram, the point where a quadrilateral's diagonals
// meet, and the trace points and trace lines of a line or a plane.

#include "befehle/Befehle.h"
#include "befehle/BefehleHilfen.h"
#include "document/Rueckgaengig.h"
#include "geometry/Beschreibung.h"
#include "geometry/Konstruktion.h"
#include "geometry/Schnitt.h"
#include "model/Auswahl.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace kalvorin {

namespace {

constexpr const char* CRLF = "\r\n";

} // namespace

bool Parallelogramm(TDokument& d) {
    if (Fall(d.Liste(), TBefehl::Parallelogramm) != TFall::Parallelogramm) return false;
    const TAuswahl m(d.Liste());
    if (m.P.size() != 3) return false;
    TDreiDBasisElement *a = m.P[0], *b = m.P[1], *c = m.P[2];
    const TKonstruktionsErgebnis r =
        Construct(static_cast<int>(TEntstehungsart::Parallelogrammpunkt), a, b, c);
    if (r.Fehler != KeinFehler) return false;
    std::array<TTripel, 4> ecken{};
    if (PunktAuswerten(*a, ecken[0]) != KeinFehler || PunktAuswerten(*b, ecken[1]) != KeinFehler ||
        PunktAuswerten(*c, ecken[2]) != KeinFehler)
        return false;
    ecken[3] = r.Geometrie.Punkt;
    // Three points apart and off one line always give a parallelogram.
    bool gleich = false;
    for (int i = 0; i < 3; ++i)
        gleich = gleich || Betrag(Verbindungsvektor(ecken[i], ecken[(i + 1) % 3])) <= Toleranz;
    if (gleich || ViereckPruefen(ecken) != KeinFehler) {
        const std::string drei = a->Name + ", " + b->Name + " und " + c->Name;
        Meldungen().Meldung((gleich ? "Zwei der Punkte " + drei + " sind identisch,"
                                    : "Die Punkte " + drei + " liegen auf einer Geraden,") +
                                CRLF + "ein Parallelogramm kann nicht ergänzt werden!",
                            TMeldungsart::Warnung);
        return false;
    }
    // Both or nothing.
    if (!befehle::Platz(d.Liste(), 2)) return false;
    return d.Aendern([&](TListe& liste) {
        int fehler = KeinFehler;
        TDreiDBasisElement* p =
            befehle::Konstruieren(liste, TEntstehungsart::Parallelogrammpunkt, {a, b, c}, fehler);
        if (!p) return false;
        if (TDreiDBasisElement* q = befehle::NeuMitName(liste, TElementart::DViereck))
            q->Bezuege = {a, b, c, p};
        d.SchrittNennen(SchrittFestlegen(*p));
        return true;
    });
}

bool Diagonalenschnittpunkt(TDokument& d) {
    if (Fall(d.Liste(), TBefehl::Diagonalenschnittpunkt) != TFall::Diagonalenschnittpunkt)
        return false;
    const TAuswahl m(d.Liste());
    if (m.Q.size() != 1) return false;
    TDreiDBasisElement* q = m.Q[0];
    const TKonstruktionsErgebnis r =
        Construct(static_cast<int>(TEntstehungsart::Diagonalenschnittpunkt), q);
    if (r.Fehler == FehlerViereckNichtKonvex) {
        Meldungen().Meldung("Die Diagonalen des Vierecks " + q->Name + " schneiden sich nicht," +
                                CRLF + "das Viereck ist nicht konvex!",
                            TMeldungsart::Warnung);
        return false;
    }
    if (r.Fehler != KeinFehler) return false;
    return d.Aendern([&](TListe& liste) {
        int fehler = KeinFehler;
        return befehle::Konstruieren(liste, TEntstehungsart::Diagonalenschnittpunkt,
                                     {q, nullptr, nullptr}, fehler) != nullptr;
    });
}

namespace {

// One trace a command may make: its code, its number and its usual name.
struct TSpur {
    TEntstehungsart Code;
    int Nummer;
    const char* Name;
};

constexpr TSpur GeradenSpuren[] = {{TEntstehungsart::Spurpunkt, 12, "S12"},
                                   {TEntstehungsart::Spurpunkt, 13, "S13"},
                                   {TEntstehungsart::Spurpunkt, 23, "S23"}};
constexpr TSpur EbenenSpuren[] = {
    {TEntstehungsart::Spurpunkt, 1, "S1"},    {TEntstehungsart::Spurpunkt, 2, "S2"},
    {TEntstehungsart::Spurpunkt, 3, "S3"},    {TEntstehungsart::Spurgerade, 12, "s12"},
    {TEntstehungsart::Spurgerade, 13, "s13"}, {TEntstehungsart::Spurgerade, 23, "s23"}};

// "x₁x₂-Ebene" or "x₁-Achse" for the number.
std::string Ort(int nummer) {
    const std::string o = SpurOrt(nummer);
    return o.substr(o.find(' ', o.find(' ') + 1) + 1);
}

// Why the source has no trace there: it runs parallel to the coordinate
// plane or axis, or lies in it (or holds the axis).
std::string OhneSpur(const TDreiDBasisElement& quelle, const TSpur& s) {
    TGeometrie g;
    Auswerten(quelle, g);
    const bool gerade = quelle.Art == TElementart::DGerade;
    const int k = SpurKoordinate(s.Nummer);
    const TTripel n = gerade ? g.Richtung1 : Kreuzprodukt(g.Richtung1, g.Richtung2);
    const Real abstand = gerade ? (k == 0 ? g.Punkt.x : (k == 1 ? g.Punkt.y : g.Punkt.z))
                                : Skalarprodukt(n, g.Punkt) / Betrag(n);
    const bool darin = std::fabs(abstand) <= Toleranz;
    const std::string wer = (gerade ? "Die Gerade " : "Die Ebene ") + quelle.Name;
    const std::string ort = Ort(s.Nummer);
    const std::string was =
        s.Code == TEntstehungsart::Spurgerade ? "keine Spurgerade" : "keinen Spurpunkt";
    if (!darin) return wer + " ist parallel zur " + ort + " und hat dort " + was + ".";
    if (gerade) return wer + " liegt in der " + ort + " und hat dort keinen Spurpunkt.";
    if (s.Code == TEntstehungsart::Spurgerade)
        return wer + " ist die " + ort + " und hat dort keine Spurgerade.";
    return "Die " + ort + " liegt in der Ebene " + quelle.Name +
           ": einen einzelnen Spurpunkt auf ihr gibt es nicht.";
}

} // namespace

bool Spurpunkte(TDokument& d) {
    const TFall fall = Fall(d.Liste(), TBefehl::Spurpunkte);
    const TAuswahl m(d.Liste());
    TDreiDBasisElement* quelle = nullptr;
    std::vector<TSpur> spuren;
    if (fall == TFall::SpurpunkteGerade && m.G.size() == 1) {
        quelle = m.G[0];
        spuren.assign(std::begin(GeradenSpuren), std::end(GeradenSpuren));
    } else if (fall == TFall::SpurenEbene && m.E.size() == 1) {
        quelle = m.E[0];
        spuren.assign(std::begin(EbenenSpuren), std::end(EbenenSpuren));
    }
    if (!quelle) return false;
    TGeometrie g;
    if (Auswerten(*quelle, g) != KeinFehler) return false;
    // Which exist; a point where an earlier one is (a line through an axis,
    // a plane through the origin) is not made twice.
    struct TGemacht {
        TSpur Spur;
        TTripel Punkt;
        int Gleich = -1; // the earlier trace point it coincides with
    };
    std::vector<TGemacht> gemacht;
    std::vector<std::string> hinweise;
    int neue = 0;
    for (const TSpur& s : spuren) {
        const TKonstruktionsErgebnis r =
            Construct(static_cast<int>(s.Code), quelle, nullptr, nullptr, s.Nummer);
        if (r.Fehler == FehlerKeineSpur) {
            hinweise.push_back(OhneSpur(*quelle, s));
            continue;
        }
        if (r.Fehler != KeinFehler) return false;
        TGemacht x{s, r.Geometrie.Punkt};
        if (s.Code == TEntstehungsart::Spurpunkt)
            for (std::size_t i = 0; i < gemacht.size(); ++i)
                if (gemacht[i].Gleich < 0 && gemacht[i].Spur.Code == s.Code &&
                    Betrag(Verbindungsvektor(gemacht[i].Punkt, x.Punkt)) <= Toleranz)
                    x.Gleich = static_cast<int>(i);
        if (x.Gleich < 0) ++neue;
        gemacht.push_back(x);
    }
    if (neue == 0 || !befehle::Platz(d.Liste(), neue)) {
        if (neue == 0 && !hinweise.empty()) {
            std::string t;
            for (const std::string& h : hinweise)
                t += (t.empty() ? "" : CRLF) + h;
            Meldungen().Meldung(t, TMeldungsart::Information);
        }
        return false;
    }
    std::vector<TDreiDBasisElement*> elemente(gemacht.size(), nullptr);
    const bool geaendert = d.Aendern([&](TListe& liste) {
        for (std::size_t i = 0; i < gemacht.size(); ++i) {
            const TGemacht& x = gemacht[i];
            if (x.Gleich >= 0) continue;
            int fehler = KeinFehler;
            elemente[i] = befehle::Konstruieren(liste, x.Spur.Code, {quelle, nullptr, nullptr},
                                                fehler, x.Spur.Nummer, x.Spur.Name);
            if (!elemente[i]) return i > 0;
            if (i == 0) d.SchrittNennen(SchrittFestlegen(*elemente[i]));
        }
        return true;
    });
    if (!geaendert) return false;
    for (std::size_t i = 0; i < gemacht.size(); ++i)
        if (gemacht[i].Gleich >= 0 && elemente[static_cast<std::size_t>(gemacht[i].Gleich)])
            hinweise.push_back("Der Spurpunkt " + SpurOrt(gemacht[i].Spur.Nummer) + " ist " +
                               Anzeigename(*elemente[static_cast<std::size_t>(gemacht[i].Gleich)]) +
                               ".");
    if (!hinweise.empty()) {
        std::string t;
        for (const std::string& h : hinweise)
            t += (t.empty() ? "" : CRLF) + h;
        Meldungen().Meldung(t, TMeldungsart::Information);
    }
    return true;
}

} // namespace kalvorin
