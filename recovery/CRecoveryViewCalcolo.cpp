// The heat-recovery screen's Calculate: the grid rows and lists into the
// calculation's inputs, the calculation, and its solutions into the result grid.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>

#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CGenGridWnd.h"
#include "CGeometriaC.h"
#include "CLiquidiCombo.h"
#include "CParametriGriglia.h"
#include "CValoreCella.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "LimitiMoltiplicatore.h"
#include "CRecoveryView.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "ImpostazioniInUso.h"
#include "NumeriLingua.h"
#include "Interazione.h"
#include "Numeri.h"

namespace {

// The same pressure serves the air-flow conversion in LeggiRiga and the calculation inputs in
// OnCalcola; the two must agree, or the flow would be converted for air other than the air it is
// calculated with.
constexpr double kPressioneLavoro = 1.013; // bar: the screen's air is at standard pressure
// The multiplier typed and the range a price is made with (the price screens' text).
constexpr long TESTO_MOLTIPLICATORE_FUORI = 212000;
// Air-flow unit codes of the conversion for the grid's units Sm3/h, Nm3/h, Em3/h, kg/h.
constexpr int kCodiciUnitaCalcolo[] = {11, 12, 13, 31};

QString TestoCalcolo(long id) { return g_language.GetText(id); }

// Colours a whole row, from column 1 to the last. The thick lines are optional because a solution
// takes two or four rows: the callers ask for the top line on its first row and the bottom line on
// its last.
void StileRiga(CParametriGriglia& p, int riga, const QColor& colore, bool sopra, bool sotto)
{
    CStileCella s;
    s.Colore(colore);
    if (sopra) s.m_bordi[BORDO_SOPRA] = CBordo{TrattoBordo::Continuo, 2, QColor(0, 0, 0)};
    if (sotto) s.m_bordi[BORDO_SOTTO] = CBordo{TrattoBordo::Continuo, 2, QColor(0, 0, 0)};
    p.SetStile(CIntervalloCelle::Celle(riga, 1, riga, p.NumeroColonne()), s);
}

// The cells of one coil's row: column, value, decimals (-1: as delivered).
struct Cella {
    int colonna;
    double valore;
    int decimali;
};

void ScriviCelle(CParametriGriglia& p, int riga, std::initializer_list<Cella> celle)
{
    // A negative count of decimals writes the value untouched. ImpostaRiga uses it so that stored
    // inputs come back unrounded, while ScriviLato gives the decimals of each result.
    for (const Cella& c : celle) p.SetNumero(riga, c.colonna, c.decimali < 0 ? c.valore : RoundTo(c.valore, c.decimali));
}

// A coil's row of results, each figure rounded as the printed sheet rounds
// it, the supply's and the return's alike.
void ScriviLato(CParametriGriglia& p, int riga, const RisultatoLato& l)
{
    // The efficiency arrives as a fraction: 0.6543 becomes 65.43 and is shown as 65.4. Column 2 is
    // skipped here because it holds the eco figure, which belongs to the solution and not to one
    // coil; ScriviSoluzione fills it, and column 13, on the supply row.
    ScriviCelle(p, riga,
                {{1, l.efficienza * 100.0, 1}, {3, l.potenza, 2}, {4, l.tAriaUscita, 2}, {5, l.urAriaUscita, 2},
                 {6, l.velAria, 2}, {7, l.dpAria, 2}, {8, l.portataLiquido, 0}, {9, l.tLiquidoIngresso, 2},
                 {10, l.tLiquidoUscita, 2}, {11, l.dpLiquido, 2}, {12, l.velLiquido, 2}});
}

} // namespace

