// The dry-cooler selection run: the walk over side ratios, coil lengths and
// face velocities, the acceptance of each rated candidate, its grid row, its
// fan array and its price.
#include "CDrycoolerView.h"

#include "ADORecSet.h"
#include "CBatteria.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CLanguage.h"
#include "ColonneAiTesti.h"
#include "CLiquido.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CSelectCoilGridWnd.h"
#include "CollettoriCorsa.h"
#include "ColonneRisultati.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "ImpostazioniInUso.h"
#include "LimitiRisultati.h"
#include "Interazione.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "PrezziEdizione.h"
#include "NumeriLingua.h"
#include "PrezzoGriglia.h"
#include "TestiDrycooler.h"
#include "TestiVista.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Engine status that also ends the side ratio being walked.
constexpr int STATO_FINE_RAPPORTO = 5002;
// Fan diameters the selection tries, mm.
constexpr double DIAMETRI_SELEZIONE[] = {800, 900, 1000, 1120, 1250, 1400, 1600, 1800};
// Speeds in rpm, tried together with the diameters above: DatiVentilatori copies both lists into
// every fan search.
constexpr double GIRI_SELEZIONE[] = {430, 545, 720, 960};
// Yellow marks a candidate whose face takes no fan arrangement; orange marks the other failed
// outcomes. ColoraVentilatori and OnRicalcolaVentilatori share the two colours.
constexpr QRgb GIALLO = qRgb(255, 255, 0);
constexpr QRgb ARANCIO = qRgb(248, 172, 14);

// Styles columns `da` to `a` of one row, both ends included; with da equal to a it styles a single
// cell.
void StileRiga(CParametriGriglia* p, int riga, int da, int a, const CStileCella& stile)
{
    p->SetStile(CIntervalloCelle::Celle(riga, da, riga, a), stile);
}

} // namespace

// A bare tube gives 0 whatever the list shows, so a pitch left selected there does not reach the
// record.
double CDrycoolerView::PassoAlettaScelto() const
{
    return m_geom.tuboLiscio ? 0.0 : m_comboPassoAlette->RetrieveCol(1).toDouble();
}

// Works on the face now in m_geom and the inlet air now in m_dim, so both must be set before the
// call. The flow per square metre is converted first and then multiplied by the face area;
// lunghezza and altezza are in mm, hence the division by a million.
double CDrycoolerView::PortataAria(double velocita) const
{
    const dim& d = m_dim;
    const geom& g = m_geom;
    const double area = g.lunghezza * g.altezza / 1000000.0;
    const double portata = ConvertiPortataAria(velocita, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, false,
                                               &m_pDoc->m_liquidoCalcolo)
                           * 3600.0 * area;
    // Whole thousands of m3/h, as the catalogue gives them, unless a step of
    // the face velocity changes the flow of this face by less than ten times that.
    const double passo = PASSO_VELOCITA * 3600.0 * area;
    double unita = 1000.0;
    // The unit shrinks by tens, down to 1 m3/h at the least, until a velocity step spans at least
    // ten units. A face of 2000 x 1000 mm has 2 m2, so a step is 0.333 * 3600 * 2 = 2398 m3/h and
    // the flow is rounded to hundreds; with 10 m2 the step is 11988 and whole thousands stay.
    while (unita > 1.0 && unita * 10.0 > passo)
        unita /= 10.0;
    return RoundTo(portata / unita, 0) * unita;
}

// Sets the largest face of the current side ratio: the length starts at m_dimMax and goes down by
// m_passoDim until the height fits m_altezzaMax. With ratio 2, a 50 mm tube pitch, 6000 mm, steps
// of 200 and a 2160 mm limit, 4400 gives 44 tubes and 2200 mm, too high; 4200 gives 42 tubes and
// 2100 mm, and is taken.
void CDrycoolerView::AdattaDimensioni()
{
    geom& g = m_geom;
    const double rapporto = RAPPORTI[static_cast<std::size_t>(std::clamp(m_nRapporto, 0, 4))];
    const double p = g.passoTubi;
    double a = m_dimMax;
    for (;;) {
        g.tubi = p > 0.0 ? static_cast<int>(a / rapporto / p) : 0;
        g.lunghezza = static_cast<int>(a);
        // With ratio 1 the length is cut to a whole number of tube pitches too, so that the face
        // is truly square.
        if (m_nRapporto == 0)
            g.lunghezza = static_cast<int>(g.tubi * p);
        g.altezza = g.tubi * p;
        // The loop also ends once the length is under the minimum, and then the height may still
        // be over its limit: callers must check the size they get. A step of zero or less ends it
        // at once, since the length would never change.
        if (g.altezza <= m_altezzaMax || g.lunghezza < m_dimMin || m_passoDim <= 0)
            break;
        a -= m_passoDim;
    }
    m_dim.portataAria = PortataAria(m_velAria);
    // The tube count of the ratio's first size, which ScriviRisultati compares to recognise
    // repeated candidates.
    m_nTubiIniziali = g.tubi;
}

