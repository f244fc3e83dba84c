#include "CLoadCalcolo.h"

#include "ADORecSet.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "Messaggi.h"
#include "RecordsetGriglia.h"

#include "GrigliePicker.h"

#include <QKeyEvent>

namespace {

// Width of one unit of the picker's column widths, pixels.
constexpr int PIXEL_PER_UNITA = 8;
constexpr int COLONNA_DATA = 3;


// Column titles (a text id, or a fixed text) and widths for grids of up to
// six columns and of more.
struct TitoloColonna {
    const char* testo;
    long idTesto;
    int larghezza;
    int larghezzaLarga; // with more than six columns
};
constexpr TitoloColonna TITOLI[] = {
    {"ID", 0, 7, 7},       {"REV.", 0, 3, 3},    {nullptr, 20020, 9, 9},   {nullptr, 20010, 25, 20},
    {nullptr, 20030, 22, 16}, {nullptr, 20190, 22, 16}, {nullptr, 73280, 16, 16},
};
constexpr int LARGHEZZA_ALTRE = 10;

} // namespace

CLoadCalcolo::CLoadCalcolo(int numero, QWidget* genitore) : CGenGridWnd(genitore), m_nNumero(numero)
{
    Inizializza();
}

int CLoadCalcolo::Mostra(ADORecSet& recordset)
{
    CParametriGriglia& g = *Parametri();
    g.BloccaAggiornamenti(true);
    if (recordset.IsOpen())
        recordset.MoveFirst();
    const int righe = recordset.IsOpen() ? CaricaRecordset(g, recordset) : (g.SetNumeroRighe(0), 0);
    if (recordset.IsOpen())
        recordset.MoveFirst();
    const int colonne = g.NumeroColonne();
    g.SetNumerazione(true, false);
    for (int c = 1; c <= colonne; ++c) {
        const bool nota = c <= static_cast<int>(std::size(TITOLI));
        const TitoloColonna* t = nota ? &TITOLI[c - 1] : nullptr;
        const QString titolo = !t ? QString() : t->testo ? QString::fromLatin1(t->testo) : g_language.GetText(t->idTesto);
        const int unita = !t ? LARGHEZZA_ALTRE : colonne <= 6 ? t->larghezza : t->larghezzaLarga;
        ImpostaColonna(g, c, titolo, unita * PIXEL_PER_UNITA, fontMetrics());
    }
    DateLeggibili(g, COLONNA_DATA);
    g.SetSolaLettura(true);
    g.BloccaAggiornamenti(false);
    return righe;
}

int CLoadCalcolo::Righe() const
{
    return Parametri()->NumeroRighe();
}

long CLoadCalcolo::IdRigaCorrente()
{
    const Cella c = CellaCorrente();
    if (c.riga < 1 || c.riga > Righe())
        return -1;
    SetCellaCorrente(c.riga, 1);
    return static_cast<long>(Parametri()->Numero(c.riga, 1));
}

void CLoadCalcolo::Notifica(int messaggio)
{
    SendMessage(Destinatario(), messaggio, static_cast<WPARAM>(IdRigaCorrente()), m_nNumero);
}

bool CLoadCalcolo::OnClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti)
{
    CGenGridWnd::OnClickCella(riga, colonna, tasti);
    Notifica(WM_SELEZIONE_CALCOLO);
    return true;
}

bool CLoadCalcolo::OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti)
{
    if (riga < 1)
        return CGenGridWnd::OnDoppioClickCella(riga, colonna, tasti);
    SetCellaCorrente(riga, colonna);
    Notifica(WM_LBUTTONDBLCLK);
    return true;
}

void CLoadCalcolo::keyPressEvent(QKeyEvent* evento)
{
    CGenGridWnd::keyPressEvent(evento);
    const int tasto = evento->key();
    const bool ctrl = evento->modifiers().testFlag(Qt::ControlModifier);
    if (tasto == Qt::Key_PageUp || tasto == Qt::Key_PageDown || tasto == Qt::Key_Up || tasto == Qt::Key_Down
        || (ctrl && (tasto == Qt::Key_Home || tasto == Qt::Key_End)))
        Notifica(WM_SELEZIONE_CALCOLO);
}
