#include "CLoadCalcoloRec.h"

#include "ADORecSet.h"
#include "CParametriGriglia.h"
#include "GrigliePicker.h"
#include "Messaggi.h"
#include "RecordsetGriglia.h"

namespace {

// The grid's width units are about twice those of the calculation picker.
constexpr int PIXEL_PER_UNITA_REC = 15;

struct TitoloColonnaRec {
    const char* testo;
    int larghezza;
};
constexpr TitoloColonnaRec TITOLI_REC[] = {{"ID", 2}, {"Data", 6}, {"Cliente", 20}, {"Progetto", 15}};
constexpr int LARGHEZZA_ALTRE_REC = 10;

} // namespace

CLoadCalcoloRec::CLoadCalcoloRec(QWidget* genitore) : CGenGridWnd(genitore)
{
    Inizializza();
}

int CLoadCalcoloRec::Mostra(ADORecSet& recordset)
{
    CParametriGriglia& g = *Parametri();
    g.BloccaAggiornamenti(true);
    const int righe = CaricaRecordset(g, recordset);
    if (recordset.IsOpen())
        recordset.MoveFirst();
    g.SetNumerazione(true, false);
    for (int c = 1; c <= g.NumeroColonne(); ++c) {
        const bool nota = c <= static_cast<int>(std::size(TITOLI_REC));
        ImpostaColonna(g, c, nota ? QString::fromLatin1(TITOLI_REC[c - 1].testo) : QString(),
                       (nota ? TITOLI_REC[c - 1].larghezza : LARGHEZZA_ALTRE_REC) * PIXEL_PER_UNITA_REC, fontMetrics());
    }
    DateLeggibili(g, 2);
    g.SetSolaLettura(true);
    g.BloccaAggiornamenti(false);
    return righe;
}

int CLoadCalcoloRec::Righe() const
{
    return Parametri()->NumeroRighe();
}

long CLoadCalcoloRec::IdRigaCorrente() const
{
    const Cella c = CellaCorrente();
    return c.riga < 1 || c.riga > Righe() ? -1 : static_cast<long>(Parametri()->Numero(c.riga, 1));
}

bool CLoadCalcoloRec::OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti)
{
    if (riga < 1)
        return CGenGridWnd::OnDoppioClickCella(riga, colonna, tasti);
    SetCellaCorrente(riga, colonna);
    SendMessage(Destinatario(), WM_LBUTTONDBLCLK, 0, 0);
    return true;
}
