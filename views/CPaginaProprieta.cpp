#include "CPaginaProprieta.h"

#include "CEditH.h"
#include "CEditHNum.h"
#include "CInvioAvanti.h"
#include "CPresCombo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiRisultati.h"
#include "TestiViste.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr long TESTO_CALCOLA = 70430;
constexpr long TESTO_STAMPA = 40430;

} // namespace

CPaginaProprieta::CPaginaProprieta(QWidget* genitore) : QWidget(genitore) {}

QString CPaginaProprieta::TestoDi(int id) const
{
    if (const auto* campo = TrovaControllo<QLineEdit>(this, id))
        return campo->text();
    if (const auto* etichetta = TrovaControllo<QLabel>(this, id))
        return etichetta->text();
    return {};
}

CEditHNum* CPaginaProprieta::Ingresso(int id)
{
    auto* campo = new CEditHNum(this);
    ImpostaIdControllo(campo, id);
    campo->SetDouble();
    return campo;
}

CEditH* CPaginaProprieta::Risultato(int id)
{
    auto* campo = new CEditH(this);
    ImpostaIdControllo(campo, id);
    campo->SetStatic();
    campo->setAlignment(Qt::AlignRight);
    QPalette tavolozza = campo->palette();
    tavolozza.setColor(QPalette::Base, palette().color(QPalette::Light));
    campo->setPalette(tavolozza);
    return campo;
}

QLabel* CPaginaProprieta::Etichetta(int id, long testo)
{
    auto* etichetta = new QLabel(this);
    if (id != 0)
        ImpostaIdControllo(etichetta, id);
    if (testo != 0)
        etichetta->setText(Testo(testo));
    return etichetta;
}

QWidget* CPaginaProprieta::Pulsanti()
{
    auto* riga = new QWidget(this);
    auto* layout = new QHBoxLayout(riga);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* stampa = new QPushButton(Testo(TESTO_STAMPA), riga);
    ImpostaIdControllo(stampa, ID_STAMPA);
    auto* calcola = new QPushButton(Testo(TESTO_CALCOLA), riga);
    ImpostaIdControllo(calcola, ID_CALCOLA);
    connect(stampa, &QPushButton::clicked, this, &CPaginaProprieta::OnStampa);
    connect(calcola, &QPushButton::clicked, this, &CPaginaProprieta::OnCalcola);
    layout->addWidget(stampa);
    layout->addWidget(calcola);
    return riga;
}

CPresCombo* CPaginaProprieta::PressioneETemperatura(QGridLayout* griglia, int riga, int idPressione, int idUnita,
                                                    int idTemperatura)
{
    griglia->addWidget(Etichetta(1006), riga, 0);
    griglia->addWidget(Ingresso(idPressione), riga, 1);
    auto* unita = new CPresCombo(this);
    ImpostaIdControllo(unita, idUnita);
    unita->CaricaUnita();
    unita->setCurrentIndex(0);
    griglia->addWidget(unita, riga, 2);
    griglia->addWidget(Etichetta(1179), riga + 1, 0);
    griglia->addWidget(Ingresso(idTemperatura), riga + 1, 1);
    griglia->addWidget(new QLabel(QStringLiteral("°C"), this), riga + 1, 2);
    return unita;
}

void CPaginaProprieta::RigheRisultati(QGridLayout* griglia, std::initializer_list<RigaRisultato> righe)
{
    int r = griglia->rowCount();
    for (const RigaRisultato& riga : righe) {
        griglia->addWidget(Etichetta(riga.idEtichetta), r, 0);
        griglia->addWidget(Risultato(riga.id), r, 1);
        QLabel* unita = Etichetta(riga.idUnita);
        unita->setText(QString::fromUtf8(riga.unita));
        griglia->addWidget(unita, r, 2);
        if (riga.id2 != 0) {
            griglia->addWidget(Risultato(riga.id2), r, 3);
            griglia->addWidget(new QLabel(QString::fromUtf8(riga.unita2), this), r, 4);
        }
        ++r;
    }
}

void CPaginaProprieta::Completa()
{
    CInvioAvanti::Installa(this);
}

bool CPaginaProprieta::Leggi(int idCampo, const QString& nome, double& valore)
{
    auto* campo = TrovaControllo<CEditHNum>(this, idCampo);
    QString motivo;
    if (campo->Leggi(valore, &motivo))
        return true;
    MessageBox(Testo(TR_VALORE_NON_VALIDO).arg(nome, motivo), {}, MB_OK | MB_ICONWARNING, this);
    campo->setFocus();
    return false;
}

void CPaginaProprieta::Scrivi(int id, const QString& testo)
{
    if (auto* campo = TrovaControllo<QLineEdit>(this, id)) {
        campo->setText(testo);
        campo->setCursorPosition(0);
    }
}

void CPaginaProprieta::ImpostaTesto(int id, long testo)
{
    if (auto* etichetta = TrovaControllo<QLabel>(this, id))
        etichetta->setText(Testo(testo));
    else if (auto* pulsante = TrovaControllo<QPushButton>(this, id))
        pulsante->setText(Testo(testo));
}
