#include "CPaginaRisultati.h"

#include "CEditH.h"
#include "CLabel.h"
#include "IdControllo.h"
#include "TestiViste.h"

#include <QGridLayout>
#include <QGroupBox>

CPaginaRisultati::CPaginaRisultati(QWidget* genitore) : QWidget(genitore)
{
    m_fontGrassetto = QFont(QStringLiteral("Arial"), 9);
    m_fontGrassetto.setWeight(QFont::ExtraBold);
}

CEditH* CPaginaRisultati::Campo(int id) const
{
    return TrovaControllo<CEditH>(this, id);
}

QString CPaginaRisultati::TestoDi(int id) const
{
    if (const CEditH* campo = Campo(id))
        return campo->text();
    if (const QLabel* etichetta = TrovaControllo<QLabel>(this, id))
        return etichetta->text();
    return {};
}

CEditH* CPaginaRisultati::Valore(int id)
{
    auto* campo = new CEditH(this);
    ImpostaIdControllo(campo, id);
    campo->SetStatic();
    campo->setReadOnly(true);
    campo->setFont(m_fontGrassetto);
    campo->setAlignment(Qt::AlignRight);
    campo->setMinimumWidth(QFontMetrics(m_fontGrassetto).horizontalAdvance(QStringLiteral("00000000.00")));
    return campo;
}

CLabel* CPaginaRisultati::Etichetta(int id, long testo)
{
    auto* etichetta = new CLabel(this);
    if (id != 0)
        ImpostaIdControllo(etichetta, id);
    if (testo != 0)
        etichetta->SetText(Testo(testo));
    etichetta->SetTextColor(BLU_SCURO);
    return etichetta;
}

CLabel* CPaginaRisultati::Unita(int id, const QString& testo)
{
    auto* etichetta = new CLabel(this);
    if (id != 0)
        ImpostaIdControllo(etichetta, id);
    etichetta->SetText(testo);
    return etichetta;
}

void CPaginaRisultati::Scrivi(int id, const QString& testo)
{
    if (CEditH* campo = Campo(id)) {
        campo->setText(testo);
        campo->setCursorPosition(0);
    }
}

void CPaginaRisultati::ImpostaTesto(int id, const QString& testo)
{
    if (auto* etichetta = TrovaControllo<CLabel>(this, id))
        etichetta->SetText(testo);
}

void CPaginaRisultati::ImpostaColore(int id, const QColor& colore)
{
    if (CEditH* campo = Campo(id))
        campo->SetTextColor(colore);
}

void CPaginaRisultati::Mostra(int id, bool visibile)
{
    if (auto* w = TrovaControllo<QWidget>(this, id))
        w->setVisible(visibile);
}

void CPaginaRisultati::Riga(QGridLayout* griglia, int riga, int colonna, int idEtichetta, long testo, int idValore,
                            int idUnita, const QString& unita)
{
    griglia->addWidget(Etichetta(idEtichetta, testo), riga, colonna);
    griglia->addWidget(Valore(idValore), riga, colonna + 1);
    if (idUnita != 0 || !unita.isEmpty())
        griglia->addWidget(Unita(idUnita, unita), riga, colonna + 2);
}

QGridLayout* CPaginaRisultati::Gruppo(int id, long testo, QGroupBox** gruppo)
{
    auto* box = new QGroupBox(Testo(testo), this);
    ImpostaIdControllo(box, id);
    // A style sheet's font stays with the group box: its contents keep theirs.
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    if (gruppo)
        *gruppo = box;
    return new QGridLayout(box);
}
