#include "CGeometriaC.h"

#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "Messaggi.h"
#include "TestiControlli.h"

#include <QEvent>
#include <QSignalBlocker>

CGeometriaC::CGeometriaC(QWidget* genitore) : CDAOCombo(genitore)
{
    connect(this, &QComboBox::activated, this, &CGeometriaC::OnCambioGeometria);
}

void CGeometriaC::Init(ADOConn* connessione, CDAOCombo* passiAlette, CDAOCombo* tubi, CDAOCombo* alette,
                       CTubiEdit* tubiEdit, CDAOCombo* telaio, CDAOCombo* collettori, bool carica)
{
    SetColumns(connessione, 0, 1);
    // The stored descriptions are Italian: a geometry the language names is shown by that name.
    SetColonnaCodificata(1, 0, TC_BASE_GEOMETRIA);
    if (!Open(QString::fromLatin1(QUERY_GEOMETRIE), SORGENTE_QUERY, g_nDitta))
        return;
    const int colonne[] = {1, -1, -1};
    const QString decorazioni[] = {{}, QStringLiteral(";-"), {}};
    Load(3, colonne, decorazioni);
    m_pComboPassiAlette = passiAlette;
    m_pComboTubi = tubi;
    m_pComboAlette = alette;
    m_pTubiEdit = tubiEdit;
    m_pComboTelaio = telaio;
    m_pComboCollettori = collettori;
    m_bCollegato = true;
    if (carica)
        CaricaComboDipendenti();
}

void CGeometriaC::changeEvent(QEvent* evento)
{
    CDAOCombo::changeEvent(evento);
    if (evento->type() == QEvent::LocaleChange && m_bCollegato)
        CDAOCombo::Ricarica();
}

int CGeometriaC::CaricaComboDipendenti()
{
    const long id = RetrieveValue();
    if (id < 0)
        return static_cast<int>(id);
    if (RecordCorrente() < 0)
        return 1;
    CaricaTubi();
    CaricaAlette();
    CaricaPassiAlette();
    CaricaCollettori();
    SelezionaTelaio();
    if (!m_bTuboLiscio && m_pComboAlette && m_pComboAlette->currentIndex() >= 0)
        g_idMaterialeAlette = m_pComboAlette->RetrieveCol(4).toInt();
    if (m_pComboTubi && m_pComboTubi->currentIndex() >= 0)
        g_idMaterialeTubi = m_pComboTubi->RetrieveCol(5).toInt();
    AggiornaPassoTubi();
    return 0;
}

void CGeometriaC::ApriDipendente(CDAOCombo* combo, ADOConn* connessione, int colonnaValore, int colonnaTesto,
                                 int colonnaMateriale, int colonnaNome, const char* query, long idGeometria)
{
    combo->SetColumns(connessione, colonnaValore, colonnaTesto);
    if (colonnaMateriale >= 0)
        combo->SetLangCol(colonnaMateriale, colonnaNome);
    // A dependent query that fails leaves its list empty: the layer has said why.
    combo->Open(QString::fromLatin1(query), SORGENTE_QUERY, idGeometria);
}

void CGeometriaC::CaricaListaTubi(CDAOCombo* combo, ADOConn* connessione, long idGeometria)
{
    ApriDipendente(combo, connessione, 1, 6, 5, -1, QUERY_TUBI, idGeometria);
    const int colonne[] = {2, 3, 6};
    const QString decorazioni[] = {QStringLiteral(";X"), QStringLiteral(";mm"), {}};
    combo->Load(3, colonne, decorazioni);
}

void CGeometriaC::CaricaListaAlette(CDAOCombo* combo, ADOConn* connessione, long idGeometria)
{
    // The fin's material name (column 3) in the working language too.
    ApriDipendente(combo, connessione, 1, 5, 4, 3, QUERY_ALETTE, idGeometria);
    // Its profile (column 10) by the profile's code (column 9) too.
    combo->SetColonnaCodificata(10, 9, TC_BASE_PROFILO_ALETTA);
    const int colonne[] = {2, 3, 8, 10};
    const QString decorazioni[] = {QStringLiteral(";mm"), {}, QStringLiteral("D;"), {}};
    combo->Load(4, colonne, decorazioni);
}

void CGeometriaC::CaricaTubi()
{
    if (!m_pComboTubi || RecordCorrente() < 0)
        return;
    CaricaListaTubi(m_pComboTubi, Connessione(), RetrieveValue());
    m_pComboTubi->SelectValue(RetrieveCol(QStringLiteral("TUBOSTD")).toLongLong());
}

void CGeometriaC::CaricaAlette()
{
    if (!m_pComboAlette || m_bTuboLiscio || RecordCorrente() < 0)
        return;
    CaricaListaAlette(m_pComboAlette, Connessione(), RetrieveValue());
    m_pComboAlette->SelectValue(RetrieveCol(QStringLiteral("ALETTASTD")).toLongLong());
}

