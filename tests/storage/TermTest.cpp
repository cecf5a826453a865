#include "zahlen/Term.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kalvorin;

namespace {

TParameterliste AUndK() {
    return {TParameter{.Name = 'a', .Wert = 2}, TParameter{.Name = 'k', .Wert = -1}};
}

struct TWertfall {
    const char* Text;
    Real Wert; // at a = 2, k = -1
};

class TermWerte : public testing::TestWithParam<TWertfall> {};

TEST_P(TermWerte, ReadAndEvaluateAtTheCurrentValues) {
    const TWertfall& f = GetParam();
    const TTermergebnis t = TermLesen(f.Text, AUndK());
    ASSERT_TRUE(t.Gueltig()) << f.Text << ": " << t.Fehler;
    Real w = 0;
    ASSERT_TRUE(TermWert(t.Term, AUndK(), w)) << f.Text;
    EXPECT_NEAR(static_cast<double>(w), static_cast<double>(f.Wert), 1e-15) << f.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, TermWerte,
    testing::Values(TWertfall{"2a", 4}, TWertfall{"a + 1", 3}, TWertfall{"3 \u2212 a/2", 2},
                    TWertfall{"3 - a/2", 2}, TWertfall{"a\u00B2", 4}, TWertfall{"a^2", 4},
                    TWertfall{"a\u00B3", 8}, TWertfall{"-a\u00B2", -4}, TWertfall{"2a\u00B2", 8},
                    TWertfall{"(a - 1)(a + 1)", 3}, TWertfall{"2(a + 1)", 6}, TWertfall{"0,5a", 1},
                    TWertfall{"0.5a", 1}, TWertfall{"a\u00B7k", -2}, TWertfall{"a*k", -2},
                    TWertfall{"ak", -2}, TWertfall{"a/k/2", -1}, TWertfall{"-(a + k)", -1},
                    TWertfall{"+a", 2}, TWertfall{"k^0", 1}, TWertfall{"1/3", 1.0L / 3},
                    TWertfall{"  a  ", 2}, TWertfall{"(a)^3 - 2 \u00B7 a", 4}));

TEST(Term, AConstantHasNoParameterAndATermTellsWhichItUses) {
    const TTermergebnis konstant = TermLesen("2\u00B73 - 1", AUndK());
    ASSERT_TRUE(konstant.Gueltig());
    EXPECT_FALSE(HatParameter(konstant.Term));
    const TTermergebnis term = TermLesen("2a + 1", AUndK());
    ASSERT_TRUE(term.Gueltig());
    EXPECT_TRUE(HatParameter(term.Term));
    EXPECT_TRUE(BenutztParameter(term.Term, 'a'));
    EXPECT_FALSE(BenutztParameter(term.Term, 'k'));
}

TEST(Term, NoValueForADivisionByZero) {
    const TTermergebnis t = TermLesen("1/(a - 2)", AUndK());
    ASSERT_TRUE(t.Gueltig());
    Real w = 0;
    EXPECT_FALSE(TermWert(t.Term, AUndK(), w));
    TParameterliste andere = AUndK();
    andere[0].Wert = 3;
    ASSERT_TRUE(TermWert(t.Term, andere, w));
    EXPECT_EQ(w, 1);
}

struct TFehlerfall {
    const char* Text;
    const char* Fehler;
};

class TermFehler : public testing::TestWithParam<TFehlerfall> {};

TEST_P(TermFehler, RefusedWithAGermanReason) {
    const TFehlerfall& f = GetParam();
    const TTermergebnis t = TermLesen(f.Text, AUndK());
    EXPECT_FALSE(t.Gueltig()) << f.Text;
    EXPECT_EQ(t.Fehler, f.Fehler) << f.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, TermFehler,
    testing::Values(
        TFehlerfall{"2q", "Unbekannter Parameter q. Parameter des Dokuments sind a und k."},
        TFehlerfall{"x + 1", "Die Variable x ist kein Parameter; Parameter des Dokuments sind "
                             "a und k."},
        TFehlerfall{"", "Der Term ist leer."}, TFehlerfall{"a +", "Der Term ist unvollständig."},
        TFehlerfall{"(a + 1", "Eine Klammer wird nicht geschlossen."},
        TFehlerfall{"a + 1)", "Zu einer schließenden Klammer fehlt die öffnende."},
        TFehlerfall{"a # 2", "Das Zeichen „#“ ist in einem Term nicht zulässig."},
        TFehlerfall{"a * * 2", "An dieser Stelle darf „*“ nicht stehen."},
        TFehlerfall{"a2", "Die Zahl 2 muss vor dem stehen, womit sie malgenommen wird, oder mit "
                          "„·“ angeschlossen werden."},
        TFehlerfall{"a^x", "Nach „^“ muss eine ganze Zahl von 0 bis 9 stehen."},
        TFehlerfall{"a^12", "Nach „^“ muss eine ganze Zahl von 0 bis 9 stehen."},
        TFehlerfall{"a^1,5", "Nach „^“ muss eine ganze Zahl von 0 bis 9 stehen."},
        TFehlerfall{"1,2,3", "Die Zahl ,3 muss vor dem stehen, womit sie malgenommen wird, oder "
                             "mit „·“ angeschlossen werden."}));

TEST(Term, WithoutParametersEveryLetterIsUnknown) {
    const TTermergebnis t = TermLesen("2a", {});
    EXPECT_EQ(t.Fehler, "Unbekannter Parameter a. Das Dokument hat keine Parameter.");
}

TEST(Term, TheFileFormIsAsTypedWithPlainMinusAndStar) {
    struct Fall {
        const char* Getippt;
        const char* Datei;
    };
    for (const Fall& f :
         {Fall{"2a", "2a"}, Fall{" 3 \u2212 a/2 ", "3 - a/2"}, Fall{"2\u00B7a\u00B2", "2*a\u00B2"},
          Fall{"a^2", "a^2"}, Fall{"0,5a", "0,5a"}}) {
        EXPECT_EQ(TermDateiform(f.Getippt), f.Datei) << f.Getippt;
        // The fields show it in school notation, and that reads back as it.
        EXPECT_EQ(TermDateiform(TermAnzeige(f.Datei)), f.Datei) << f.Getippt;
    }
    EXPECT_EQ(TermAnzeige("3 - a*k"), "3 \u2212 a\u00B7k");
}

} // namespace
