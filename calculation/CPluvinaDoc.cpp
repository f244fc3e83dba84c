#include "CPluvinaDoc.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CColonneCalcolo.h"
#include "CElenchiCalcoli.h"
#include "CDatiComuni.h"
#include "CLettoreRiga.h"
#include "CPluvinaApp.h"
#include "CRigaScrittura.h"
#include "CRigheCollegate.h"
#include "CRisultatiCalcolo.h"
#include "CStatoIdentita.h"
#include "CTransazione.h"
#include "CalcoliMemorizzati.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "TestiDocumento.h"
#include "TestiServer.h"
#include "risultato.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>

bool g_bRevisioni = false;

namespace {

const QString OPTIONS = QStringLiteral("Options");

constexpr int CLIENTE_SPECIALE_9 = 9;
constexpr int GAS_MISCELA = 3;
constexpr int LIQUIDO_MISCELA = 32;

QString Testo(long id)
{
    return g_language.GetText(id);
}

void Avvisa(const QString& testo)
{
    MessageBox(testo, {}, MB_OK | MB_ICONWARNING);
}

void AvvisaPrincipale(int messaggio, WPARAM w, LPARAM l)
{
    if (QMainWindow* finestra = theApp().FinestraPrincipale())
        PostMessage(finestra, messaggio, w, l);
}

// The first value of a query's first row, or a null value.
std::optional<QVariant> PrimoValore(ADOConn& conn, const QString& sql, const QVariantList& valori)
{
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly))
        return std::nullopt;
    return rs.IsEOF() ? QVariant() : rs.GetFieldValue(0);
}

// Opens and closes a query that returns no row; true when it opened.
bool Sonda(ADOConn* connessione, const QString& sql)
{
    ADORecSet rs(connessione);
    const bool aperto = rs.Open(adOpenStatic, sql, adLockOptimistic, adCmdText);
    rs.Close();
    return aperto;
}

// The revision stamp of a stored calculation and who stored it when.
const QString COLONNA_TIMBRO = QStringLiteral("TIMBRO");
const QString COLONNA_ORA = QStringLiteral("ORASALVATAGGIO");

// When and by whom a calculation was stored says nothing of the calculation.
const QStringList& ColonneIncidentali()
{
    static const QStringList incidentali = {QStringLiteral("IDCALCOLI"), QStringLiteral("DATA"), QStringLiteral("ANNO"),
                                            COLONNA_ORA, COLONNA_TIMBRO};
    return incidentali;
}

const QString FORMATO_ORA = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// What a save in place finds stored under its id.
struct RigaMemorizzata {
    bool esiste = false;
    int timbro = 0; // a row stored before stamps existed counts as 0
    QString operatore;
    QString ora;
};

// Read inside the save's transaction, under its write lock; nothing after
// a database error (shown).
std::optional<RigaMemorizzata> LeggiRigaMemorizzata(ADOConn& conn, const QString& tabella, int id, bool conTimbro)
{
    ADORecSet rs(&conn);
    const QString colonne = conTimbro ? QStringLiteral("TIMBRO, OPERATORE, ORASALVATAGGIO, DATA") : QStringLiteral("1");
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT %1 FROM %2 WHERE IDCALCOLI = ?1").arg(colonne, tabella), {id},
                    adLockReadOnly))
        return std::nullopt;
    RigaMemorizzata r;
    r.esiste = !rs.IsEOF();
    if (r.esiste && conTimbro) {
        r.timbro = rs.GetFieldValue(0).toInt();
        r.operatore = rs.GetFieldValue(1).toString();
        r.ora = rs.GetFieldValue(2).isNull() ? rs.GetFieldValue(3).toString() : rs.GetFieldValue(2).toString();
    }
    return r;
}

} // namespace

