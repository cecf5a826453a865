#include "zahlen/Term.h"

#include "zahlen/Zahlen.h"

#include <cmath>

namespace kalvorin {

namespace {

enum class TZeichenart : std::uint8_t {
    Ende,
    Zahl,
    Buchstabe,
    Plus,
    Minus,
    Mal,
    Durch,
    Hoch,       // "^"
    Quadrat,    // "²"
    Kubik,      // "³"
    KlammerAuf, // "("
    KlammerZu,  // ")"
    Unbekannt,
};

struct TZeichen {
    TZeichenart Art = TZeichenart::Ende;
    std::string Text; // as it stands in the input
    Real Zahl = 0;
};

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The input cut into its pieces; blanks fall away.
class TZerleger {
public:
    explicit TZerleger(std::string_view text) : text_(text) {}

    TZeichen Naechstes() {
        while (i_ < text_.size() && (text_[i_] == ' ' || text_[i_] == '\t'))
            ++i_;
        if (i_ >= text_.size()) return {};
        const char c = text_[i_];
        if (IstZiffer(c) || c == ',' || c == '.') return ZahlLesen();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return {TZeichenart::Buchstabe, std::string(1, text_[i_++])};
        for (const auto& [zeichen, art] : Zeichen)
            if (text_.substr(i_, zeichen.size()) == zeichen) {
                i_ += zeichen.size();
                return {art, std::string(zeichen)};
            }
        // One whole UTF-8 character for the message.
        const auto b = static_cast<unsigned char>(c);
        std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        n = std::min(n, text_.size() - i_);
        TZeichen z{TZeichenart::Unbekannt, std::string(text_.substr(i_, n))};
        i_ += n;
        return z;
    }

private:
    TZeichen ZahlLesen() {
        const std::size_t anfang = i_;
        bool trenner = false;
        while (i_ < text_.size() &&
               (IstZiffer(text_[i_]) || (!trenner && (text_[i_] == ',' || text_[i_] == '.')))) {
            if (!IstZiffer(text_[i_])) trenner = true;
            ++i_;
        }
        TZeichen z{TZeichenart::Zahl, std::string(text_.substr(anfang, i_ - anfang))};
        if (!TextZuReal(z.Text, ",.", z.Zahl) || z.Text == "," || z.Text == ".")
            z.Art = TZeichenart::Unbekannt;
        return z;
    }

    static constexpr std::pair<std::string_view, TZeichenart> Zeichen[] = {
        {"+", TZeichenart::Plus},       {"-", TZeichenart::Minus},
        {"\u2212", TZeichenart::Minus}, {"*", TZeichenart::Mal},
        {"\u00B7", TZeichenart::Mal},   {"/", TZeichenart::Durch},
        {"^", TZeichenart::Hoch},       {"\u00B2", TZeichenart::Quadrat},
        {"\u00B3", TZeichenart::Kubik}, {"(", TZeichenart::KlammerAuf},
        {")", TZeichenart::KlammerZu},
    };

    std::string_view text_;
    std::size_t i_ = 0;
};

struct EFehler {
    std::string Text;
};

// Recursive descent:
//   Summe   = ["+" | "−"] Produkt {("+" | "−") Produkt}
//   Produkt = Potenz {("·" | "/") Potenz | Potenz that begins with a letter or "("}
//   Potenz  = Faktor {"²" | "³" | "^" digits}
//   Faktor  = Zahl | Buchstabe | "(" Summe ")"
class TLeser {
public:
    TLeser(std::string_view text, const TParameterliste& parameter)
        : zerleger_(text), parameter_(parameter) {
        Weiter();
    }

    TTerm Lesen() {
        TTerm t = Summe();
        if (z_.Art == TZeichenart::KlammerZu)
            throw EFehler{"Zu einer schließenden Klammer fehlt die öffnende."};
        if (z_.Art != TZeichenart::Ende) Unerwartet();
        return t;
    }

private:
    void Weiter() { z_ = zerleger_.Naechstes(); }

    [[noreturn]] void Unerwartet() const {
        switch (z_.Art) {
        case TZeichenart::Ende:
            throw EFehler{"Der Term ist unvollständig."};
        case TZeichenart::Unbekannt:
            throw EFehler{"Das Zeichen „" + z_.Text + "“ ist in einem Term nicht zulässig."};
        default:
            throw EFehler{"An dieser Stelle darf „" + z_.Text + "“ nicht stehen."};
        }
    }