// Runs a whole selection: reads the form, empties the grids and the kept records, sets the walk's
// starting point, lets the run fill the grids through the CMultiCalc overrides below, then ranks,
// pairs and reports. The order of the steps after EseguiCalcolo matters, as noted at each.
void CDrycoolerView::OnEsegui()
{
    // The screen's own calculation settings are in place for as long as this object lives, so it
    // has to stay in the outermost scope of the command.
    const CImpostazioniInUso impostazioni(m_impostazioni);
    m_nRapporto = 0;
    m_motivoVuoto.clear();
    if (!ScambiaDati(true))
        return;
    if (!LeggiDati())
        return;
    m_nTipo = TB_MONOFASE;
    LeggiFluido();
    // Row 0 holds the titles and row 1 the units, so a row count of 1 means an empty grid, 2 means
    // one candidate and more than 2 means there is something to sort. Updates stay blocked until
    // the rows are in their final order.
    for (auto* g : {P1(), P2()}) {
        g->BloccaAggiornamenti(true);
        g->SetNumeroRighe(1);
    }
    // Candidate numbers start again at 2 in every run, so records kept from the last one would be
    // found under the new candidates' keys.
    m_risultatiRighe.clear();
    m_geomRighe.clear();
    m_dimRighe.clear();
    m_dpOltre.clear();
    m_prezziUnita.clear();
    m_bCoppieInGriglia = false;
    m_griglia->show();
    m_griglia2->hide();
    ColonneModificabili(true);
    m_geom.passoAletta = PassoAlettaScelto();
    m_geom.ranghi = 0;
    const int filtro = m_filtroRapporto->currentIndex();
    // Entry 0 of the filter walks all the ratios from the first; entry n keeps to RAPPORTI[n - 1],
    // so entry 3 is index 2, ratio 2.0.
    if (filtro > 0)
        m_nRapporto = filtro - 1;
    // A minimum no larger than the step is raised to two steps, for example 200 with a step of 200
    // becomes 400. The field is written as well as the member, because InizioCalcolo reads the
    // form again and would bring the old value back.
    if (m_dimMin <= m_passoDim) {
        m_dimMin = 2 * m_passoDim;
        Campo(1263)->SetValore(m_dimMin);
    }
    m_nRigaGriglia = 2;
    // CaricaRiga adds a step before it uses the velocity, so the walk starts one step below the
    // minimum.
    m_velAria = m_velMin - PASSO_VELOCITA;
    // Five ratios times the length range in hundreds of mm, whatever m_passoDim is: 1000 to 6000
    // gives 5 * 50 + 1 = 251. It is kept at 1 or more when the range is reversed.
    m_nTotale = std::max(1, 5 * ((m_dimMax - m_dimMin) / 100) + 1);
    m_dim.passoAutomatico = true;
    m_dim.passiAletta.clear();
    // The pitches the automatic choice may use are those of the list; entries without a record
    // behind them are skipped.
    for (int i = 0; i < m_comboPassoAlette->count(); ++i)
        if (const int riga = m_comboPassoAlette->RigaElemento(i); riga >= 0)
            m_dim.passiAletta.push_back(m_comboPassoAlette->Records().Valore(riga, 1).toDouble());
    // The coefficient id comes first, then the load for that id, then the selection among what was
    // loaded.
    m_geom.idCoeff = m_comboGeometria->RetrieveCol(QStringLiteral("IDCOEFF")).toInt();
    m_pDoc->CaricaCoefficienti(&m_geom, true);
    m_geom.SelezionaCoefficienti();
    m_pFinestraAttesa = this;

    EseguiCalcolo();

    // Done while grid 1159 still has one row per candidate: it may delete rows, and TogliCandidato
    // removes a single row of that grid.
    if (theApp().m_pConnPrezzi)
        PrezziRelativi(true);
    // Sorted before the second coils are inserted, since a sort afterwards would part them from
    // their first coils.
    if (theApp().m_pConnPrezzi && P1()->NumeroRighe() > 2) {
        P1()->SetRigheFisse(1);
        P1()->OrdinaRighe(C_PREZZO_PERC, true);
    }
    if (m_bDueCircuiti && P1()->NumeroRighe() > 2) {
        // Each candidate shows its first coil and, under it, its second.
        for (int y = P1()->NumeroRighe(); y >= 2; --y) {
            // The rows are visited from the bottom up, so that an inserted row does not shift the
            // ones still to come. The second coil is looked up by candidate number, as the sort
            // has changed the row order of one grid and not of the other.
            const double numero = Numero(P1(), y, C_NUMERO);
            int trovata = 0;
            for (int r = 2; r <= P2()->NumeroRighe(); ++r)
                if (Numero(P2(), r, C_NUMERO) == numero) {
                    trovata = r;
                    break;
                }
            // The row is inserted even when no second coil is found: first coils must stay in the
            // even rows and second ones in the odd rows, which PrezziRelativi relies on.
            P1()->InserisciRighe(y + 1, 1);
            if (trovata)
                for (int c = 1; c <= COLONNE; ++c) {
                    P1()->SetValore(y + 1, c, P2()->Valore(trovata, c));
                    P1()->SetStile(CIntervalloCelle::Celle(y + 1, c, y + 1, c), P2()->StileProprio(trovata, c));
                }
            // Shaded after the copy, because the copied cell styles would otherwise cover the
            // grey.
            StileRiga(P1(), y + 1, 1, COLONNE, CStileCella().Sfondo(QColor(240, 240, 240)));
        }
        m_bCoppieInGriglia = true;
    }
    for (auto* g : {P1(), P2()})
        g->BloccaAggiornamenti(false);
    ColonneModificabili(false);
    m_geom.pMaker = nullptr;
    m_lblTempo->setText(QStringLiteral("%1 sec").arg(NumeroFisso(m_nTempoMs / 1000.0, 2)));
    // When InizioCalcolo refused the input its own message was already shown and m_nIdErrore is
    // not 0; this message is for a run that started and listed nothing.
    if (m_nIdErrore == 0 && P1()->NumeroRighe() < 2) {
        m_motivoVuoto = MotivoScarti();
        MessageBox(g_language.GetText(TESTO_NESSUNA_SOLUZIONE).arg(m_motivoVuoto), {}, MB_OK | MB_ICONWARNING, this);
    }
    // Comes last, because it marks cells by row and the rows have just been sorted, dropped and
    // paired.
    AvvisaDpOltre();
}

// Goes through the rows of grid 1159 as they now stand and marks those whose key is in m_dpOltre.
// Paired second coils have keys of their own, so both coils of one candidate can be counted.
void CDrycoolerView::AvvisaDpOltre()
{
    CParametriGriglia* p = P1();
    int oltre = 0;
    double massima = 0.0, richiesta = 0.0;
    for (int r = 2; r <= p->NumeroRighe(); ++r) {
        const auto candidato = m_dpOltre.find(ChiaveRiga(p, r));
        if (candidato == m_dpOltre.end())
            continue;
        StileRiga(p, r, C_DP_LIQ, C_DP_LIQ, CStileCella().Sfondo(QColor(255, 200, 200)).Grassetto(true));
        ++oltre;
        // The required drop is taken from the same row as the worst drop, since the two circuits
        // can require different ones and the message must quote a matching pair.
        if (const double dp = Numero(p, r, C_DP_LIQ); dp > massima) {
            massima = dp;
            richiesta = candidato->second;
        }
    }
    // The screen's warning line, as the coil screen's: a word, not a box to close after every run.
    m_lblAvviso->setVisible(oltre > 0);
    if (oltre == 0) {
        m_lblAvviso->clear();
        return;
    }
    const QLocale locale;
    m_lblAvviso->setText(g_language.GetText(TESTO_DP_SUPERATA)
                             .arg(oltre)
                             .arg(locale.toString(richiesta, 'f', 1), locale.toString(massima, 'f', 2),
                                  locale.toString(g_tollDpLiquido, 'f', 0)));
    m_griglia->Ridisegna();
}

QString CDrycoolerView::MotivoScarti() const
{
    // The limit that refused the most candidates, said with the first one's figures.
    const auto piu = std::max_element(m_scarti.quanti.begin(), m_scarti.quanti.end());
    // No refusal was counted, so no coil size could be walked at all: the dimensions are the
    // reason. On equal counts max_element returns the first, so the order of the Limite enum
    // decides.
    if (*piu == 0)
        return g_language.GetText(TESTO_LIMITE_DIMENSIONI);
    return m_scarti.esempio[static_cast<std::size_t>(piu - m_scarti.quanti.begin())];
}

// Removes one row of grid 1159 and, if there is one, its partner in grid 1160. It must run before
// the second coils are inserted into grid 1159, where a candidate takes two rows.
void CDrycoolerView::TogliCandidato(int riga)
{
    CParametriGriglia* p1 = P1();
    // The number and the partner row are both read through the grid row, so they are taken before
    // that row is deleted.
    const int numero = static_cast<int>(Numero(p1, riga, C_NUMERO));
    if (const int r2 = RigaSecondaBatteria(riga))
        P2()->RimuoviRighe(r2, r2);
    p1->RimuoviRighe(riga, riga);
    // The number goes to the next candidate: nothing of this one is left under it.
    for (const int coil : {1, 2}) {
        m_risultatiRighe.erase({coil, numero});
        m_geomRighe.erase({coil, numero});
        m_dimRighe.erase({coil, numero});
        m_dpOltre.erase({coil, numero});
    }
}

