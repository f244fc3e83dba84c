/*
 * Gives reports access to the open calculation and to its screen, through two thin adapters that
 * hold references and keep no copies. A value set through CDocumentoCalcolo is thus in the
 * document at once, and the next read returns it. The exception is the calculation's id, which a
 * batch row can replace through m_nIdRiga while the other values still come from the document.
 * CVistaCalcolo hands save requests to the screen, whereas SalvaRevisione saves over the
 * calculations connection itself.
 */
#include "CDocumentoCalcolo.h"

#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CPluvinaView.h"
#include "CTransazione.h"

// The generic gas of the finned side: the user's own gas properties.
constexpr int GAS_GENERICO = 5;

// Both are handed out by reference, so a caller's change to a field alters the document without
// passing through any setter.
geom& CDocumentoCalcolo::Geometria() { return m_doc.m_geom; }
dim& CDocumentoCalcolo::Condizioni() { return m_doc.m_dim; }
int CDocumentoCalcolo::TipoCalcolo() const { return m_doc.m_nTipoCalcolo; }
// Zero counts as a row id: with m_nIdRiga 0 the result is 0, and only a negative value falls back
// to the document's m_nIdCalcolo.
int CDocumentoCalcolo::IdCalcolo() const { return m_nIdRiga >= 0 ? m_nIdRiga : m_doc.m_nIdCalcolo; }
// The document keeps the id of its last save as its own.
int CDocumentoCalcolo::IdCalcoloSalvato() const { return IdCalcolo(); }
int CDocumentoCalcolo::IdProgetto() const { return m_doc.m_nIdProgetto; }
QString CDocumentoCalcolo::Revisione() const { return m_doc.m_strRevisione; }
void CDocumentoCalcolo::SetRevisione(const QString& revisione) { m_doc.m_strRevisione = revisione; }
bool CDocumentoCalcolo::NuovoProgetto() const { return m_doc.m_bNuovoProgetto; }
void CDocumentoCalcolo::SetNuovoProgetto(bool nuovo) { m_doc.m_bNuovoProgetto = nuovo; }
bool CDocumentoCalcolo::NuovoCalcolo() const { return m_doc.m_bNuovoCalcolo; }
void CDocumentoCalcolo::SetNuovoCalcolo(bool nuovo) { m_doc.m_bNuovoCalcolo = nuovo; }
bool CDocumentoCalcolo::NuovaRevisione() const { return m_doc.m_bNuovaRevisione; }
void CDocumentoCalcolo::SetNuovaRevisione(bool nuova) { m_doc.m_bNuovaRevisione = nuova; }
bool CDocumentoCalcolo::AggiungiPdf() const { return m_doc.m_bAggiungiPdf != 0; }
void CDocumentoCalcolo::SetAggiungiPdf(bool aggiungi) { m_doc.m_bAggiungiPdf = aggiungi ? 1 : 0; }
IntestazioneOfferta CDocumentoCalcolo::Intestazione() const { return m_doc.Intestazione(); }
void CDocumentoCalcolo::SetIntestazione(const IntestazioneOfferta& intestazione) { m_doc.ImpostaIntestazione(intestazione); }
QString CDocumentoCalcolo::LinguaStampa() const { return m_doc.m_strLinguaStampa; }
void CDocumentoCalcolo::SetLinguaStampa(const QString& lingua) { m_doc.m_strLinguaStampa = lingua; }
int CDocumentoCalcolo::IdCliente() const { return m_doc.m_nIdCliente; }
int CDocumentoCalcolo::Categoria() const { return m_doc.m_nCategoria; }
int CDocumentoCalcolo::IdDisegno() const { return m_doc.m_nIdDisegno; }
void CDocumentoCalcolo::SetIdDisegno(int id) { m_doc.m_nIdDisegno = id; }
int CDocumentoCalcolo::IdImg() const { return m_doc.m_nIdImg; }
void CDocumentoCalcolo::SetIdImg(int id) { m_doc.m_nIdImg = id; }
void CDocumentoCalcolo::SetQuantita(short quantita) { m_doc.m_nBatterie = quantita; }
void CDocumentoCalcolo::SetMoltiplicatore(double moltiplicatore) { m_doc.m_moltiplicatore = moltiplicatore; }
void CDocumentoCalcolo::SetCambio(double cambio) { m_doc.m_cambio = cambio; }
void CDocumentoCalcolo::SetIdValuta(int valuta) { m_doc.m_nIdValuta = valuta; }
void CDocumentoCalcolo::SetExtra(double extra) { m_doc.m_extra = extra; }

bool CDocumentoCalcolo::SalvaRevisione(const QString& motivo)
{
    ADOConn* conn = theApp().m_pConnCalcoli;
    // Without a connection, or if it can't be restored, this returns before a transaction is
    // begun.
    if (!conn || !conn->Ripristina())
        return false;
    CTransazione transazione(*conn);
    // The order matters: && stops at the first failure, so nothing is saved unless the transaction
    // is open, and a failed save is never confirmed. True therefore means that all three steps
    // succeeded.
    return transazione.Aperta() && m_doc.SalvaRevisione(*conn, motivo) && transazione.Conferma();
}

double CDocumentoCalcolo::TMin() const { return m_doc.m_tMin; }
double CDocumentoCalcolo::TMax() const { return m_doc.m_tMax; }
double CDocumentoCalcolo::PMax() const { return m_doc.m_pressioneMax; }
double CDocumentoCalcolo::PLav() const { return m_doc.m_pressioneLavoro; }
short CDocumentoCalcolo::Quantita() const { return m_doc.m_nBatterie; }
double CDocumentoCalcolo::Moltiplicatore() const { return m_doc.m_moltiplicatore; }
int CDocumentoCalcolo::IdValuta() const { return m_doc.m_nIdValuta; }
double CDocumentoCalcolo::Cambio() const { return m_doc.m_cambio; }
double CDocumentoCalcolo::Extra() const { return m_doc.m_extra; }
QString CDocumentoCalcolo::ModelloCliente() const { return m_doc.m_strModelloCliente; }
int CDocumentoCalcolo::LarghezzaModello() const { return m_doc.m_nLarghezzaModello; }
int CDocumentoCalcolo::AltezzaModello() const { return m_doc.m_nAltezzaModello; }
bool CDocumentoCalcolo::StampaDisegno() const { return m_doc.m_bStampaDisegno != 0; }
void CDocumentoCalcolo::SetStampaDisegno(bool stampa) { m_doc.m_bStampaDisegno = stampa ? 1 : 0; }

QString CDocumentoCalcolo::NomeGasGenerico() const
{
    // The id is tested on each call, so a change to another gas empties the result at once, even
    // if m_liquidoCalcolo.nome still holds a text.
    return m_doc.m_dim.gas.id == GAS_GENERICO ? QString::fromStdString(m_doc.m_liquidoCalcolo.nome) : QString();
}

int CDocumentoCalcolo::CategoriaPED() { return m_doc.CategoriaPED(); }
// The pointer is to a member of the document: never null, not the caller's to delete, and valid
// only while the document lives.
CMaker* CDocumentoCalcolo::Maker() { return &m_doc.m_maker; }

bool CVistaCalcolo::SalvaPerStampa(const QString& motivo)
{
    return m_vista.SalvaPerStampa(motivo);
}

bool CVistaCalcolo::CalcoloInvariato() const { return m_vista.CalcoloInvariato(); }
