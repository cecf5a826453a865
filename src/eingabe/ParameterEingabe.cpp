#include "eingabe/ParameterEingabe.h"

#include "document/Dokument.h"
#include "document/Parameterwerte.h"
#include "model/Meldungen.h"
#include "storage/DokumentdateiFormat.h"
#include "storage/Felder.h"
#include "zahlen/Term.h"
#include "zahlen/Zahlen.h"

namespace kalvorin {

namespace {

bool Leer(const TParameterzeile& z) {
    return !Gefuellt(z.Name) && !Gefuellt(z.Wert) && !Gefuellt(z.Von) && !Gefuellt(z.Bis) &&
           !Gefuellt(z.Schritt);
}

// "a, b, c, k, m, n, p, q, u, v und w"
std::string ErlaubteBuchstaben() {
    std::string text;
    for (std::size_t i = 0; i < Parameterbuchstaben.size(); ++i) {
        if (i > 0) text += i + 1 == Parameterbuchstaben.size() ? " und " : ", ";
        text += Parameterbuchstaben[i];
    }
    return text;
}

// "A", "A und B", "A, B und C"
std::string Namen(const std::vector<const TDreiDBasisElement*>& elemente) {
    std::string text;
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        if (i > 0) text += i + 1 == elemente.size() ? " und " : ", ";
        text += elemente[i]->Name;
    }
    return text;
}

} // namespace

TParameterEingabe ParameterEingabeAusListe(const TListe& liste) {
    TParameterEingabe e;
    for (const TParameter& p : liste.Parameter())
        e.Zeilen.push_back({std::string(1, p.Name), Zahltext(p.Wert), Zahltext(p.Von),
                            Zahltext(p.Bis), Zahltext(p.Schritt)});
    return e;
}

bool ParameterzeileAnhaengen(TParameterEingabe& e) {
    for (const char c : Parameterbuchstaben) {
        bool vergeben = false;
        for (const TParameterzeile& z : e.Zeilen)
            vergeben = vergeben || RemoveBlanks(z.Name) == std::string(1, c);
        if (vergeben) continue;
        const TParameter p{.Name = c};
        e.Zeilen.push_back({std::string(1, c), Zahltext(p.Wert), Zahltext(p.Von), Zahltext(p.Bis),
                            Zahltext(p.Schritt)});
        return true;
    }
    return false;
}

TParameterPruefung ParameterPruefen(const TListe& liste, const TParameterEingabe& e) {
    TParameterPruefung r;
    const auto abgelehnt = [&r](std::string meldung) {
        r.Ergebnis = TPruefergebnis::Abgelehnt;
        r.Meldung = std::move(meldung);
        r.Parameter.clear();
        return r;
    };
    for (const TParameterzeile& z : e.Zeilen) {
        if (Leer(z)) continue;
        const std::string name = RemoveBlanks(z.Name);
        if (name.empty()) return abgelehnt("Buchstabe des Parameters nicht festgelegt!");
        if (name.size() != 1 || !IstParameterbuchstabe(name[0]))
            return abgelehnt("„" + name + "“ kann kein Parameter sein; zulässig sind die " +
                             "Buchstaben " + ErlaubteBuchstaben() + ".");
        TParameter p{.Name = name[0]};
        if (ParameterVon(r.Parameter, p.Name))
            return abgelehnt("Der Parameter " + name + " ist zweimal festgelegt.");
        const std::pair<const std::string*, Real*> felder[] = {
            {&z.Wert, &p.Wert}, {&z.Von, &p.Von}, {&z.Bis, &p.Bis}, {&z.Schritt, &p.Schritt}};
        const char* worte[] = {"Wert", "Untergrenze", "Obergrenze", "Schrittweite"};
        for (std::size_t i = 0; i < 4; ++i) {
            const TZahl zahl = ParseNumber(*felder[i].first);
            if (zahl.Code != ZahlGueltig)
                return abgelehnt(std::string(worte[i]) + " von " + name +
                                 " nicht richtig festgelegt!\r\nZulässiger Bereich von -256 bis "
                                 "256.");
            *felder[i].second = zahl.Wert;
        }
        if (!(p.Von < p.Bis))
            return abgelehnt("Die Untergrenze von " + name +
                             " muss kleiner als die Obergrenze sein.");
        if (!(p.Wert >= p.Von && p.Wert <= p.Bis))
            return abgelehnt("Der Wert von " + name + " liegt nicht zwischen " + Zahltext(p.Von) +
                             " und " + Zahltext(p.Bis) + ".");
        if (!(p.Schritt > 0 && p.Schritt <= p.Bis - p.Von))
            return abgelehnt("Die Schrittweite von " + name +
                             " muss größer als 0 und höchstens so groß wie der Bereich sein.");
        if (!dokument::ParameterZulaessig(p))
            return abgelehnt("Der Parameter " + name + " ist nicht richtig festgelegt.");
        ParameterEintragen(r.Parameter, p);
    }
    // A parameter that a term uses stays: its elements would lose their terms.
    for (const TParameter& alt : liste.Parameter())
        if (!ParameterVon(r.Parameter, alt.Name))
            if (const auto elemente = ElementeMitParameter(liste, alt.Name); !elemente.empty())
                return abgelehnt(
                    "Der Parameter " + std::string(1, alt.Name) +
                    " kann nicht entfernt werden, da " + Namen(elemente) +
                    (elemente.size() == 1 ? " von ihm abhängt." : " von ihm abhängen."));
    // The file keeps the parameters in a section of that name.
    if (!r.Parameter.empty())
        for (int i = 1; i <= liste.Anzahl(); ++i)
            if (dokument::Sektionsform(EscapeName(liste[i]->Name)) ==
                dokument::Sektionsform(dokument::ParameterSektion))
                return abgelehnt("Ein Dokument mit Parametern kann kein Objekt namens " +
                                 liste[i]->Name + " speichern; bitte zuerst umbenennen.");
    if (std::string grund = ParameterwerteVerweigert(liste, r.Parameter); !grund.empty())
        return abgelehnt(std::move(grund));
    return r;
}

bool ParameterUebernehmen(TDokument& dokument, const TParameterEingabe& e) {
    TParameterPruefung r = ParameterPruefen(dokument.Liste(), e);
    if (r.Ergebnis != TPruefergebnis::Gueltig) {
        Meldungen().Meldung(r.Meldung, TMeldungsart::Warnung, "Kalvorin");
        return false;
    }
    TAenderung wie;
    wie.Neuaufbau = TNeuaufbau::WennGeaendert;
    wie.Schritt = "Parameter festlegen";
    return dokument.Aendern(
        [&](TListe& liste) {
            if (liste.Parameter() == r.Parameter) return false;
            liste.Parameter() = r.Parameter;
            return true;
        },
        wie);
}

} // namespace kalvorin
