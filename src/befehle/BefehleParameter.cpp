// Setting a parameter of the document to a value given as text.

#include "befehle/Befehle.h"
#include "document/Dokument.h"
#include "model/Meldungen.h"
#include "zahlen/Zahlen.h"

namespace kalvorin {

bool ParameterwertSetzen(TDokument& d, std::string_view text) {
    const auto komma = text.find(',');
    const std::string_view name = text.substr(0, komma);
    if (komma == std::string_view::npos || name.size() != 1) {
        Meldungen().Meldung("Erwartet wird der Buchstabe des Parameters, ein Komma und sein "
                            "Wert, etwa „a,2“.",
                            TMeldungsart::Warnung, "Kalvorin");
        return false;
    }
    if (!ParameterVon(d.Liste().Parameter(), name[0])) {
        Meldungen().Meldung("Das Dokument hat keinen Parameter " + std::string(name) + ".",
                            TMeldungsart::Warnung, "Kalvorin");
        return false;
    }
    const TZahl z = ParseNumber(RemoveBlanks(text.substr(komma + 1)));
    if (z.Code != ZahlGueltig) {
        Meldungen().Meldung("Der Wert des Parameters " + std::string(name) +
                                " ist keine Zahl von -256 bis 256.",
                            TMeldungsart::Warnung, "Kalvorin");
        return false;
    }
    return d.ParameterSetzen(name[0], z.Wert);
}

} // namespace kalvorin