int ChiediDopoSalvataggioAltrui(int id, const QString& operatore, const QString& ora, SalvatoDaAltri cosa)
{
    const QDateTime quando = QDateTime::fromString(ora, FORMATO_ORA);
    const QString detta = quando.isValid() ? quando.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : ora;
    const QString chi = operatore.isEmpty() ? Testo(TESTO_ALTRO_UTENTE) : operatore;
    if (cosa == SalvatoDaAltri::ProgettoRecupero)
        return MessageBoxScelte(Testo(TESTO_RECUPERO_SALVATO_DA_ALTRI).arg(id).arg(chi, detta),
                                {Testo(TESTO_RICARICA_PROGETTO), Testo(TESTO_NUOVO_PROGETTO)},
                                Testo(TESTO_TITOLO_PROGETTO_SALVATO_DA_ALTRI));
    return MessageBoxScelte(Testo(TESTO_SALVATO_DA_ALTRI).arg(id).arg(chi, detta),
                            {Testo(TESTO_RICARICA), Testo(TESTO_NUOVO_CALCOLO), Testo(TESTO_NUOVA_REVISIONE)},
                            Testo(TESTO_TITOLO_SALVATO_DA_ALTRI));
}

void AzzeraDim(dim& d)
{
    d = dim{};
    for (liq* l : {&d.liquido, &d.gas}) {
        l->coefficienti.fill(0.0);
        l->tMax = l->tMin = l->velMin = l->velMax = l->valoreLista5 = l->valoreLista4 = 0.0;
    }
    d.bTempIngresso = false;
    d.flagEvaporatore841 = false;
}

CPluvinaDoc::CPluvinaDoc(QObject* genitore) : QObject(genitore)
{
    m_nIdCliente = theApp().GetProfileInt(OPTIONS, QStringLiteral("IDCL"), g_nDitta == DITTA_LUMO ? 10 : 3);
    if (m_nIdCliente == CLIENTE_SPECIALE_9) {
        m_tMax = 184.0;
        m_pressioneMax = 10.0;
        m_pressioneProva = 18.0;
    }
    AzzeraDim(m_dim);
    m_maker.m_nRiservato = 2;
}

CPluvinaDoc::~CPluvinaDoc() = default;

bool CPluvinaDoc::OnNewDocument()
{
    CPluvinaApp& app = theApp();
    if (app.GetProfileInt(OPTIONS, QStringLiteral("REVISIONI"), 0) != 1 && app.m_pConnCalcoli) {
        ADORecSet rs(app.m_pConnCalcoli);
        if (rs.Open(adOpenKeyset, QStringLiteral("REVISIONI"), adLockOptimistic, adCmdTable))
            app.WriteProfileInt(OPTIONS, QStringLiteral("REVISIONI"), 1);
    }
    if (!app.m_pConnCalcoli)
        return false;

    for (const char* tabella : {"calcoli", "calcoliCond", "calcoliEvap"})
        Sonda(app.m_pConnCalcoli,
              QStringLiteral("Select IDCALCOLI from %1 where IDCALCOLI = -1").arg(QLatin1String(tabella)));
    g_bRevisioni = Sonda(app.m_pConnCalcoli, QStringLiteral("Select IDCALCOLI from REVISIONI where IDCALCOLI = -1"));

    m_rsCoefficienti = std::make_unique<ADORecSet>(app.m_pConnBatterie ? app.m_pConnBatterie : &app.m_connBatterie);
    m_geom.pRecordset = m_rsCoefficienti.get();
    return true;
}

geom CPluvinaDoc::CostruzioneUtente() const
{
    geom g = m_geom;
    // Only while the coil still holds the rule's entry: a calculation loaded
    // since carries its own.
    const auto dellUtente = [](int& voce, const SceltaRegolataDoc& s) {
        if (s.regola != -1 && voce == s.regola)
            voce = s.utente;
    };
    dellUtente(g.tubo.id, m_scelteRegolate.tubo);
    if (!g.tuboLiscio)
        dellUtente(g.aletta.id, m_scelteRegolate.aletta);
    dellUtente(g.collettoreIn.materiale, m_scelteRegolate.collettore);
    return g;
}