// Works in two passes: the first finds the lowest price among the complete units, the second
// writes every unit's percentage of it. With prices 10000, 11400 and 11600 the rows get 100.0 and
// 114.0, and the third, at 116.0, is dropped when `togliCari` is set.
void CDrycoolerView::PrezziRelativi(bool togliCari)
{
    CParametriGriglia* p = P1();
    // With two circuits a candidate's second coil sits under its first, in the odd rows.
    const auto prima = [&](int r) { return !(m_bCoppieInGriglia && r % 2 == 1); };
    // Read from the kept prices and not from the price column, because that column is blanked for
    // units without fans; a later fan search that succeeds can then bring the price back.
    const auto prezzo = [&](int r) {
        const auto unita = m_prezziUnita.find(static_cast<int>(Numero(p, r, C_NUMERO)));
        return unita != m_prezziUnita.end() ? unita->second : 0.0;
    };
    // Complete: its fans found and its coil priced.
    const auto completa = [&](int r) { return !p->Testo(r, C_POTENZA_VENTILATORI).trimmed().isEmpty() && prezzo(r) > 0.0; };
    double minimo = 0.0;
    for (int r = 2; r <= p->NumeroRighe(); ++r)
        if (prima(r) && completa(r) && (minimo <= 0.0 || prezzo(r) < minimo))
            minimo = prezzo(r);
    m_prezzoRiferimento = minimo;
    // Bottom up, so that dropping a row leaves the numbers of the rows still to visit unchanged.
    for (int r = p->NumeroRighe(); r >= 2; --r) {
        if (!prima(r))
            continue;
        if (!completa(r)) {
            // Ranked after the complete units: no unit price without its fans.
            p->SetTesto(r, C_PREZZO_PERC, QStringLiteral("—"));
            p->SetTesto(r, C_PREZZO, {});
            continue;
        }
        // Reached only by complete units, so at least one price went into the minimum and the
        // divisor is above zero.
        const double rapporto = prezzo(r) / minimo * 100.0;
        // Compared as the grid shows it, with one decimal: 115.04 rounds to 115.0 and stays,
        // 115.06 rounds to 115.1 and goes.
        if (togliCari && RoundTo(rapporto, 1) > PREZZO_MASSIMO) {
            m_scarti.Conta(L_PREZZO, [&] {
                return g_language.GetText(TESTO_LIMITE_PREZZO_CIFRE)
                    .arg(QLocale().toString(rapporto, 'f', 1), QLocale().toString(PREZZO_MASSIMO, 'f', 0));
            });
            TogliCandidato(r);
            continue;
        }
        p->SetNumeroFisso(r, C_PREZZO_PERC, rapporto, 1);
        p->SetNumero(r, C_PREZZO, RoundTo(prezzo(r), 2));
    }
}

// Checks the input, resets the state the walk carries from row to row and prepares the first
// candidate. It returns false either after a refused input, with m_nIdErrore set, or when no size
// fits, with m_nIdErrore still 0 so that OnEsegui explains the empty result.
bool CDrycoolerView::InizioCalcolo()
{
    m_nIdErrore = 0;
    if (!ScambiaDati(true)) {
        m_nIdErrore = -1; // the field's own message was shown
        return false;
    }
    const double zeroAssoluto = -273.15;
    const int tipo = m_tipoCalcolo->currentIndex();
    // The calculation value is itself a temperature when the calculation type is 2, so it is held
    // to absolute zero as well.
    bool temperature = m_tAria >= zeroAssoluto && m_tLiquido >= zeroAssoluto
                       && !(tipo == 2 && m_valoreCalcolo < zeroAssoluto);
    if (temperature && m_tipoDatoLiquido->currentIndex() == 0) {
        // Here the liquid value is its outlet temperature. With type 2, liquid from 45 to 40 and a
        // requested 42, the input is refused only when g_tipoCorrenti is 2; a requested 45 or more
        // is refused in either case.
        if (m_valoreLiquido < zeroAssoluto)
            temperature = false;
        else if (tipo == 2 && ((m_valoreCalcolo >= m_valoreLiquido && g_tipoCorrenti == 2) || m_valoreCalcolo >= m_tLiquido))
            temperature = false;
    }
    // The field the message is about, focused after it.
    int campo = 0;
    // One chain of tests, so the first condition that fails gives the message; where `campo` stays
    // 0 no field takes the focus.
    if (!temperature) {
        m_nIdErrore = TESTO_TEMPERATURE_ERRATE;
    } else if (m_tAria >= m_tLiquido) {
        // A dry cooler cools the liquid: air as warm as the liquid takes no heat.
        m_nIdErrore = TESTO_ARIA_PIU_CALDA;
        campo = 1020;
    } else if (m_selTemperatura->currentIndex() == 0 && m_tipoDatoLiquido->currentIndex() == 0
               && m_valoreLiquido >= m_tLiquido) {
        m_nIdErrore = TESTO_USCITA_PIU_CALDA;
        campo = 1023;
    } else if (m_velIniziale == 0.0)
        m_nIdErrore = 40270;
    else if (m_comboCollettori->RetrieveValue() == 0 || m_comboTelaio->RetrieveValue() == 0)
        m_nIdErrore = 70170;
    else if (tipo != 2 && m_valoreCalcolo == 0.0)
        m_nIdErrore = 40240, campo = 1018;
    else if (m_dpLiquido <= 0.0)
        // Every coil would exceed a pressure drop of nothing: the field is missing, not the coil.
        m_nIdErrore = TESTO_DP_LIQUIDO_MANCANTE, campo = 1025;
    else if (m_comboCollettori->currentIndex() < 0)
        m_nIdErrore = 70420;
    else if (g_pressioneGas <= 0.0)
        m_nIdErrore = 40330;
    else if (g_sicurezzaSuperficie >= 100)
        m_nIdErrore = 40313;
    if (m_nIdErrore) {
        // The user learns why nothing is listed.
        MessageBox(g_language.GetText(m_nIdErrore), {}, MB_OK | MB_ICONWARNING, this);
        if (campo)
            Campo(campo)->setFocus(Qt::OtherFocusReason);
        return false;
    }

    // Set before IntestaGriglie, which prints it under the price caption.
    m_moltiplicatore = MoltiplicatoreCandidati();
    m_prezzoRiferimento = 0.0;
    // CaricaRiga decides on the last rating's rows, status and velocity, so what a previous run
    // left here must not steer the new one. The velocity is set to the minimum because a lower one
    // would send the walk to the next ratio.
    risultato& r = m_risultati;
    r.sottoraffreddamento = r.titoloUscita = 0.0;
    r.errore = 0;
    r.dpGas = 0.0;
    r.velGas = m_velMin;
    m_geom.configurazioneCircuiti = 1;
    m_geom.ranghi = 0;
    m_nRigheCaricate = 0;
    m_nTubiIniziali = 0;
    // 101 stands for no accepted row count yet; CaricaRiga puts it back at each new size.
    m_nRanghiMigliori = 101;
    m_ultimoPasso = 0.0;
    m_ultimaLunghezza = 0;
    m_ultimiRanghi = 0;
    m_bSecondoInCorso = false;
    m_bPrimoSostituito = false;
    m_bRigaScritta = false;
    // The second circuit takes part only when all four of its fields are filled in; a zero in one
    // of them counts as empty.
    m_bDueCircuiti = m_tLiquido2 != 0.0 && m_valoreLiquido2 != 0.0 && m_dpLiquido2 != 0.0 && m_valoreCalcolo2 != 0.0;
    m_scarti = {};
    IntestaGriglie();
    // A step or a height limit of zero or less falls back to a default, since the walk needs a
    // positive step to get from one length to the next.
    if (m_passoDim <= 0)
        m_passoDim = 100;
    if (m_altezzaMax <= 0)
        m_altezzaMax = 2400;
    return CaricaRiga(1, 0) != RIGA_FINE;
}

