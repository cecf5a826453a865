// The sliders above the view and the dialog "Parameter...": a drag is one
// undo step, a keyboard step one of its own, a refused value leaves the
// slider where the value is; the point dialog takes a term and refuses a
// letter that is no parameter.

#include "ui/Parameterleiste.h"
#include "ui/TGrafChildForm.h"
#include "ui/TParameterDLG.h"
#include "ui/TPunktDLG.h"

#include "document/Testzugang.h"
#include "model/Meldungen.h"
#include "storage/EinstellungenSichern.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace kalvorin;

namespace {

class Parameterleiste : public ::testing::Test {
protected:
    Parameterleiste() {
        Einstellungen().Dezimaltrenner = ',';
        TListe& l = test::Liste(f.Dokument());
        l.Parameter() = {TParameter{.Name = 'a', .Wert = 1, .Von = -5, .Bis = 5, .Schritt = 0.5L}};
        auto* a = l.Neu<TfrPunkt>();
        a->Name = "A";
        a->Koordinaten = {1, 2, 0};
        a->Terme = {"a", "2a", ""};
        f.Dokument().Neuaufbau();
        f.show();
    }
    ~Parameterleiste() override { f.hide(); }

    TTripel A() const { return Als<TfrPunkt>(*f.Dokument().Liste()[1]).Koordinaten; }
    QSlider* Regler() const { return f.Parameterleiste()->Regler('a'); }
    QString Anzeige() const { return f.Parameterleiste()->Anzeige('a')->text(); }

