// The heat-recovery screen and its project database: the save run before
// printing, Open, and Print.
#include <QCheckBox>
#include <QMainWindow>
#include <QTimer>
#include <utility>

#include "ADORecSet.h"
#include "CArchivioRecuperi.h"
#include "CDAOCombo.h"
#include "CGenGridWnd.h"
#include "CGeometriaC.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CRecoveryView.h"
#include "CElenchiCalcoli.h"
#include "CLoadDataRec.h"
#include "CStampaRecuperi.h"
#include "DatiCalcolo.h"
#include "ImpostazioniInUso.h"
#include "Interazione.h"
#include "Messaggi.h"

namespace {

QString TestoProgetto(long id) { return g_language.GetText(id); }

// The commercial terms a new system starts with and the names of their
// configuration values; its customer and its offer's own texts start blank.
struct ValoreOfferta {
    const char* nome;
    QString TestiOfferta::*testo;
};
constexpr ValoreOfferta kTerminiRicordati[] = {
    {"Consegna", &TestiOfferta::consegna},   {"Imballo", &TestiOfferta::imballo},
    {"MERCERESA", &TestiOfferta::merceresa}, {"Pagamento", &TestiOfferta::pagamento},
    {"Validita", &TestiOfferta::validita},
};

void RiempiLato(LatoProgetto& out, const geom& g, const std::vector<infoBatt>& batterie)
{
    out.idGeometria = g.idGeometria;
    out.idTubo = g.tubo.id;
    out.idAletta = g.aletta.id;
    out.idCollettore = g.collettoreIn.materiale;
    out.idTelaio = g.telaio.id;
    out.batterie = batterie;
}

} // namespace

bool CRecoveryView::ApriArchivio(ADOConn& connessione)
{
    if (connessione.Ripristina()) return true;
    const QString cartella = theApp().GetProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPATH"),
                                                       QStringLiteral("archivi\\"));
    // The database layer says why when it cannot.
    return connessione.Open(CArchivioRecuperi::Percorso(cartella));
}

ProgettoRecupero CRecoveryView::Progetto() const
{
    ProgettoRecupero p;
    p.data = QDateTime::currentDateTime();
    p.operatore = g_strUserName;
    if (m_testiOfferta) {
        p.testi = *m_testiOfferta;
    } else {
        const QString sezione = SezioneOfferta(g_nDitta);
        for (const ValoreOfferta& v : kTerminiRicordati)
            p.testi.*v.testo = theApp().GetProfileString(sezione, QString::fromLatin1(v.nome));
    }
    p.dpMax = m_dDpMax;
    p.idLiquido = m_nIdLiquido;
    p.tipoGlicole = m_nTipoGlicole;
    p.glicole = m_dGlicole;
    p.fuoritutto = m_bFuoritutto;
    p.verifica = m_dVerifica;
    p.conVerifica = m_bVerifica;
    RiempiLato(p.mandata, m_geomMandata, m_arrMandata);
    RiempiLato(p.ripresa, m_geomRipresa, m_arrRipresa);
    p.impostazioni = {g_latoAttacchi, g_sicurezzaSuperficie, g_sicurezzaPotenza, g_foulingGas,
                      g_foulingTubi, g_pressioneGas, g_unitaPressioneGas};
    return p;
}

