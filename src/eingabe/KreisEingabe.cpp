#include "eingabe/KreisEingabe.h"

#include "eingabe/Feldterme.h"
#include "eingabe/KugelEingabe.h"
#include "geometry/Auswertung.h"
#include "model/Utf8.h"
#include "zahlen/Term.h"
#include "zahlen/Zahlen.h"

namespace kalvorin {

TKreisEingabe KreisEingabeNeu(const TListe& liste) {
    TKreisEingabe e;
    NeuVorbereiten(e, liste, TElementart::DKreis);
    return e;
}

TKreisEingabe KreisEingabeAusElement(const TListe& liste, int position) {
    TKreisEingabe e = KreisEingabeNeu(liste);
    const auto& k = Als<TKreis>(*liste[position]);
    AusElementVorbereiten(e, k);
    e.Mitte = e.MitteAngezeigt = FeldTexte(k.Zentrum);
    e.MitteGehalten = k.Zentrum;
    e.Normale = e.NormaleAngezeigt = FeldTexte(k.Normale);
    e.NormaleGehalten = k.Normale;
    e.Radius = e.RadiusAngezeigt = FormatNumber(k.Radius);
    e.RadiusGehalten = k.Radius;
    e.NurLesen = e.Abgeleitet;
    if (!e.NurLesen && k.HatTerme()) {
        e.Mitte = e.MitteAngezeigt = FeldTexteMitTermen(k.Zentrum, k.Terme, 0);
        e.Normale = e.NormaleAngezeigt = FeldTexteMitTermen(k.Normale, k.Terme, 3);
        if (k.Terme.size() > 6 && !k.Terme[6].empty())
            e.Radius = e.RadiusAngezeigt = TermAnzeige(k.Terme[6]);
    }
    return e;
}

void KreisFuerNaechste(TKreisEingabe& e, const TListe& liste) {
    TKreisEingabe n = KreisEingabeNeu(liste);
    n.Duenn = e.Duenn;
    n.Farbe = e.Farbe;
    e = std::move(n);
}

TEingabePruefung KreisPruefen(const TListe& liste, const TKreisEingabe& e) {
    TEingabePruefung r;
    const bool leer = KeinesGefuellt(e.Mitte) && KeinesGefuellt(e.Normale) && !Gefuellt(e.Radius);
    if (!(AlleGefuellt(e.Mitte) && AlleGefuellt(e.Normale) && Gefuellt(e.Radius))) {
        r.Ergebnis = leer ? TPruefergebnis::StillSchliessen : TPruefergebnis::Unvollstaendig;
        if (!leer) r.Meldung = UnvollstaendigText;
        return r;
    }
    r.Meldung =
        NamenPruefen(liste, e.Name, e.AlterName, "Name des Kreises bereits vergeben!").Meldung;
    if (!e.NurLesen) {
        const TTripelwerte m = TripelwerteLesen(liste.Parameter(), e.Mitte);
        const TTripelwerte n = TripelwerteLesen(liste.Parameter(), e.Normale);
        const TFeldwert z = FeldwertLesen(liste.Parameter(), e.Radius);
        if (m.Fehler)
            r.Meldung = KugelMitteFehlerText + TermZusatz(m.Termfehler);
        else if (n.Fehler || IstNullvektor(n.Werte))
            r.Meldung = KreisNormaleFehlerText + TermZusatz(n.Termfehler);
        else if (!z.Gueltig() || !(z.Wert > 0))
            r.Meldung = KugelRadiusFehlerText + TermZusatz(z.Fehler);
    }
    if (r.Meldung.empty() && e.Neu && !HatPlatzFuer(liste, 1)) r.Meldung = ListeVollMeldung;
    if (!r.Meldung.empty()) r.Ergebnis = TPruefergebnis::Abgelehnt;
    return r;
}

bool KreisAusDialog(TListe& liste, int position, const TKreisEingabe& e) {
    TKreis& k = Als<TKreis>(*liste[position]);
    k.sichtbar = true;
    k.Name = Utf8Anfang(e.Name, MaxNamenLaenge);
    if (!e.NurLesen) {
        const TParameterliste& p = liste.Parameter();
        std::array<std::string, 3> mitte, normale;
        k.Zentrum = FeldwerteMitTermen(p, e.Mitte, e.MitteAngezeigt, e.MitteGehalten, mitte);
        k.Normale =
            FeldwerteMitTermen(p, e.Normale, e.NormaleAngezeigt, e.NormaleGehalten, normale);
        const TFeldwert radius = FeldwertLesen(p, e.Radius);
        k.Radius = e.Radius == e.RadiusAngezeigt ? e.RadiusGehalten : radius.Wert;
        std::vector<std::string> terme(mitte.begin(), mitte.end());
        terme.insert(terme.end(), normale.begin(), normale.end());
        terme.push_back(radius.Term);
        TermeSetzen(k, terme);
    }
    AussehenSchreiben(k, e);
    return true;
}

int KreisUebernehmen(TDokument& dokument, const TKreisEingabe& e) {
    return ElementUebernehmen(
        dokument, e, TElementart::DKreis,
        [](const TListe&) { return std::optional<std::vector<TElementart>>(std::in_place); },
        [&](TListe& l, int slot) { return KreisAusDialog(l, slot, e); });
}

} // namespace kalvorin