    test::TEinstellungenSichern sichern;
    TMeldungsProtokoll protokoll;
    tGrafChildForm f{1};
};

TEST_F(Parameterleiste, OneSliderPerParameterWithItsLetterAndValue) {
    ASSERT_NE(Regler(), nullptr);
    EXPECT_TRUE(f.Parameterleiste()->isVisible());
    EXPECT_EQ(Regler()->minimum(), 0);
    EXPECT_EQ(Regler()->maximum(), 20);
    EXPECT_EQ(Regler()->value(), 12);
    EXPECT_EQ(Anzeige(), QStringLiteral("a = 1"));
    // Without parameters there is no bar.
    tGrafChildForm leer(2);
    leer.show();
    EXPECT_FALSE(leer.Parameterleiste()->isVisible());
}

TEST_F(Parameterleiste, ADragRebuildsOnEveryStepAndIsOneUndoStep) {
    const std::size_t schritte = f.Dokument().Rueckgaengig().Schritte();
    Regler()->setSliderDown(true); // pressed
    Regler()->setValue(13);
    EXPECT_EQ(A(), (TTripel{1.5L, 3, 0}));
    EXPECT_EQ(Anzeige(), QStringLiteral("a = 1,5"));
    Regler()->setValue(16);
    EXPECT_EQ(A(), (TTripel{3, 6, 0}));
    EXPECT_EQ(f.Dokument().Rueckgaengig().Schritte(), schritte);
    Regler()->setSliderDown(false); // released
    EXPECT_EQ(f.Dokument().Rueckgaengig().Schritte(), schritte + 1);
    EXPECT_EQ(f.Dokument().Rueckgaengig().Caption(), "Rückgängig: Parameter a ändern");
    ASSERT_TRUE(f.Dokument().RueckgaengigMachen());
    EXPECT_EQ(A(), (TTripel{1, 2, 0}));
    EXPECT_EQ(Regler()->value(), 12);
    EXPECT_EQ(Anzeige(), QStringLiteral("a = 1"));
}

TEST_F(Parameterleiste, AKeyboardStepIsAStepOfItsOwn) {
    const std::size_t schritte = f.Dokument().Rueckgaengig().Schritte();
    Regler()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Regler()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(f.Dokument().Liste().Parameter()[0].Wert, 2);
    EXPECT_EQ(f.Dokument().Rueckgaengig().Schritte(), schritte + 2);
}

TEST_F(Parameterleiste, AValueATermRefusesLeavesTheSliderWhereTheValueIs) {
    test::Liste(f.Dokument())[1]->Terme = {"1/a", "2a", ""};
    f.Dokument().Neuaufbau();
    Regler()->setSliderDown(true);
    Regler()->setValue(10); // a = 0
    EXPECT_EQ(f.Dokument().Liste().Parameter()[0].Wert, 1);
    EXPECT_EQ(Regler()->value(), 12);
    Regler()->setSliderDown(false);
    EXPECT_TRUE(protokoll.Eintraege.empty());
}

TEST(ParameterDialog, AddsAParameterInOneStep) {
    test::TEinstellungenSichern sichern;
    Einstellungen().Dezimaltrenner = ',';
    TMeldungsProtokoll protokoll;
    TDokument d;
    TParameterDLG dialog(d);
    dialog.ParameterDLGNeu->click();
    ASSERT_EQ(dialog.ParameterDLGTabelle->rowCount(), 1);
    EXPECT_EQ(dialog.ParameterDLGTabelle->item(0, 0)->text(), QStringLiteral("a"));
    EXPECT_EQ(dialog.ParameterDLGTabelle->item(0, 4)->text(), QStringLiteral("0,5"));
    dialog.ParameterDLGTabelle->item(0, 1)->setText(QStringLiteral("2"));
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(d.Liste().Parameter().size(), 1u);
    EXPECT_EQ(d.Liste().Parameter()[0].Wert, 2);
    EXPECT_EQ(d.Rueckgaengig().Caption(), "Rückgängig: Parameter festlegen");
}

TEST(ParameterDialog, RefusesALetterThatCannotBeAParameterAndStaysOpen) {
    test::TEinstellungenSichern sichern;
    TMeldungsProtokoll protokoll;
    TDokument d;
    TParameterDLG dialog(d);
    dialog.show();
    dialog.ParameterDLGNeu->click();
    dialog.ParameterDLGTabelle->item(0, 0)->setText(QStringLiteral("x"));
    dialog.OKBtn->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(protokoll.Eintraege.size(), 1u);
    EXPECT_EQ(protokoll.Eintraege[0].Text,
              "„x“ kann kein Parameter sein; zulässig sind die Buchstaben a, b, c, k, m, n, p, "
              "q, u, v und w.");
    EXPECT_TRUE(d.Liste().Parameter().empty());
    dialog.hide();
}

TEST(ParameterPunktDialog, TakesATermAndRefusesALetterOfNoParameter) {
    test::TEinstellungenSichern sichern;
    Einstellungen().Dezimaltrenner = ',';
    TMeldungsProtokoll protokoll;
    TDokument dok;
    test::Liste(dok).Parameter() = {TParameter{.Name = 'a', .Wert = 2}};
    TPunktDLG d;
    d.PunktDialogNeu(dok);
    d.show();
    const auto setze = [&d](const char* feld, const char* text) {
        d.findChild<QLineEdit*>(QString::fromLatin1(feld))->setText(QString::fromUtf8(text));
    };
    setze("Editx", "3 − k");
    setze("Edity", "0");
    setze("Editz", "0");
    d.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_FALSE(d.Akzeptiert);
    ASSERT_EQ(protokoll.Eintraege.size(), 1u);
    EXPECT_EQ(protokoll.Eintraege[0].Text,
              "Koordinaten nicht richtig festgelegt!\r\nZulässiger Bereich von -256 bis 256.\r\n"
              "Unbekannter Parameter k. Parameter des Dokuments sind a.");
    setze("Editx", "3 − a/2");
    d.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    ASSERT_TRUE(d.Akzeptiert);
    d.Anwenden(dok);
    ASSERT_EQ(dok.Liste().Anzahl(), 1);
    EXPECT_EQ(Als<TfrPunkt>(*dok.Liste()[1]).Koordinaten, (TTripel{2, 0, 0}));
    EXPECT_EQ(dok.Liste()[1]->Terme, (std::vector<std::string>{"3 - a/2", "", ""}));
    d.hide();
}

} // namespace