double CPluvinaDoc::ValoreVariabile(const QString& nome)
{
    return nome == QLatin1String("COMPANY") ? static_cast<double>(g_nDitta) : -1.0;
}

int CPluvinaDoc::CategoriaPED()
{
    const fluidoPED fluido = CMaker::CercaFluidoPED(m_dim.liquido.id);
    if (fluido.gruppo == -1) {
        MessageBox(Testo(75140), {}, MB_OK);
        return -1;
    }
    return m_maker.CalcolaCategoriaPED(m_geom, m_pressioneMax, m_tMax, 0, fluido.limite1, fluido.limite2,
                                       fluido.gruppo, 1)
        .categoria;
}

bool CPluvinaDoc::CaricaCoefficienti(geom* g, bool senzaSelezione)
{
    CPluvinaApp& app = theApp();
    ADOConn* batterie = app.m_pConnBatterie ? app.m_pConnBatterie : &app.m_connBatterie;
    static const QString colonne = QStringLiteral("SELECT ASECCO,BSECCO,C,D,AUMIDO,BUMIDO,CUMIDO,DUMIDO,PAL,RANGHI FROM %1 "
                                                  "WHERE IDCOEFF = ?1 ORDER BY PAL, RANGHI");
    // Every call reads the set again: the rows always belong to the set,
    // the table and the fin kind asked for now.
    ADORecSet locale(batterie);
    ADORecSet* rs = nullptr;
    if (g_coeffARI) {
        if (!m_pRsCoeffARI)
            m_pRsCoeffARI = std::make_unique<ADORecSet>(batterie);
        rs = m_pRsCoeffARI.get();
        rs->Close();
        rs->OpenSql(adOpenKeyset, colonne.arg(QStringLiteral("COEFFARI")), {g->idCoeff}, adLockOptimistic);
        m_nIdCoeff = -1;
    } else {
        rs = g->pRecordset ? g->pRecordset : &locale;
        rs->Close();
        rs->OpenSql(adOpenKeyset, colonne.arg(QStringLiteral("COEFF")), {g->idCoeff}, adLockOptimistic);
        m_nIdCoeff = g->idCoeff;
    }

    if (g->idCoeff == -1) {
        g->tuboLiscio = false;
        g->spiroidale = true;
    } else if (g->idCoeff == 0) {
        g->tuboLiscio = true;
        g->spiroidale = false;
    } else if (g->idCoeff > 0) {
        g->tuboLiscio = false;
        g->spiroidale = false;
    }

    g->coefficienti.clear();
    if (rs->IsEOF() || g_leggiHTFS) {
        for (int rango = 1; rango <= 6; ++rango) {
            g->coeffAttivi[static_cast<std::size_t>(rango - 1)] = RigaCoeffDefault(rango, g->passoAletta);
            g->coefficienti.push_back(RigaCoeffDefault(rango, g->passoAletta));
        }
    } else {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            coeff c;
            c.aSecco = rs->GetFieldValue(0).toDouble();
            c.bSecco = rs->GetFieldValue(1).toDouble();
            c.c = rs->GetFieldValue(2).toDouble();
            c.d = rs->GetFieldValue(3).toDouble();
            c.aUmido = rs->GetFieldValue(4).toDouble();
            c.bUmido = rs->GetFieldValue(5).toDouble();
            c.cUmido = rs->GetFieldValue(6).toDouble();
            c.dUmido = rs->GetFieldValue(7).toDouble();
            c.pal = rs->GetFieldValue(8).toDouble();
            c.ranghi = static_cast<int>(rs->GetFieldValue(9).toDouble());
            g->coefficienti.push_back(c);
        }
    }
    if (!senzaSelezione)
        g->SelezionaCoefficienti();
    rs->Close();
    return true;
}