void CGeometriaC::CaricaPassiAlette()
{
    if (!m_pComboPassiAlette || m_bTuboLiscio || RecordCorrente() < 0)
        return;
    const QString precedente = m_pComboPassiAlette->RetrieveDesc();
    ApriDipendente(m_pComboPassiAlette, Connessione(), 1, 1, -1, -1, QUERY_PASSI, RetrieveValue());
    const int colonne[] = {1};
    const QString decorazioni[] = {QStringLiteral(" ;mm")};
    m_pComboPassiAlette->Load(1, colonne, decorazioni);
    const int uguale = precedente.isEmpty() ? -1 : m_pComboPassiAlette->findText(precedente, Qt::MatchStartsWith);
    m_pComboPassiAlette->setCurrentIndex(uguale >= 0 ? uguale : 0);
}

void CGeometriaC::LimitaPassiAlette()
{
    CDAOCombo* passi = m_pComboPassiAlette;
    ADOConn* connessione = Connessione();
    if (!passi || !m_pComboAlette || m_bTuboLiscio || !connessione || !connessione->IsOpen()
        || m_pComboAlette->currentIndex() < 0 || RecordCorrente() < 0)
        return;
    ADORecSet rs(connessione);
    if (!rs.OpenSql(adOpenStatic,
                    QStringLiteral("SELECT PAMAX, PAMIN FROM [PASSI ALETTE MASSIMI PER GEOMETRIA] WHERE IDGEOM = ?1 AND "
                                   "IDMATER = ?2 AND abs(SPESSORE - ?3) < 0.005"),
                    {static_cast<qlonglong>(RetrieveValue()), m_pComboAlette->RetrieveCol(4).toInt(),
                     m_pComboAlette->RetrieveCol(2).toDouble()},
                    adLockReadOnly)
        || rs.IsEOF())
        return;
    // Pitches in mm.
    const double massimo = rs.GetFieldValue(0).toDouble();
    const double minimo = rs.GetFieldValue(1).toDouble();
    const QString scelto = passi->currentText();
    const QSignalBlocker blocco(passi);
    for (int i = 0; i < passi->count();) {
        const int riga = passi->RigaElemento(i);
        const double passo = riga >= 0 ? passi->Records().Valore(riga, 1).toDouble() : 0.0;
        if (riga >= 0 && (passo > massimo + 1e-9 || passo < minimo - 1e-9))
            passi->removeItem(i);
        else
            ++i;
    }
    const int ancora = passi->findText(scelto);
    passi->setCurrentIndex(ancora >= 0 ? ancora : (passi->count() > 0 ? 0 : -1));
}

void CGeometriaC::CaricaCollettori()
{
    if (!m_pComboCollettori || RecordCorrente() < 0)
        return;
    ApriDipendente(m_pComboCollettori, Connessione(), 2, 3, 2, -1, QUERY_COLLETTORI, RetrieveValue());
    m_pComboCollettori->Load();
    m_pComboCollettori->SelectValue(RetrieveCol(QStringLiteral("COLLETTORESTD")).toLongLong());
}

void CGeometriaC::SelezionaTelaio()
{
    if (m_pComboTelaio && RecordCorrente() >= 0)
        m_pComboTelaio->SelectValue(RetrieveCol(QStringLiteral("TELAIOSTD")).toLongLong());
}

void CGeometriaC::SetSpiroidale(bool spiroidale, bool ricarica)
{
    m_bSpiroidale = spiroidale;
    if (ricarica)
        Ricarica(true);
}

void CGeometriaC::SetTuboLiscio(bool tuboLiscio, bool ricarica)
{
    m_bTuboLiscio = tuboLiscio;
    if (ricarica)
        Ricarica(true);
}

QString CGeometriaC::QueryVoluta() const
{
    if (m_bTuboLiscio)
        return QString::fromLatin1(QUERY_TUBO_LISCIO);
    return QString::fromLatin1(m_bSpiroidale ? QUERY_SPIROIDALI : QUERY_GEOMETRIE);
}

// The list is the same only when both its query and its edition are: after a
// change of edition the new edition's geometries are read.
void CGeometriaC::Ricarica(bool dipendenti)
{
    if (!m_bAbilitaRicarica)
        return;
    const QString query = QueryVoluta();
    if (Sorgente() == query && Parametro() == g_nDitta)
        return;
    if (!Open(query, SORGENTE_QUERY, g_nDitta))
        return;
    CaricaLista();
    if (dipendenti)
        CaricaComboDipendenti();
    AggiornaPassoTubi();
}

void CGeometriaC::CaricaLista()
{
    const int colonne[] = {1, 2, 3};
    const QString decorazioni[] = {{}, m_bTuboLiscio ? QStringLiteral(" ") : QStringLiteral(" ;-"), {}};
    Load(m_bTuboLiscio ? 2 : 3, colonne, decorazioni);
}

void CGeometriaC::AggiornaPassoTubi()
{
    if (!m_pTubiEdit || RecordCorrente() < 0)
        return;
    m_pTubiEdit->SetPassoTubi(static_cast<qint16>(RetrieveCol(QStringLiteral("ALTEZZA")).toInt()));
    m_pTubiEdit->AggiornaDaAltezza();
}

void CGeometriaC::OnCambioGeometria()
{
    if (!m_bCollegato)
        return;
    CaricaComboDipendenti();
    SendMessage(Destinatario(), WM_GEOMETRIA_CAMBIATA, static_cast<WPARAM>(m_nIdNotifica), 0);
}
