// The calculations of the fourth parallelogram corner, the diagonals'
// point and the traces, by their codes, with the numbers of the traces and
// the sources they refuse.

#include "geometry/Konstruktion.h"

#include "Dokument.h"
#include "geometry/Beschreibung.h"
#include "geometry/Fehlercodes.h"
#include "model/StandardEinstellungen.h"

using namespace kalvorin;
using kalvorin::test::ErwarteTripel;
using kalvorin::test::TDokument;

namespace {

constexpr int Parallelogrammpunkt = 27, Diagonalenschnittpunkt = 28, Spurpunkt = 29,
              Spurgerade = 30;

TEST(SpurKonstruktion, FourthCornerOfTheParallelogram) {
    TDokument d;
    auto* a = d.P("A", {1, 0, 0});
    auto* b = d.P("B", {3, 1, 0});
    auto* c = d.P("C", {4, 4, 1});
    const auto r = Construct(Parallelogrammpunkt, a, b, c);
    ASSERT_EQ(r.Fehler, KeinFehler);
    EXPECT_EQ(r.Art, TElementart::DfrPunkt);
    EXPECT_EQ(r.Geometrie.Punkt, (TTripel{2, 3, 1}));
    EXPECT_EQ(Construct(Parallelogrammpunkt, a, b, nullptr).Fehler, FehlerBezug);
}

struct TDiagonalenFall {
    const char* Fall;
    std::array<TTripel, 4> Ecken;
    int Fehler;
    TTripel Punkt;
};

class Diagonalen : public ::testing::TestWithParam<TDiagonalenFall> {};

TEST_P(Diagonalen, MeetInsideAConvexQuadrilateralOnly) {
    const TDiagonalenFall& f = GetParam();
    TDokument d;
    auto* q = d.Vi("Q", d.P("A", f.Ecken[0]), d.P("B", f.Ecken[1]), d.P("C", f.Ecken[2]),
                   d.P("D", f.Ecken[3]));
    const auto r = Construct(Diagonalenschnittpunkt, q);
    EXPECT_EQ(r.Fehler, f.Fehler);
    if (f.Fehler == KeinFehler) ErwarteTripel(r.Geometrie.Punkt, f.Punkt, 1e-15L);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Diagonalen,
    ::testing::Values(TDiagonalenFall{"Quadrat",
                                      {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
                                      KeinFehler,
                                      {1, 1, 0}},
                      // A trapezoid in the plane x₁ = x₃, its parallel sides 3 : 1: the
                      // diagonals divide each other 3 : 1.
                      TDiagonalenFall{"Trapez",
                                      {{{0, 0, 0}, {3, 0, 3}, {2, 2, 2}, {1, 2, 1}}},
                                      KeinFehler,
                                      {1.5L, 1.5L, 1.5L}},
                      TDiagonalenFall{"Drachen",
                                      {{{0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {0, 4, 0}}},
                                      FehlerViereckNichtKonvex,
                                      {}},
                      TDiagonalenFall{"Ueberschlagen",
                                      {{{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}},
                                      FehlerViereckSeitenKreuzen,
                                      {}}),
    [](const auto& info) { return std::string(info.param.Fall); });

TEST(SpurKonstruktion, NumbersFitTheirSource) {
    TDokument d;
    auto* g = d.G("g", {5, 0, 3}, {1, -2, 1});
    auto* e = d.ENOR("E", {2, 3, 6}, -12);
    auto* p = d.P("P", {1, 1, 1});
    // A line has points in the coordinate planes, a plane on the axes.
    EXPECT_EQ(Construct(Spurpunkt, g, nullptr, nullptr, 12).Fehler, KeinFehler);
    EXPECT_EQ(Construct(Spurpunkt, g, nullptr, nullptr, 1).Fehler, FehlerBezug);
    EXPECT_EQ(Construct(Spurpunkt, e, nullptr, nullptr, 3).Fehler, KeinFehler);
    EXPECT_EQ(Construct(Spurpunkt, e, nullptr, nullptr, 23).Fehler, FehlerBezug);
    EXPECT_EQ(Construct(Spurpunkt, p, nullptr, nullptr, 12).Fehler, FehlerBezug);
    EXPECT_EQ(Construct(Spurpunkt, g, nullptr, nullptr, 0).Fehler, FehlerBezug);
    EXPECT_EQ(Construct(Spurgerade, e, nullptr, nullptr, 13).Fehler, KeinFehler);
    EXPECT_EQ(Construct(Spurgerade, e, nullptr, nullptr, 2).Fehler, FehlerBezug);
    EXPECT_EQ(Construct(Spurgerade, g, nullptr, nullptr, 12).Fehler, FehlerBezug);
    const auto s3 = Construct(Spurpunkt, e, nullptr, nullptr, 3);
    EXPECT_EQ(s3.Art, TElementart::DfrPunkt);
    ErwarteTripel(s3.Geometrie.Punkt, {0, 0, 2}, 1e-15L);
    const auto s13 = Construct(Spurgerade, e, nullptr, nullptr, 13);
    EXPECT_EQ(s13.Art, TElementart::DGerade);
    ErwarteTripel(s13.Geometrie.Punkt, {6, 0, 0}, 1e-15L);
    ErwarteTripel(s13.Geometrie.Richtung1, {-6, 0, 2}, 1e-15L);
}

TEST(SpurKonstruktion, NoneWhereTheSourceRunsAlongTheCoordinatePlaneOrAxis) {
    TDokument d;
    auto* g = d.G("g", {1, 2, 3}, {1, -1, 1e-9L}); // all but parallel to x₃ = 0
    auto* e = d.ENOR("E", {1, 1, 0}, -2);
    EXPECT_EQ(Construct(Spurpunkt, g, nullptr, nullptr, 12).Fehler, FehlerKeineSpur);
    EXPECT_EQ(Construct(Spurpunkt, e, nullptr, nullptr, 3).Fehler, FehlerKeineSpur);
    EXPECT_EQ(Construct(Spurgerade, e, nullptr, nullptr, 12).Fehler, KeinFehler);
    auto* x1x2 = d.ENOR("F", {0, 0, 2}, 0);
    EXPECT_EQ(Construct(Spurgerade, x1x2, nullptr, nullptr, 12).Fehler, FehlerKeineSpur);
}

TEST(SpurKonstruktion, WhereATraceLiesAndHowItsNameReads) {
    const bool vorher = Einstellungen().HeftAchsenIndiziert;
    Einstellungen().HeftAchsenIndiziert = true;
    EXPECT_EQ(SpurOrt(12), "in der x₁x₂-Ebene");
    EXPECT_EQ(SpurOrt(23), "in der x₂x₃-Ebene");
    EXPECT_EQ(SpurOrt(3), "auf der x₃-Achse");
    EXPECT_EQ(SpurOrt(4), "");
    EXPECT_EQ(SpurOrt(21), "");
    Einstellungen().HeftAchsenIndiziert = false;
    EXPECT_EQ(SpurOrt(13), "in der xz-Ebene");
    EXPECT_EQ(SpurOrt(2), "auf der y-Achse");
    Einstellungen().HeftAchsenIndiziert = vorher;

    TDokument d;
    auto* g = d.G("g", {5, 0, 3}, {1, -2, 1});
    const auto spur = [&](const std::string& name, TEntstehungsart code) {
        auto* p = d.P(name, {0, 0, 0});
        p->Entstehung.Art = code;
        p->Entstehung.Elemente[0].Element = g;
        return Anzeigename(*p);
    };
    EXPECT_EQ(spur("S12", TEntstehungsart::Spurpunkt), "S₁₂");
    EXPECT_EQ(spur("S3", TEntstehungsart::Spurpunkt), "S₃");
    EXPECT_EQ(spur("s23", TEntstehungsart::Spurgerade), "s₂₃");
    // Other names, and the usual names of other elements, read as they are.
    EXPECT_EQ(spur("P4", TEntstehungsart::Spurpunkt), "P4");
    EXPECT_EQ(spur("S4", TEntstehungsart::Spurpunkt), "S4");
    EXPECT_EQ(spur("S", TEntstehungsart::Spurpunkt), "S");
    EXPECT_EQ(spur("S21", TEntstehungsart::Spurpunkt), "S21");
    EXPECT_EQ(spur("S1", TEntstehungsart::Mittelpunkt), "S1");
}

} // namespace
