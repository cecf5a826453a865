// The derivations of the parallelogram's corner, the diagonals' point and
// the trace points and lines in the document file: earlier versions read
// them as free elements at their numbers and lose only the quadrilaterals
// and pyramids; this version reads them back with their derivations.

#include "storage/Dokumentdatei.h"

#include "model/Konstruktionsarten.h"
#include "model/Meldungen.h"

#include "EinstellungenSichern.h"
#include "FruehererLeser.h"
#include "model/ElementBauer.h"

#include <gtest/gtest.h>

#include <set>

using namespace kalvorin;
using frueher::TFassung;

namespace {

void Ableiten(TDreiDBasisElement& e, TEntstehungsart code, TDreiDBasisElement* a,
              TDreiDBasisElement* b = nullptr, TDreiDBasisElement* c = nullptr, Real zahl = 0) {
    e.Entstehung.Art = code;
    e.Entstehung.Elemente[0].Element = a;
    e.Entstehung.Elemente[1].Element = b;
    e.Entstehung.Elemente[2].Element = c;
    e.Entstehung.Elemente[2].Zahl = zahl;
}

// A, B, C and the corner D that completes them (27), the parallelogram Q,
// its diagonals' point M (28), the line g with its trace point S12 (29),
// the plane E with S1 (29) and s12 (30), N the midpoint of S12 and A, the
// apex Z and the pyramid QP over Q.
struct TSpurdokument {
    TListe Liste;
    TSpurdokument() {
        test::TElementBauer b(Liste);
        auto* a = b.P("A", {1, 0, 0});
        auto* pb = b.P("B", {3, 1, 0});
        auto* c = b.P("C", {4, 4, 1});
        auto* d = b.P("D", {2, 3, 1});
        Ableiten(*d, TEntstehungsart::Parallelogrammpunkt, a, pb, c);
        auto* q = b.Vi("Q", a, pb, c, d);
        auto* m = b.P("M", {2.5L, 2, 0.5L});
        Ableiten(*m, TEntstehungsart::Diagonalenschnittpunkt, q);
        auto* g = b.G("g", {5, 0, 3}, {1, -2, 1});
        auto* s12 = b.P("S12", {2, 6, 0});
        Ableiten(*s12, TEntstehungsart::Spurpunkt, g, nullptr, nullptr, 12);
        auto* e = b.ENOR("E", {2, 3, 6}, -12);
        auto* s1 = b.P("S1", {6, 0, 0});
        Ableiten(*s1, TEntstehungsart::Spurpunkt, e, nullptr, nullptr, 1);
        auto* sg = b.G("s12", {6, 0, 0}, {-6, 4, 0});
        Ableiten(*sg, TEntstehungsart::Spurgerade, e, nullptr, nullptr, 12);
        auto* n = b.P("N", {1.5L, 3, 0});
        Ableiten(*n, TEntstehungsart::Mittelpunkt, s12, a);
        auto* z = b.P("Z", {0, 0, 5});
        b.Py4("QP", q, z);
    }
};

const TDreiDBasisElement* Element(const TListe& l, const std::string& name) {
    for (int i = 1; i <= l.Anzahl(); ++i)
        if (l[i]->Name == name) return l[i];
    return nullptr;
}

class SpurDatei : public ::testing::TestWithParam<TFassung> {};

TEST_P(SpurDatei, EarlierVersionsLoseOnlyTheQuadrilateralsAndReadTheRestFree) {
    test::TEinstellungenSichern sichern;
    const TSpurdokument d;
    const auto inhalt = DokumentInhalt(d.Liste, TKoordinatensystem());
    ASSERT_TRUE(inhalt);
    TListe gelesen;
    const frueher::TGelesen g = frueher::FrueherLesen(*inhalt, gelesen, GetParam());
    EXPECT_TRUE(g.Ganz) << "Einlesefehler";
    std::set<std::string> verloren;
    for (const auto& [name, grund] : g.Bericht)
        verloren.insert(name);
    EXPECT_EQ(verloren, (std::set<std::string>{"Q", "QP"}));
    EXPECT_EQ(gelesen.Anzahl(), d.Liste.Anzahl() - 2);
    for (const char* name : {"D", "M", "S12", "S1"}) {
        const TDreiDBasisElement* p = Element(gelesen, name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->Entstehung.Art, TEntstehungsart::keine) << name;
        EXPECT_EQ(Als<TfrPunkt>(*p).Koordinaten, Als<TfrPunkt>(*Element(d.Liste, name)).Koordinaten)
            << name;
    }
    const TDreiDBasisElement* s12 = Element(gelesen, "s12");
    ASSERT_NE(s12, nullptr);
    EXPECT_EQ(s12->Entstehung.Art, TEntstehungsart::keine);
    EXPECT_EQ(Als<TGerade>(*s12).Punkt, (TTripel{6, 0, 0}));
    EXPECT_EQ(Als<TGerade>(*s12).Richtung, (TTripel{-6, 4, 0}));
    // What builds on a trace point keeps its own derivation.
    const TDreiDBasisElement* n = Element(gelesen, "N");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Entstehung.Art, TEntstehungsart::Mittelpunkt);
    EXPECT_EQ(n->Entstehung.Elemente[0].Element, Element(gelesen, "S12"));
}

INSTANTIATE_TEST_SUITE_P(Fassungen, SpurDatei,
                         ::testing::Values(TFassung::Entwurf, TFassung::ErsteKugeln));

TEST(SpurDatei, ThisVersionReadsEveryDerivationWithItsNumberAndWritesTheSameBytes) {
    test::TEinstellungenSichern sichern;
    TMeldungsProtokoll protokoll;
    const TSpurdokument d;
    const auto inhalt = DokumentInhalt(d.Liste, TKoordinatensystem());
    ASSERT_TRUE(inhalt);
    EXPECT_NE(inhalt->find("Herleitung=27|Parallelogrammpunkt"), std::string::npos);
    EXPECT_NE(inhalt->find("Herleitungselemente=A|B|C"), std::string::npos);
    EXPECT_NE(inhalt->find("Herleitung=29|Spurpunkt"), std::string::npos);
    EXPECT_NE(inhalt->find("Herleitungselemente=g||12"), std::string::npos);
    EXPECT_NE(inhalt->find("Herleitung=30|Spurgerade"), std::string::npos);
    TListe liste;
    TKoordinatensystem ks;
    TRollenMenge rollen = 0;
    bool ganz = false;
    ASSERT_TRUE(DokumentAusInhaltLesen(*inhalt, "s.kvr", liste, ks, rollen, false, &ganz));
    EXPECT_TRUE(ganz);
    EXPECT_TRUE(protokoll.Eintraege.empty());
    for (const char* name : {"D", "M", "S12", "S1", "s12"}) {
        const TDreiDBasisElement* e = Element(liste, name);
        const TDreiDBasisElement* vorher = Element(d.Liste, name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->Entstehung.Art, vorher->Entstehung.Art) << name;
        EXPECT_EQ(e->Entstehung.Elemente[0].Element->Name,
                  vorher->Entstehung.Elemente[0].Element->Name)
            << name;
        EXPECT_EQ(e->Entstehung.Elemente[2].Zahl, vorher->Entstehung.Elemente[2].Zahl) << name;
    }
    EXPECT_EQ(Element(liste, "D")->Entstehung.Elemente[2].Element, Element(liste, "C"));
    EXPECT_EQ(DokumentInhalt(liste, ks), inhalt);
}

} // namespace
