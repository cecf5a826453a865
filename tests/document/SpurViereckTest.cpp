// The constructions on figures and traces: the fourth corner of a
// parallelogram (which follows its three points), the point where a
// quadrilateral's diagonals meet, the trace points and trace lines of a
// line or a plane, and quadrilaterals and four-sided pyramids made from
// marked elements; with their offers, messages, exact values, undo
// captions, descriptions and worked solutions.

#include "ausgabe/Szenentext.h"
#include "befehle/Angebote.h"
#include "befehle/Messen.h"
#include "document/BefehleTest.h"
#include "exakt/ExakteGeometrie.h"
#include "exakt/Loesungsweg.h"
#include "geometry/Beschreibung.h"
#include "storage/EinstellungenSichern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kalvorin;

namespace {

TTripel Koordinaten(const TDreiDBasisElement* p) {
    return Als<TfrPunkt>(*p).Koordinaten;
}

std::string Weg(const TListe& l, exakt::TLoesungsart art) {
    const auto w = LoesungswegDerMarkierten(l, art);
    return w ? exakt::AlsText(*w) : std::string();
}

// ---- parallelogram ------------------------------------------------------

TEST(Parallelogramm, TheFourthCornerFollowsItsPointsAndTheQuadrilateralJoinsThem) {
    test::TEinstellungenSichern sichern;
    Einstellungen().Dezimaltrenner = ',';
    test::TBefehlsDokument d;
    auto* a = d.P("A", {1, 0, 0});
    auto* b = d.P("B", {3, 1, 0});
    auto* c = d.P("C", {4, 4, 1});
    d.Markieren({"A", "B", "C"});
    const TAngebote angebote = BerechneAngebote(d.L);
    EXPECT_TRUE(angebote[TBefehl::Parallelogramm].aktiv);
    EXPECT_EQ(angebote[TBefehl::Parallelogramm].Menue, "&Parallelogramm ergänzen");
    const std::string weg = Weg(d.L, exakt::TLoesungsart::Parallelogramm);
    EXPECT_NE(weg.find("D(2|3|1)"), std::string::npos) << weg;
    EXPECT_NE(weg.find("AD⃗ = BC⃗"), std::string::npos) << weg;

    ASSERT_TRUE(Parallelogramm(d.D));
    EXPECT_TRUE(d.Protokoll.Eintraege.empty());
    ASSERT_EQ(d.L.Anzahl(), 5);
    TDreiDBasisElement* p = d.L[4];
    const TDreiDBasisElement* q = d.L[5];
    EXPECT_EQ(p->Entstehung.Art, TEntstehungsart::Parallelogrammpunkt);
    EXPECT_TRUE(test::Nah(Koordinaten(p), {2, 3, 1}));
    ASSERT_EQ(q->Art, TElementart::DViereck);
    EXPECT_EQ(q->Bezuege[0], a);
    EXPECT_EQ(q->Bezuege[1], b);
    EXPECT_EQ(q->Bezuege[2], c);
    EXPECT_EQ(q->Bezuege[3], p);
    EXPECT_EQ(EntstehungsText(*p), p->Name + " = A + C − B ergänzt A, B, C zum Parallelogramm");
    EXPECT_EQ(d.D.Rueckgaengig().Caption(),
              "Rückgängig: Parallelogrammpunkt " + p->Name + " bilden");
    exakt::TExakteAuswertung ausw;
    const auto exakt = ausw.Punkt(p);
    ASSERT_TRUE(exakt.has_value());
    EXPECT_EQ(exakt->x, 2);
    EXPECT_EQ(exakt->y, 3);
    EXPECT_EQ(exakt->z, 1);

    // D follows a drag of A.
    ASSERT_TRUE(d.D.PunktVerschieben(1, {0, 0, 0}));
    EXPECT_TRUE(test::Nah(Koordinaten(p), {1, 3, 1}));
    EXPECT_TRUE(exakt::ExaktStimmtMitDezimal(d.L));
}

TEST(Parallelogramm, RefusedForThreePointsOnALine) {
    test::TBefehlsDokument d;
    d.P("A", {0, 0, 0});
    d.P("B", {1, 1, 1});
    d.P("C", {2, 2, 2});
    d.Markieren({"A", "B", "C"});
    EXPECT_FALSE(Parallelogramm(d.D));
    EXPECT_EQ(d.EinzigeMeldung(TMeldungsart::Warnung),
              "Die Punkte A, B und C liegen auf einer Geraden,\r\n"
              "ein Parallelogramm kann nicht ergänzt werden!");
    EXPECT_EQ(d.L.Anzahl(), 3);
    d.P("A2", {0, 0, 0});
    d.Markieren({"A", "B", "A2"});
    EXPECT_FALSE(Parallelogramm(d.D));
    EXPECT_EQ(d.EinzigeMeldung(TMeldungsart::Warnung),
              "Zwei der Punkte A, B und A2 sind identisch,\r\n"
              "ein Parallelogramm kann nicht ergänzt werden!");
    EXPECT_EQ(d.L.Anzahl(), 4);
}

// ---- diagonals ------------------------------------------------------------

TEST(Diagonalenschnittpunkt, TheCentreOfASquareExactlyAndNoneForADart) {
    test::TBefehlsDokument d;
    auto* a = d.P("A", {0, 0, 0});
    auto* b = d.P("B", {2, 0, 0});
    auto* c = d.P("C", {2, 2, 0});
    auto* e = d.P("D", {0, 2, 0});
    d.Vi("Q", a, b, c, e);
    d.Markieren({"Q"});
    EXPECT_EQ(Fall(d.L, TBefehl::Diagonalenschnittpunkt), TFall::Diagonalenschnittpunkt);
    ASSERT_TRUE(Diagonalenschnittpunkt(d.D));
    const TDreiDBasisElement* m = d.Letztes();
    EXPECT_EQ(m->Entstehung.Art, TEntstehungsart::Diagonalenschnittpunkt);
    EXPECT_TRUE(test::Nah(Koordinaten(m), {1, 1, 0}));
    EXPECT_EQ(EntstehungsText(*m), m->Name + " ist der Schnittpunkt der Diagonalen von Q");
    exakt::TExakteAuswertung ausw;
    const auto exakt = ausw.Punkt(m);
    ASSERT_TRUE(exakt.has_value());
    EXPECT_EQ(exakt->x, 1);
    EXPECT_EQ(exakt->y, 1);

    // A dart: the diagonals' lines meet outside it.
    auto* f = d.P("F", {4, 0, 0});
    auto* g = d.P("G", {1, 1, 0});
    auto* h = d.P("H", {0, 4, 0});
    d.Vi("R", a, f, g, h);
    d.Markieren({"R"});
    const int vorher = d.L.Anzahl();
    EXPECT_FALSE(Diagonalenschnittpunkt(d.D));
    EXPECT_EQ(d.EinzigeMeldung(TMeldungsart::Warnung),
              "Die Diagonalen des Vierecks R schneiden sich nicht,\r\n"
              "das Viereck ist nicht konvex!");
    EXPECT_EQ(d.L.Anzahl(), vorher);
    // The centre follows a corner while the square stays convex; made a
    // dart, it has no centre and keeps its last place as a free point.
    ASSERT_TRUE(d.D.PunktVerschieben(3, {4, 4, 0}));
    EXPECT_TRUE(test::Nah(Koordinaten(m), {1, 1, 0}, 1e-15L));
    EXPECT_EQ(m->Entstehung.Art, TEntstehungsart::Diagonalenschnittpunkt);
    ASSERT_TRUE(d.D.PunktVerschieben(3, {0.5L, 0.5L, 0}));
    EXPECT_EQ(m->Entstehung.Art, TEntstehungsart::keine);
    EXPECT_TRUE(test::Nah(Koordinaten(m), {1, 1, 0}, 1e-15L));
}

// ---- trace points ---------------------------------------------------------

struct TSpurElement {
    std::string Name;
    TTripel Punkt;
    TTripel Richtung; // zero for a point
};

struct TSpurFall {
    const char* Fall;
    bool Ebene;   // the source: plane n·x + d = 0, or line a + t·u
    TTripel A, U; // line: point and direction; plane: its normal in A
    Real D;       // the plane's d
    std::vector<TSpurElement> Erwartet;
    std::string Meldung; // "" none
    std::vector<std::string> Weg;
};

void PrintTo(const TSpurFall& f, std::ostream* os) {
    *os << f.Fall;
}

class Spuren : public ::testing::TestWithParam<TSpurFall> {};

TEST_P(Spuren, ThoseThatExistOnceEachWithTheirNamesAndExactValues) {
    const TSpurFall& f = GetParam();
    test::TEinstellungenSichern sichern;
    Einstellungen().Dezimaltrenner = ',';
    Einstellungen().HeftAchsenIndiziert = true;
    test::TBefehlsDokument d;
    if (f.Ebene)
        d.ENOR("E", f.A, f.D);
    else
        d.G("g", f.A, f.U);
    d.Markieren({f.Ebene ? "E" : "g"});
    EXPECT_EQ(Fall(d.L, TBefehl::Spurpunkte),
              f.Ebene ? TFall::SpurenEbene : TFall::SpurpunkteGerade);
    EXPECT_EQ(BerechneAngebote(d.L)[TBefehl::Spurpunkte].Menue,
              f.Ebene ? "Sp&urpunkte und Spurgeraden bilden" : "Sp&urpunkte bilden");
    const std::string weg = Weg(d.L, exakt::TLoesungsart::Spurpunkte);
    for (const std::string& zeile : f.Weg)
        EXPECT_NE(weg.find(zeile), std::string::npos) << zeile << "\n" << weg;

    ASSERT_TRUE(Spurpunkte(d.D));
    if (f.Meldung.empty())
        EXPECT_TRUE(d.Protokoll.Eintraege.empty());
    else
        EXPECT_EQ(d.EinzigeMeldung(TMeldungsart::Information), f.Meldung);
    ASSERT_EQ(d.L.Anzahl(), 1 + static_cast<int>(f.Erwartet.size()));
    exakt::TExakteAuswertung ausw;
    for (std::size_t i = 0; i < f.Erwartet.size(); ++i) {
        const TSpurElement& x = f.Erwartet[i];
        const TDreiDBasisElement* e = d.L[2 + static_cast<int>(i)];
        EXPECT_EQ(e->Name, x.Name);
        TGeometrie g;
        ASSERT_EQ(Auswerten(*e, g), KeinFehler) << x.Name;
        EXPECT_TRUE(test::Nah(g.Punkt, x.Punkt, 1e-12L)) << x.Name;
        EXPECT_TRUE(test::Nah(g.Richtung1, x.Richtung, 1e-12L)) << x.Name;
        const bool punkt = IstNullvektor(x.Richtung);
        EXPECT_EQ(e->Art, punkt ? TElementart::DfrPunkt : TElementart::DGerade);
        EXPECT_EQ(e->Entstehung.Art,
                  punkt ? TEntstehungsart::Spurpunkt : TEntstehungsart::Spurgerade);
        EXPECT_EQ(e->Entstehung.Elemente[0].Element, d.L[1]);
        EXPECT_TRUE(ausw.Geometrie(e).has_value()) << x.Name;
    }
    EXPECT_TRUE(exakt::ExaktStimmtMitDezimal(d.L));
    EXPECT_EQ(d.D.Rueckgaengig().Caption(),
              "Rückgängig: Spurpunkt " + f.Erwartet[0].Name + " bilden");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spuren,
    ::testing::Values(
        TSpurFall{"Gerade",
                  false,
                  {5, 0, 3},
                  {1, -2, 1},
                  0,
                  {{"S12", {2, 6, 0}, {}}, {"S13", {5, 0, 3}, {}}, {"S23", {0, 10, -2}, {}}},
                  "",
                  {"x₃ = 3 + t = 0", "⇒  t = −3", "Spurpunkt: S₁₂(2|6|0)", "Spurpunkt: S₁₃(5|0|3)",
                   "x₁ = 5 + t = 0", "Spurpunkt: S₂₃(0|10|−2)"}},
        TSpurFall{"GeradeParallelZurX1X2Ebene",
                  false,
                  {1, 2, 3},
                  {1, -1, 0},
                  0,
                  {{"S13", {3, 0, 3}, {}}, {"S23", {0, 3, 3}, {}}},
                  "Die Gerade g ist parallel zur x₁x₂-Ebene und hat dort keinen Spurpunkt.",
                  {"Die Gleichung hat keine Lösung: g ist parallel zur x₁x₂-Ebene"}},
        TSpurFall{"GeradeInDerX1X2Ebene",
                  false,
                  {2, 0, 0},
                  {-2, 4, 0},
                  0,
                  {{"S13", {2, 0, 0}, {}}, {"S23", {0, 4, 0}, {}}},
                  "Die Gerade g liegt in der x₁x₂-Ebene und hat dort keinen Spurpunkt.",
                  {"Die Gleichung gilt für jedes t: g liegt in der x₁x₂-Ebene"}},
        TSpurFall{"Ebene",
                  true,
                  {2, 3, 6},
                  {},
                  -12,
                  {{"S1", {6, 0, 0}, {}},
                   {"S2", {0, 4, 0}, {}},
                   {"S3", {0, 0, 2}, {}},
                   {"s12", {6, 0, 0}, {-6, 4, 0}},
                   {"s13", {6, 0, 0}, {-6, 0, 2}},
                   {"s23", {0, 4, 0}, {0, -4, 2}}},
                  "",
                  {"E: 2x₁ + 3x₂ + 6x₃ = 12", "2x₁ = 12", "⇒  x₁ = 6", "Spurpunkt: S₁(6|0|0)",
                   "Spurpunkt: S₃(0|0|2)", "2x₁ + 3x₂ = 12",
                   "Sie geht durch die Spurpunkte S₁ und S₂"}},
        TSpurFall{
            "EbeneDurchDenUrsprung",
            true,
            {1, 1, 1},
            {},
            0,
            {{"S1", {0, 0, 0}, {}},
             {"s12", {0, 0, 0}, {-1, 1, 0}},
             {"s13", {0, 0, 0}, {-1, 0, 1}},
             {"s23", {0, 0, 0}, {0, -1, 1}}},
            "Der Spurpunkt auf der x₂-Achse ist S₁.\r\nDer Spurpunkt auf der x₃-Achse ist S₁.",
            {"Spurpunkt: S₂(0|0|0)"}},
        TSpurFall{"EbeneParallelZurX3Achse",
                  true,
                  {1, 1, 0},
                  {},
                  -2,
                  {{"S1", {2, 0, 0}, {}},
                   {"S2", {0, 2, 0}, {}},
                   {"s12", {2, 0, 0}, {-2, 2, 0}},
                   {"s13", {2, 0, 0}, {0, 0, 1}},
                   {"s23", {0, 2, 0}, {0, 0, 1}}},
                  "Die Ebene E ist parallel zur x₃-Achse und hat dort keinen Spurpunkt.",
                  {"Die Gleichung hat keine Lösung: E ist parallel zur x₃-Achse"}},
        TSpurFall{
            "DieX1X2Ebene",
            true,
            {0, 0, 1},
            {},
            0,
            {{"S3", {0, 0, 0}, {}}, {"s13", {0, 0, 0}, {1, 0, 0}}, {"s23", {0, 0, 0}, {0, 1, 0}}},
            "Die x₁-Achse liegt in der Ebene E: einen einzelnen Spurpunkt auf ihr gibt es "
            "nicht.\r\nDie x₂-Achse liegt in der Ebene E: einen einzelnen Spurpunkt auf ihr "
            "gibt es nicht.\r\nDie Ebene E ist die x₁x₂-Ebene und hat dort keine Spurgerade.",
            {"E ist die x₁x₂-Ebene, eine Spurgerade gibt es nicht."}}));

TEST(Spuren, FollowTheirSourceAndTakeTheAutomaticNameWhereTheirsIsTaken) {
    test::TBefehlsDokument d;
    auto* a = d.P("A", {5, 0, 3});
    auto* b = d.P("B", {6, -2, 4});
    d.GPP("g", a, b);
    d.P("S12", {9, 9, 9});
    d.Markieren({"g"});
    ASSERT_TRUE(Spurpunkte(d.D));
    ASSERT_EQ(d.L.Anzahl(), 7);
    const TDreiDBasisElement* s12 = d.L[5];
    EXPECT_NE(s12->Name, "S12");
    EXPECT_EQ(s12->Name.substr(0, 1), "P");
    EXPECT_EQ(Anzeigename(*s12), s12->Name);
    EXPECT_EQ(Anzeigename(*d.L[6]), "S₁₃");
    EXPECT_EQ(Anzeigename(*d["S12"]), "S12"); // a free point keeps its name
    EXPECT_EQ(EntstehungsText(*d.L[6]), "S13 ist der Spurpunkt von g in der x₁x₃-Ebene");
    EXPECT_EQ(ElementSatz(*d.L[6]).rfind("Punkt S₁₃ ist der Spurpunkt von g in der x₁x₃-Ebene", 0),
              0u)
        << ElementSatz(*d.L[6]);
    EXPECT_TRUE(test::Nah(Koordinaten(s12), {2, 6, 0}));
    // The line turns about A: (5|0|3) + t·(1|−2|2) meets x₃ = 0 at t = −3/2.
    ASSERT_TRUE(d.D.PunktVerschieben(2, {6, -2, 5}));
    EXPECT_TRUE(test::Nah(Koordinaten(s12), {3.5L, 3, 0}, 1e-15L));
}

// ---- creation from marks ------------------------------------------------

TEST(ViereckAusMarkierten, FourPointsInListOrderOrTheDialogsReason) {
    test::TBefehlsDokument d;
    auto* a = d.P("A", {0, 0, 0});
    auto* b = d.P("B", {2, 0, 0});
    auto* c = d.P("C", {2, 2, 0});
    auto* e = d.P("D", {0, 2, 0});
    d.P("F", {0, 0, 5});
    d.Markieren({"D", "B", "C", "A"});
    EXPECT_TRUE(BerechneAngebote(d.L)[TBefehl::ErzViereck].aktiv);
    ASSERT_TRUE(ErzViereck(d.D));
    const TDreiDBasisElement* q = d.Letztes();
    ASSERT_EQ(q->Art, TElementart::DViereck);
    EXPECT_EQ(q->Name, "Q1");
    EXPECT_EQ(q->Bezuege[0], a);
    EXPECT_EQ(q->Bezuege[1], b);
    EXPECT_EQ(q->Bezuege[2], c);
    EXPECT_EQ(q->Bezuege[3], e);

    // The quadrilateral and a point: the four-sided pyramid.
    d.Markieren({"Q1", "F"});
    EXPECT_EQ(Fall(d.L, TBefehl::ErzPyramide), TFall::PyramideQP);
    ASSERT_TRUE(ErzPyramide(d.D));
    const TDreiDBasisElement* py = d.Letztes();
    ASSERT_EQ(py->Art, TElementart::DPyramide4);
    EXPECT_EQ(py->Bezuege[0], q);
    EXPECT_EQ(py->Bezuege[1], d["F"]);

    // An apex in the base's plane.
    d.P("G", {5, 5, 0});
    d.Markieren({"Q1", "G"});
    const int vorher = d.L.Anzahl();
    EXPECT_FALSE(ErzPyramide(d.D));
    EXPECT_EQ(d.EinzigeMeldung(TMeldungsart::Warnung),
              "Die Spitze G liegt in der Grundflächenebene,\r\n"
              "die neue Pyramide kann nicht erzeugt werden!");
    EXPECT_EQ(d.L.Anzahl(), vorher);
}

struct TViereckFall {
    const char* Fall;
    std::vector<TTripel> Ecken;
    const char* Grund;
};

void PrintTo(const TViereckFall& f, std::ostream* os) {
    *os << f.Fall;
}

class ViereckAusPunkten : public ::testing::TestWithParam<TViereckFall> {};

TEST_P(ViereckAusPunkten, RefusedWithTheReasonTheDialogGives) {
    const TViereckFall& f = GetParam();
    test::TBefehlsDokument d;
    const char* namen[4] = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < 4; ++i)
        d.P(namen[i], f.Ecken[i]);
    d.Markieren({"A", "B", "C", "D"});
    EXPECT_FALSE(ErzViereck(d.D));
    EXPECT_EQ(d.EinzigeMeldung(TMeldungsart::Warnung),
              std::string(f.Grund) + "\r\nDas neue Viereck kann nicht erzeugt werden!");
    EXPECT_EQ(d.L.Anzahl(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ViereckAusPunkten,
    ::testing::Values(TViereckFall{"Gleich",
                                   {{0, 0, 0}, {0, 0, 0}, {2, 2, 0}, {0, 2, 0}},
                                   "Zwei Punkte sind identisch!"},
                      TViereckFall{"AufGerade",
                                   {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 2, 0}},
                                   "Drei aufeinanderfolgende Punkte liegen auf einer Geraden!"},
                      TViereckFall{"NichtEben",
                                   {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 1}},
                                   "Die vier Punkte liegen nicht in einer Ebene!"},
                      TViereckFall{"Ueberschlagen",
                                   {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}},
                                   "Die Seiten des Vierecks überschneiden sich!"}));

} // namespace