// Starts from the edition's default and, for LUMO with a price connection, replaces it with the
// price list's value. A failed query or one without rows leaves the default, and the result is
// held within the allowed range in either case.
double CDrycoolerView::MoltiplicatoreCandidati() const
{
    double moltiplicatore = MoltiplicatorePredefinito(theApp().Profilo(), g_nDitta);
    if (g_nDitta == DITTA_LUMO && theApp().m_pConnPrezzi) {
        // The geometry's name is a value, not part of the filter's text.
        ADORecSet rs(theApp().m_pConnPrezzi);
        QString nome = m_comboGeometria->RetrieveCol(1).toString();
        // The backslash is escaped first; done later, it would double those just added before %
        // and _. A name such as A_5% becomes A\_5\%, and the % appended in the parameter is then
        // the sole wildcard, matching types that begin with the name.
        nome.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('%'), QLatin1String("\\%"))
            .replace(QLatin1Char('_'), QLatin1String("\\_"));
        if (rs.OpenSql(adOpenStatic,
                       QStringLiteral("SELECT MOLTIPLICATORE FROM [MOLTIPLICATORI PREZZI LUMO] "
                                      "WHERE TIPO LIKE ?1 ESCAPE '\\'"),
                       {nome + QLatin1Char('%')}, adLockReadOnly)
            && !rs.IsEOF())
            moltiplicatore = rs.GetFieldValue(0).toDouble();
    }
    // None set prices at the least multiplier an offer prints with.
    return std::clamp(moltiplicatore, MOLTIPLICATORE_MINIMO, MOLTIPLICATORE_MASSIMO);
}

void CDrycoolerView::IntestaGriglie()
{
    const double scala = logicalDpiX() / 96.0;
    P1()->SetLarghezzaColonna(0, static_cast<int>(20 * scala));
    std::string unitaPortata;
    // Called with zero flow just to get the name of the unit, which depends on the settings in
    // use.
    ConvertiPortataAria(0.0, m_dim, 0.0, 0.0, &unitaPortata, false, &m_pDoc->m_liquidoCalcolo);
    // The columns every result grid shares, then the dry cooler's own.
    const std::pair<int, QString> titoli[] = {
        {C_SEGNO, g_language.GetText(TESTO_COLONNA_STAMPA)},
        {C_CODICE, g_language.GetText(72970)},
        {C_MATERIALI, g_language.GetText(171010)}, {C_ORE, TestoVista(213046, "Hours")},
        {C_PORTATA_ARIA, g_language.GetText(10070)}, {C_VENTILATORI, TestoVista(213047, "Fan")},
        {C_POTENZA_VENTILATORI, TestoVista(213048, "Shaft power")}, {C_SPL, QStringLiteral("SPL")},
        {C_SPL_TOTALE, g_language.GetText(TESTO_SPL_TOTALE)},
        {C_PREZZO, QStringLiteral("€")}};
    // The prices' multiplier stands under their caption.
    const std::pair<int, QString> unita[] = {
        {C_PORTATA_ARIA, QString::fromStdString(unitaPortata)}, {C_POTENZA_VENTILATORI, QStringLiteral("kW")},
        {C_SPL, QStringLiteral("dB(A)")}, {C_SPL_TOTALE, QStringLiteral("dB(A)")},
        {C_PREZZO, QStringLiteral("× ") + QLocale().toString(m_moltiplicatore, 'f', 2)}};
    // The print mark column is as wide as its caption.
    const int larghezzaSegno = std::max(static_cast<int>(18 * scala),
                                        m_griglia->fontMetrics().horizontalAdvance(titoli[0].second) + 8);
    for (CParametriGriglia* p : {P1(), P2()}) {
        if (p->NumeroRighe() < 1)
            p->SetNumeroRighe(1);
        IntestaColonneRisultati(*p);
        for (const auto& [c, testo] : titoli)
            p->SetTesto(0, c, testo);
        // Widens the column when its caption needs it but leaves a greater width as it is.
        p->SetLarghezzaColonna(C_SEGNO, std::max(p->LarghezzaColonna(C_SEGNO), larghezzaSegno));
        for (const auto& [c, testo] : unita)
            p->SetTesto(1, c, testo);
        // The range is turned into whole columns, so candidate rows inserted later take the style
        // as well.
        for (int c : {C_PREZZO_PERC, C_LUNGHEZZA, C_ALTEZZA, C_PORTATA_ARIA}) {
            CIntervalloCelle colonna = CIntervalloCelle::Celle(1, c, 1, c);
            colonna.tipo = CIntervalloCelle::Tipo::Colonne;
            p->SetStile(colonna, CStileCella().Grassetto(true));
        }
        CIntervalloCelle prezzo = CIntervalloCelle::Celle(1, C_PREZZO, 1, C_PREZZO);
        prezzo.tipo = CIntervalloCelle::Tipo::Colonne;
        p->SetStile(prezzo, CStileCella().Denaro());
        // Whatever widths the user kept, every title shows whole in the machine's font.
        AdattaIntestazioniAiTesti(*p);
    }
}

// Prepares a calculation engine for this screen's coil: mode, tolerance, liquid and settings. A
// null engine is ignored.
void CDrycoolerView::ImpostaBatteria(CGenBatt* batt, int /*tipo*/)
{
    if (!batt)
        return;
    batt->m_modoCalcolo = static_cast<int16_t>(ModoCalcoloEdizione());
    // The tolerance is changed only for a CBatteria, and only when the surface and power margins
    // add up to zero; otherwise the engine keeps its own.
    if (auto* mono = dynamic_cast<CBatteria*>(batt); mono && m_dim.sicurezzaSuperficie + m_dim.sicurezzaPotenza == 0)
        mono->m_tollPotenza = 1.0;
    // Liquid 3 is the user's own, whose properties come from m_altroLiquido; the others are
    // created from their id and glycol data. Ownership passes on with the move, and a liquid that
    // could not be created leaves the engine's as it is.
    std::unique_ptr<CLiquido> liquido;
    if (m_dim.liquido.id == 3) {
        liquido = std::make_unique<CLiquido>();
        liquido->SetProprieta(m_altroLiquido);
    } else {
        liquido = CreaLiquido(m_dim.liquido.id, m_dim.tipoGlicole, m_dim.glicole);
    }
    if (liquido)
        AffidaLiquido(batt, std::move(liquido));
    batt->m_pCoefficienti = nullptr;
    batt->m_pImpostazioni = &g_datiCalcolo;
}

// Moves to the next side ratio at its largest size. Past the last ratio no size is set, and
// CaricaRiga ends the run on the index.
void CDrycoolerView::ProssimoRapporto()
{
    m_geom.configurazioneCircuiti = 1;
    ++m_nRapporto;
    ++m_nRigaGriglia;
    if (m_nRapporto <= 4)
        AdattaDimensioni();
}

bool CDrycoolerView::RigaInFinestra() const
{
    const risultato& r = m_risultati;
    return r.velGas >= m_velMin && r.velGas <= m_velMax && m_geom.lunghezza >= m_dimMin
           && m_geom.lunghezza <= m_dimMax;
}

