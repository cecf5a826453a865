#pragma once
// The bar of sliders above the view of a document window: one slider per
// parameter of the document with its letter and value. A drag of a slider
// rebuilds the document on every step and is one undo step as a whole; a
// step by the keyboard is one of its own. Hidden while the document has no
// parameters.

#include "model/Parameter.h"

#include <QWidget>

#include <vector>

class QHBoxLayout;
class QLabel;
class QSlider;

namespace kalvorin {

class TDokument;

class TParameterleiste : public QWidget {
    Q_OBJECT
public:
    explicit TParameterleiste(TDokument& dokument, QWidget* eltern = nullptr);

    // Shows the document's parameters as they are now.
    void Aktualisieren();

    QSlider* Regler(char name) const;
    QLabel* Anzeige(char name) const;
    // The value of the slider's position, and the position of a value.
    static Real Wert(const TParameter& p, int position);
    static int Position(const TParameter& p, Real wert);
    static int Positionen(const TParameter& p);

private:
    struct TZeile {
        TParameter Parameter;
        QSlider* Regler = nullptr;
        QLabel* Anzeige = nullptr;
    };
    void Aufbauen();
    void Gezogen(std::size_t zeile, int position);

    TDokument& dokument_;
    QHBoxLayout* layout_ = nullptr;
    std::vector<TZeile> zeilen_;
};

} // namespace kalvorin