    static TTerm Zweistellig(TTerm::TArt art, TTerm links, TTerm rechts) {
        TTerm t;
        t.Art = art;
        t.Kinder.push_back(std::move(links));
        t.Kinder.push_back(std::move(rechts));
        return t;
    }

    TTerm Summe() {
        TTerm t;
        if (z_.Art == TZeichenart::Minus) {
            Weiter();
            TTerm g;
            g.Art = TTerm::TArt::Gegenzahl;
            g.Kinder.push_back(Produkt());
            t = std::move(g);
        } else {
            if (z_.Art == TZeichenart::Plus) Weiter();
            t = Produkt();
        }
        while (z_.Art == TZeichenart::Plus || z_.Art == TZeichenart::Minus) {
            const TTerm::TArt art =
                z_.Art == TZeichenart::Plus ? TTerm::TArt::Summe : TTerm::TArt::Differenz;
            Weiter();
            t = Zweistellig(art, std::move(t), Produkt());
        }
        return t;
    }

    TTerm Produkt() {
        TTerm t = Potenz();
        for (;;) {
            if (z_.Art == TZeichenart::Mal || z_.Art == TZeichenart::Durch) {
                const TTerm::TArt art =
                    z_.Art == TZeichenart::Mal ? TTerm::TArt::Produkt : TTerm::TArt::Quotient;
                Weiter();
                t = Zweistellig(art, std::move(t), Potenz());
            } else if (z_.Art == TZeichenart::Buchstabe || z_.Art == TZeichenart::KlammerAuf) {
                // "2a", "ab", "2(a + 1)", "(a − 1)(a + 1)"
                t = Zweistellig(TTerm::TArt::Produkt, std::move(t), Potenz());
            } else if (z_.Art == TZeichenart::Zahl) {
                throw EFehler{"Die Zahl " + z_.Text +
                              " muss vor dem stehen, womit sie malgenommen wird, oder mit "
                              "„·“ angeschlossen werden."};
            } else {
                return t;
            }
        }
    }

    TTerm Potenz() {
        TTerm t = Faktor();
        for (;;) {
            int exponent = 0;
            if (z_.Art == TZeichenart::Quadrat) {
                exponent = 2;
                Weiter();
            } else if (z_.Art == TZeichenart::Kubik) {
                exponent = 3;
                Weiter();
            } else if (z_.Art == TZeichenart::Hoch) {
                Weiter();
                const bool ganz = z_.Art == TZeichenart::Zahl &&
                                  z_.Text.find_first_of(",.") == std::string::npos &&
                                  z_.Zahl <= GroessterExponent;
                if (!ganz)
                    throw EFehler{"Nach „^“ muss eine ganze Zahl von 0 bis " +
                                  std::to_string(GroessterExponent) + " stehen."};
                exponent = static_cast<int>(z_.Zahl);
                Weiter();
            } else {
                return t;
            }
            TTerm p;
            p.Art = TTerm::TArt::Potenz;
            p.Exponent = exponent;
            p.Kinder.push_back(std::move(t));
            t = std::move(p);
        }
    }

    TTerm Faktor() {
        TTerm t;
        switch (z_.Art) {
        case TZeichenart::Zahl:
            t.Art = TTerm::TArt::Zahl;
            t.Zahl = z_.Zahl;
            Weiter();
            return t;
        case TZeichenart::Buchstabe: {
            const char c = z_.Text[0];
            if (!ParameterVon(parameter_, c)) {
                if (c == 'x' || c == 'y' || c == 'z')
                    throw EFehler{std::string("Die Variable ") + c +
                                  " ist kein Parameter; Parameter des Dokuments sind " + Liste() +
                                  "."};
                throw EFehler{std::string("Unbekannter Parameter ") + c + "." +
                              (parameter_.empty()
                                   ? " Das Dokument hat keine Parameter."
                                   : " Parameter des Dokuments sind " + Liste() + ".")};
            }
            t.Art = TTerm::TArt::Parameter;
            t.Name = c;
            Weiter();
            return t;
        }
        case TZeichenart::KlammerAuf: {
            Weiter();
            t = Summe();
            if (z_.Art != TZeichenart::KlammerZu) {
                if (z_.Art == TZeichenart::Ende)
                    throw EFehler{"Eine Klammer wird nicht geschlossen."};
                Unerwartet();
            }
            Weiter();
            return t;
        }
        default:
            Unerwartet();
        }
    }