// Sets the records for the next candidate, or returns RIGA_FINE. It tries in order: the second
// coil of the candidate just written, the next face velocity of the same size, the next shorter
// size, and the next side ratio. Many of these choices read m_risultati and the flags
// ScriviRisultati left for the row before.
int CDrycoolerView::CaricaRiga(int riga, int)
{
    geom& g = m_geom;
    dim& d = m_dim;
    const risultato& r = m_risultati;
    const bool filtro = m_filtroRapporto->currentIndex() > 0;
    if (riga == 1) {
        AdattaDimensioni();
        // AdattaDimensioni may give up with a height over the limit, so ratios are skipped until
        // one fits. With a ratio chosen in the filter there is no other to try, and the run ends
        // before it starts.
        while (g.altezza > m_altezzaMax) {
            if (filtro || ++m_nRapporto > 4)
                return RIGA_FINE;
            AdattaDimensioni();
        }
    }
    if (m_nRapporto > 4)
        return RIGA_FINE;
    g.configurazioneCircuiti = 1;
    if (m_bSecondoInCorso) {
        // The second coil of the candidate: the same face, the air leaving the first coil, the second circuit.
        m_primoCircuito = {m_tLiquido, m_valoreLiquido, m_dpLiquido, m_valoreCalcolo};
        // Tells the next candidate, or FineCalcolo if the run stops here, that the form's members
        // hold the second circuit and have to be put back.
        m_bPrimoSostituito = true;
        m_valoreCalcolo = m_valoreCalcolo2;
        // The requested duty and the fluid are derived from the form members, so both are read
        // again once those have been exchanged.
        ImpostaDatoRichiesto(m_tipoCalcolo->currentIndex());
        // m_risultati still holds the first coil's rating at this point: its outlet air becomes
        // this coil's inlet air. The air flow in the record stays as it was.
        d.tAriaIngresso = r.tUscitaGas;
        m_tLiquido = m_tLiquido2;
        m_valoreLiquido = m_valoreLiquido2;
        m_dpLiquido = m_dpLiquido2;
        LeggiFluido();
        ++m_nRigheCaricate;
        return RIGA_CALCOLA;
    }
    if (m_bPrimoSostituito) {
        RipristinaPrimoCircuito();
        d.tAriaIngresso = m_tAria;
        ImpostaDatoRichiesto(m_tipoCalcolo->currentIndex());
        LeggiFluido();
    }
    // Each candidate's rows are searched from one row, as its coil screen
    // searches them: the answer never depends on the candidates before it.
    if (riga > 1 && d.passoAutomatico) {
        // The coefficients belong to the fin pitch, so they are selected again once the pitch is
        // back to the form's choice.
        g.passoAletta = PassoAlettaScelto();
        g.SelezionaCoefficienti();
    }

    m_velAria += PASSO_VELOCITA;
    // The small tolerance keeps a velocity that meets the maximum from being lost to the rounding
    // of repeated sums. From 3.0 to 5.0 a size gets seven velocities: 3.0, 3.333, 3.666, 3.999,
    // 4.332, 4.665 and 4.998.
    if (m_velAria <= m_velMax + 1e-9) {
        d.portataAria = PortataAria(m_velAria);
        ++m_nRigaGriglia;
        ++m_nRigheCaricate;
        return RIGA_CALCOLA;
    }
    // This size is done.
    bool prossimoRapporto = false;
    // The whole ratio ends when the last candidate was written with more rows than the best of
    // this size, or when the engine's status says so. The memory of the last candidate is cleared
    // too, so that the repeat test does not compare across ratios.
    if ((r.ranghi > m_nRanghiMigliori && m_bRigaScritta) || r.errore == STATO_FINE_RAPPORTO) {
        m_nRanghiMigliori = 101;
        m_ultimoPasso = 0.0;
        m_ultimaLunghezza = 0;
        m_ultimiRanghi = 0;
        prossimoRapporto = true;
    } else if (P1()->NumeroRighe() > 2 && (m_nRanghiMigliori >= 99 || !m_bRigaScritta)) {
        m_nRanghiMigliori = r.ranghi;
    }
    if (RigaInFinestra())
        ++m_nRigaGriglia;
    // Gives false when there is nowhere left to go: the last ratio is done, or the filter allows
    // just one.
    const auto rapportoSeguente = [&] {
        g.configurazioneCircuiti = 1;
        if (m_nRapporto >= 4 || filtro)
            return false;
        ProssimoRapporto();
        return true;
    };
    if (prossimoRapporto || r.velGas < m_velMin) {
        if (!rapportoSeguente())
            return RIGA_FINE;
        // The new ratio is already at its first size, and prossimaLunghezza is about to take a
        // step off. Adding the step here cancels that: 4200 + 200 - 200 rates 4200 and not 4000.
        g.lunghezza += m_passoDim;
    }
    // Read after the ratio may have moved on, because the lambda below derives the tube count from
    // it.
    const double rapporto = RAPPORTI[static_cast<std::size_t>(m_nRapporto)];
    // The height follows from the shortened length in whole tubes: 3000 mm at ratio 1.5 and a 60
    // mm pitch gives 33 tubes and 1980 mm. At ratio 1 the length is then cut to the height, as in
    // AdattaDimensioni.
    const auto prossimaLunghezza = [&] {
        g.lunghezza -= m_passoDim;
        g.tubi = g.passoTubi > 0.0 ? static_cast<int>(g.lunghezza / rapporto / g.passoTubi) : 0;
        g.altezza = g.tubi * g.passoTubi;
        if (m_nRapporto == 0)
            g.lunghezza = static_cast<int>(g.altezza);
    };
    prossimaLunghezza();
    // Set to the minimum itself, not a step below it, since this path returns without adding the
    // step.
    m_velAria = m_velMin;
    m_nRanghiMigliori = 101;
    d.portataAria = PortataAria(m_velMin);
    // A loop and not a single test, because the next ratio's first size can also fall short of the
    // minimum length.
    while (g.lunghezza < m_dimMin) {
        if (!rapportoSeguente())
            return RIGA_FINE;
        d.portataAria = PortataAria(m_velMin);
    }
    ++m_nRigheCaricate;
    return RIGA_CALCOLA;
}

// Undoes the exchange made for the second coil. The order of the four values must match the one in
// which CaricaRiga saved them.
void CDrycoolerView::RipristinaPrimoCircuito()
{
    m_tLiquido = m_primoCircuito[0];
    m_valoreLiquido = m_primoCircuito[1];
    m_dpLiquido = m_primoCircuito[2];
    m_valoreCalcolo = m_primoCircuito[3];
    m_bPrimoSostituito = false;
}

// A run can end while the second coil's values are in the form members; without this the next use
// of them would show the second circuit as the first.
void CDrycoolerView::FineCalcolo(int)
{
    if (m_bPrimoSostituito)
        RipristinaPrimoCircuito();
}

// True when the next call of CaricaRiga will leave the current size, a step that depends on the
// last rating's rows, status and written flag. The comparison must stay the same as there: with a
// maximum of 5.0, after 4.998 the next velocity is 5.331 and the walk has to wait.
bool CDrycoolerView::AttendeRighePrecedenti() const
{
    return m_velAria + PASSO_VELOCITA > m_velMax + 1e-9;
}

// Progress by side ratio and not by row: the first ratio gives 20, the fifth 100.
int CDrycoolerView::GetPercentualeFase(int)
{
    return static_cast<int>((m_nRapporto + 1) / 5.0 * 100.0);
}

// A candidate's tube-side pressure drop counts the headers its price and
// sheet are sized with, as the coil's screen counts them after a run; the
// sizing stays on a copy, the candidate's coil, which its price, results
// sheet and data sheet take (the walk goes on from the form's choices).
void CDrycoolerView::CompletaRigaCalcolata()
{
    // Copied before the error test, so that the record belongs to the current row even when its
    // rating failed.
    m_geomCalcolata = m_geom;
    if (m_risultati.errore != 0)
        return;
    geom& g = m_geomCalcolata;
    g = m_geom;
    // The headers are sized for the rows and circuits the engine found, which m_geom does not take
    // over.
    g.ranghi = m_risultati.ranghi;
    g.circuiti = m_risultati.circuiti;
    // The callback lets the sizing rate the coil again with the headers it tries, working on
    // m_risultati, so the figures written to the grid include them.
    DimensionaCollettoriCorsa(m_pDoc->m_maker, g, m_dim, m_risultati, TB_MONOFASE, nullptr,
                              [this](geom& gr, risultato& r) { return RivalutaRiga(gr, r); });
}

