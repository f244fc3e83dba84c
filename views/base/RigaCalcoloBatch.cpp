#include "RigaCalcoloBatch.h"

#include "ADOConn.h"
#include "CColonneCalcolo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CStampaRigheBatch.h"
#include "CRigaScrittura.h"
#include "CTransazione.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "risultato.h"

int SalvaRigaCalcolo(CPluvinaDoc& doc, int tipo, double portataAria)
{
    ADOConn* conn = theApp().m_pConnCalcoli;
    const QString tabella = TabellaCalcolo(tipo);
    if (!conn || !conn->Ripristina() || tabella.isEmpty())
        return -1;
    const dim& d = doc.m_dim;
    CTransazione transazione(*conn);
    if (!transazione.Aperta())
        return -1;
    CRigaScrittura riga(*conn, tabella);
    if (!riga.Valida())
        return -1;
    doc.SalvaDatiComuni(riga);
    riga.SetFieldValue(6, d.tipoDato + 1);
    riga.SetFieldValue(9, d.tipoUmidita);
    riga.SetFieldValue(11, d.unitaPortataAria);
    const double umidita = ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, nullptr, 1);
    riga.SetFieldValue(8, umidita);
    riga.SetFieldValue(10, portataAria);
    if (tipo == TB_CONDENSATORE) {
        // As a printed batch row stores it: the refrigerant flow given, in kg/h
        // as the condenser screen reads it back.
        DatiRigaStampa dati;
        dati.umidita = umidita;
        dati.portataAria = portataAria;
        ColonneRigaBatch(tipo, d, doc.m_geom, dati)->SalvaCalcolo(riga, doc);
    } else if (tipo == TB_EVAPORATORE) {
        riga.SetFieldValue(13, d.bTempIngresso ? 0.0 : 1.0);
        riga.SetFieldValue(15, static_cast<double>(doc.m_geom.circuiti));
        riga.SetFieldValue(16, 2);
        riga.SetFieldValue(42, d.tEvaporazione);
        riga.SetFieldValue(44, d.pEvaporazione);
        riga.SetFieldValue(48, d.surriscaldamento);
    } else {
        riga.SetFieldValue(16, d.tipoDatoLiquido + 1);
        riga.SetFieldValue(19, d.tipoGlicole);
        riga.SetFieldValue(18, static_cast<int>(d.glicole));
        riga.SetFieldValue(15, d.tipoDato == 3 || d.tipoDatoLiquido == 1 ? static_cast<double>(doc.m_geom.circuiti)
                                                                         : d.potenzaLiquido);
        riga.SetFieldValue(12, d.tLiquidoIngresso);
        riga.SetFieldValue(13, d.unitaPortataLiquido == 0 ? d.tLiquidoUscita : d.portataLiquido);
        riga.SetFieldValue(14, d.unitaPortataLiquido + 1);
        // Both user liquids, the typed one (3) and the mixture (32), keep their properties.
        if (d.liquido.id == 3 || d.liquido.id == 32) {
            const liq& l = doc.m_altroLiquido;
            riga.SetFieldValue(32, l.caloreSpecifico());
            riga.SetFieldValue(31, l.densita());
            riga.SetFieldValue(30, l.viscosita());
            riga.SetFieldValue(29, l.conducibilita());
            riga.SetFieldValue(33, QString::fromStdString(l.nome));
        }
    }
    const auto id = riga.Inserisci();
    if (!id || !transazione.Conferma())
        return -1;
    // The row is printed under the id it was stored with.
    return static_cast<int>(*id);
}

