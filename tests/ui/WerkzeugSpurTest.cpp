// "kalvorin-tool apply" and "solve" with the constructions on figures and
// traces: the parallelogram's corner and quadrilateral, the trace points of
// a line, and their worked solutions.

#include "storage/TestOrdner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>

using namespace kalvorin;

namespace {

std::string Ausgabe(const std::string& befehl) {
    std::string aus;
    std::unique_ptr<FILE, int (*)(FILE*)> p(::popen(befehl.c_str(), "r"), ::pclose);
    if (!p) return aus;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p.get())) > 0;)
        aus.append(puffer, n);
    return aus;
}

const std::string Werkzeug = "QT_QPA_PLATFORM=offscreen '" KALVORIN_WERKZEUG "' ";

const char* const Dokument = "[A]\r\nElementart=0|DfrPunkt\r\nKoord=1|0|0\r\nPunktform=0\r\n"
                             "[B]\r\nElementart=0|DfrPunkt\r\nKoord=3|1|0\r\nPunktform=0\r\n"
                             "[C]\r\nElementart=0|DfrPunkt\r\nKoord=4|4|1\r\nPunktform=0\r\n"
                             "[g]\r\nElementart=5|DGerade\r\nGPAR=5|0|3|1|-2|1\r\n";

TEST(WerkzeugSpur, ApplyCompletesTheParallelogramAndMakesTheTracePoints) {
    test::TTestOrdner ordner;
    const std::string ein = ordner / "ein.kvr", aus = ordner / "aus.kvr";
    test::DateiSchreiben(ein, Dokument);
    const std::string meldung =
        Ausgabe(Werkzeug + "apply '" + ein + "' '" + aus +
                "' Markieren=A,B,C ParallelogrammClick Markieren=Q1 "
                "DiagonalenschnittpunktClick Markieren=g SpurpunkteClick 2>&1");
    EXPECT_EQ(meldung.find("nicht verfügbar"), std::string::npos) << meldung;
    const nlohmann::json j =
        nlohmann::json::parse(Ausgabe(Werkzeug + "dump '" + aus + "'"), nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    const auto& e = j["elements"];
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[4]["derivation"], 27);
    EXPECT_EQ(e[4]["exact"]["point"], nlohmann::json::array({"2", "3", "1"}));
    EXPECT_EQ(e[5]["kind"], 18);
    EXPECT_EQ(e[6]["derivation"], 28);
    EXPECT_EQ(e[6]["exact"]["point"], nlohmann::json::array({"5/2", "2", "1/2"}));
    EXPECT_EQ(e[7]["name"], "S12");
    EXPECT_EQ(e[7]["derivation"], 29);
    EXPECT_EQ(e[9]["exact"]["point"], nlohmann::json::array({"0", "10", "-2"}));
}

TEST(WerkzeugSpur, SolveShowsTheFourthCornerAndTheTracePoints) {
    test::TTestOrdner ordner;
    const std::string ein = ordner / "ein.kvr";
    test::DateiSchreiben(ein, Dokument);
    const std::string parallelogramm =
        Ausgabe(Werkzeug + "solve '" + ein + "' Markieren=A,B,C ParallelogrammClick");
    EXPECT_NE(parallelogramm.find("D(2|3|1)"), std::string::npos) << parallelogramm;
    const std::string spur = Ausgabe(Werkzeug + "solve '" + ein + "' Markieren=g SpurpunkteClick");
    EXPECT_NE(spur.find("S₂₃(0|10|−2)"), std::string::npos) << spur;
    const std::string latex =
        Ausgabe(Werkzeug + "solve --latex '" + ein + "' Markieren=g SpurpunkteClick");
    EXPECT_NE(latex.find("\\documentclass"), std::string::npos) << latex;
}

} // namespace
