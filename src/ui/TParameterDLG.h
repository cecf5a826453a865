#pragma once
// "Parameter...": the document's parameters, one row each with its letter,
// value, range and step; rows are added and removed; "OK" gives the
// document the parameters in one undo step (eingabe/ParameterEingabe.h).

#include "eingabe/ParameterEingabe.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace kalvorin {

class TDokument;

class TParameterDLG : public QDialog {
    Q_OBJECT
public:
    TParameterDLG(TDokument& dokument, QWidget* eltern = nullptr);

    QTableWidget* ParameterDLGTabelle = nullptr;
    QPushButton* ParameterDLGNeu = nullptr;
    QPushButton* ParameterDLGEntfernen = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    void ParameterDLGNeuClick();
    void ParameterDLGEntfernenClick();
    void OKBtnClick();
    // The rows as the table holds them.
    TParameterEingabe Sammeln() const;

private:
    void Zeigen(const TParameterEingabe& e);

    TDokument& dokument_;
};

// "&Parameter...": true when the document changed (it has been rebuilt).
bool ParameterDialog(QWidget* hauptfenster, TDokument& dokument);

} // namespace kalvorin