// Decides whether the rated coil is kept, writes its row and starts the fan search. A first coil
// has to pass all the limits; a second coil is written without them, since its candidate is
// already listed. m_bRigaScritta tells CalcolaPrezzo and CaricaRiga how it went.
void CDrycoolerView::ScriviRisultati(int /*riga*/, int stato)
{
    const risultato& r = m_risultati;
    const geom& g = m_geom;
    const dim& d = m_dim;
    m_bRigaScritta = false;
    if (!m_bSecondoInCorso) {
        const bool velocita = r.velGas >= m_velMin - 1e-9 && r.velGas <= m_velMax + 1e-9;
        const bool lunghezza = g.lunghezza >= m_dimMin && g.lunghezza <= m_dimMax;
        const QLocale l;
        const auto cifra = [&l](double v, int decimali) { return l.toString(v, 'f', decimali); };
        // This chain only counts reasons, one per refused row and the first that applies; the
        // returns below it do the refusing. The text is built for the first refusal of each kind,
        // which is why the figures are passed as lambdas.
        if (r.errore != 0 || stato == RIGA_SALTA) {
            m_scarti.Conta(L_MOTORE, [&] {
                return g_language.GetText(TESTO_LIMITE_RESA_CIFRE).arg(MotivoRifiuto(TB_MONOFASE, r.errore));
            });
        } else if (!velocita) {
            m_scarti.Conta(L_VELOCITA, [&] {
                return g_language.GetText(TESTO_LIMITE_VELOCITA_CIFRE)
                    .arg(cifra(r.velGas, 2), cifra(m_velMin, 2), cifra(m_velMax, 2));
            });
        } else if (!lunghezza) {
            m_scarti.Conta(L_LUNGHEZZA, [&] {
                return g_language.GetText(TESTO_LIMITE_LUNGHEZZA_CIFRE)
                    .arg(g.lunghezza).arg(m_dimMin).arg(m_dimMax);
            });
        } else if (r.dpGas > m_dpGasMax) {
            m_scarti.Conta(L_DP_GAS, [&] {
                return g_language.GetText(TESTO_LIMITE_DP_GAS_CIFRE).arg(cifra(r.dpGas, 2), cifra(m_dpGasMax, 2));
            });
        } else if (r.velLiquido > 1.1 * d.liquido.valoreLista5) {
            // Ten per cent above the liquid's listed velocity is accepted: a limit of 1.5 m/s
            // refuses from just over 1.65. The return further down uses the same factor, and the
            // two must change together.
            m_scarti.Conta(L_VEL_LIQUIDO, [&] {
                return g_language.GetText(TESTO_LIMITE_VEL_LIQUIDO_CIFRE)
                    .arg(cifra(r.velLiquido, 2), cifra(1.1 * d.liquido.valoreLista5, 2));
            });
        }
        if (!velocita || !lunghezza || r.dpGas > m_dpGasMax)
            return;
        if (r.velLiquido > 1.1 * d.liquido.valoreLista5)
            return;
        if (g.ranghi <= m_nRanghiMigliori && r.errore != STATO_FINE_RAPPORTO)
            m_nRanghiMigliori = r.ranghi;
        if (r.errore != 0 || stato == RIGA_SALTA)
            return;
        // At the ratio's first tube count, a candidate as long as the last one, with no wider fin
        // pitch and no fewer rows, brings nothing new and is left out uncounted. After one with
        // 2.5 mm and 4 rows, another with the same figures is skipped, while one that lowers the
        // best count to 3 rows goes on.
        if (g.lunghezza == m_ultimaLunghezza && m_ultimoPasso >= g.passoAletta && m_nRanghiMigliori >= m_ultimiRanghi
            && g.tubi == m_nTubiIniziali)
            return;
        // Recorded before the last limit test, so a candidate refused there still serves as the
        // one the next is compared with.
        m_ultimaLunghezza = g.lunghezza;
        m_ultimoPasso = g.passoAletta;
        m_ultimiRanghi = r.ranghi;
        // Within every limit its coil screen holds it to, or its results sheet would flag it.
        const std::vector<FiguraFuoriLimite> fuori = LimitiSuperati(TB_MONOFASE, d, m_geomCalcolata, r);
        if (!fuori.empty()) {
            m_scarti.Conta(L_SCHERMATA, [&] {
                return g_language.GetText(TESTO_LIMITE_SCHERMATA)
                    .arg(fuori.front().nome, fuori.front().valore, fuori.front().perche);
            });
            return;
        }
    }
    m_bRigaScritta = true;

    CParametriGriglia* p = P1();
    if (m_bSecondoInCorso) {
        p = P2();
        // m_nRigaGriglia is still the first coil's row, and ScriviRiga writes it as the number in
        // both grids, which is what links the two coils. The row here is capped, since grid 1160
        // may be shorter.
        const int rg = std::min(m_nRigaGriglia, p->NumeroRighe() + 1);
        p->InserisciRighe(rg, 1);
        ScriviRiga(p, rg);
        // Cleared before CalcolaPrezzo runs, which reads it to tell the first coil of a pair from
        // the second.
        m_bSecondoInCorso = false;
        const EsitoVentilatori esito = CercaVentilatori(m_nRigaGriglia);
        ColoraVentilatori(m_nRigaGriglia, esito);
        return;
    }
    // A kept candidate goes after the last one listed.
    m_nRigaGriglia = p->NumeroRighe() + 1;
    // Rows are appended during the run, so a candidate's number equals its row until the grid is
    // sorted; afterwards it has to be looked up through C_NUMERO.
    p->InserisciRighe(m_nRigaGriglia, 1);
    ScriviRiga(p, m_nRigaGriglia);
    if (m_bDueCircuiti) {
        // The fan search waits for the second coil.
        m_bSecondoInCorso = true;
        return;
    }
    const EsitoVentilatori esito = CercaVentilatori(m_nRigaGriglia);
    ColoraVentilatori(m_nRigaGriglia, esito);
}

