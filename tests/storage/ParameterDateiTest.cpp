// Parameters and terms in the document file: the design's keys keep the
// current numbers, so that every earlier version reads the current state;
// the terms and the parameters stand beside them in keys and a section
// that earlier readers skip.

#include "storage/Dokumentdatei.h"

#include "model/Meldungen.h"

#include "Dateitext.h"
#include "EinstellungenSichern.h"
#include "FruehererLeser.h"
#include "model/ElementBauer.h"

#include <gtest/gtest.h>

using namespace kalvorin;

namespace {

// a = 1 in -5..5 with step 1; A(a|1|2a) at (1|1|2), the dilation centre Z
// with the factor 2a, and the free point B without terms.
struct TParameterdokument {
    TListe Liste;
    TParameterdokument() {
        Liste.Parameter() = {TParameter{.Name = 'a', .Wert = 1, .Von = -5, .Bis = 5, .Schritt = 1}};
        test::TElementBauer b(Liste);
        auto* a = b.P("A", {1, 1, 2});
        a->Terme = {"a", "", "2a"};
        auto* z = b.P("Z", {0, 0, 0});
        z->SetzeRolle(TRolle::IstStreckungszentrum, true);
        z->Streckungsfaktor = 2;
        z->StreckungsfaktorTerm = "2a";
        b.P("B", {3, 4, 5});
    }
};

std::string Inhalt(const TListe& l) {
    const auto inhalt = DokumentInhalt(l, TKoordinatensystem());
    EXPECT_TRUE(inhalt);
    return inhalt.value_or("");
}

bool Lesen(const std::string& inhalt, TListe& liste) {
    TKoordinatensystem ks;
    TRollenMenge rollen = 0;
    bool ganz = false;
    return DokumentAusInhaltLesen(inhalt, "test.kvr", liste, ks, rollen, false, &ganz) && ganz;
}

TEST(ParameterDatei, TheTermsStandBesideTheCurrentNumbers) {
    test::TEinstellungenSichern sichern;
    const TParameterdokument d;
    const std::string inhalt = Inhalt(d.Liste);
    EXPECT_NE(inhalt.find("[Parameter]\r\na=1|-5|5|1\r\n"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("Koord=1|1|2\r\nTerme=a|1|2a\r\n"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("Streckungsfaktor=2\r\nStreckungsfaktorTerm=2a\r\n"), std::string::npos)
        << inhalt;
    // B has no terms, and no key for them.
    EXPECT_EQ(inhalt.find("Terme", inhalt.find("[B]")), std::string::npos) << inhalt;
}

TEST(ParameterDatei, ReadsBackAndWritesTheSameBytes) {
    test::TEinstellungenSichern sichern;
    TMeldungsProtokoll protokoll;
    const TParameterdokument d;
    const std::string inhalt = Inhalt(d.Liste);
    TListe gelesen;
    ASSERT_TRUE(Lesen(inhalt, gelesen));
    EXPECT_EQ(gelesen.Parameter(), d.Liste.Parameter());
    const TDreiDBasisElement* a = gelesen.ElementMitName("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Terme, (std::vector<std::string>{"a", "", "2a"}));
    EXPECT_EQ(Als<TfrPunkt>(*a).Koordinaten, (TTripel{1, 1, 2}));
    EXPECT_EQ(gelesen.ElementMitName("Z")->StreckungsfaktorTerm, "2a");
    EXPECT_FALSE(gelesen.ElementMitName("B")->HatTerme());
    EXPECT_EQ(Inhalt(gelesen), inhalt);
    EXPECT_TRUE(protokoll.Eintraege.empty());
}

TEST(ParameterDatei, TermsWithSquaresAndBlanksComeBackAsTyped) {
    test::TEinstellungenSichern sichern;
    Einstellungen().Dezimaltrenner = ',';
    TMeldungsProtokoll protokoll;
    TListe liste;
    liste.Parameter() = {TParameter{.Name = 'a', .Wert = 2}, TParameter{.Name = 'k', .Wert = 1}};
    test::TElementBauer b(liste);
    b.V("v", {4, 2, 8})->Terme = {"a\u00B2", "3 - a/2 + k", "(a + 2)*a"};
    const std::string inhalt = Inhalt(liste);
    // The file is Windows-1252: "²" is its byte B2.
    EXPECT_NE(inhalt.find("Terme=a\xB2|3 - a/2 + k|(a + 2)*a\r\n"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("[Parameter]\r\na=2|-5|5|0,5\r\nk=1|-5|5|0,5\r\n"), std::string::npos)
        << inhalt;
    TListe gelesen;
    ASSERT_TRUE(Lesen(inhalt, gelesen));
    EXPECT_EQ(gelesen[1]->Terme, liste[1]->Terme);
}

TEST(ParameterDatei, AnEarlierReaderGetsTheCurrentValues) {
    test::TEinstellungenSichern sichern;
    const TParameterdokument d;
    TListe gelesen;
    const frueher::TGelesen g =
        frueher::FrueherLesen(Inhalt(d.Liste), gelesen, frueher::TFassung::Entwurf);
    EXPECT_TRUE(g.Ganz);
    EXPECT_TRUE(g.Bericht.empty());
    ASSERT_EQ(gelesen.Anzahl(), 3);
    EXPECT_EQ(Als<TfrPunkt>(*gelesen.ElementMitName("A")).Koordinaten, (TTripel{1, 1, 2}));
    EXPECT_EQ(gelesen.ElementMitName("Z")->Streckungsfaktor, 2);
}

TEST(ParameterDatei, ADocumentWithoutParametersHasNoTraceOfThem) {
    test::TEinstellungenSichern sichern;
    TParameterdokument d;
    d.Liste.Parameter().clear();
    for (int i = 1; i <= d.Liste.Anzahl(); ++i) {
        d.Liste[i]->Terme.clear();
        d.Liste[i]->StreckungsfaktorTerm.clear();
    }
    const std::string inhalt = Inhalt(d.Liste);
    EXPECT_EQ(inhalt.find("Parameter"), std::string::npos);
    EXPECT_EQ(inhalt.find("Term"), std::string::npos);
}

TEST(ParameterDatei, WhatDoesNotReadFallsBackOnTheNumbers) {
    test::TEinstellungenSichern sichern;
    TMeldungsProtokoll protokoll;
    // x is no parameter letter, b's value lies outside its range, c's
    // numbers do not read; A's term in q and B's in b stay their numbers.
    const std::string datei =
        test::Datei({"[Parameter]\na=1|-5|5|1\nx=1|-5|5|1\nb=9|-5|5|1\nc=1|-5|fünf|1",
                     "[A]\nElementart=0|DfrPunkt\nKoord=1|2|3\nTerme=a|2q|3b",
                     "[B]\nElementart=0|DfrPunkt\nKoord=4|5|6\nTerme=a|1", "[Notiz]\nText=a"});
    TListe gelesen;
    ASSERT_TRUE(Lesen(datei, gelesen));
    ASSERT_EQ(gelesen.Parameter().size(), 1u);
    EXPECT_EQ(gelesen.Parameter()[0].Name, 'a');
    EXPECT_EQ(gelesen.ElementMitName("A")->Terme, (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(Als<TfrPunkt>(*gelesen.ElementMitName("A")).Koordinaten, (TTripel{1, 2, 3}));
    // Too few terms: the rest are plain numbers.
    EXPECT_EQ(gelesen.ElementMitName("B")->Terme, (std::vector<std::string>{"a", "", ""}));
}

TEST(ParameterDatei, AnElementSectionNamedParameterHoldsNoParameters) {
    test::TEinstellungenSichern sichern;
    TMeldungsProtokoll protokoll;
    const std::string datei =
        test::Datei({"[Parameter]\nElementart=0|DfrPunkt\nKoord=1|2|3\na=1|-5|5|1",
                     "[A]\nElementart=0|DfrPunkt\nKoord=1|2|3\nTerme=a|2|3"});
    TListe gelesen;
    ASSERT_TRUE(Lesen(datei, gelesen));
    EXPECT_TRUE(gelesen.Parameter().empty());
    EXPECT_EQ(gelesen.Anzahl(), 2);
    EXPECT_FALSE(gelesen.ElementMitName("A")->HatTerme());
}

TEST(ParameterDatei, AnElementWhoseSectionWouldBeTheParametersIsNotWritten) {
    test::TEinstellungenSichern sichern;
    TListe liste;
    test::TElementBauer b(liste);
    b.P("PARAMETER", {1, 2, 3});
    EXPECT_TRUE(DokumentInhalt(liste, TKoordinatensystem()));
    // With parameters its section would be theirs: the document is not
    // written rather than written wrong.
    liste.Parameter() = {TParameter{.Name = 'a'}};
    EXPECT_FALSE(DokumentInhalt(liste, TKoordinatensystem()));
}

TEST(ParameterDatei, InsertingAddsOnlyTheParametersTheDocumentLacks) {
    test::TEinstellungenSichern sichern;
    TMeldungsProtokoll protokoll;
    TListe liste;
    liste.Parameter() = {TParameter{.Name = 'a', .Wert = 3}};
    const std::string datei = test::Datei({"[Parameter]\na=1|-5|5|1\nk=2|0|4|0,5",
                                           "[A]\nElementart=0|DfrPunkt\nKoord=1|2|3\nTerme=a|k|3"});
    TKoordinatensystem ks;
    TRollenMenge rollen = 0;
    ASSERT_TRUE(DokumentAusInhaltLesen(datei, "test.kvr", liste, ks, rollen, true));
    ASSERT_EQ(liste.Parameter().size(), 2u);
    EXPECT_EQ(liste.Parameter()[0].Wert, 3);
    EXPECT_EQ(liste.Parameter()[1],
              (TParameter{.Name = 'k', .Wert = 2, .Von = 0, .Bis = 4, .Schritt = 0.5L}));
    EXPECT_EQ(liste.ElementMitName("A")->Terme, (std::vector<std::string>{"a", "k", ""}));
}

} // namespace