// The column numbers are the ones ImpostaRiga writes, so the two change together. The caller's
// record is reset at the start and filled before the checks; after a false return it holds the
// refused row, not its earlier content.
bool CRecoveryView::LeggiRiga(int riga, infoBatt& b)
{
    const CParametriGriglia& p = *m_grigliaIngresso->Parametri();
    const Lato& l = LatoDi(riga == 2);
    b = infoBatt{};
    // The unit indexes kCodiciUnitaCalcolo further down, so it is held within 0 to 3. Text that is
    // not a number reads as 0, standard m3/h.
    b.unitaPortata = std::clamp(p.Testo(riga, 1).toInt(), 0, 3);
    double portata = p.Numero(riga, 2);
    b.tempIngresso = p.Numero(riga, 3);
    b.umiditaIngresso = p.Numero(riga, 4);
    const double altezza = p.Numero(riga, 6);
    const double passoTubi = l.geometria->RetrieveCol(QStringLiteral("ALTEZZA")).toDouble();
    // Only whole tubes count: a height of 630 with a pitch of 60 gives 10.5, hence 10 tubes.
    // Without a pitch the count is 0 rather than a division by zero.
    b.tubi = passoTubi > 0.0 ? static_cast<int>(altezza / passoTubi) : 0;
    // The typed height is kept beside the tube count, because with overall sizes CostruzioneLato
    // takes the frame off this height and counts the tubes again.
    b.altezza = static_cast<int>(altezza);
    b.testoTubo = l.tubo->RetrieveCol(4).toString();
    b.valoreTubo = l.tubo->RetrieveCol(2).toDouble();
    b.testoAletta = l.aletta->RetrieveCol(5).toString();
    b.testoTelaio = l.telaio->RetrieveCol(3).toString();
    b.codiceTelaio = l.telaio->RetrieveCol(1).toInt();
    b.testoCollettore = l.collettore->RetrieveCol(1).toString();
    b.passoAlette = NumeroIniziale(l.passo->currentText());
    // Unit 0 is already standard m3/h and needs no conversion. The others are converted with the
    // row's own temperature and humidity, which must therefore be read first. Afterwards b.portata
    // is in standard m3/h while b.unitaPortata still tells the unit the user chose.
    if (b.unitaPortata != 0) {
        dim d;
        d.unitaPortataAria = kCodiciUnitaCalcolo[b.unitaPortata];
        d.gas.id = 1;
        d.pressioneGas = kPressioneLavoro;
        portata = ConvertiPortataAria(portata, d, b.tempIngresso, b.umiditaIngresso, nullptr, false, nullptr);
    }
    b.portata = RoundTo(portata, 2);
    // Length, rows and circuits lose their decimals instead of being rounded: 1200.7 becomes 1200.
    // A length of 0.5 becomes 0 and is refused by the check below.
    b.lunghezza = static_cast<int>(p.Numero(riga, 5));
    b.ranghi = static_cast<int>(p.Numero(riga, 7));
    b.circuiti = static_cast<int>(p.Numero(riga, 8));
    b.portataLiquido = p.Numero(riga, 9);
    // The accepted fin pitch is above 0 and up to 10 inclusive. Only this check and the one on the
    // length can refuse the row.
    if (b.passoAlette <= 0.0 || b.passoAlette > 10.0) {
        MessageBox(TestoCalcolo(30210), {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    if (b.lunghezza <= 0) {
        MessageBox(TestoCalcolo(40250), {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    return true;
}

void CRecoveryView::ImpostaRiga(int riga, const infoBatt& b)
{
    CParametriGriglia& p = *m_grigliaIngresso->Parametri();
    // Stored flows are standard m3/h.
    p.SetTesto(riga, 1, QStringLiteral("0"));
    // The whole numbers are turned into double by hand because a braced list does not accept the
    // narrowing from an int variable.
    ScriviCelle(p, riga,
                {{2, b.portata, -1}, {3, b.tempIngresso, -1}, {4, b.umiditaIngresso, -1}, {5, double(b.lunghezza), -1},
                 {6, double(b.altezza), -1}, {7, double(b.ranghi), -1}, {8, double(b.circuiti), -1},
                 {9, b.portataLiquido, -1}});
}

// Builds one coil from the current rows of its side's lists and from `b`, which LeggiRiga must
// have filled for the same side: the texts, the fin pitch and the tube count come from there.
// Columns read by number depend on the column order of the list's query, those read by name do
// not.
bool CRecoveryView::CostruzioneLato(bool ripresa, infoBatt& b, LatoSchermo& out)
{
    const Lato& l = LatoDi(ripresa);
    geom& g = out.costruzione;
    g = geom{};
    g.idGeometria = static_cast<int>(l.geometria->RetrieveValue());
    g.tipoGeometria = l.geometria->RetrieveCol(4).toString().toStdString();
    g.larghezza = l.geometria->RetrieveCol(5).toDouble();
    g.passoTubi = l.geometria->RetrieveCol(6).toDouble();
    g.disp2 = l.geometria->RetrieveCol(7).toInt() == 2;
    g.idCoeff = l.geometria->RetrieveCol(QStringLiteral("IDCOEFF")).toInt();
    g.tubo.id = static_cast<int>(l.tubo->RetrieveValue());
    g.tubo.diametroEsterno = l.tubo->RetrieveCol(2).toDouble();
    g.tubo.spessore = l.tubo->RetrieveCol(3).toDouble();
    // The wall is taken off on both sides: an outer diameter of 16 with a wall of 0.4 leaves 15.2.
    g.tubo.diametroInterno = g.tubo.diametroEsterno - 2.0 * g.tubo.spessore;
    g.tubo.codice = b.testoTubo.toStdString();
    g.tubo.tipoMateriale = l.tubo->RetrieveCol(5).toInt();
    g.tubo.materiale = l.tubo->RetrieveCol(6).toString().toStdString();
    g.tubo.valore1 = l.tubo->RetrieveCol(QStringLiteral("PESOMT")).toDouble();
    g.tubo.valore2 = l.tubo->RetrieveCol(QStringLiteral("PRESSIONEMAX")).toDouble();
    g.tubo.tMin = l.tubo->RetrieveCol(QStringLiteral("TMIN")).toDouble();
    g.tubo.tMax = l.tubo->RetrieveCol(QStringLiteral("TMAX")).toDouble();
    g.tubo.costoKgMt = l.tubo->RetrieveCol(QStringLiteral("costokgmt")).toDouble();
    g.aletta.id = static_cast<int>(l.aletta->RetrieveValue());
    g.aletta.spessore = l.aletta->RetrieveCol(2).toDouble();
    g.aletta.tipoMateriale = l.aletta->RetrieveCol(4).toInt();
    g.aletta.codice = b.testoAletta.toStdString();
    g.aletta.valore1 = l.aletta->RetrieveCol(QStringLiteral("CONDUCIBILITA")).toDouble();
    g.aletta.valore2 = l.aletta->RetrieveCol(QStringLiteral("PROFONDITAONDA")).toDouble();
    g.aletta.valore4 = l.aletta->RetrieveCol(QStringLiteral("PROFILO")).toInt();
    g.aletta.costoKg = l.aletta->RetrieveCol(QStringLiteral("costokg")).toDouble();
    g.aletta.tMin = l.aletta->RetrieveCol(QStringLiteral("TMIN")).toDouble();
    g.aletta.tMax = l.aletta->RetrieveCol(QStringLiteral("TMAX")).toDouble();
    g.telaio.id = static_cast<int>(l.telaio->RetrieveValue());
    g.telaio.tipoMateriale = l.telaio->RetrieveCol(1).toInt();
    g.telaio.spessore = l.telaio->RetrieveCol(4).toDouble();
    g.telaio.codice = b.testoTelaio.toStdString();
    g.telaio.valore2 = l.telaio->RetrieveCol(QStringLiteral("PESO")).toDouble();
    g.telaio.costoKg = l.telaio->RetrieveCol(QStringLiteral("costokg")).toDouble();
    // Headers and connections of the header material, sized by the construction rules.
    for (collettore* h : {&g.collettoreIn, &g.collettoreOut}) {
        h->materiale = static_cast<int>(l.collettore->RetrieveValue());
        h->codice = l.collettore->RetrieveCol(1).toString().toStdString();
        h->descrizione = l.collettore->RetrieveCol(3).toString().toStdString();
        h->valore = l.collettore->RetrieveCol(4).toDouble();
        h->numero = 1;
        h->dimensione = -1;
        h->valore88 = -1.0;
    }
    // The connections copy material and value from the inlet header, so this loop has to follow
    // the one that fills the headers.
    for (attacco* a : {&g.attaccoIn, &g.attaccoOut}) {
        a->numero = 1;
        a->diametro = -1;
        a->materiale = g.collettoreIn.materiale;
        a->valore = g.collettoreIn.valore;
    }
    g.passoAletta = b.passoAlette;
    g.pMaker = nullptr;

    // Overall sizes less what the frame takes are the finned block.
    double lunghezza = b.lunghezza, altezza = b.tubi * g.passoTubi;
    // Without this option the typed length is the finned length and the height is whole tubes
    // times the pitch. With it both typed sizes include the frame, whose share the rules work out
    // from the frame and materials already in `g`; the block's own sizes are not set yet at that
    // point.
    if (m_bFuoritutto) {
        const IRegoleRecupero::Ingombro ingombro = Regole().IngombroTelaio(g);
        lunghezza = b.lunghezza - ingombro.lunghezza;
        altezza = b.altezza - ingombro.altezza;
    }
    // The height left is cut to whole tubes and then rebuilt from them. An overall height of 700
    // less 60 of frame leaves 640; with a pitch of 60 that makes 10 tubes and a finned height of
    // 600.
    g.tubi = g.passoTubi > 0.0 ? static_cast<int>(altezza / g.passoTubi) : 0;
    g.altezza = g.tubi * g.passoTubi;
    g.lunghezza = static_cast<int>(lunghezza);
    m_pDoc->CaricaCoefficienti(&g, false);

    out.batteria = b;
    out.idGeometria = g.idGeometria;
    out.materialeAletta = g.aletta.tipoMateriale;
    out.spessoreAletta = g.aletta.spessore;
    out.materialeTubo = g.tubo.tipoMateriale;
    out.colonna3Tubo = g.tubo.spessore;
    out.idCollettore = g.collettoreIn.materiale;
    out.idTelaio = g.telaio.id;
    out.passoTubi = g.passoTubi;
    return true;
}

// The multiplier and the supply row are checked before anything is cleared, so a refusal there
// leaves the previous solutions on the screen. The return row is read after the clearing, so a
// refusal there leaves the result grid empty.
void CRecoveryView::OnCalcola()
{
    // The destructor gives the cursor back on every way out, the early returns included.
    struct Attesa {
        Attesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Attesa() { QApplication::restoreOverrideCursor(); }
    } attesa;
    // Must stay a named local that outlives the calculation: it keeps the opened project's
    // settings in place while the form, the global coefficients and g_datiCalcolo are read below,
    // and ends with the function.
    const CImpostazioniInUso impostazioni(m_impostazioni);
    LeggiDati();
    // Prices are made with a multiplier of the one range every price screen keeps.
    if (!MoltiplicatoreAccettato(m_dMoltiplicatore)) {
        // The three texts go in with one call, so a percent sign in what the user typed is not
        // taken for a place marker.
        const QLocale l;
        MessageBox(g_language.GetText(TESTO_MOLTIPLICATORE_FUORI)
                       .arg(m_moltiplicatore->text().trimmed(), l.toString(MOLTIPLICATORE_MINIMO, 'f', 2),
                            l.toString(MOLTIPLICATORE_MASSIMO, 'f', 2)),
                   {}, MB_OK | MB_ICONWARNING, this);
        m_moltiplicatore->setFocus();
        return;
    }

    SchermoRecupero s;
    s.liquido.id = m_nIdLiquido;
    s.liquido.tMax = m_fluido->RetrieveCol(QStringLiteral("TMAX")).toDouble();
    s.liquido.tMin = m_fluido->RetrieveCol(QStringLiteral("TMIN")).toDouble();
    s.liquido.velMin = m_fluido->RetrieveCol(QStringLiteral("VELMIN")).toDouble();
    s.liquido.velMax = m_fluido->RetrieveCol(QStringLiteral("VELMAX")).toDouble();
    s.tipoGlicole = m_nTipoGlicole;
    s.glicole = m_dGlicole;
    s.dpMax = m_dDpMax;

    infoBatt mandata, ripresa;
    if (!LeggiRiga(1, mandata)) return;
    AggiornaPuntoCongelamento();
    // ScriviSoluzione and ScriviDettaglio find their coils from the number of records already
    // stored, so the records and the stored constructions must both start empty.
    SvuotaSoluzioni();
    m_arrMandata.clear();
    m_arrRipresa.clear();
    m_arrMandata.push_back(mandata);
    if (!LeggiRiga(2, ripresa)) return;
    m_arrRipresa.push_back(ripresa);
    m_nBatterieMandata = static_cast<int16_t>(m_arrMandata.size());
    m_nBatterieRipresa = static_cast<int16_t>(m_arrRipresa.size());

    CostruzioneLato(false, m_arrMandata.front(), s.mandata);
    CostruzioneLato(true, m_arrRipresa.front(), s.ripresa);
    m_geomMandata = s.mandata.costruzione;
    m_geomRipresa = s.ripresa.costruzione;
    s.moltiplicatore = m_dMoltiplicatore;
    s.sicurezzaSuperficie = g_sicurezzaSuperficie;
    s.sicurezzaPotenza = g_sicurezzaPotenza;
    s.tipoCalcolo = theApp().GetProfileInt(SezioneOfferta(g_nDitta), QStringLiteral("TipoCalcolo"), 0);
    s.ditta = g_nDitta;
    s.verifica = m_bVerifica;
    s.eco = m_bEco;
    s.efficienzaMin = m_dEfficienzaMin;
    s.fuoritutto = m_bFuoritutto;
    s.condizioniVerifica = m_dVerifica;
    s.opzioneTelaio = g_spessTelaio != 0;
    s.pressione = kPressioneLavoro;
    s.impostazioni = g_datiCalcolo;

    // The inputs as the calculation got them, for whoever checks a result.
    ScriviRecordIngresso(CreaRecordIngresso(s), QStringLiteral("inputrec.txt"));

    CCalcoloRecupero calcolo;
    const EsitoRecupero esito = calcolo.Calcola(CreaDatiRecupero(s));
    if (!esito.ConSoluzioni()) {
        MostraEsito(esito);
        return;
    }
    // Set before the rows are inserted, since every row position below is derived from it and
    // RighePerSoluzione reports it to callers.
    m_nRighePerSoluzione = m_bVerifica ? 4 : 2;
    CParametriGriglia& p = *m_grigliaRisultati->Parametri();
    const int k = m_nRighePerSoluzione;
    QStringList senzaVerifica;
    for (std::size_t n = 0; n < esito.soluzioni.size(); ++n) {
        const SoluzioneRecupero& sol = esito.soluzioni[n];
        // Grid rows count from 1. With four rows a solution, the third one (n = 2) starts at row 9
        // and its verification at row 11.
        const int riga = static_cast<int>(n) * k + 1;
        p.InserisciRighe(riga, k);
        // Both coils of a solution start from the screen's construction and take the rows and
        // circuits the calculation found. They are stored supply first, at 2n and 2n + 1, before
        // ScriviSoluzione looks them up.
        geom gM = m_geomMandata, gR = m_geomRipresa;
        gM.ranghi = sol.mandata.ranghi;
        gM.circuiti = sol.mandata.circuiti;
        gR.ranghi = sol.ripresa.ranghi;
        gR.circuiti = sol.ripresa.circuiti;
        m_costruzioniSoluzioni.push_back(gM);
        m_costruzioniSoluzioni.push_back(gR);
        ScriviSoluzione(sol, riga, !m_bVerifica);
        if (m_bVerifica) ScriviDettaglio(sol, riga + 2);
        // A verification that failed does not remove its solution; the solution's number, counted
        // from 1, is collected for the single message shown after the grid is filled.
        if (sol.conVerifica && sol.statoVerifica) senzaVerifica << QString::number(n + 1);
    }
    m_grigliaRisultati->SetCellaCorrente(2, 1);
    MostraModelli(0);
    if (!senzaVerifica.isEmpty())
        MessageBox(TestoCalcolo(78710).arg(senzaVerifica.join(QStringLiteral(", "))), {}, MB_OK | MB_ICONINFORMATION, this);
}

// The liquid is the same for both coils, while temperatures and flow come from the result passed
// in. ScriviDettaglio passes the verification's results, so those records are built on the
// verification's conditions.
CostruzioneBatteria CRecoveryView::Costruzione(const RisultatoLato& r, const geom& g)
{
    dim d;
    d.liquido.id = m_nIdLiquido;
    d.tipoGlicole = m_nTipoGlicole;
    d.glicole = m_dGlicole;
    d.tLiquidoIngresso = r.tLiquidoIngresso;
    d.tLiquidoUscita = r.tLiquidoUscita;
    d.portataLiquido = r.portataLiquido;
    d.unitaPortataLiquido = 4;
    return Regole().Costruzione(g, d, r, m_dMoltiplicatore);
}

void CRecoveryView::ScriviSoluzione(const SoluzioneRecupero& s, int riga, bool senzaVerifica)
{
    // The index is taken before the new record is added: the first call finds 0 and reads coils 0
    // and 1, the second finds 1 and reads coils 2 and 3.
    const std::size_t n = m_arrSoluzioni.size();
    const geom& gM = m_costruzioniSoluzioni[2 * n];
    const geom& gR = m_costruzioniSoluzioni[2 * n + 1];
    m_arrSoluzioni.push_back(CreaRecInfo(s.mandata, gM, Costruzione(s.mandata, gM), s, false));
    m_arrSoluzioniRipresa.push_back(CreaRecInfo(s.ripresa, gR, Costruzione(s.ripresa, gR), s, false));

    CParametriGriglia& p = *m_grigliaRisultati->Parametri();
    const RisultatoLato& m = s.mandata;
    const RisultatoLato& r = s.ripresa;
    ScriviLato(p, riga, m);
    // The eco efficiency only when it was asked for: a 0 would read as none recovered.
    if (m_bEco) ScriviCelle(p, riga, {{2, s.efficienzaEco * 100.0, 1}, {13, s.efficienzaEco, 2}});
    ScriviLato(p, riga + 1, r);
    StileRiga(p, riga, QColor(192, 0, 0), senzaVerifica, false);
    StileRiga(p, riga + 1, QColor(0, 0, 192), false, senzaVerifica);
}

// `riga` is the first verification row, two below the solution's first. It has to run once for
// each solution, in the same order as ScriviSoluzione, because its index counts the detail
// records.
void CRecoveryView::ScriviDettaglio(const SoluzioneRecupero& s, int riga)
{
    const std::size_t n = m_arrDettaglio.size();
    const geom& gM = m_costruzioniSoluzioni[2 * n];
    const geom& gR = m_costruzioniSoluzioni[2 * n + 1];
    // Copies, because the efficiencies are made positive for both the record and the grid while
    // the solution itself stays unchanged.
    RisultatoLato m = s.verificaMandata, r = s.verificaRipresa;
    m.efficienza = std::fabs(m.efficienza);
    r.efficienza = std::fabs(r.efficienza);
    // The records are added even when the verification failed, which keeps detail n beside
    // solution n; only the figures in the grid are left out.
    m_arrDettaglio.push_back(CreaRecInfo(m, gM, Costruzione(m, gM), s, true));
    m_arrDettaglioRipresa.push_back(CreaRecInfo(r, gR, Costruzione(r, gR), s, true));
    CParametriGriglia& p = *m_grigliaRisultati->Parametri();
    if (s.statoVerifica == STATO_RECUPERO_OK) {
        ScriviLato(p, riga, m);
        ScriviLato(p, riga + 1, r);
    }
    // With a verification ScriviSoluzione leaves the block without outer lines. The top line is
    // set here on the solution's first row, in the colour that row already has, and the bottom
    // line on the last verification row.
    StileRiga(p, riga - 2, QColor(192, 0, 0), true, false);
    StileRiga(p, riga, QColor(192, 0, 0), false, false);
    StileRiga(p, riga + 1, QColor(0, 0, 128), false, true);
}

// Takes the solution's index from 0. An index out of range leaves the names shown as they are. One
// check covers both lists because ScriviSoluzione adds to them in pairs.
void CRecoveryView::MostraModelli(int soluzione)
{
    if (soluzione < 0 || soluzione >= static_cast<int>(m_arrSoluzioni.size())) return;
    m_modelloMandata->setText(m_arrSoluzioni[soluzione].strModello);
    m_modelloRipresa->setText(m_arrSoluzioniRipresa[soluzione].strModello);
}

void CRecoveryView::MostraEsito(const EsitoRecupero& e)
{
    const MotivoRecupero& m = e.motivo;
    const QString lato = TestoCalcolo(m.ripresa ? 48180 : 48170);
    // A status without a message of its own: no result, then its code for support.
    QString nessunRisultato = TestoCalcolo(168030);
    // The text is placed inside a longer one, so its closing full stops are removed first.
    while (nessunRisultato.endsWith(QLatin1Char('.')))
        nessunRisultato.chop(1);
    const QString sconosciuto = TestoCalcolo(222000).arg(nessunRisultato).arg(e.stato);
    QString testo;
    switch (e.stato) {
    case STATO_RECUPERO_NESSUNA:
        switch (m.limite) {
        case MotivoRecupero::EFFICIENZA: testo = TestoCalcolo(78600).arg(NumeroFisso(m.richiesto, 1), NumeroFisso(m.migliore, 1)); break;
        case MotivoRecupero::DP_LIQUIDO: testo = TestoCalcolo(78610).arg(lato, NumeroFisso(m.richiesto, 1), NumeroFisso(m.migliore, 1)); break;
        // Here the value found comes before the limit, the reverse of the two cases above, and
        // with two decimals; the order must match the place markers of the text.
        case MotivoRecupero::VELOCITA_LIQUIDO: testo = TestoCalcolo(78620).arg(lato, NumeroFisso(m.migliore, 2), NumeroFisso(m.richiesto, 2)); break;
        default: testo = sconosciuto; break;
        }
        break;
    case STATO_RECUPERO_TEMPERATURE: testo = TestoCalcolo(78630); break;
    case STATO_RECUPERO_CONGELAMENTO: testo = TestoCalcolo(78640).arg(NumeroFisso(m.tMinimaAnello, 1), NumeroFisso(m.tCongelamento, 1)); break;
    case STATO_RECUPERO_LIQUIDO: testo = TestoCalcolo(78650); break;
    case STATO_RECUPERO_ARIA: testo = TestoCalcolo(78660); break;
    case STATO_RECUPERO_COSTRUZIONE: testo = TestoCalcolo(78670); break;
    case STATO_RECUPERO_CONVERGENZA: testo = TestoCalcolo(78680); break;
    case STATO_RECUPERO_MOTORE: testo = TestoCalcolo(78690).arg(lato).arg(m.statoMotore); break;
    case STATO_RECUPERO_LIMITI: testo = TestoCalcolo(78700); break;
    default: testo = sconosciuto; break;
    }
    MessageBox(testo, {}, MB_OK | MB_ICONWARNING, this);
}

void CRecoveryView::AggiornaPuntoCongelamento()
{
    // The liquid as the form shows it; a percentage not yet valid keeps the last point.
    double glicole = 0.0;
    // Reads the controls and not the members, so it follows the form before LeggiDati has run. A
    // liquid that cannot be created also keeps the last point. An empty glycol list gives index
    // -1, which is raised to 0.
    if (m_glicole->Leggi(glicole))
        if (const auto liquido = CreaLiquido(static_cast<int>(m_fluido->RetrieveValue()),
                                             std::max(0, m_tipoGlicole->currentIndex()), glicole))
            m_dPuntoCongelamento = liquido->GetIcePoint();
    m_puntoCongelamento->setText(QStringLiteral("%1 °").arg(NumeroFisso(m_dPuntoCongelamento, 2)));
}
