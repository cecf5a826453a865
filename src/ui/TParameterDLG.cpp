#include "ui/TParameterDLG.h"

#include "document/Dokument.h"
#include "model/Meldungen.h"
#include "ui/DialogSkalierung.h"
#include "ui/Hilfe.h"
#include "ui/TElementDLG.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalvorin {

namespace {

constexpr int Spalten = 5;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

TParameterDLG::TParameterDLG(TDokument& dokument, QWidget* eltern)
    : QDialog(eltern), dokument_(dokument) {
    setObjectName(QStringLiteral("ParameterDLG"));
    setWindowTitle(QStringLiteral("Parameter"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    THilfe::SetzeThema(this, QStringLiteral("IDH_Dialog_Parameter"));

    auto* hinweis = new QLabel(QStringLiteral(
        "Parameter sind die Buchstaben a, b, c, k, m, n, p, q, u, v und w. In jedes Zahlenfeld "
        "eines Objekts kann ein Term in ihnen eingegeben werden, etwa 2a oder 3 − a/2."));
    hinweis->setWordWrap(true);

    ParameterDLGTabelle = new QTableWidget(0, Spalten);
    ParameterDLGTabelle->setObjectName(QStringLiteral("ParameterDLGTabelle"));
    ParameterDLGTabelle->setHorizontalHeaderLabels(
        {QStringLiteral("Parameter"), QStringLiteral("Wert"), QStringLiteral("von"),
         QStringLiteral("bis"), QStringLiteral("Schritt")});
    ParameterDLGTabelle->verticalHeader()->hide();
    ParameterDLGTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ParameterDLGTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    ParameterDLGTabelle->setAccessibleName(QStringLiteral("Parameter des Dokuments"));

    ParameterDLGNeu = new QPushButton(QStringLiteral("&Neuer Parameter"));
    ParameterDLGNeu->setObjectName(QStringLiteral("ParameterDLGNeu"));
    ParameterDLGEntfernen = new QPushButton(QStringLiteral("&Entfernen"));
    ParameterDLGEntfernen->setObjectName(QStringLiteral("ParameterDLGEntfernen"));
    auto* zeilen = new QHBoxLayout;
    zeilen->addWidget(ParameterDLGNeu);
    zeilen->addWidget(ParameterDLGEntfernen);
    zeilen->addStretch();

    DialogKnoepfe(
        this, {&OKBtn, &CancelBtn, &HelpBtn}, {"OK", "Abbruch", "&Hilfe"},
        {"OKBtn", "CancelBtn", "HelpBtn"}, [this] { OKBtnClick(); },
        [] { return QStringLiteral("IDH_Dialog_Parameter"); });
    auto* unten = new QHBoxLayout;
    unten->addWidget(HelpBtn);
    unten->addStretch();
    unten->addWidget(OKBtn);
    unten->addWidget(CancelBtn);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(hinweis);
    haupt->addWidget(ParameterDLGTabelle);
    haupt->addLayout(zeilen);
    haupt->addLayout(unten);

    connect(ParameterDLGNeu, &QPushButton::clicked, this, &TParameterDLG::ParameterDLGNeuClick);
    connect(ParameterDLGEntfernen, &QPushButton::clicked, this,
            &TParameterDLG::ParameterDLGEntfernenClick);

    Zeigen(ParameterEingabeAusListe(dokument_.Liste()));
    DialogSkalieren(*this);
    resize(sizeHint().expandedTo(QSize(480, 260)));
}

void TParameterDLG::Zeigen(const TParameterEingabe& e) {
    ParameterDLGTabelle->setRowCount(static_cast<int>(e.Zeilen.size()));
    for (int r = 0; r < static_cast<int>(e.Zeilen.size()); ++r) {
        const TParameterzeile& z = e.Zeilen[static_cast<std::size_t>(r)];
        const std::string* felder[Spalten] = {&z.Name, &z.Wert, &z.Von, &z.Bis, &z.Schritt};
        for (int s = 0; s < Spalten; ++s) {
            auto* zelle = new QTableWidgetItem(Text(*felder[s]));
            zelle->setTextAlignment(s == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            ParameterDLGTabelle->setItem(r, s, zelle);
        }
    }
    ParameterDLGEntfernen->setEnabled(!e.Zeilen.empty());
}

TParameterEingabe TParameterDLG::Sammeln() const {
    TParameterEingabe e;
    for (int r = 0; r < ParameterDLGTabelle->rowCount(); ++r) {
        TParameterzeile z;
        std::string* felder[Spalten] = {&z.Name, &z.Wert, &z.Von, &z.Bis, &z.Schritt};
        for (int s = 0; s < Spalten; ++s)
            if (const QTableWidgetItem* zelle = ParameterDLGTabelle->item(r, s))
                *felder[s] = zelle->text().toStdString();
        e.Zeilen.push_back(std::move(z));
    }
    return e;
}

void TParameterDLG::ParameterDLGNeuClick() {
    TParameterEingabe e = Sammeln();
    if (!ParameterzeileAnhaengen(e)) {
        Meldungen().Meldung("Alle Buchstaben für Parameter sind vergeben.", TMeldungsart::Warnung,
                            "Kalvorin");
        return;
    }
    Zeigen(e);
    ParameterDLGTabelle->setCurrentCell(static_cast<int>(e.Zeilen.size()) - 1, 1);
}

void TParameterDLG::ParameterDLGEntfernenClick() {
    const int zeile = ParameterDLGTabelle->currentRow();
    TParameterEingabe e = Sammeln();
    if (zeile < 0 || zeile >= static_cast<int>(e.Zeilen.size())) return;
    e.Zeilen.erase(e.Zeilen.begin() + zeile);
    Zeigen(e);
}

void TParameterDLG::OKBtnClick() {
    const TParameterEingabe e = Sammeln();
    const TParameterPruefung r = ParameterPruefen(dokument_.Liste(), e);
    if (r.Ergebnis != TPruefergebnis::Gueltig) {
        Meldungen().Meldung(r.Meldung, TMeldungsart::Warnung, "Kalvorin");
        return;
    }
    const bool geaendert = ParameterUebernehmen(dokument_, e);
    if (geaendert)
        accept();
    else
        reject();
}

bool ParameterDialog(QWidget* hauptfenster, TDokument& dokument) {
    auto* dialog = new TParameterDLG(dokument, hauptfenster);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog->exec() == QDialog::Accepted;
}

} // namespace kalvorin