// Writes the rating in m_risultati as row `rg` and keeps the full records under the grid and the
// candidate number. In grid 1160 `rg` can differ from that number, so the keys use m_nRigaGriglia.
void CDrycoolerView::ScriviRiga(CParametriGriglia* p, int rg)
{
    const risultato& r = m_risultati;
    const geom& g = m_geom;
    const dim& d = m_dim;
    CMaker& maker = m_pDoc->m_maker;
    const auto numero = [&](int c, double valore, int decimali = 2) { p->SetNumero(rg, c, RoundTo(valore, decimali)); };
    p->SetTesto(rg, C_RISULTATI, QStringLiteral("I"));
    p->SetTesto(rg, C_VENTILATORE, QStringLiteral("V"));
    for (int c : {C_RISULTATI, C_VENTILATORE})
        StileRiga(p, rg, c, c, CStileCella().Controllo(TipoControllo::Pulsante));
    // The print mark: a box the user ticks.
    StileRiga(p, rg, C_SEGNO, C_SEGNO,
              CStileCella().Controllo(TipoControllo::Casella).Allinea(AllineamentoOrizzontale::Centro));
    p->SetNumero(rg, C_SEGNO, 0.0);
    // The coil is named as it is priced: the rows and circuits the engine
    // rated, as its columns show them, and the headers sized for them.
    geom nominata = m_geomCalcolata;
    nominata.ranghi = r.ranghi;
    nominata.circuiti = r.circuiti;
    p->SetTesto(rg, C_CODICE, maker.CodiceBatteria(nominata, m_nTipo, &d));
    numero(C_RANGHI, r.ranghi, 0);
    numero(C_PASSO, m_geomCalcolata.passoAletta);
    numero(C_LUNGHEZZA, g.lunghezza, 0);
    numero(C_ALTEZZA, std::trunc(g.altezza), 0);
    numero(C_VEL_GAS, r.velGas);
    p->SetNumeroFisso(rg, C_DP_GAS, r.dpGas, 2);
    numero(C_VEL_LIQ, r.velLiquido);
    p->SetNumeroFisso(rg, C_DP_LIQ, r.dpLiquido, 2);
    numero(C_MARGINE, r.margine);
    // With data type 1 the power is divided by 860 and shown with two decimals, so 86000 reads
    // 100.00; otherwise it is shown whole.
    if (d.tipoDato == 1)
        p->SetNumeroFisso(rg, C_POTENZA, r.potenza / 860.0, 2);
    else
        p->SetNumeroFisso(rg, C_POTENZA, r.potenza, 0);
    numero(C_T_USCITA_GAS, r.tUscitaGas);
    numero(C_UR_USCITA_GAS, r.urUscitaGas);
    numero(C_T_USCITA_LIQ, r.tUscitaLiquido);
    numero(C_PORTATA_LIQ, r.portataLiquido);
    numero(C_CIRCUITI, r.circuiti, 0);
    numero(C_RAPPORTO_ST, r.rapportoST);
    numero(C_CONDENSA, r.condensa);
    p->SetTesto(rg, C_DESCRIZIONE, maker.DescrizioneBatteria(nominata, 1, &d));
    numero(C_PASSO_RANGHI, g.passoRanghi);
    numero(C_SOTTORAFFREDDAMENTO, r.sottoraffreddamento);
    numero(C_TITOLO, r.titoloUscita);
    // The reverse of the conversion in PortataAria, from the record's flow back to the unit of
    // this column.
    numero(C_PORTATA_ARIA, ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true,
                                               &m_pDoc->m_liquidoCalcolo));
    // Inlet temperature and humidity are written unrounded, unlike the figures around them.
    p->SetNumero(rg, C_T_ARIA, d.tAriaIngresso);
    p->SetNumero(rg, C_UR_ARIA, d.umiditaIngresso);
    p->SetNumero(rg, C_NUMERO, m_nRigaGriglia);
    m_risultatiRighe[{p == P1() ? 1 : 2, m_nRigaGriglia}] = r;
    geom& batteria = m_geomRighe[{p == P1() ? 1 : 2, m_nRigaGriglia}];
    batteria = m_geomCalcolata;
    batteria.ranghi = r.ranghi;
    batteria.circuiti = r.circuiti;
    // The kept copy outlives the run, so it holds no pointer to the maker.
    batteria.pMaker = nullptr;
    // Each coil keeps its own duty: a second coil's has the air leaving the first and the second
    // liquid circuit.
    m_dimRighe[{p == P1() ? 1 : 2, m_nRigaGriglia}] = d;
    // Over the drop required as the grid shows it, though within the tolerance the selection accepts.
    if (RoundTo(r.dpLiquido, 2) > d.potenzaLiquido)
        m_dpOltre[{p == P1() ? 1 : 2, m_nRigaGriglia}] = d.potenzaLiquido;
}

void CDrycoolerView::ColoraVentilatori(int riga, EsitoVentilatori esito)
{
    if (esito == EsitoVentilatori::Trovato)
        return;
    const QRgb colore = esito == EsitoVentilatori::NessunaDisposizione ? GIALLO : ARANCIO;
    StileRiga(P1(), riga, C_VENTILATORI, C_SPL, CStileCella().Sfondo(QColor(colore)));
}

// Puts together a fan search from three sources: the candidate's figures in the arguments, the
// noise limit and distance of the form, and the application's fan settings. It changes nothing in
// the screen.
DatiRicercaVentilatori CDrycoolerView::DatiVentilatori(double portata, double pressione, double temperatura,
                                                       int lunghezza, int altezza) const
{
    const CPluvinaApp& app = theApp();
    DatiRicercaVentilatori v;
    v.portata = portata;
    v.maggPortata = app.m_maggPortata;
    v.lunghezza = lunghezza;
    v.altezza = altezza;
    v.spazioLunghezza = static_cast<int>(app.m_distMinVentilatori);
    v.spazioAltezza = static_cast<int>(app.m_distMinVentilatori2);
    // The setting is a percentage and the search takes a fraction, so 40 becomes 0.40.
    v.copertura = app.m_percMinVentilatori / 100.0;
    v.splMax = m_splMax;
    v.diametri.assign(std::begin(DIAMETRI_SELEZIONE), std::end(DIAMETRI_SELEZIONE));
    v.giri.assign(std::begin(GIRI_SELEZIONE), std::end(GIRI_SELEZIONE));
    v.paleMax = 9;
    v.lunghezzaStretta = true;
    auto& f = v.dati;
    f[FJ_PRESSIONE] = pressione;
    f[FJ_ALTITUDINE] = 0.0;
    f[FJ_TEMPERATURA] = temperatura;
    f[FJ_GIOCO_RELATIVO] = app.m_giocoRelativo;
    f[FJ_DISTANZA_SORGENTE] = m_distanza;
    f[FJ_VENTILAZIONE] = app.m_ventilazione;
    f[FJ_CORDA_PALA] = app.m_cordaPala;
    f[FJ_TIPO_IMBOCCO] = app.m_tipoImbocco;
    f[FJ_COEFF_RECUPERO_DINAMICO] = app.m_coeffRecuperoDinamico;
    f[FJ_COEFF_PERDITA_AGGIUNTA] = app.m_coeffPerditaAggiunta;
    f[FJ_TRASMISSIONE] = app.m_trasmissione;
    f[FJ_CON_CURVE] = 0.0;
    f[FJ_FORZA_SOLIDITA] = 0.0;
    f[FJ_MARGINE_MOTORE] = 15.0;
    f[FJ_CODICE_POLI] = -1.0;
    f[FJ_RENDIMENTO_MINIMO] = 50.0;
    return v;
}

// Takes its figures from the grid and not from m_risultati, so it serves both the run and a later
// search. With a 5 % pressure margin, coils of 120 and 80 Pa ask the fans for 126 + 84 = 210 Pa.
EsitoVentilatori CDrycoolerView::CercaVentilatori(int riga)
{
    const double margine = 1.0 + theApp().m_maggPressione / 100.0;
    CParametriGriglia* p = P1();
    double pressione = Numero(p, riga, C_DP_GAS) * margine;
    double temperatura = Numero(p, riga, C_T_USCITA_GAS);
    if (m_bDueCircuiti) {
        // Both coils stand in the fans' air stream; the fans move the air leaving the second.
        const int riga2 = RigaSecondaBatteria(riga);
        if (riga2 > 0) {
            pressione += Numero(P2(), riga2, C_DP_GAS) * margine;
            temperatura = Numero(P2(), riga2, C_T_USCITA_GAS);
        }
    }
    const DatiRicercaVentilatori dati =
        DatiVentilatori(Numero(p, riga, C_PORTATA_ARIA), pressione, temperatura,
                        static_cast<int>(Numero(p, riga, C_LUNGHEZZA)), static_cast<int>(Numero(p, riga, C_ALTEZZA)));
    // Emptied before the search, because PrezziRelativi takes an empty shaft power cell as a unit
    // without fans; old figures left there would keep it priced.
    for (int c : {C_VENTILATORI, C_POTENZA_VENTILATORI, C_SPL, C_SPL_TOTALE})
        p->SetTesto(riga, c, {});
    const MigliorVentilatore m = CercaMigliorVentilatore(dati);
    if (m.esito != EsitoVentilatori::Trovato) {
        // The cells say why the candidate has no fans.
        p->SetTesto(riga, C_VENTILATORI,
                    g_language.GetText(m.esito == EsitoVentilatori::NessunaDisposizione ? TESTO_NESSUNA_DISPOSIZIONE
                                                                                        : TESTO_NESSUN_VENTILATORE));
        return m.esito;
    }
    ScriviVentilatore(riga, m.punto);
    return m.esito;
}

