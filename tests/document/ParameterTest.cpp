// Parameters of a document: terms in the elements' number fields, setting
// a value (one undo step, a slider drag as one step), the checks that keep
// every term defined, and the dialogs' input of terms.

#include "befehle/Befehle.h"
#include "document/Dokument.h"
#include "document/Invarianten.h"
#include "document/Testzugang.h"
#include "eingabe/EbenenEingabe.h"
#include "eingabe/GeradenEingabe.h"
#include "eingabe/KreisEingabe.h"
#include "eingabe/KugelEingabe.h"
#include "eingabe/ParameterEingabe.h"
#include "eingabe/PunktEingabe.h"
#include "eingabe/VektorEingabe.h"
#include "model/Meldungen.h"
#include "storage/EinstellungenSichern.h"

#include <gtest/gtest.h>

using namespace kalvorin;

namespace {

struct Parameter : ::testing::Test {
    test::TEinstellungenSichern sichern;
    TMeldungsProtokoll protokoll;
    TDokument d;

    Parameter() {
        Einstellungen().Dezimaltrenner = ',';
        test::Liste(d).Parameter() = {
            TParameter{.Name = 'a', .Wert = 1, .Von = -5, .Bis = 5, .Schritt = 0.5L}};
    }

    // A point through its dialog, with the texts typed.
    int Punkt(const char* name, const char* x, const char* y, const char* z) {
        TPunktEingabe e = PunktEingabeNeu(d.Liste());
        e.Name = name;
        e.Edits = {x, y, z};
        const TPunktPruefung r = PunktPruefen(d.Liste(), e);
        EXPECT_EQ(r.Fehler, PunktOk) << r.Meldung;
        return PunktUebernehmen(d, e);
    }
    TTripel Koordinaten(const char* name) const {
        return Als<TfrPunkt>(*d.Liste().ElementMitName(name)).Koordinaten;
    }
    // M, the midpoint of A and B, as the construction makes it.
    void Mittelpunkt() {
        auto* m = test::Liste(d).Neu<TfrPunkt>();
        m->Name = "M";
        m->Entstehung.Art = TEntstehungsart::Mittelpunkt;
        m->Entstehung.Elemente[0].Element = test::Liste(d).ElementMitName("A");
        m->Entstehung.Elemente[1].Element = test::Liste(d).ElementMitName("B");
        d.Neuaufbau();
    }
    Real Wert() const { return d.Liste().Parameter()[0].Wert; }
};

TEST_F(Parameter, ATermTypedInAFieldIsKeptWithThePointAtItsValue) {
    ASSERT_NE(Punkt("A", "a", "2a", "1"), 0);
    const TDreiDBasisElement& a = *d.Liste().ElementMitName("A");
    EXPECT_EQ(a.Terme, (std::vector<std::string>{"a", "2a", ""}));
    EXPECT_EQ(Koordinaten("A"), (TTripel{1, 2, 1}));
    // The dialog shows the terms again.
    const TPunktEingabe e = PunktEingabeAusElement(d.Liste(), 1);
    EXPECT_EQ(e.Edits, (TFeldTexte{"a", "2a", "1"}));
}

TEST_F(Parameter, SettingAParameterMovesThePointAndWhatIsBuiltOnIt) {
    Punkt("A", "a", "2a", "1");
    Punkt("B", "3", "0", "1");
    Mittelpunkt();
    const std::size_t schritte = d.Rueckgaengig().Schritte();
    ASSERT_TRUE(d.ParameterSetzen('a', 2));
    EXPECT_EQ(Koordinaten("A"), (TTripel{2, 4, 1}));
    EXPECT_EQ(Koordinaten("M"), (TTripel{2.5L, 2, 1}));
    EXPECT_TRUE(d.Geaendert());
    EXPECT_EQ(d.Rueckgaengig().Schritte(), schritte + 1);
    EXPECT_EQ(d.Rueckgaengig().Caption(), "Rückgängig: Parameter a ändern");
    EXPECT_EQ(ListeninvariantenPruefen(d.Liste()), "");

    ASSERT_TRUE(d.RueckgaengigMachen());
    EXPECT_EQ(Wert(), 1);
    EXPECT_EQ(Koordinaten("A"), (TTripel{1, 2, 1}));
    EXPECT_EQ(Koordinaten("M"), (TTripel{2, 1, 1}));
    ASSERT_TRUE(d.Wiederholen());
    EXPECT_EQ(Wert(), 2);
    EXPECT_EQ(Koordinaten("M"), (TTripel{2.5L, 2, 1}));
    // The same value again changes nothing.
    EXPECT_FALSE(d.ParameterSetzen('a', 2));
}

TEST_F(Parameter, ValuesATermCannotTakeAreRefusedInGerman) {
    struct Fall {
        const char* Feld;
        Real Wert;
        const char* Meldung;
    };
    const Fall faelle[] = {
        {"1/a", 0, "Für a = 0 hat der Term 1/a von A keinen Wert."},
        {"100a", 3,
         "Für a = 3 liegt der Wert des Terms 100a von A außerhalb des Bereichs von "
         "-256 bis 256."},
        {"a", 6, "Der Wert 6 liegt nicht im Bereich von a (von -5 bis 5)."},
    };
    for (const Fall& f : faelle) {
        TDokument neu;
        test::Liste(neu).Parameter() = d.Liste().Parameter();
        TPunktEingabe e = PunktEingabeNeu(neu.Liste());
        e.Name = "A";
        e.Edits = {f.Feld, "0", "0"};
        ASSERT_NE(PunktUebernehmen(neu, e), 0) << f.Feld;
        protokoll.Eintraege.clear();
        const std::string vorher = ZustandsAbbild(neu);
        EXPECT_FALSE(neu.ParameterSetzen('a', f.Wert)) << f.Feld;
        ASSERT_EQ(protokoll.Eintraege.size(), 1u) << f.Feld;
        EXPECT_EQ(protokoll.Eintraege[0].Text, f.Meldung);
        EXPECT_EQ(UnveraendertPruefen(neu, vorher), "") << f.Feld;
    }
}

TEST_F(Parameter, AParameterThatWouldFlattenAnElementIsRefused) {
    TGeradenEingabe g = GeradeEingabeNeu(d.Liste());
    g.Name = "g";
    g.ParPunkt = {"0", "0", "0"};
    g.ParRichtung = {"a", "1", "0"};
    ASSERT_NE(GeradeUebernehmen(d, g), 0);
    TEbenenEingabe e = EbeneEingabeNeu(d.Liste());
    e.Name = "E";
    e.Festlegung = e.Weg = TEbene::ENOR;
    e.Normalenform = {"a - 1", "0", "0", "2"};
    e.Vollstaendig = true;
    // a = 1 gives no plane: the dialog says so in its own words.
    EXPECT_EQ(EbenePruefen(d.Liste(), e).Meldung, "Normalvektor ist der Nullvektor!");
    e.Normalenform = {"a + 1", "0", "0", "2"};
    ASSERT_NE(EbeneUebernehmen(d, e), 0);
    EXPECT_EQ(d.ParameterwertVerweigert('a', 0), "");
    EXPECT_EQ(d.ParameterwertVerweigert('a', -1),
              "Für a = -1 wird der Normalenvektor der Ebene E zum Nullvektor.");
    EXPECT_TRUE(d.ParameterSetzen('a', 3));
    EXPECT_EQ(Als<TGerade>(*d.Liste().ElementMitName("g")).Richtung, (TTripel{3, 1, 0}));
    EXPECT_EQ(Als<TEbene>(*d.Liste().ElementMitName("E")).Normale, (TTripel{4, 0, 0}));
}

TEST_F(Parameter, ASliderDragIsOneUndoStep) {
    Punkt("A", "a", "0", "0");
    test::SetzeGeaendert(d, false);
    const std::size_t schritte = d.Rueckgaengig().Schritte();
    int gemeldet = 0;
    d.Beobachten([&gemeldet] { ++gemeldet; });
    ASSERT_TRUE(d.ParameterZiehenBeginnen('a'));
    for (const Real w : {1.5L, 2.0L, 2.5L}) {
        EXPECT_TRUE(d.ParameterZiehenNach(w));
        // Every step rebuilds: the point is there at once.
        EXPECT_EQ(Koordinaten("A").x, w);
    }
    // A value a term refuses leaves the drag where it was.
    EXPECT_FALSE(d.ParameterZiehenNach(9));
    EXPECT_EQ(Wert(), 2.5L);
    EXPECT_EQ(d.Rueckgaengig().Schritte(), schritte);
    d.ParameterZiehenBeenden();
    EXPECT_FALSE(d.ParameterZieht());
    EXPECT_EQ(d.Rueckgaengig().Schritte(), schritte + 1);
    EXPECT_TRUE(d.Geaendert());
    EXPECT_GE(gemeldet, 4);
    ASSERT_TRUE(d.RueckgaengigMachen());
    EXPECT_EQ(Wert(), 1);
    EXPECT_EQ(Koordinaten("A").x, 1);
}

TEST_F(Parameter, ADragBackToItsStartIsNoStepAndNoModification) {
    Punkt("A", "a", "0", "0");
    test::SetzeGeaendert(d, false);
    const std::size_t schritte = d.Rueckgaengig().Schritte();
    ASSERT_TRUE(d.ParameterZiehenBeginnen('a'));
    d.ParameterZiehenNach(3);
    d.ParameterZiehenNach(1);
    d.ParameterZiehenBeenden();
    EXPECT_EQ(d.Rueckgaengig().Schritte(), schritte);
    EXPECT_FALSE(d.Geaendert());
    EXPECT_FALSE(d.ParameterZiehenBeginnen('q'));
}

TEST_F(Parameter, APointWithTermsIsNotDragged) {
    Punkt("A", "a", "0", "0");
    EXPECT_EQ(d.ZiehenVerweigert(1), "A hängt von Parametern ab und kann nicht gezogen werden");
    EXPECT_FALSE(d.PunktVerschieben(1, {3, 3, 3}));
}

TEST_F(Parameter, TheDialogsRefuseALetterThatIsNoParameter) {
    TPunktEingabe p = PunktEingabeNeu(d.Liste());
    p.Name = "A";
    p.Edits = {"2q", "0", "0"};
    const TPunktPruefung r = PunktPruefen(d.Liste(), p);
    EXPECT_EQ(r.Fehler, PunktKoordinaten);
    EXPECT_EQ(r.Meldung, "Koordinaten nicht richtig festgelegt!\r\nZulässiger Bereich von -256 "
                         "bis 256.\r\nUnbekannter Parameter q. Parameter des Dokuments sind a.");

    TVektorEingabe v = VektorEingabeNeu(d.Liste());
    v.Name = "v";
    v.Komponenten = {"1", "(a", "0"};
    EXPECT_EQ(VektorPruefen(d.Liste(), v).Meldung,
              "Koordinaten nicht richtig festgelegt!\r\nEine Klammer wird nicht geschlossen.");
    v.Komponenten = {"1", "a²", "0"};
    EXPECT_EQ(VektorPruefen(d.Liste(), v).Meldung, "");
    ASSERT_NE(VektorUebernehmen(d, v), 0);
    EXPECT_EQ(d.Liste().ElementMitName("v")->Terme, (std::vector<std::string>{"", "a²", ""}));
}

TEST_F(Parameter, ANewPointTypedInTheLineDialogKeepsItsTerms) {
    TGeradenEingabe g = GeradeEingabeNeu(d.Liste());
    g.Name = "g";
    g.Weg = g.Festlegung = WegPunktPunkt;
    g.P1 = {"P", {"a", "0", "0"}, false};
    g.P2 = {"Q", {"0", "a + 1", "0"}, false};
    g.WegGeaendert(WegPunktPunkt);
    ASSERT_EQ(GeradePruefen(d.Liste(), g).Meldung, "");
    ASSERT_NE(GeradeUebernehmen(d, g), 0);
    ASSERT_EQ(d.Liste().Anzahl(), 3);
    EXPECT_EQ(d.Liste().ElementMitName("P")->Terme, (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(Koordinaten("Q"), (TTripel{0, 2, 0}));
    ASSERT_TRUE(d.ParameterSetzen('a', 2));
    EXPECT_EQ(Koordinaten("P"), (TTripel{2, 0, 0}));
    EXPECT_EQ(Koordinaten("Q"), (TTripel{0, 3, 0}));
    g.P2 = {"R", {"0", "2q", "0"}, false};
    g.Name = "h";
    g.WegGeaendert(WegPunktPunkt);
    EXPECT_EQ(GeradePruefen(d.Liste(), g).Meldung,
              "Koordinaten des 2. Punktes nicht richtig festgelegt!");
}

TEST_F(Parameter, SphereAndCircleTakeTermsAndKeepARadiusPositive) {
    TKugelEingabe k = KugelEingabeNeu(d.Liste());
    k.Name = "K";
    k.Mitte = {"a", "0", "0"};
    k.Radius = "a + 1";
    ASSERT_EQ(KugelPruefen(d.Liste(), k).Meldung, "");
    ASSERT_NE(KugelUebernehmen(d, k), 0);
    EXPECT_EQ(d.Liste()[1]->Terme, (std::vector<std::string>{"a", "", "", "a + 1"}));
    EXPECT_EQ(Als<TKugel>(*d.Liste()[1]).Radius, 2);
    EXPECT_EQ(KugelEingabeAusElement(d.Liste(), 1).Radius, "a + 1");
    TKreisEingabe c = KreisEingabeNeu(d.Liste());
    c.Name = "k";
    c.Mitte = {"0", "0", "0"};
    c.Normale = {"0", "0", "1"};
    c.Radius = "3a";
    ASSERT_EQ(KreisPruefen(d.Liste(), c).Meldung, "");
    ASSERT_NE(KreisUebernehmen(d, c), 0);
    EXPECT_EQ(Als<TKreis>(*d.Liste()[2]).Radius, 3);
    ASSERT_TRUE(d.ParameterSetzen('a', 2));
    EXPECT_EQ(Als<TKugel>(*d.Liste()[1]).Radius, 3);
    EXPECT_EQ(Als<TKreis>(*d.Liste()[2]).Radius, 6);
    EXPECT_EQ(d.ParameterwertVerweigert('a', -1),
              "Für a = -1 ist der Radius der Kugel K nicht positiv.");
    c.Name = "k2";
    c.Radius = "2b";
    EXPECT_EQ(KreisPruefen(d.Liste(), c).Meldung,
              std::string(KugelRadiusFehlerText) +
                  "\r\nUnbekannter Parameter b. Parameter des Dokuments sind a.");
}

TEST_F(Parameter, WithoutParametersAFieldIsTheNumberFieldItWas) {
    TDokument ohne;
    TPunktEingabe p = PunktEingabeNeu(ohne.Liste());
    p.Name = "A";
    p.Edits = {"2a", "0", "0"};
    EXPECT_EQ(PunktPruefen(ohne.Liste(), p).Meldung,
              "Koordinaten nicht richtig festgelegt!\r\nZulässiger Bereich von -256 bis 256.");
    p.Edits = {"1/2", "0", "0"};
    ASSERT_NE(PunktUebernehmen(ohne, p), 0);
    EXPECT_FALSE(ohne.Liste()[1]->HatTerme());
}

TEST_F(Parameter, TheDilationFactorTakesATerm) {
    Punkt("Z", "0", "0", "0");
    test::Liste(d)[1]->markiert = true;
    ASSERT_TRUE(StreckungFestlegen(d, "2a"));
    EXPECT_EQ(d.Liste()[1]->StreckungsfaktorTerm, "2a");
    EXPECT_EQ(d.Liste()[1]->Streckungsfaktor, 2);
    EXPECT_EQ(StreckungsDialogStart(d.Liste()).FaktorText, "2a");
    ASSERT_TRUE(d.ParameterSetzen('a', 1.5L));
    EXPECT_EQ(d.Liste()[1]->Streckungsfaktor, 3);
    EXPECT_EQ(d.ParameterwertVerweigert('a', 0), "Für a = 0 wird der Streckungsfaktor von Z zu 0.");
    EXPECT_FALSE(StreckungFestlegen(d, "2b"));
    EXPECT_EQ(protokoll.Eintraege.back().Text,
              "Falsche Eingabe des Streckungsfaktors!\r\nUnbekannter Parameter b. Parameter des "
              "Dokuments sind a.");
}

TEST_F(Parameter, TheToolSetsAParameterByLetterAndValue) {
    Punkt("A", "a", "0", "0");
    ASSERT_TRUE(ParameterwertSetzen(d, "a,2,5"));
    EXPECT_EQ(Wert(), 2.5L);
    EXPECT_EQ(Koordinaten("A").x, 2.5L);
    struct Fall {
        const char* Text;
        const char* Meldung;
    };
    for (const Fall& f :
         {Fall{"q,1", "Das Dokument hat keinen Parameter q."},
          Fall{"a", "Erwartet wird der Buchstabe des Parameters, ein Komma und sein Wert, etwa "
                    "„a,2“."},
          Fall{"a,zwei", "Der Wert des Parameters a ist keine Zahl von -256 bis 256."}}) {
        protokoll.Eintraege.clear();
        EXPECT_FALSE(ParameterwertSetzen(d, f.Text)) << f.Text;
        ASSERT_EQ(protokoll.Eintraege.size(), 1u) << f.Text;
        EXPECT_EQ(protokoll.Eintraege[0].Text, f.Meldung);
    }
}

struct TDialogfall {
    const char* Fall;
    std::vector<TParameterzeile> Zeilen;
    const char* Meldung; // empty: accepted
};

void PrintTo(const TDialogfall& f, std::ostream* os) {
    *os << f.Fall;
}

class ParameterDialog : public Parameter, public ::testing::WithParamInterface<TDialogfall> {};

TEST_P(ParameterDialog, ChecksTheRows) {
    Punkt("A", "a", "0", "0");
    TParameterEingabe e;
    e.Zeilen = GetParam().Zeilen;
    const TParameterPruefung r = ParameterPruefen(d.Liste(), e);
    EXPECT_EQ(r.Meldung, GetParam().Meldung);
    EXPECT_EQ(r.Ergebnis == TPruefergebnis::Gueltig, std::string(GetParam().Meldung).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, ParameterDialog,
    ::testing::Values(
        TDialogfall{"Gueltig", {{"a", "2", "-5", "5", "1"}, {"k", "0", "0", "1", "0,1"}}, ""},
        TDialogfall{"LeereZeile", {{"a", "1", "-5", "5", "1"}, {"", "", "", "", ""}}, ""},
        TDialogfall{"KeinParameterbuchstabe",
                    {{"a", "1", "-5", "5", "1"}, {"x", "1", "-5", "5", "1"}},
                    "„x“ kann kein Parameter sein; zulässig sind die Buchstaben a, b, c, k, m, "
                    "n, p, q, u, v und w."},
        TDialogfall{"Zweimal",
                    {{"a", "1", "-5", "5", "1"}, {"a", "1", "-5", "5", "1"}},
                    "Der Parameter a ist zweimal festgelegt."},
        TDialogfall{"OhneBuchstaben",
                    {{"a", "1", "-5", "5", "1"}, {"", "1", "-5", "5", "1"}},
                    "Buchstabe des Parameters nicht festgelegt!"},
        TDialogfall{"WertKeineZahl",
                    {{"a", "eins", "-5", "5", "1"}},
                    "Wert von a nicht richtig festgelegt!\r\nZulässiger Bereich von -256 bis 256."},
        TDialogfall{"Bereichsumkehr",
                    {{"a", "1", "5", "-5", "1"}},
                    "Die Untergrenze von a muss kleiner als die Obergrenze sein."},
        TDialogfall{"WertAusserhalb",
                    {{"a", "7", "-5", "5", "1"}},
                    "Der Wert von a liegt nicht zwischen -5 und 5."},
        TDialogfall{"Schrittweite",
                    {{"a", "1", "-5", "5", "0"}},
                    "Die Schrittweite von a muss größer als 0 und höchstens so groß wie der "
                    "Bereich sein."},
        TDialogfall{"Benutzt",
                    {{"k", "1", "-5", "5", "1"}},
                    "Der Parameter a kann nicht entfernt werden, da A von ihm abhängt."}),
    [](const auto& info) { return std::string(info.param.Fall); });

TEST_F(Parameter, TheDialogGivesTheParametersInOneStep) {
    Punkt("A", "a", "0", "0");
    const std::size_t schritte = d.Rueckgaengig().Schritte();
    TParameterEingabe e = ParameterEingabeAusListe(d.Liste());
    ASSERT_EQ(e.Zeilen.size(), 1u);
    EXPECT_EQ(e.Zeilen[0], (TParameterzeile{"a", "1", "-5", "5", "0,5"}));
    ASSERT_TRUE(ParameterzeileAnhaengen(e));
    EXPECT_EQ(e.Zeilen[1].Name, "b");
    e.Zeilen[0].Wert = "3";
    ASSERT_TRUE(ParameterUebernehmen(d, e));
    EXPECT_EQ(d.Rueckgaengig().Schritte(), schritte + 1);
    EXPECT_EQ(d.Rueckgaengig().Caption(), "Rückgängig: Parameter festlegen");
    ASSERT_EQ(d.Liste().Parameter().size(), 2u);
    EXPECT_EQ(Koordinaten("A").x, 3);
    // Unchanged: no step.
    EXPECT_FALSE(ParameterUebernehmen(d, ParameterEingabeAusListe(d.Liste())));
    EXPECT_EQ(d.Rueckgaengig().Schritte(), schritte + 1);
    ASSERT_TRUE(d.RueckgaengigMachen());
    EXPECT_EQ(d.Liste().Parameter().size(), 1u);
    EXPECT_EQ(Koordinaten("A").x, 1);
}

TEST_F(Parameter, SavingAndLoadingKeepsParametersAndTerms) {
    Punkt("A", "a", "2a", "1");
    ASSERT_TRUE(d.ParameterSetzen('a', -2));
    EXPECT_EQ(SpeichernPruefen(d.Liste(), d.Koordinatensystem()), "");
    const std::string bild = Dateibild(d.Liste(), d.Koordinatensystem());
    EXPECT_NE(bild.find("Koord=-2|-4|1\r\nTerme=a|2a|1\r\n"), std::string::npos) << bild;
    EXPECT_NE(bild.find("a=-2|-5|5|0,5\r\n"), std::string::npos) << bild;
}

} // namespace
