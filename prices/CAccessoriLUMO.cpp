#include "CAccessoriLUMO.h"

#include "ADORecSet.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "NumeriLingua.h"
#include "TestiPrezzi.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CAccessoriLUMO::CAccessoriLUMO(ADOConn* prezzi, QWidget* genitore)
    : CCostiLUMO(prezzi, 1,
                 {{"DESCRIZIONE", 222384, 320},
                  {"ORE", 222351, 60},
                  {"PREZZO", 222385, 70},
                  {"RICARICO", 222375, 80},
                  {"IDLAVMAT", 222386, 150, false, true},
                  {"MOTORE", 0, 0, true},
                  {"VENTILATORE", 0, 0, true}},
                 {{222300, 3}, {222301, 1}, {222302, 5}, {222387, 9}, {222332, 13}, {222334, 15}, {222335, 16},
                  {222314, 14}, {222388, 18}},
                 genitore)
{
    setWindowTitle(TestoPrezzi(222389));
    auto* campi = new QFormLayout;
    m_ventilatore = new QLineEdit(this);
    m_motore = new QLineEdit(this);
    for (QLineEdit* e : {m_ventilatore, m_motore}) {
        e->setReadOnly(true);
        e->setMaximumWidth(120);
    }
    campi->addRow(TestoPrezzi(222390), m_ventilatore);
    campi->addRow(TestoPrezzi(222391), m_motore);
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, campi);
}

bool CAccessoriLUMO::ApriAccessori()
{
    m_costoMotore = m_costoVentilatore = 0.0;
    if (m_pPrezzi) {
        ADORecSet rs(m_pPrezzi);
        if (rs.OpenSql(adOpenStatic,
                       QStringLiteral("SELECT SUM(MOTORE), SUM(VENTILATORE) FROM [COSTI ACCESSORI PER LUMO] "
                                      "WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2 AND ACCESSLAVOR = 1 AND USER = ?3 "
                                      "GROUP BY IDCALCOLO, TIPOCALCOLO"),
                       {m_nIdCalcolo, m_nTipoCalcolo, g_strUserName}, adLockReadOnly)
            && !rs.IsEOF()) {
            m_costoMotore = rs.GetFieldValue(0).toDouble();
            m_costoVentilatore = rs.GetFieldValue(1).toDouble();
        }
    }
    m_motore->setText(NumeroFisso(m_costoMotore, 2));
    m_ventilatore->setText(NumeroFisso(m_costoVentilatore, 2));
    return Apri();
}

void CAccessoriLUMO::Totali()
{
    const CParametriGriglia& g = Griglia();
    for (int r : RigheUsate()) {
        const double importo = g.Numero(r, ColonnaDi("ORE")) * g.Numero(r, ColonnaDi("PREZZO"));
        const int categoria = static_cast<int16_t>(g.Numero(r, ColonnaDi("IDLAVMAT")));
        const int voce = categoria == 0 ? 53 : categoria;
        if (voce > 0 && voce < VOCI)
            m_costi[static_cast<std::size_t>(voce)] += importo;
    }
}

void CAccessoriLUMO::CompletaRiga(int riga)
{
    const int colonna = ColonnaDi("RICARICO");
    if (Griglia().Testo(riga, colonna).trimmed().isEmpty())
        Griglia().SetTesto(riga, colonna, NumeroFisso(m_ricarico, 2));
}