    // "a", "a und k", "a, k und m"
    std::string Liste() const {
        std::string text;
        for (std::size_t i = 0; i < parameter_.size(); ++i) {
            if (i > 0) text += i + 1 == parameter_.size() ? " und " : ", ";
            text += parameter_[i].Name;
        }
        return text;
    }

    TZerleger zerleger_;
    const TParameterliste& parameter_;
    TZeichen z_;
};

std::string Ersetzt(std::string text, std::string_view alt, std::string_view neu) {
    for (std::size_t i = text.find(alt); i != std::string::npos; i = text.find(alt, i + neu.size()))
        text.replace(i, alt.size(), neu);
    return text;
}

} // namespace

TTermergebnis TermLesen(std::string_view text, const TParameterliste& parameter) {
    TTermergebnis r;
    bool leer = true;
    for (const char c : text)
        if (c != ' ' && c != '\t') leer = false;
    if (leer) {
        r.Fehler = "Der Term ist leer.";
        return r;
    }
    try {
        r.Term = TLeser(text, parameter).Lesen();
    } catch (const EFehler& f) {
        r.Fehler = f.Text;
    }
    return r;
}

bool HatParameter(const TTerm& t) {
    if (t.Art == TTerm::TArt::Parameter) return true;
    for (const TTerm& k : t.Kinder)
        if (HatParameter(k)) return true;
    return false;
}

bool BenutztParameter(const TTerm& t, char name) {
    if (t.Art == TTerm::TArt::Parameter) return t.Name == name;
    for (const TTerm& k : t.Kinder)
        if (BenutztParameter(k, name)) return true;
    return false;
}

std::string BuchstabenImText(std::string_view text) {
    std::string r;
    for (const char c : text)
        if (c >= 'a' && c <= 'z' && r.find(c) == std::string::npos) r += c;
    return r;
}

bool TermWert(const TTerm& t, const TParameterliste& parameter, Real& wert) {
    Real a = 0, b = 0;
    switch (t.Art) {
    case TTerm::TArt::Zahl:
        wert = t.Zahl;
        return true;
    case TTerm::TArt::Parameter: {
        const TParameter* p = ParameterVon(parameter, t.Name);
        if (!p) return false;
        wert = p->Wert;
        return true;
    }
    case TTerm::TArt::Gegenzahl:
        if (!TermWert(t.Kinder[0], parameter, a)) return false;
        wert = -a;
        return true;
    case TTerm::TArt::Potenz: {
        if (!TermWert(t.Kinder[0], parameter, a)) return false;
        Real p = 1;
        for (int i = 0; i < t.Exponent; ++i)
            p *= a;
        wert = p;
        return std::isfinite(wert);
    }
    case TTerm::TArt::Summe:
    case TTerm::TArt::Differenz:
    case TTerm::TArt::Produkt:
    case TTerm::TArt::Quotient:
        break;
    }
    if (!TermWert(t.Kinder[0], parameter, a) || !TermWert(t.Kinder[1], parameter, b)) return false;
    switch (t.Art) {
    case TTerm::TArt::Summe:
        wert = a + b;
        break;
    case TTerm::TArt::Differenz:
        wert = a - b;
        break;
    case TTerm::TArt::Produkt:
        wert = a * b;
        break;
    case TTerm::TArt::Quotient:
        if (b == 0) return false;
        wert = a / b;
        break;
    case TTerm::TArt::Zahl:
    case TTerm::TArt::Parameter:
    case TTerm::TArt::Gegenzahl:
    case TTerm::TArt::Potenz:
        return false;
    }
    return std::isfinite(wert);
}

std::string Zahltext(Real x) {
    return FormatGeneral(x, 15);
}

std::string TermDateiform(std::string_view getippt) {
    std::size_t a = 0, e = getippt.size();
    while (a < e && (getippt[a] == ' ' || getippt[a] == '\t'))
        ++a;
    while (e > a && (getippt[e - 1] == ' ' || getippt[e - 1] == '\t'))
        --e;
    return Ersetzt(Ersetzt(std::string(getippt.substr(a, e - a)), "\u2212", "-"), "\u00B7", "*");
}

std::string TermAnzeige(std::string_view dateiform) {
    return Ersetzt(Ersetzt(std::string(dateiform), "-", "\u2212"), "*", "\u00B7");
}

} // namespace kalvorin