bool CPluvinaDoc::SalvaProgetto(ADOConn& conn)
{
    if (m_bNuovoProgetto || m_nIdProgetto == -1) {
        CRigaScrittura riga(conn, QStringLiteral("PROGETTI"));
        if (!riga.Valida())
            return false;
        riga.SetFieldValue(QStringLiteral("Ditta"), g_nDitta);
        riga.SetFieldValue(QStringLiteral("DATA"),
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        riga.SetFieldValue(QStringLiteral("TIPOPROGETTO"), m_nTipoCalcolo);
        riga.SetFieldValue(QStringLiteral("OPERATORE"), g_strUserName);
        for (const auto& [nome, valore] : {std::pair{"CLIENTE", m_strCliente}, std::pair{"RIFERIMENTO", m_strRiferimento}}) {
            if (g_nDitta != DITTA_LUMO || !valore.isEmpty())
                riga.SetFieldValue(QLatin1String(nome), valore);
        }
        const auto id = riga.Inserisci();
        if (!id)
            return false;
        m_nIdProgetto = static_cast<int>(*id);
        return true;
    }
    // An open project keeps the name, kind and operator it was opened with,
    // whatever the calculation saved into it now; one removed meanwhile is
    // not recreated behind the user's back.
    const auto esiste = PrimoValore(conn, QStringLiteral("SELECT 1 FROM PROGETTI WHERE IDPROGETTO = ?1"), {m_nIdProgetto});
    if (!esiste)
        return false;
    if (esiste->isNull()) {
        Avvisa(Testo(TESTO_PROGETTO_MANCANTE).arg(m_nIdProgetto));
        return false;
    }
    return true;
}

void CPluvinaDoc::SalvaDatiComuni(CRigaScrittura& riga)
{
    CDatiComuni::Scrivi(riga, *this);
}

bool CPluvinaDoc::ComeMemorizzato(const CColonneCalcolo& colonne) const
{
    ADOConn* conn = theApp().m_pConnCalcoli;
    const QString tabella = TabellaCalcolo(colonne.Tipo());
    if (m_nIdCalcolo == -1 || m_bNuovoProgetto || !conn || !conn->IsOpen() || tabella.isEmpty()
        || colonne.Tipo() != m_nTipoCalcolo)
        return false;
    CRigaScrittura riga(*conn, tabella);
    if (!riga.Valida())
        return false;
    CDatiComuni::Scrivi(riga, *this);
    colonne.SalvaCalcolo(riga, *this);
    return riga.GiaComeScritta(QStringLiteral("IDCALCOLI"), m_nIdCalcolo, ColonneIncidentali()).value_or(false);
}

bool CPluvinaDoc::RegistraIdCalcolo(ADOConn& conn, int idCalcolo, bool nuovaRiga)
{
    m_nIdPrecedente = m_nIdCalcolo;
    m_nIdCalcolo = idCalcolo;
    m_nIdCaricato = m_nIdCalcolo;
    m_bProgettoCollegato = false;
    // Every new row of a project is listed in it, whatever made it new.
    if (nuovaRiga && m_nIdProgetto != -1) {
        if (!conn.Execute(QStringLiteral("INSERT INTO [CALCOLI PER PROGETTO] (TIPO, IDPROGETTO, IDCALC) VALUES (?1, ?2, ?3)"),
                          {m_nTipoCalcolo, m_nIdProgetto, m_nIdCalcolo}))
            return false;
        m_bProgettoCollegato = true;
    }
    return true;
}

bool CPluvinaDoc::SalvaRevisione(ADOConn& conn, const QString& motivo)
{
    if (!g_bRevisioni || m_nIdPrecedente == -1)
        return true;
    const QVariantList precedente{m_nIdPrecedente, m_nTipoCalcolo};
    const auto testa = PrimoValore(conn, QStringLiteral("SELECT IDCALCOLIFIRST FROM REVISIONI WHERE IDCALCOLI = ?1 "
                                                        "AND TIPOCALCOLO = ?2 ORDER BY IDREVISIONE"),
                                   precedente);
    if (!testa)
        return false;
    const int primo = testa->isNull() ? m_nIdPrecedente : testa->toInt();
    const auto massimo = PrimoValore(conn, QStringLiteral("SELECT MAX(REVNO) AS A FROM REVISIONI WHERE "
                                                          "IDCALCOLIFIRST = ?1 AND TIPOCALCOLO = ?2"),
                                     {primo, m_nTipoCalcolo});
    if (!massimo)
        return false;
    const int revno = massimo->isNull() ? 1 : massimo->toInt() + 1;
    static const QString inserisci = QStringLiteral("INSERT INTO REVISIONI (IDCALCOLI, IDCALCOLIFIRST, TIPOCALCOLO, REVNO, "
                                                    "MOTIVO) VALUES (?1, ?2, ?3, ?4, ?5)");
    // The reason belongs to the revision it explains: the head of a new
    // chain was saved without one.
    if (primo == m_nIdPrecedente && testa->isNull()
        && !conn.Execute(inserisci, {primo, primo, m_nTipoCalcolo, revno - 1, QVariant()}))
        return false;
    if (!conn.Execute(inserisci, {m_nIdCalcolo, primo, m_nTipoCalcolo, revno,
                                  motivo.isEmpty() ? QVariant() : QVariant(motivo)}))
        return false;
    // Named as a load names it, so that the sheet printed now and the one
    // printed after reopening it read the same.
    m_strRevisione = QStringLiteral("S. %1/%2").arg(primo).arg(revno);
    return true;
}

bool CPluvinaDoc::SalvaCalcolo(const CColonneCalcolo& colonne, const risultato* risultati, const QString& motivo)
{
    CPluvinaApp& app = theApp();
    ADOConn* conn = app.m_pConnCalcoli;
    // A server connection lost earlier is opened again when the save
    // begins; a server still out of reach is named there, in the save's one
    // message.
    if (!conn || (!conn->IsOpen() && !conn->Perduta())) {
        Avvisa(Testo(TESTO_ARCHIVIO_CHIUSO));
        return false;
    }
    const CAzioneUtente azione;
    const int tipo = colonne.Tipo();
    const QString tabella = TabellaCalcolo(tipo);

    // Every value is checked before anything is written.
    CStatoIdentita stato(*this);
    m_nTipoCalcolo = tipo;
    QString fuoriCampo = tabella.isEmpty() ? QStringLiteral("TIPOCALCOLO = %1").arg(tipo) : colonne.Controlla();
    if (fuoriCampo.isEmpty())
        fuoriCampo = CDatiComuni::Controlla(*this);
    if (fuoriCampo.isEmpty() && risultati && !CRisultatiCalcolo::StatoAccettato(tipo, risultati->errore)) {
        Avvisa(Testo(TESTO_RISULTATI_NON_VALIDI).arg(risultati->errore));
        return false;
    }
    if (fuoriCampo.isEmpty() && risultati)
        fuoriCampo = CRisultatiCalcolo::Controlla(tipo, *risultati);
    if (!fuoriCampo.isEmpty()) {
        Avvisa(Testo(TESTO_VALORE_NON_MEMORIZZABILE).arg(fuoriCampo));
        return false;
    }

    // The dimension values are stored with the calculation: none stored
    // rather than a calculation without them.
    if (m_pDisegno && !m_pDisegno->QuoteComplete()) {
        MessaggioDiGuasto(TestoServer(TS_QUOTE_NON_LETTE));
        return false;
    }
    // The user was told of a failure while this save, or the action it is
    // part of, ran (a database busy or out of reach, said to have changed
    // nothing): the save stores nothing, and says nothing more.
    if (CAzioneUtente::GuastoDetto())
        return false;

    // One failure, one message: one the database layer gave as a save's
    // (what happened, that nothing was stored, what to do) is told as it
    // is; any other is told as the save's own, its words under Details.
    CGuastoTrattenuto guasto;
    const auto nonSalvato = [conn, &guasto](TestoDocumento testo) {
        if (conn->SalvataggioSpiegato())
            guasto.Mostra();
        else
            guasto.MostraCome(Testo(testo));
        return false;
    };
    for (;;) {
        std::optional<RigaMemorizzata> altrui;
        CTransazione transazione(*conn);
        if (!transazione.Aperta())
            return nonSalvato(transazione.Occupato() ? TESTO_ARCHIVIO_OCCUPATO : TESTO_NON_SALVATO);
        const auto scrivi = [&]() {
            const bool nuovaRiga = m_bNuovoProgetto || m_bNuovaRevisione || m_bNuovoCalcolo || m_nIdCalcolo == -1;
            CRigaScrittura riga(*conn, tabella);
            if (!riga.Valida())
                return false;
            const bool conTimbro = riga.Presente(COLONNA_TIMBRO);
            int timbro = 1;
            if (!nuovaRiga) {
                const auto memorizzata = LeggiRigaMemorizzata(*conn, tabella, m_nIdCalcolo, conTimbro);
                if (!memorizzata)
                    return false;
                if (!memorizzata->esiste) {
                    Avvisa(Testo(TESTO_CALCOLO_MANCANTE).arg(m_nIdCalcolo));
                    return false;
                }
                // A calculation saved in place stays in its own project, whichever
                // project is open now.
                if (const int proprio = CElenchiCalcoli::ProgettoDelCalcolo(*conn, tipo, m_nIdCalcolo); proprio != -1)
                    m_nIdProgetto = proprio;
                // Another user stored it since it was loaded here: their
                // save is not written over unasked.
                if (conTimbro && m_nTimbro >= 0 && memorizzata->timbro != m_nTimbro) {
                    altrui = memorizzata;
                    return false;
                }
                timbro = memorizzata->timbro;
            }
            if (!SalvaProgetto(*conn))
                return false;
            SalvaDatiComuni(riga);
            colonne.SalvaCalcolo(riga, *this);
            // Saved in place just as it is stored (a reprint): the row keeps
            // its stamp and time, and another user's save of it is not
            // refused for a save that changed nothing.
            const bool invariata =
                !nuovaRiga && riga.GiaComeScritta(QStringLiteral("IDCALCOLI"), m_nIdCalcolo, ColonneIncidentali()).value_or(false);
            if (!nuovaRiga && !invariata)
                ++timbro;
            if (conTimbro && !invariata) {
                riga.SetFieldValue(COLONNA_TIMBRO, timbro);
                riga.SetFieldValue(COLONNA_ORA, QDateTime::currentDateTime().toString(FORMATO_ORA));
            }
            int id = m_nIdCalcolo;
            if (nuovaRiga) {
                const auto nuovo = riga.Inserisci();
                if (!nuovo)
                    return false;
                id = static_cast<int>(*nuovo);
            } else if (!invariata && !riga.Aggiorna(QStringLiteral("IDCALCOLI"), id)) {
                return false;
            }
            if (!RegistraIdCalcolo(*conn, id, nuovaRiga))
                return false;
            m_nTimbro = conTimbro ? timbro : -1;
            return CRigheCollegate::Salva(*conn, *this, m_nIdCalcolo)
                && (!risultati || CRisultatiCalcolo::SalvaRisultati(*conn, *this, m_dim, m_geom, *risultati))
                && (!m_bNuovaRevisione || SalvaRevisione(*conn, motivo));
        };
        if (scrivi()) {
            if (!transazione.Conferma())
                return nonSalvato(TESTO_NON_SALVATO);
            break;
        }
        transazione.Annulla(); // before any message: the write lock is not held while it shows
        if (!altrui)
            return nonSalvato(TESTO_NON_SALVATO);
        switch (ChiediDopoSalvataggioAltrui(m_nIdCalcolo, altrui->operatore, altrui->ora)) {
        case 0:
            // The screen takes the stored calculation as the user's next
            // step, once this save and whatever started it have ended.
            AvvisaPrincipale(WM_APRI_CALCOLO, static_cast<WPARAM>(m_nIdCalcolo) * 10 + static_cast<WPARAM>(tipo), 1);
            return false;
        case 1:
            m_bNuovoCalcolo = true;
            break;
        case 2:
            m_bNuovaRevisione = true;
            break;
        default:
            return false;
        }
    }
    stato.Conferma();
    m_bNuovoProgetto = false;
    AvvisaPrincipale(WM_AGGIORNA_STATO, static_cast<WPARAM>(m_nIdProgetto), 4);
    AvvisaPrincipale(WM_AGGIORNA_STATO, static_cast<WPARAM>(m_nIdCalcolo), 0);
    // Results accepted with a remark are stored as they are; the remark goes with them.
    if (risultati && risultati->errore != 0)
        Avvisa(Testo(TESTO_RISULTATI_CON_AVVISO).arg(risultati->errore));
    return true;
}

bool CPluvinaDoc::CaricaCalcolo(CColonneCalcolo& colonne, int idCalcolo, int idProgetto)
{
    CPluvinaApp& app = theApp();
    ADOConn* conn = app.m_pConnCalcoli;
    const int tipo = colonne.Tipo();
    if (!conn || !conn->Ripristina()) {
        Avvisa(Testo(TESTO_ARCHIVIO_CHIUSO));
        return false;
    }

    // First everything is read; the document changes only once all of it is in.
    const auto nonCaricato = [&]() {
        Avvisa(Testo(TESTO_NON_CARICATO).arg(idCalcolo));
        return false;
    };
    ADORecSet rs(conn);
    const QVariantList id{idCalcolo};
    if (QueryCalcolo(tipo).isEmpty() || !rs.OpenQuery(adOpenKeyset, QueryCalcolo(tipo), &id, adLockOptimistic))
        return nonCaricato();
    if (rs.IsEOF()) {
        MessageBox(Testo(74350), {}, MB_OK);
        return false;
    }
    CLettoreRiga riga(rs);
    rs.Close();
    const int idRiga = riga.Intero(40, idCalcolo);
    const int gas = riga.Intero(QStringLiteral("TIPOGAS"), 0);
    const int liquido = riga.Intero(23, 0);
    const int disegno = riga.Intero(QStringLiteral("IDDISEGNO"), -1);
    // The stamp a save in place expects to find; a file without stamps has none.
    const int timbro = riga.Presente(COLONNA_TIMBRO) ? riga.Intero(COLONNA_TIMBRO, 0) : -1;

    const auto massimo = PrimoValore(*conn, QStringLiteral("SELECT Max(IDCALCOLI) AS CNT FROM %1").arg(TabellaCalcolo(tipo)), {});
    // The language its last print kept its sheet in.
    const auto linguaStampa = PrimoValore(
        *conn, QStringLiteral("SELECT LANGUAGE FROM RISULTATI WHERE IDCALCOLI = ?1 AND TIPOTABELLA = ?2"), {idRiga, tipo});
    // The print choices its last print kept with the sheet: a reprint draws the coil again.
    const auto fotoStampa = PrimoValore(
        *conn, QStringLiteral("SELECT DATICALCOLO FROM RISULTATI WHERE IDCALCOLI = ?1 AND TIPOTABELLA = ?2"), {idRiga, tipo});
    const auto revisione = [&]() -> std::optional<std::pair<QVariant, QVariant>> {
        ADORecSet r(conn);
        if (!r.OpenSql(adOpenStatic, QStringLiteral("SELECT IDCALCOLIFIRST, REVNO FROM REVISIONI WHERE IDCALCOLI = ?1 "
                                                 "AND TIPOCALCOLO = ?2 ORDER BY IDREVISIONE"),
                    {idRiga, tipo}, adLockReadOnly))
            return std::nullopt;
        return r.IsEOF() ? std::pair<QVariant, QVariant>() : std::pair(r.GetFieldValue(0), r.GetFieldValue(1));
    }();
    std::optional<QVariant> progetto = QVariant(idProgetto);
    if (idProgetto == -2)
        progetto = PrimoValore(*conn, QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE IDCALC = ?1 "
                                                     "AND TIPO = ?2 ORDER BY IDCALCOLIPROG"),
                               {idRiga, tipo});
    // Whether the stored geometry is a spiral-fin one: the coil data say so
    // (a geometry they do not hold counts as not).
    ADOConn* batterie = app.m_pConnBatterie ? app.m_pConnBatterie : &app.m_connBatterie;
    const auto coeffGeometria =
        PrimoValore(*batterie, QStringLiteral("SELECT IDCOEFF FROM GEOMETRIE WHERE IDGEOMETRIA = ?1"), {riga.Intero(41, -1)});
    const bool geometriaSpiroidale = coeffGeometria && !coeffGeometria->isNull() && coeffGeometria->toInt() == -1;
    std::optional<QVariant> cliente = QVariant();
    if (app.m_pConnDiscfg && app.m_pConnDiscfg->Ripristina())
        cliente = PrimoValore(*app.m_pConnDiscfg, QStringLiteral("SELECT IDCLIENTE FROM [ARCHIVIO DISEGNI] WHERE IDIMG = ?1"),
                              {disegno});
    CRigheCollegate::Lette collegate;
    if (!massimo || !linguaStampa || !fotoStampa || !revisione || !progetto || !cliente
        || !CRigheCollegate::Leggi(*conn, idRiga, tipo, gas == GAS_MISCELA, liquido == LIQUIDO_MISCELA, collegate))
        return nonCaricato();

    // Then the document takes it, in the order the values depend on.
    m_bCaricato = true;
    app.ResetDatiCalcolo();
    m_bFahrenheit = false;
    m_nTipoCalcolo = tipo;
    if (!cliente->isNull())
        m_nIdCliente = cliente->toInt();
    CDatiComuni::Leggi(riga, *this, geometriaSpiroidale);
    colonne.CaricaCalcolo(riga, *this);
    static constexpr const char* NUMERI[] = {"", "NUM1", "NUM2", "NUM3"};
    app.WriteProfileInt(QStringLiteral("Options"), QLatin1String(NUMERI[tipo]), massimo->toInt());
    m_strRevisione = !revisione->first.isNull() && revisione->first.toInt() != m_nIdCalcolo
                       ? QStringLiteral("S. %1/%2").arg(revisione->first.toInt()).arg(revisione->second.toInt())
                       : QString();
    app.WriteProfileInt(CPluvinaApp::SezioneDitta(g_nDitta), QStringLiteral("UltimoDisegno"), m_nIdDisegno);
    const bool miscelaVuota = m_dim.gas.id == GAS_MISCELA && collegate.miscelaGas.empty();
    CRigheCollegate::Applica(collegate, *this);
    m_nIdCaricato = idCalcolo;
    m_improntaSalvata.clear();
    m_nTimbro = timbro;
    m_strLinguaStampa = linguaStampa->toString();
    m_bStampaDisegno =
        QJsonDocument::fromJson(fotoStampa->toString().toUtf8()).object().value(QStringLiteral("stampaDisegno")).toBool()
            ? 1
            : 0;
    m_nIdProgetto = progetto->isNull() ? -1 : progetto->toInt();
    // A loaded calculation is saved over itself unless the user chooses otherwise.
    m_bNuovoProgetto = m_bNuovoCalcolo = m_bNuovaRevisione = false;
    m_bCaricato = false;

    if (miscelaVuota)
        MessageBox(Testo(222122), {}, MB_OK);
    if (!riga.Mancanti().isEmpty())
        Avvisa(Testo(TESTO_VALORI_NON_LETTI).arg(riga.Mancanti().join(QStringLiteral(", "))));
    return true;
}