bool CRecoveryView::SalvaProgetto(bool nuovo, bool messaggio)
{
    const CImpostazioniInUso impostazioni(m_impostazioni);
    LeggiDati();
    const ProgettoRecupero p = Progetto();
    // Saved in place, it goes only over the project as this screen read it;
    // just as it is stored (a reprint), nothing is written, so the project
    // keeps its date and its coils their rows.
    CArchivioRecuperi::SopraLetto sopra{m_timbro,
                                        !m_improntaSalvata.isEmpty() && m_testiSalvati == p.testi
                                            && CArchivioRecuperi::Impronta(p) == m_improntaSalvata,
                                        {}};
    int id = 0;
    for (;;) {
        const bool inPosto = !nuovo && m_nIdProgetto > 0;
        if (ApriArchivio(m_connRecuperi))
            id = CArchivioRecuperi(m_connRecuperi).Salva(p, inPosto ? m_nIdProgetto : 0, &sopra);
        if (id > 0 || !sopra.altrui)
            break;
        // Another program saved it since it was read here: not written over unasked.
        const ProgettoRecupero altrui = *std::exchange(sopra.altrui, std::nullopt);
        switch (ChiediDopoSalvataggioAltrui(m_nIdProgetto, altrui.operatore,
                                            altrui.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                            SalvatoDaAltri::ProgettoRecupero)) {
        case 0:
            // The screen takes the stored project once this save and the print that started it have ended.
            QTimer::singleShot(0, this, [this, altrui] { ApplicaProgetto(altrui); });
            return false;
        case 1:
            nuovo = true;
            continue;
        default:
            return false;
        }
    }
    if (id <= 0) {
        if (messaggio) MessageBox(TestoProgetto(78720), {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    m_nIdProgetto = id;
    m_improntaSalvata = CArchivioRecuperi::Impronta(p);
    m_testiSalvati = p.testi;
    m_timbro = sopra.timbro;
    return true;
}

bool CRecoveryView::ProgettoInvariato()
{
    if (m_nIdProgetto <= 0 || m_improntaSalvata.isEmpty())
        return false;
    const CImpostazioniInUso impostazioni(m_impostazioni);
    LeggiDati();
    return CArchivioRecuperi::Impronta(Progetto()) == m_improntaSalvata;
}

void CRecoveryView::TogliProgettoNonStampato(int idPrima, const QByteArray& improntaPrima,
                                             const std::optional<TestiOfferta>& testiPrima,
                                             const QByteArray& timbroPrima, const std::optional<CCopiaRighe>& copia)
{
    if (!ApriArchivio(m_connRecuperi))
        return;
    CArchivioRecuperi archivio(m_connRecuperi);
    // A project saved in place gets its rows back; a new one goes. Either
    // failing, the database layer has said why and the screen keeps what
    // was stored.
    // A project saved in place gets its rows back only over this save: when
    // another program has saved it since, what is stored stays.
    const bool tolto = m_nIdProgetto == idPrima ? copia && archivio.Ripristina(*copia, idPrima, m_timbro)
                                                 : archivio.Cancella(m_nIdProgetto);
    if (!tolto)
        return;
    m_nIdProgetto = idPrima;
    m_improntaSalvata = improntaPrima;
    m_testiSalvati = testiPrima;
    m_timbro = timbroPrima;
}

void CRecoveryView::OnApri()
{
    ADOConn connessione;
    if (!ApriArchivio(connessione)) return;
    CArchivioRecuperi archivio(connessione);
    int id = 0;
    {
        ADORecSet elenco(&connessione);
        if (!CElenchiCalcoli::ApriProgettiRecupero(elenco)) return;
        if (m_sceltaProgetto) {
            id = m_sceltaProgetto(elenco);
        } else {
            CLoadDataRec scelta(this);
            scelta.m_pRecordset = &elenco;
            if (EseguiModale(scelta) == IDOK) id = scelta.m_nIdProgetto;
        }
    }
    if (id <= 0) return;
    ProgettoRecupero p;
    switch (archivio.Carica(id, p)) {
    case CArchivioRecuperi::CARICATO:
        ApplicaProgetto(p);
        break;
    case CArchivioRecuperi::SENZA_MANDATA:
        MessageBox(TestoProgetto(70920), {}, MB_OK | MB_ICONWARNING, this);
        break;
    default:
        break; // the database layer has said why
    }
}

void CRecoveryView::ImpostaComboBatteria(bool ripresa, const LatoProgetto& lato)
{
    Lato& l = LatoDi(ripresa);
    l.geometria->SelectValue(lato.idGeometria);
    l.geometria->CaricaComboDipendenti();
    l.tubo->SelectValue(lato.idTubo);
    l.collettore->SelectValue(lato.idCollettore);
    l.telaio->SelectValue(lato.idTelaio);
    l.aletta->SelectValue(lato.idAletta);
    l.geometria->CaricaPassiAlette();
    LimitaPassi(l);
    if (!lato.batterie.empty()) l.passo->SelectValue(lato.batterie.front().passoAlette);
    geom& g = ripresa ? m_geomRipresa : m_geomMandata;
    g.idGeometria = lato.idGeometria;
    g.tubo.id = lato.idTubo;
    g.aletta.id = lato.idAletta;
    g.collettoreIn.materiale = lato.idCollettore;
    g.telaio.id = lato.idTelaio;
}

void CRecoveryView::ApplicaProgetto(const ProgettoRecupero& p)
{
    // The project's texts are the screen's own: another screen's print window never opens on them.
    m_testiOfferta = p.testi;
    m_dDpMax = p.dpMax;
    m_nIdLiquido = p.idLiquido;
    m_nTipoGlicole = p.tipoGlicole;
    m_dGlicole = p.glicole;
    m_bFuoritutto = p.fuoritutto;
    m_dVerifica = p.verifica;
    m_bVerifica = p.conVerifica;
    // The project's settings become the screen's own: the program's stay as they are.
    m_impostazioni = g_datiCalcolo;
    const CImpostazioniInUso impostazioni(m_impostazioni);
    const ImpostazioniProgetto& i = p.impostazioni;
    g_pressioneGas = i.pressioneGas;
    g_unitaPressioneGas = i.unitaPressioneGas;
    g_sicurezzaSuperficie = i.sicurezzaSuperficie;
    g_sicurezzaPotenza = i.sicurezzaPotenza;
    g_latoAttacchi = i.latoAttacchi;
    g_foulingGas = i.foulingGas;
    g_foulingTubi = i.foulingTubi;
    m_arrMandata = p.mandata.batterie;
    m_arrRipresa = p.ripresa.batterie;
    m_nBatterieMandata = static_cast<int16_t>(m_arrMandata.size());
    m_nBatterieRipresa = static_cast<int16_t>(m_arrRipresa.size());

    SvuotaSoluzioni();
    ImpostaComboBatteria(false, p.mandata);
    ImpostaComboBatteria(true, p.ripresa);
    ScriviDati();
    ImpostaTesti();
    ImpostaRiga(1, m_arrMandata.front());
    if (!m_arrRipresa.empty()) ImpostaRiga(2, m_arrRipresa.front());
    // The project opened is the screen's: rated as it was opened, its print
    // offers to save over it.
    m_nIdProgetto = p.idProgetto;
    m_improntaSalvata = CArchivioRecuperi::Impronta(p);
    m_testiSalvati = p.testi;
    m_timbro = CArchivioRecuperi::Timbro(p);

    if (QMainWindow* frame = theApp().FinestraPrincipale()) {
        PostMessage(frame, WM_AGGIORNA_STATO, static_cast<WPARAM>(-1), 0);
        SendMessage(frame, WM_PROPRIETA_CALCOLO, 1, 1);
    }
}

void CRecoveryView::OnStampa()
{
    const CImpostazioniInUso impostazioni(m_impostazioni);
    if (m_arrSoluzioni.empty()) {
        MessageBox(TestoProgetto(78730), {}, MB_OK | MB_ICONINFORMATION, this);
        return;
    }
    const int riga = m_grigliaRisultati->CellaCorrente().riga;
    const int soluzione = riga > 0 ? (riga - 1) / m_nRighePerSoluzione : 0;
    m_nSoluzione = static_cast<int16_t>(std::min<int>(soluzione, static_cast<int>(m_arrSoluzioni.size()) - 1));
    if (m_stampa) {
        m_stampa(*this);
        return;
    }
    // What a save in place would write over, to put back if nothing is printed.
    const int idPrima = m_nIdProgetto;
    const QByteArray improntaPrima = m_improntaSalvata;
    const std::optional<TestiOfferta> testiPrima = m_testiSalvati;
    const QByteArray timbroPrima = m_timbro;
    std::optional<CCopiaRighe> copia;
    if (idPrima > 0 && ApriArchivio(m_connRecuperi))
        copia = CArchivioRecuperi(m_connRecuperi).Copia(idPrima);
    m_pStampa = std::make_unique<CStampaRecuperi>(*this);
    if (!m_pStampa->Stampa(0, 1, 0, 0) && m_pStampa->Salvato())
        TogliProgettoNonStampato(idPrima, improntaPrima, testiPrima, timbroPrima, copia);
}
