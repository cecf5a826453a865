#include "ui/Parameterleiste.h"

#include "document/Dokument.h"
#include "zahlen/Term.h"
#include "zahlen/Zahlen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace kalvorin {

namespace {

QString Beschriftung(const TParameter& p) {
    return QString::fromStdString(std::string(1, p.Name) + " = " + Zahltext(p.Wert));
}

// The same slider: letter and range; the value may differ.
bool GleicherRegler(const TParameter& a, const TParameter& b) {
    return a.Name == b.Name && a.Von == b.Von && a.Bis == b.Bis && a.Schritt == b.Schritt;
}

} // namespace

TParameterleiste::TParameterleiste(TDokument& dokument, QWidget* eltern)
    : QWidget(eltern), dokument_(dokument) {
    setObjectName(QStringLiteral("Parameterleiste"));
    setAccessibleName(QStringLiteral("Parameter"));
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(4, 2, 4, 2);
    Aufbauen();
}

int TParameterleiste::Positionen(const TParameter& p) {
    if (!(p.Schritt > 0)) return 0;
    return static_cast<int>(std::ceil((p.Bis - p.Von) / p.Schritt - 1e-9L));
}

Real TParameterleiste::Wert(const TParameter& p, int position) {
    if (position >= Positionen(p)) return p.Bis;
    return std::min(p.Bis, p.Von + static_cast<Real>(position) * p.Schritt);
}

int TParameterleiste::Position(const TParameter& p, Real wert) {
    if (!(p.Schritt > 0)) return 0;
    const long double k = std::round((wert - p.Von) / p.Schritt);
    return std::clamp(static_cast<int>(k), 0, Positionen(p));
}

QSlider* TParameterleiste::Regler(char name) const {
    for (const TZeile& z : zeilen_)
        if (z.Parameter.Name == name) return z.Regler;
    return nullptr;
}

QLabel* TParameterleiste::Anzeige(char name) const {
    for (const TZeile& z : zeilen_)
        if (z.Parameter.Name == name) return z.Anzeige;
    return nullptr;
}

void TParameterleiste::Aufbauen() {
    for (TZeile& z : zeilen_) {
        delete z.Regler;
        delete z.Anzeige;
    }
    zeilen_.clear();
    while (QLayoutItem* eintrag = layout_->takeAt(0))
        delete eintrag;
    const TParameterliste& liste = dokument_.Liste().Parameter();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const TParameter& p = liste[i];
        TZeile z{p, new QSlider(Qt::Horizontal, this), new QLabel(this)};
        const QString name = QString(QChar::fromLatin1(p.Name));
        z.Regler->setObjectName(QStringLiteral("Parameterregler_") + name);
        z.Regler->setAccessibleName(QStringLiteral("Parameter ") + name);
        z.Regler->setRange(0, Positionen(p));
        z.Regler->setSingleStep(1);
        z.Regler->setPageStep(std::max(1, Positionen(p) / 10));
        z.Regler->setValue(Position(p, p.Wert));
        z.Regler->setMinimumWidth(120);
        z.Anzeige->setObjectName(QStringLiteral("Parameterwert_") + name);
        z.Anzeige->setText(Beschriftung(p));
        z.Anzeige->setMinimumWidth(
            z.Anzeige->fontMetrics().horizontalAdvance(QStringLiteral("m = −256,25")) + 4);
        layout_->addWidget(z.Anzeige);
        layout_->addWidget(z.Regler, 1);
        const char buchstabe = p.Name;
        connect(z.Regler, &QSlider::sliderPressed, this,
                [this, buchstabe] { dokument_.ParameterZiehenBeginnen(buchstabe); });
        connect(z.Regler, &QSlider::sliderReleased, this,
                [this] { dokument_.ParameterZiehenBeenden(); });
        connect(z.Regler, &QSlider::valueChanged, this,
                [this, i](int position) { Gezogen(i, position); });
        zeilen_.push_back(z);
    }
    setVisible(!zeilen_.empty());
}

void TParameterleiste::Gezogen(std::size_t zeile, int position) {
    if (zeile >= zeilen_.size()) return;
    const TParameter p = zeilen_[zeile].Parameter;
    QSlider* regler = zeilen_[zeile].Regler;
    const Real wert = Wert(p, position);
    bool genommen = false;
    if (regler->isSliderDown() && dokument_.ParameterZieht()) {
        genommen = dokument_.ParameterZiehenNach(wert);
    } else if (dokument_.ParameterwertVerweigert(p.Name, wert).empty()) {
        // A step by the keyboard or a click beside the handle: one step.
        dokument_.ParameterSetzen(p.Name, wert);
        genommen = true;
    }
    // A value the terms refuse: the slider stays where the value is.
    if (!genommen) Aktualisieren();
}

void TParameterleiste::Aktualisieren() {
    const TParameterliste& liste = dokument_.Liste().Parameter();
    bool gleich = liste.size() == zeilen_.size();
    for (std::size_t i = 0; gleich && i < liste.size(); ++i)
        gleich = GleicherRegler(liste[i], zeilen_[i].Parameter);
    if (!gleich) {
        Aufbauen();
        return;
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
        TZeile& z = zeilen_[i];
        z.Parameter = liste[i];
        z.Anzeige->setText(Beschriftung(z.Parameter));
        const QSignalBlocker still(z.Regler);
        z.Regler->setValue(Position(z.Parameter, z.Parameter.Wert));
    }
}

} // namespace kalvorin