// Writes the array found as count by fan, then power and sound for each fan. The total level adds
// 10 * log10 of the count: four fans at 58.0 dB(A) give 58.0 + 6.0 = 64.0. The count is taken as
// at least 1 there, which keeps the logarithm from going negative.
void CDrycoolerView::ScriviVentilatore(int riga, const PuntoVentilatore& f)
{
    CParametriGriglia* p = P1();
    const double n = f.Numero();
    // A motor the library gives no pole count for is named by its power alone.
    const QString potenza = QStringLiteral("%1 kW").arg(NumeroFisso(f.potenzaMotore, 2));
    const QString motore = f.poliMotore > 0.0 ? QStringLiteral("%1P %2").arg(NumeroFisso(f.poliMotore, 0), potenza)
                                              : potenza;
    p->SetTesto(riga, C_VENTILATORI,
                QStringLiteral("%1x%2 %3P %4RPM - %5 %6")
                    .arg(NumeroFisso(n, 0), NumeroFisso(f.diametro, 0), NumeroFisso(f.pale, 0), NumeroFisso(f.giri, 0),
                         motore, QString::fromStdString(f.grandezzaMotore)));
    p->SetTesto(riga, C_POTENZA_VENTILATORI, QStringLiteral("%1x%2 ").arg(NumeroFisso(n, 0), NumeroFisso(f.potenzaAsse, 1)));
    p->SetTesto(riga, C_SPL, QStringLiteral("%1x%2 ").arg(NumeroFisso(n, 0), NumeroFisso(f.pressioneSonoraA, 1)));
    // n equal fans heard together: their levels add as powers.
    p->SetNumero(riga, C_SPL_TOTALE, RoundTo(f.pressioneSonoraA + 10.0 * std::log10(std::max(1.0, n)), 1));
}

// Matches by candidate number, since the rows of the two grids do not correspond after a drop or a
// sort. Candidates start at row 2, so 0 is free to mean none.
int CDrycoolerView::RigaSecondaBatteria(int riga) const
{
    const double numero = Numero(P1(), riga, C_NUMERO);
    for (int r = 2; r <= P2()->NumeroRighe(); ++r)
        if (Numero(P2(), r, C_NUMERO) == numero)
            return r;
    return 0;
}

// Reads the form first, so a changed noise limit or distance counts in the new search. The coils
// are not rated again.
void CDrycoolerView::OnRicalcolaVentilatori()
{
    if (P1()->NumeroRighe() < 2 || !ScambiaDati(true))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ColonneModificabili(true);
    for (int r = 2; r <= P1()->NumeroRighe(); ++r) {
        const EsitoVentilatori esito = CercaVentilatori(r);
        const QColor colore = esito == EsitoVentilatori::Trovato            ? QColor(Qt::white)
                              : esito == EsitoVentilatori::NessunaDisposizione ? QColor(GIALLO)
                                                                               : QColor(ARANCIO);
        // The whole row is coloured, and white when fans were found, so that the mark of an
        // earlier failure goes away.
        StileRiga(P1(), r, 1, COLONNE, CStileCella().Sfondo(colore));
    }
    // Only after the last row: a unit that gained or lost its fans can change which one is the
    // cheapest complete unit, and with it every percentage.
    ClassificaUnita();
    ColonneModificabili(false);
    m_griglia->Ridisegna();
    QApplication::restoreOverrideCursor();
}

// Ranks again without dropping expensive units, so a new fan search does not shorten the list.
// Paired rows are not sorted, as that would part the two coils.
void CDrycoolerView::ClassificaUnita()
{
    if (!theApp().m_pConnPrezzi)
        return;
    PrezziRelativi(false);
    if (!m_bCoppieInGriglia && P1()->NumeroRighe() > 2)
        P1()->OrdinaRighe(C_PREZZO_PERC, true);
}

// Prices the row ScriviRisultati has just written, and relies on its flags. A single coil, or the
// second of a pair, completes the unit's price; the first of a pair only leaves its price for the
// second to add.
void CDrycoolerView::CalcolaPrezzo(int /*riga*/)
{
    CParametriGriglia* p1 = P1();
    CParametriGriglia* p2 = P2();
    const int rg = m_nRigaGriglia;
    const auto togliCandidato = [&] {
        TogliCandidato(rg);
        // The row number goes back with the removed row, so it points at the last listed candidate
        // again.
        --m_nRigaGriglia;
    };
    if (m_risultati.errore != 0) {
        // A second coil that could not be rated takes its candidate with it.
        if (m_bDueCircuiti && !m_bSecondoInCorso && m_bRigaScritta) {
            m_scarti.Conta(L_MOTORE, [&] {
                return g_language.GetText(TESTO_LIMITE_RESA_CIFRE).arg(MotivoRifiuto(TB_MONOFASE, m_risultati.errore));
            });
            togliCandidato();
        }
        return;
    }
    if (!m_bRigaScritta)
        return;
    // The one price of the candidate's coil, as its price sheet and offer
    // give it: a single-phase coil at its own design limits.
    const geom& prezzata = m_geomCalcolata;
    m_infoPrezzo = PrezzoGriglia(*m_pDoc, prezzata, m_dim, TB_MONOFASE, m_moltiplicatore,
                                 CategoriaRiga(m_pDoc->m_maker, TB_MONOFASE, m_dim, prezzata), &m_dettaglio);
    const double prezzo = m_infoPrezzo.prezzo;
    if (m_bDueCircuiti && m_bSecondoInCorso) {
        // The first of the candidate's two coils: priced together with the second.
        m_prezzoPrimaBatteria = std::max(0.0, prezzo);
        return;
    }
    // Without a price no entry is made in m_prezziUnita, and PrezziRelativi then treats the unit
    // as incomplete.
    if (prezzo <= 0.0)
        return;
    // With two circuits the unit costs both coils: 3200 for the first and 2900 for the second make
    // 6100. Grid 1160 shows the second coil's share alone.
    double totale = prezzo;
    if (m_bDueCircuiti) {
        if (const int r2 = RigaSecondaBatteria(rg))
            p2->SetNumero(r2, C_PREZZO, RoundTo(prezzo, 2));
        totale += m_prezzoPrimaBatteria;
    }
    if (p1->NumeroRighe() != rg)
        return;
    if (g_nDitta == DITTA_LUMO) {
        double materiali = 0.0;
        for (int voce = dettaglioCosti::TUBI; voce <= dettaglioCosti::LEGA; ++voce)
            materiali += m_dettaglio[voce];
        p1->SetNumero(rg, C_MATERIALI, rg == 2 ? RoundTo(materiali, 2) : std::trunc(materiali / 1000.0));
        // The time entry is in seconds and the column in hours: 5400 shows 1.5.
        p1->SetNumero(rg, C_ORE, RoundTo(m_dettaglio[dettaglioCosti::TEMPI] / 3600.0, 2));
    }
    // The unit's price; the end of the run puts it against the cheapest complete unit.
    m_prezziUnita[static_cast<int>(Numero(p1, rg, C_NUMERO))] = totale;
    // The grid shows the rounded price, while the unrounded one in m_prezziUnita is used for
    // ranking.
    p1->SetNumero(rg, C_PREZZO, RoundTo(totale, 2));
}
