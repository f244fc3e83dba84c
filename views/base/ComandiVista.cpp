// The base view's result-side commands: the results sheet and its print,
// the stored-calculation picker and the load of the common part, the
// customer and model pickers, the optimisation, solution comparison and
// length optimisation, and the dialog commands of the coil screens.
#include "CPluvinaView.h"

#include "ADORecSet.h"
#include "CAltezzaEdit.h"
#include "CCalcoloOpt.h"
#include "CColonneCalcolo.h"
#include "CalcoliMemorizzati.h"
#include "CDAOCombo.h"
#include "CDatiComuni.h"
#include "CDisegniCombo.h"
#include "CRiquadroDisegno.h"
#include "CRigheMemorizzate.h"
#include "CDlgCliente.h"
#include "CDlgKalventra.h"
#include "CDlgModelliClienti.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CGeometriaC.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CLoadData.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CStatoIdentita.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "CTrackLookButton.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "Numeri.h"
#include "RisultatiCalcolo.h"
#include "SchedaRisultati.h"
#include "ServiziVista.h"
#include "StampeMemorizzate.h"
#include "TestiControlli.h"
#include "TestiVista.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

namespace {

// A null result covers both an absent connection and one whose Ripristina() fails, so callers make
// a single test and skip their database step in either case.
ADOConn* Aperta(ADOConn* conn)
{
    return conn && conn->Ripristina() ? conn : nullptr;
}

void ImpostaBitmap(CTrackLookButton* pulsante, int bitmap)
{
    pulsante->LoadBitmaps(bitmap, bitmap, bitmap);
    pulsante->SetBitmapOnly(true);
    pulsante->update();
}

} // namespace

// Returns 3 when the sheet is closed with OK, 1 when something was printed and 0 otherwise: a
// preset id, no report service, no report object or a print not carried out. Any sheet result
// other than IDOK goes on to the print.
int CPluvinaView::MostraRisultati(int tempoMs)
{
    CPluvinaDoc& doc = *m_pDoc;
    // With m_bFahrenheit set, the four entry values come back from their m_copia members before
    // the sheet opens. The fields are refilled with their signals blocked, so their change
    // handlers do not run as if the user had typed.
    if (doc.m_bFahrenheit) {
        m_tAria = m_copiaTAria;
        m_tLiquido = m_copiaTLiquido;
        m_valoreRichiesto = m_copiaValoreRichiesto;
        m_portataLiquido = m_copiaPortataLiquido;
        const std::pair<CEditHNum*, double> campi[] = {{m_numTAria, m_tAria}, {m_numTLiquido, m_tLiquido},
                                                       {m_numValore, m_valoreRichiesto}, {m_numPortataLiquido, m_portataLiquido}};
        for (const auto& [campo, valore] : campi) {
            const QSignalBlocker blocco(campo);
            campo->SetValore(valore);
        }
    }
    // A preset id means there is no sheet to show, but the entry values above have been put back
    // by then.
    if (m_bIdPreimpostato)
        return 0;
    m_disegno->SetBatteria(true);
    PassaPeso();

    // The frame type of the frame the run used.
    geom& g = *m_pGeom;
    // The frame id is looked up again from material and thickness. The 0.005 tolerance takes care
    // of rounding in stored decimals: 1.498 finds a 1.5 frame, 1.51 does not. Without a connection
    // or a matching row the id stays as it was.
    if (ADOConn* conn = Aperta(theApp().m_pConnBatterie)) {
        ADORecSet rs(conn);
        if (rs.OpenSql(adOpenStatic,
                       QStringLiteral("SELECT TIPOTELAIO FROM TELAIO WHERE TIPOMATER = ?1 AND abs(SPESSORE - ?2) < 0.005 "
                                      "AND DITTA = 2"),
                       {g.telaio.tipoMateriale, g.telaio.spessore}, adLockReadOnly)
            && !rs.IsEOF())
            g.telaio.id = rs.GetFieldValue(0).toInt();
    }
    m_comboTelaio->SelectValue(g.telaio.id);

    // The flag remembers whether pMaker was linked here, so closing with OK clears only a link
    // made by this method and leaves one that the caller had already set.
    const bool collegato = g.pMaker == nullptr;
    if (collegato)
        CollegaMaker();
    const int esito = SchedaRisultati(m_pRisultati, &g_risultato2, tempoMs, m_nTipoBatteria);
    update();
    if (esito == IDOK) {
        if (collegato)
            g.pMaker = nullptr;
        return 3;
    }

    // Print: the report (mode 0), or the print-all queue (mode 2).
    const int modo = esito == 4 ? 2 : 0;
    if (!ServiziVista().creaReport) {
        ServizioMancante(QStringLiteral("CStampaJov"));
        return 0;
    }
    std::unique_ptr<CReportCalcolo> report = ServiziVista().creaReport(TipoReport::CalcoloJov, this);
    if (!report)
        return 0;
    report->m_pGeom = m_pGeom;
    report->m_pDim = m_pDim;
    report->m_pRisultato = m_pRisultati;
    report->m_nIdCalcolo = doc.m_nIdCalcolo;
    report->m_pVista = this;
    m_disegno->setEnabled(false);
    // Must be taken before Stampa, since a save during the print can change the document's id and
    // project. TogliCalcoloNonStampato compares the two states to tell a row written over from a
    // new one.
    CStatoIdentita prima(doc);
    // What a save in place would write over, to put back if nothing is printed.
    ADOConn* calcoli = Aperta(theApp().m_pConnCalcoli);
    // A copy is read only for a single report of a calculation that already has a row. Otherwise
    // it stays empty, and undoing a save in place is then refused.
    const std::optional<CCopiaCalcolo> copia = modo == 0 && doc.m_nIdCalcolo != -1 && calcoli
                                                   ? CCopiaCalcolo::Leggi(*calcoli, {m_nTipoBatteria, doc.m_nIdCalcolo})
                                                   : std::nullopt;
    // Cleared just before the print, so that afterwards it speaks of this print and not of an
    // earlier one.
    m_bSalvatoInStampa = false;
    const bool stampato = report->Stampa(modo, m_nTipoBatteria, doc.m_nIdCalcolo, 0);
    // The state the print left is confirmed unless all of this holds: a single report, nothing
    // printed, a save made during the print, and that save undone. If the undo fails the saved row
    // still exists, so the document has to keep pointing at it.
    if (stampato || modo != 0 || !m_bSalvatoInStampa || !TogliCalcoloNonStampato(prima, copia))
        prima.Conferma();
    m_disegno->setEnabled(true);
    m_comboDisegni->SelectValue(doc.m_nIdDisegno);
    if (modo == 2 && stampato)
        m_bStampaTutti = true;
    // Sets the process's working directory back to the installation folder, so that relative paths
    // resolve there whatever the print did. An empty setting or a folder that does not exist
    // leaves the directory alone.
    const QString installazione = theApp().GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation"));
    if (!installazione.isEmpty() && QDir(installazione).exists())
        QDir::setCurrent(installazione);
    return stampato ? 1 : 0;
}

// Only picks the calculation and loads nothing. The outcome travels in m_nIdCaricato, where -1
// stands for a cancel; CaricaCalcoloMemorizzato tests it afterwards. On cancel the project and
// revision keep their values.
void CPluvinaView::CaricaCalcolo()
{
    CPluvinaDoc& doc = *m_pDoc;
    CLoadData scelta(m_nTipoBatteria, this);
    if (EseguiModale(scelta) == IDOK && scelta.m_nIdCalcolo >= 0) {
        doc.m_nIdCaricato = scelta.m_nIdCalcolo;
        doc.m_nIdProgetto = scelta.m_nIdProgetto;
        doc.m_strRevisione = scelta.m_strRevisione;
        doc.m_bNuovoProgetto = false;
        doc.m_bCaricato = true;
    } else {
        doc.m_nIdCaricato = -1;
    }
}

// Results go to the document only when there are some, else a null pointer. The fingerprint is
// taken after the save has succeeded, so a failed save leaves the old one and CalcoloInvariato
// does not mistake the unsaved data for stored data.
bool CPluvinaView::SalvaCalcoloDocumento(const CColonneCalcolo& colonne, const QString& motivo)
{
    if (!m_pDoc->SalvaCalcolo(colonne, RisultatiDisponibili() ? m_pRisultati : nullptr, motivo))
        return false;
    m_pDoc->m_improntaSalvata = ImprontaCalcolo();
    return true;
}

// Undoes a save made during a print that did not take place. If the id is the same as before, the
// save wrote over the row and the copy is put back; if it differs, the save made a new row, which
// is deleted. Going from 12 to 40, for example, deletes 40 and leaves 12 alone. False means that
// the undo was not completed and the caller must keep the present state.
bool CPluvinaView::TogliCalcoloNonStampato(const CStatoIdentita& prima, const std::optional<CCopiaCalcolo>& copia)
{
    const CPluvinaDoc& doc = *m_pDoc;
    ADOConn* conn = Aperta(theApp().m_pConnCalcoli);
    if (!conn || doc.m_nIdCalcolo == -1)
        return false;
    if (doc.m_nIdCalcolo == prima.IdCalcolo()) {
        if (!copia || !copia->Ripristina(*conn, doc.m_nTimbro))
            return false;
    } else {
        // Holds the document's project id if the project was new or changed during the print, else
        // -1. With project 7 before and after, and not new, it is -1; with 7 before and 8 after,
        // it is 8.
        const int progettoAperto =
            prima.NuovoProgetto() || doc.m_nIdProgetto != prima.IdProgetto() ? doc.m_nIdProgetto : -1;
        if (!CancellaCalcoli(*conn, {{m_nTipoBatteria, doc.m_nIdCalcolo}}, progettoAperto))
            return false;
    }
    // Sent after either kind of undo, with the project id from before the print, so the main
    // window goes back to that project's data.
    SendMessage(window(), WM_AGGIORNA_PROGETTO, static_cast<WPARAM>(m_nTipoBatteria), prima.IdProgetto());
    return true;
}

// SalvaCalcoloDocumento and CalcoloInvariato both take their fingerprint here, which is what makes
// the two comparable. When no results are available an empty record takes their place, so
// leftovers from an earlier run do not count as a difference.
QByteArray CPluvinaView::ImprontaCalcolo() const
{
    return CRigheMemorizzate::Impronta(m_pDoc->m_nTipoCalcolo, *m_pDim, *m_pGeom,
                                       RisultatiDisponibili() ? *m_pRisultati : risultato{}, {});
}

// A SHA-1 over what the user can change: first the states of the child widgets, then the document
// data that the widgets do not fully show. It serves only for equality, so two fingerprints
// compare well only if the widgets and the order of the additions are the same for both.
QByteArray CPluvinaView::ImprontaForma() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto aggiungi = [&hash](const QString& stato) {
        hash.addData(stato.toUtf8());
        // The separator byte keeps neighbouring values apart: without it the fields "12" and "3"
        // would hash the same as "1" and "23".
        hash.addData(QByteArrayView("\x1f", 1));
    };
    // Line edits count by text, combos by index and text, buttons by their check state. Plain push
    // buttons are left out, as they hold no input. A new kind of input widget needs its own branch
    // here, or edits in it go unnoticed.
    for (const QWidget* w : findChildren<QWidget*>()) {
        if (const auto* riga = qobject_cast<const QLineEdit*>(w))
            aggiungi(riga->text());
        else if (const auto* elenco = qobject_cast<const QComboBox*>(w))
            aggiungi(QString::number(elenco->currentIndex()) + elenco->currentText());
        else if (const auto* casella = qobject_cast<const QAbstractButton*>(w); casella && casella->isCheckable())
            aggiungi(casella->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    const CPluvinaDoc& doc = *m_pDoc;
    const geom& g = *m_pGeom;
    const dim& d = *m_pDim;
    aggiungi(QStringLiteral("%1 %2 %3 %4 %5").arg(doc.m_nIdCliente).arg(doc.m_nIdModello).arg(doc.m_strModelloCliente)
                 .arg(doc.m_nLarghezzaModello).arg(doc.m_nAltezzaModello));
    // Header sizes count only when they are set by hand. In automatic mode a change in them is not
    // an edit by the user and must not make the form look altered.
    if (!g_collettoriAutomatici)
        aggiungi(QStringLiteral("%1 %2 %3 %4").arg(g.collettoreIn.numero).arg(g.collettoreIn.dimensione)
                     .arg(g.collettoreOut.numero).arg(g.collettoreOut.dimensione));
    const liq& altro = doc.m_altroLiquido;
    aggiungi(QString::fromStdString(altro.nome));
    // Seventeen significant digits tell any two doubles apart. With the default six, 0.12345671
    // and 0.12345678 would both be written as 0.123457 and an edit could be missed.
    for (const double c : altro.coefficienti)
        aggiungi(QString::number(c, 'g', 17));
    for (const misc& m : d.miscela)
        aggiungi(QStringLiteral("%1 %2 ").arg(m.idGas).arg(m.kg, 0, 'g', 17) + QString::fromStdString(m.nome));
    return hash.result();
}

// True if the open calculation matches its stored row, by any one of three tests: the form, the
// records, and finally the columns a save would write. A calculation without a row, or in a new
// project, always counts as changed.
bool CPluvinaView::CalcoloInvariato() const
{
    const CPluvinaDoc& doc = *m_pDoc;
    if (doc.m_nIdCalcolo == -1 || doc.m_bNuovoProgetto)
        return false;
    if (m_formaValutataComeCaricata && *m_formaValutataComeCaricata == ImprontaForma())
        return true;
    // An empty fingerprint means that none has been recorded, so the test is skipped and the
    // comparison with the stored row decides.
    if (!doc.m_improntaSalvata.isEmpty() && doc.m_improntaSalvata == ImprontaCalcolo())
        return true;
    // Typed again as it was, or left so by other work: what a save would
    // write is what the stored row holds.
    const std::unique_ptr<CColonneCalcolo> colonne = ColonneDaMemorizzare();
    // If the columns cannot be built the answer is false, so in doubt the calculation counts as
    // changed.
    return colonne && doc.ComeMemorizzato(*colonne);
}

// The two entered values are references because they are read only after doc.CaricaCalcolo has
// run: the caller can pass the variables that `colonne` fills. Passed by value, they would hold
// the numbers from before the load. False means nothing was picked or the load failed, and
// m_bCaricato is then cleared.
bool CPluvinaView::CaricaCalcoloMemorizzato(CColonneCalcolo& colonne, const double& umiditaInserita,
                                            const double& portataInserita)
{
    CPluvinaDoc& doc = *m_pDoc;
    m_bUltimoCaricamento = false;
    // With a preset id the picker is skipped, so m_nIdCaricato must already be set. The picker is
    // called by its qualified name, since a screen's own CaricaCalcolo would lead back into this
    // method.
    const bool preimpostato = m_bIdPreimpostato;
    // The picker itself: the coil screens' CaricaCalcolo comes here.
    if (!preimpostato)
        CPluvinaView::CaricaCalcolo();
    if (doc.m_nIdCaricato < 0) {
        doc.m_bCaricato = false;
        return false;
    }
    // The form's temperatures in °C before anything is put in.
    if (m_checkGradi->isChecked()) {
        m_checkGradi->setChecked(false);
        OnSwitchGradi();
    }
    // On the preset path no picker has set m_nIdProgetto for this calculation, so -2 is passed in
    // place of a project id.
    if (!doc.CaricaCalcolo(colonne, doc.m_nIdCaricato, preimpostato ? -2 : doc.m_nIdProgetto)) {
        doc.m_bCaricato = false;
        return false;
    }
    CaricaDatiComuni(umiditaInserita, portataInserita);
    // The construction stored with the calculation is where its ratings start.
    m_scelteRegolate.clear();
    OnSelchangeGas();
    m_disegno->SetBatteria(true);
    m_bUltimoCaricamento = true;
    // The form once the screen has put all of the calculation in it.
    m_formaCaricata.reset();
    // Both form fingerprints are emptied at once, so until the new one is taken CalcoloInvariato
    // cannot match the form against the calculation shown before.
    m_formaValutataComeCaricata.reset();
    // A zero timer runs when control returns to the event loop, after the calling screen has
    // filled in its own fields. Taken right here, the fingerprint would lack those fields and the
    // form would look edited. The id is captured to drop the fingerprint if another calculation
    // has been opened meanwhile.
    QTimer::singleShot(0, this, [this, id = doc.m_nIdCalcolo] {
        if (m_pDoc->m_nIdCalcolo == id)
            m_formaCaricata = ImprontaForma();
    });
    return true;
}

// Brings the controls in line with the record's fin kind. Smooth tube is tested first, so it
// decides the picture even when the spiral flag is set too, and it hides the fin and fin pitch
// controls.
void CPluvinaView::MostraTipoAletta()
{
    const geom& g = *m_pGeom;
    for (QWidget* w : std::initializer_list<QWidget*>{m_comboAlette, m_comboPassoAlette, TrovaControllo<QWidget>(this, 1012),
                                                      TrovaControllo<QWidget>(this, 1002)})
        w->setVisible(!g.tuboLiscio);
    ImpostaBitmap(m_btnGeometria, g.tuboLiscio ? 216 : g.spiroidale ? 223 : 217);
    m_comboGeometria->SetTuboLiscio(g.tuboLiscio, false);
    m_comboGeometria->SetSpiroidale(g.spiroidale, false);
}

// Moves a loaded calculation from the records to the form. The order matters: the geometry fills
// the lists that tube and fin are chosen from, the choices run rules that alter the record, and
// the stored values are put back after them. Most inputs are first set in members and reach their
// controls with UpdateData(false) near the end.
void CPluvinaView::CaricaDatiComuni(double umiditaInserita, double portataInserita)
{
    CPluvinaDoc& doc = *m_pDoc;
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    const int idCaricato = doc.m_nIdCaricato;
    // The tube and fin rules run below set the frame the tube asks for into
    // the record being shown: the stored frame is the one selected.
    const int telaioMemorizzato = g.telaio.id;

    // Inputs as they were entered.
    m_nTubi = g.tubi;
    // When DatoComeInserito returns false, m_valoreRichiesto keeps its present value.
    if (double dato = 0.0; CDatiComuni::DatoComeInserito(doc, dato))
        m_valoreRichiesto = dato;
    m_tAria = d.tAriaIngresso;
    m_umidita = umiditaInserita;
    m_portataAria = portataInserita;
    m_nLunghezza = g.lunghezza;
    m_tipoDato->setCurrentIndex(std::clamp(d.tipoDato, 0, m_tipoDato->count() - 1));
    // unitaPortataAria packs two choices, both counted from 1: the last digit is the reference
    // state, the tens are the unit. A stored 23 gives reference index 23 % 10 - 1 = 2 and unit
    // index 23 / 10 - 1 = 1. A stored 0 would give -1 for both, and the clamp turns that into the
    // first entry.
    m_riferimentoPortataAria->setCurrentIndex(std::clamp(d.unitaPortataAria % 10 - 1, 0, 3));
    d.variato = m_riferimentoPortataAria->currentIndex() == 3;
    m_unitaPortataAria->setCurrentIndex(std::clamp(d.unitaPortataAria / 10 - 1, 0, m_unitaPortataAria->count() - 1));
    // Unit entries 2 and 3 are the ones OnComposizione fills from kilograms. A mass flow does not
    // depend on a reference state, so the choice is hidden for them.
    m_riferimentoPortataAria->setVisible(m_unitaPortataAria->currentIndex() != 2 && m_unitaPortataAria->currentIndex() != 3);
    m_tipoUmidita->setCurrentIndex(std::clamp(d.tipoUmidita - 1, 0, 3));

    // Fin kind, geometry and its lists.
    m_comboGeometria->m_bAbilitaRicarica = false;
    // Reloading of the geometry list is held off while the two fin kind flags are set, then done
    // once by Ricarica. The stored geometry can be selected only after that, when the list belongs
    // to the right kind.
    MostraTipoAletta();
    m_comboGeometria->m_bAbilitaRicarica = true;
    m_comboGeometria->Ricarica(false);
    m_comboGeometria->SelectValue(g.idGeometria);
    m_comboGeometria->CaricaComboDipendenti();
    OnAggiornaPassoAlette();
    const int passoTubi = m_comboGeometria->RetrieveCol(QStringLiteral("ALTEZZA")).toInt();
    // Height is tube pitch times tubes, plus half a pitch for the spiral kind. With a pitch of 60
    // and 10 tubes that is 600, or 630 for spiral. The half is an integer division, so a pitch of
    // 25 adds 12.
    g.altezza = passoTubi * m_nTubi + (g.spiroidale ? passoTubi / 2 : 0);
    OnSelchangeUnitaPortata();
    m_nAltezza = m_editTubi->GetAltezza(m_nTubi);

    // Length and height in their entry forms.
    if (g.lunghezzaAlt > 0.0) {
        // A positive lunghezzaAlt means the length was entered in the other form, and only then
        // can the height be in its other form too. altezzaAlt is used only above 11.0; otherwise
        // the height worked out from the tubes stands. The casts drop decimals, so 1250.9 becomes
        // 1250.
        m_nLunghezza = static_cast<int>(g.lunghezzaAlt);
        m_tipoLunghezza->setCurrentIndex(1);
        OnSelchangeAltezza();
        if (g.altezzaAlt > 11.0) {
            m_tipoAltezza->setCurrentIndex(1);
            m_nAltezza = static_cast<int>(g.altezzaAlt);
        } else {
            m_tipoAltezza->setCurrentIndex(0);
        }
        OnSelchangeTipoAltezza();
    } else {
        m_tipoLunghezza->setCurrentIndex(0);
        m_tipoAltezza->setCurrentIndex(0);
        m_tipoAltezza->setEnabled(false);
        OnSelchangeAltezza();
    }

    // Fin and fin pitch, tube, frame, header material. The stored tube first:
    // the fin's rules run for the tube the calculation has, not the one the
    // list showed before (a stainless tube keeps its thicker fin).
    m_comboTubi->SelectValue(g.tubo.id);
    // An id of -1 means no fin is stored, so the fin lists are left alone. The pitch list must be
    // refilled for the stored fin before the pitch is looked up; a pitch no longer in the list
    // falls back to the first entry.
    if (g.aletta.id != -1) {
        m_comboAlette->SelectValue(g.aletta.id);
        OnAggiornaPassoAlette();
        if (!m_comboPassoAlette->SelectColValue(1, g.passoAletta) && m_comboPassoAlette->count() > 0)
            m_comboPassoAlette->setCurrentIndex(0);
    }
    // Selected once more so that the stored tube is the one that stands after the fin's rules have
    // run.
    m_comboTubi->SelectValue(g.tubo.id);
    g.telaio.id = telaioMemorizzato;
    // An id of 0 means no stored frame: the first entry is taken, or no selection at all if the
    // list is empty.
    if (g.telaio.id != 0)
        m_comboTelaio->SelectValue(g.telaio.id);
    else
        m_comboTelaio->setCurrentIndex(m_comboTelaio->count() > 0 ? 0 : -1);
    ImpostaBitmap(m_btnCollettori, g_collettoriAutomatici ? 209 : 208);
    m_comboCollettori->SelectValue(g.collettoreOut.materiale);
    m_comboGas->setCurrentIndex(std::clamp(d.gas.id - 1, 0, m_comboGas->count() - 1));

    // The customer's standard model fixes the dimensions.
    if (doc.m_nIdCliente == -1 || doc.m_nIdCliente == 3) {
        m_btnModello->hide();
    } else {
        m_btnModello->show();
        ImpostaBitmap(m_btnModello, 255);
        const bool modello = doc.m_nLarghezzaModello > 0 || doc.m_nAltezzaModello > 0;
        // With a standard model the length, tubes and height follow from the model, so their
        // fields are locked. One nonzero model dimension is enough for that.
        for (QWidget* w : std::initializer_list<QWidget*>{m_numLunghezza, m_editTubi, m_editAltezza})
            w->setEnabled(!modello);
        if (modello) {
            if (doc.m_nIdCliente == 1) {
                // The execution code exists only for the modular units' drawings.
                m_lblModello->setText(TestoModello());
                // g_flange is set by whether the stored drawing is in this list, so it is cleared
                // for the others. A further flanged drawing has to be added here.
                static constexpr int FLANGIATI[] = {68, 69, 71, 72, 75, 76, 77};
                g_flange = std::find(std::begin(FLANGIATI), std::end(FLANGIATI), doc.m_nIdDisegno) != std::end(FLANGIATI);
            } else if (doc.m_nIdCliente == 2 || doc.m_nIdCliente == 11) {
                m_lblModello->setText(TestoModello());
                if (doc.m_nIdModello > 0 && doc.m_nIdCliente == 11) {
                    m_nLunghezza = static_cast<int>(doc.m_fuoriTuttoL);
                    m_tipoLunghezza->setCurrentIndex(1);
                    m_tipoAltezza->setCurrentIndex(1);
                }
            }
            ImpostaBitmap(m_btnModello, 254);
        }
    }
    TrovaControllo<QWidget>(this, 1561)->setVisible(m_tipoDato->currentIndex() == 2);

    // The stored drawing and its construction option.
    if (ADOConn* conn = Aperta(theApp().m_pConnDiscfg)) {
        // Kept aside because reloading the options and drawings can move the selection and the
        // document's drawing id with it. Both are put back at the end of the block.
        const int disegno = doc.m_nIdDisegno;
        m_comboDisegni->setUpdatesEnabled(false);
        CaricaOpzioni();
        if (disegno != -1) {
            ADORecSet rs(conn);
            // The drawing's row names the option it belongs to in its third column. The drawings
            // are reloaded only if that option is not the selected one, since a drawing can be
            // selected only while its own option's list is loaded.
            if (rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM [OPZIONI PER DISEGNO] WHERE IDIMG = ?1"), {disegno},
                           adLockReadOnly)
                && !rs.IsEOF() && rs.GetFieldValue(2).toLongLong() != m_comboOpzione->RetrieveValue()) {
                m_comboOpzione->SelectValue(rs.GetFieldValue(2).toLongLong());
                CaricaDisegni();
            }
            m_comboDisegni->SelectValue(disegno);
            doc.m_nIdDisegno = disegno;
        }
        m_comboDisegni->setUpdatesEnabled(true);
    }

    // Writes the members to the controls, so it has to follow all the assignments above. A member
    // set after this point would not show.
    UpdateData(false);
    OnSelchangeGas();
    SendMessage(window(), WM_AGGIORNA_PROGETTO, static_cast<WPARAM>(m_nTipoBatteria), doc.m_nIdProgetto);
    // Put back last, as the handlers called on the way may have changed it.
    doc.m_nIdCaricato = idCaricato;
}

void CPluvinaView::CaricaOpzioniSchermata()
{
    CPluvinaDoc& doc = *m_pDoc;
    // For this firm the screen has no option or drawing choice, so the controls are hidden and the
    // database is not touched.
    if (g_nDitta == DITTA_LUMO) {
        m_comboOpzione->hide();
        m_comboDisegni->hide();
        m_lblCliente->hide();
        return;
    }
    ADOConn* conn = Aperta(theApp().m_pConnDiscfg);
    if (!conn)
        return;
    m_comboOpzione->SetColumns(conn, 0, 1);
    m_comboOpzione->SetTestiLingua(TC_BASE_OPZIONE);
    if (m_comboOpzione->Open(QStringLiteral("OPZIONI PER CATEGORIA"), CDAOCombo::SORGENTE_QUERY, doc.m_nCategoria))
        m_comboOpzione->Load();
    // Single phase coils and condensers each have their own remembered option; the remaining coil
    // kinds share m_nOpzione3. The option is selected before CaricaDisegni, which fills the
    // drawings for it, and the drawing comes after that.
    const int opzione = m_nTipoBatteria == TB_MONOFASE      ? doc.m_nOpzione
                        : m_nTipoBatteria == TB_CONDENSATORE ? doc.m_nOpzione2
                                                             : doc.m_nOpzione3;
    m_comboOpzione->SelectValue(opzione);
    CaricaDisegni();
    m_comboDisegni->SelectValue(doc.m_nIdDisegno);
    OnSelchangeDisegno();
}

// The model caption in the working language: the modular units' model is
// rebuilt from its modules and execution, since the text the customer's
// dialog stores for it carries its own English prefix.
QString CPluvinaView::TestoModello() const
{
    const CPluvinaDoc& doc = *m_pDoc;
    const QString didascalia = TestoVista(248100, "Model:");
    if (doc.m_nIdCliente != 1)
        return didascalia + doc.m_strModelloCliente;
    // A model dimension is 102 for each module less 12, so adding 12 and dividing by 102 gives the
    // number of modules. A height of 600 gives 612 / 102 = 6 and a width of 906 gives 918 / 102 =
    // 9, shown as 6/9 with the execution code after it. Height comes first.
    return didascalia
           + QStringLiteral(" %1/%2 %3")
                 .arg((doc.m_nAltezzaModello + 12) / 102)
                 .arg((doc.m_nLarghezzaModello + 12) / 102)
                 .arg(CDlgKalventra::CodiceEsecuzione(doc.m_nIdDisegno));
}

void CPluvinaView::OnModelloCliente()
{
    CPluvinaDoc& doc = *m_pDoc;
    const int cliente = doc.m_nIdCliente;
    if (cliente == 3 || cliente == 10 || cliente == -1)
        return;
    // The dialogs work on this copy of the document's model data. It is written back only after
    // OK, so a cancel leaves the document's dimensions, drawing and connections as they were.
    ModelloCliente modello;
    modello.idCliente = cliente;
    modello.tipoCalcolo = doc.m_nTipoCalcolo;
    modello.categoria = doc.m_nCategoria;
    modello.idModello = doc.m_nIdModello;
    modello.idDisegno = doc.m_nIdDisegno;
    modello.larghezzaModello = doc.m_nLarghezzaModello;
    modello.altezzaModello = doc.m_nAltezzaModello;
    modello.fuoriTuttoL = doc.m_fuoriTuttoL;
    modello.fuoriTuttoH = doc.m_fuoriTuttoH;
    modello.attacchi = doc.m_attacchi;
    modello.telaioX = doc.m_telaioX;
    int esito = IDCANCEL;
    QString testoModello;
    if (cliente == 1) {
        CDlgKalventra dlg(theApp().m_pConnBatterie, modello, theApp().Profilo(), this);
        esito = EseguiModale(dlg);
        testoModello = dlg.m_strModello;
    } else {
        CDlgModelliClienti dlg(theApp().m_pConnBatterie, theApp().m_pConnDiscfg, modello, this);
        esito = EseguiModale(dlg);
        testoModello = dlg.m_strModello;
    }
    if (esito == IDOK) {
        doc.m_nIdModello = modello.idModello;
        doc.m_nIdDisegno = modello.idDisegno;
        doc.m_nLarghezzaModello = modello.larghezzaModello;
        doc.m_nAltezzaModello = modello.altezzaModello;
        doc.m_fuoriTuttoL = modello.fuoriTuttoL;
        doc.m_fuoriTuttoH = modello.fuoriTuttoH;
        doc.m_attacchi = modello.attacchi;
        doc.m_telaioX = modello.telaioX;
    }
    doc.m_strModelloCliente = testoModello;
    if (cliente == 1)
        m_comboDisegni->SelectValue(doc.m_nIdDisegno);
    const bool scelto = esito == IDOK;
    ImpostaBitmap(m_btnModello, scelto ? 254 : 255);
    // Choosing a model locks the three dimension fields; cancelling opens them again for free
    // entry.
    for (QWidget* w : std::initializer_list<QWidget*>{m_numLunghezza, m_editTubi, m_editAltezza})
        w->setEnabled(!scelto);
    m_lblModello->setText(scelto ? TestoModello() : TestoVista(248100, "Model:"));
    // UpdateData(true) first takes in what is typed in the form. Without it, the UpdateData(false)
    // below would overwrite entries not yet read with old member values.
    if (scelto && cliente != 1 && UpdateData(true)) {
        m_nLunghezza = doc.m_nLarghezzaModello;
        // A model without a coil width is given by its overall length, so the length entry is
        // switched to its other form.
        if (m_nLunghezza == 0 && doc.m_fuoriTuttoL > 0.0) {
            m_nLunghezza = static_cast<int>(doc.m_fuoriTuttoL);
            m_tipoLunghezza->setCurrentIndex(1);
        }
        int altezza = doc.m_nAltezzaModello;
        if (cliente == 9) {
            altezza = static_cast<int>(doc.m_fuoriTuttoH);
            m_comboTelaio->Find(QStringLiteral("SPESSORE = 2.0 AND TIPOMATER = 17"));
        }
        m_nAltezza = doc.m_nAltezzaModello;
        const int passo = m_comboGeometria->RetrieveCol(QStringLiteral("ALTEZZA")).toInt();
        // Whole tubes only: a height of 610 with a pitch of 60 gives 10. If no geometry row
        // supplies a pitch the result is 0 tubes instead of a division by zero.
        m_nTubi = passo > 0 ? altezza / passo : 0;
        UpdateData(false);
        m_comboDisegni->SelectValue(doc.m_nIdDisegno);
    }
    update();
}

// The optimisation batches share their start: the form read and prepared,
// the grid emptied to its headings.
bool CPluvinaView::PreparaOttimizzazione(int idTestoRifiuto)
{
    // LeggiDati gives the reason for a refusal here, and a 0 left in it means refused without a
    // message. A nonzero idTestoRifiuto replaces that reason with the caller's own text. On
    // success pMaker may stay linked for the run, and the callers clear it when they finish.
    int idTesto = 0;
    if (!LeggiDati(&idTesto)) {
        if (idTesto != 0) {
            CErrorDlg errore(this);
            errore.SetErrore(99, TestoVista(72420), idTestoRifiuto ? TestoVista(idTestoRifiuto) : TestoRifiuto(idTesto));
            EseguiModale(errore);
        }
        return false;
    }
    // The qualified name runs the base preparation alone, not a screen's own Calcola, which could
    // start a full calculation. It reports failure through m_bErrore, and the maker link is then
    // dropped before leaving.
    CPluvinaView::Calcola();
    m_pDim->battMin = theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("BattMin"), 0);
    if (m_bErrore) {
        m_pGeom->pMaker = nullptr;
        return false;
    }
    m_nTipo = m_nTipoBatteria;
    LeggiFluido();
    return true;
}

void CPluvinaView::SvuotaGriglia()
{
    CParametriGriglia* p = m_griglia->Parametri();
    // The previous run leaves the grid read-only, so that is lifted before the rows are cut. A row
    // count of 1 keeps the captions in row 0 and the units in row 1; candidates start at row 2,
    // which is why the callers read a count of 1 or less as no solution.
    p->NascondiRighe(1, 1);
    m_pDim->tipoDato = m_tipoDato->currentIndex();
    p->SetSolaLettura(false);
    p->SetNumeroRighe(1);
}

void CPluvinaView::OnOttimizza()
{
    // Mode 3 is set by OnConfrontaSoluzioni, which uses this run for its own comparison and does
    // without the change of grid and option panels.
    if (m_nModoOttimizza != 3) {
        m_griglia->show();
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 0);
        g_opzioneMono = false;
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 1);
        MostraOpzioniCostruttive(false);
    }
    // This customer's coils are held to geometry 2. It is selected before the form is read, so the
    // run uses it and the lists that depend on it.
    if (m_pDoc->m_nIdCliente == 11 && m_comboGeometria->RetrieveValue() != 2) {
        m_comboGeometria->SelectValue(2);
        m_comboGeometria->CaricaComboDipendenti();
    }
    if (!PreparaOttimizzazione(0))
        return;
    SvuotaGriglia();
    m_nRapporto = 0;
    m_bOttimizzaLunghezza = false;
    m_nRiga = 2;
    m_nTotale = 2;
    dim& d = *m_pDim;
    d.sicurezzaSuperficie = g_sicurezzaSuperficie;
    d.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    d.tipoCorrenti = g_tipoCorrenti;
    d.latoAttacchi = g_latoAttacchi;
    // The fin pitch is varied in this run whatever the user's setting is. The setting is put back
    // from g_passoAletteAuto at the end.
    d.passoAutomatico = true;
    if (!m_pGeom->tuboLiscio) {
        m_pGeom->passoAletta = m_comboPassoAlette->RetrieveCol(1).toDouble();
        PassiAlettaDaCombo();
    }
    if (m_nModoOttimizza != 3)
        m_nModoOttimizza = 2;
    EseguiCalcolo();
    // In mode 3 the grid stays writable and is not redrawn here, because the caller still has to
    // colour its rows.
    if (m_nModoOttimizza != 3) {
        m_griglia->Ridisegna();
        m_griglia->Parametri()->SetSolaLettura(true);
    }
    if (RigheGriglia() <= 1)
        MessageBox(TestoVista(73340, "No solution found"), {}, MB_OK);
    m_pGeom->pMaker = nullptr;
    d.passoAutomatico = g_passoAletteAuto;
}

void CPluvinaView::OnConfrontaSoluzioni()
{
    if (g_nDitta == DITTA_LUMO || m_tipoDato->currentIndex() == 3)
        return;
    if (!UpdateData(true))
        return;
    // OnOttimizza reads the mode, so 3 must be set before the call. It goes back to 2 straight
    // after, so that a later plain optimisation does not run as a comparison.
    m_nModoOttimizza = 3;
    g_opzioneMono = false;
    OnOttimizza();
    m_nModoOttimizza = 2;
    g_opzioneMono = true;
    const int righe = RigheGriglia();
    if (righe <= 1)
        return;
    // Bands of falling price: each band starts where the price drops below
    // the band's first price.
    int colore = 1;
    // Prices 100, 100, 90, 95, 80 in rows 2 to 6 give the bands 2-3, 4-5 and 6. The 95 stays in
    // the second band because it is not below 90, the price that band started with. The colour
    // index alternates between 1 and 3.
    int inizio = 2;
    double valore = NumeroCella(2, 27);
    for (int r = 2; r <= righe; ++r) {
        const double x = NumeroCella(r, 27);
        if (valore > x) {
            ColoraRighe(inizio, r - 1, COLORI[static_cast<std::size_t>(colore)]);
            inizio = r;
            valore = x;
            colore = colore == 1 ? 3 : 1;
        }
    }
    // The loop colours a band only when the next one begins, so the last is coloured here. Its
    // first row holds the lowest price of all, and that row is then opened as if double-clicked.
    ColoraRighe(inizio, righe, COLORI[static_cast<std::size_t>(colore)]);
    SendMessage(this, WM_GRIGLIA_DOPPIOCLICK, static_cast<WPARAM>(inizio), 5);
}

void CPluvinaView::OnOttimizzaLunghezza()
{
    MostraOpzioniCostruttive(false);
    if (m_tipoDato->currentIndex() == 3)
        return;
    if (!PreparaOttimizzazione(72430))
        return;
    m_griglia->show();
    SvuotaGriglia();
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    if (!g.tuboLiscio)
        g.passoAletta = m_comboPassoAlette->RetrieveCol(1).toDouble();
    // The search spans 1000 either side of the entered length: 1800 gives 800 to 2800. A lower
    // limit at or below one step is raised to two steps, so with a step of 100 a length of 900
    // starts from 200 and not from -100.
    m_nLunghezzaMin = g.lunghezza - 1000;
    if (m_nLunghezzaMin <= m_nPassoLunghezza)
        m_nLunghezzaMin = 2 * m_nPassoLunghezza;
    m_nLunghezzaMax = g.lunghezza + 1000;
    m_velCorrente = m_velMin - 0.25;
    m_nRapporto = 0;
    m_bOttimizzaLunghezza = true;
    m_nRiga = 2;
    m_nTotale = std::max(1, 5 * ((m_nLunghezzaMax - m_nLunghezzaCercata) / 100) + 1);
    d.sicurezzaSuperficie = g_sicurezzaSuperficie;
    d.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    d.tipoCorrenti = g_tipoCorrenti;
    d.latoAttacchi = g_latoAttacchi;
    d.passoAutomatico = g_passoAletteAuto;
    // The air at the inlet against the standard air of the flows.
    if (auto gas = CreaGas(d.gas.id, &d.miscela, &m_pDoc->m_liquidoCalcolo)) {
        // The factor is the density of dry air conditions at 20 degrees and 1.013 over the density
        // at the inlet: 1.20 over 1.00 gives 1.2, so warm, thin air gives more than 1. An inlet
        // density that is not positive gives 1.0, which avoids the division.
        const double riferimento = gas->Densita(20.0, 0.0, 1.013);
        const double ingresso = gas->Densita(d.tAriaIngresso, d.umiditaIngresso, d.pressioneGas);
        m_fattoreDensita = ingresso > 0.0 ? riferimento / ingresso : 1.0;
        m_umiditaAssoluta = gas->ClUmAss(d.tAriaIngresso, d.umiditaIngresso, d.pressioneGas) / 1000.0;
    }
    if (!g.tuboLiscio)
        PassiAlettaDaCombo();
    // The coefficients are loaded for the geometry as it now stands and then selected, so both
    // steps come after the fin pitches are set and before the run.
    m_pDoc->CaricaCoefficienti(&g, true);
    g.SelezionaCoefficienti();
    m_nModoOttimizza = 1;
    EseguiCalcolo();
    m_griglia->Ridisegna();
    if (RigheGriglia() <= 1)
        MessageBox(TestoVista(73340, "No solution found"), {}, MB_OK);
    g.pMaker = nullptr;
    d.passoAutomatico = g_passoAletteAuto;
    m_griglia->Parametri()->SetSolaLettura(true);
}

void CPluvinaView::OnRisultatiUltimoCalcolo()
{
    MostraRisultati(0);
}

void CPluvinaView::OnOpzioniCalcolo()
{
    // The typed values are read in before the dialog opens, so the UpdateData(false) after it does
    // not put older ones back in the form.
    UpdateData(true);
    CCalcoloOpt opzioni(TestoVista(340), nullptr, 0);
    opzioni.m_nTipoBatteria = m_nTipoBatteria;
    opzioni.m_bVapore = m_comboFluido->RetrieveValue() == 9;
    EseguiModale(opzioni);
    UpdateData(false);
    DisegnaIndicatori();
    update();
}

void CPluvinaView::OnComposizione()
{
    CPluvinaDoc& doc = *m_pDoc;
    if (m_comboGas->currentIndex() == 4) {
        if (!ServiziVista().altroLiquido) {
            ServizioMancante(QStringLiteral("CAltroLiquido"));
            return;
        }
        // The properties are edited in a copy, so leaving the dialog without confirming keeps the
        // fluid as it was.
        liq proprieta = doc.m_liquidoCalcolo;
        if (!ServiziVista().altroLiquido(proprieta, this))
            return;
        doc.m_liquidoCalcolo = proprieta;
        m_editNomeGas->setText(QString::fromStdString(proprieta.nome));
        return;
    }
    if (!ServiziVista().miscelaSolventi) {
        ServizioMancante(QStringLiteral("CSolventiInputDlg"));
        return;
    }
    double tAria = m_tAria;
    // The field may hold a newer temperature than the member, which is only the starting value
    // here.
    m_numTAria->Leggi(tAria);
    const auto miscela = ServiziVista().miscelaSolventi(tAria, *m_pDim, this);
    if (!miscela)
        return;
    m_tipoUmidita->setCurrentIndex(0);
    m_tAria = miscela->temperatura;
    m_umidita = miscela->umidita;
    m_editNomeGas->setText(miscela->nome);
    // The name kept in the record is cut to 99 characters; the field on the form shows it whole.
    m_pDim->gas.nome = miscela->nome.left(99).toStdString();
    const std::vector<misc>& componenti = m_pDim->miscela;
    // The flow is put in the unit now selected. Entries 2 and 3 use the first component's
    // kilograms, per hour and per second: 5000 gives 5000 and 5000 / 3600 = 1.39.
    switch (m_unitaPortataAria->currentIndex()) {
    case 0: m_portataAria = static_cast<double>(miscela->portata); break;
    case 1: m_portataAria = static_cast<double>(miscela->portata / 3600); break;
    // A mixture with no component leaves the flow as it was.
    case 2:
        if (!componenti.empty())
            m_portataAria = RoundTo(componenti.front().kg, 0);
        break;
    case 3:
        if (!componenti.empty())
            m_portataAria = RoundTo(componenti.front().kg / 3600.0, 2);
        break;
    default: break;
    }
    for (const auto& [campo, valore] : {std::pair<CEditHNum*, double>{m_numTAria, m_tAria}, {m_numUmidita, m_umidita},
                                        {m_numPortataAria, m_portataAria}}) {
        // With signals blocked the three fields change together, and no handler runs while some of
        // them still hold the old values.
        const QSignalBlocker blocco(campo);
        campo->SetValore(valore);
    }
}

void CPluvinaView::OnDiametriCollettori()
{
    if (ServiziVista().diametriCollettori) {
        // With nothing selected in the list the material is passed as -1, and RetrieveValue is not
        // called.
        const int materiale = m_comboCollettori->currentIndex() >= 0 ? static_cast<int>(m_comboCollettori->RetrieveValue()) : -1;
        ServiziVista().diametriCollettori(materiale, m_nTipoBatteria, *m_pGeom, this);
    } else {
        ServizioMancante(QStringLiteral("CInputDiamCollDlg"));
    }
    // Drawn again after the dialog, because the choice between automatic and manual headers may
    // have changed in it.
    ImpostaBitmap(m_btnCollettori, g_collettoriAutomatici ? 209 : 208);
}

void CPluvinaView::OnSelezioneCliente()
{
    CPluvinaDoc& doc = *m_pDoc;
    CDlgCliente dlg(theApp().m_pConnBatterie, this);
    dlg.m_nIdCliente = doc.m_nIdCliente;
    // Cancel leaves the customer, the model and the drawing as they were.
    if (EseguiModale(dlg) != IDOK)
        return;
    // Customer 3 has no standard models: the model button and label go, the dimension fields open
    // again, and the drawing is cleared both in the document and in the stored profile, so the old
    // one is not proposed again.
    if (dlg.m_nIdCliente == 3) {
        doc.m_nIdCliente = 3;
        ImpostaBitmap(m_btnModello, 255);
        m_btnModello->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{m_numLunghezza, m_editTubi, m_editAltezza})
            w->setEnabled(true);
        m_lblModello->hide();
        doc.m_nIdDisegno = -1;
        theApp().WriteProfileInt(CPluvinaApp::SezioneDitta(g_nDitta), QStringLiteral("UltimoDisegno"), -1);
    } else {
        doc.m_nIdCliente = dlg.m_nIdCliente;
        ImpostaBitmap(m_btnModello, 254);
        m_btnModello->show();
        m_lblModello->show();
    }
    theApp().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("IDCL"), doc.m_nIdCliente);
    // Runs after the new customer is in the document, so the options are loaded with that customer
    // already set.
    CaricaOpzioni();
    update();
}

void CPluvinaView::OnMisceleAria()
{
    if (!ServiziVista().miscelaAria) {
        ServizioMancante(QStringLiteral("CDlgMisceleAria"));
        return;
    }
    const auto miscela = ServiziVista().miscelaAria(this);
    if (!miscela)
        return;
    // The service returns flow, temperature and humidity in this order.
    m_portataAria = (*miscela)[0];
    m_tAria = (*miscela)[1];
    m_umidita = (*miscela)[2];
    for (const auto& [campo, valore] : {std::pair<CEditHNum*, double>{m_numPortataAria, m_portataAria}, {m_numTAria, m_tAria},
                                        {m_numUmidita, m_umidita}}) {
        const QSignalBlocker blocco(campo);
        campo->SetValore(valore);
    }
    // The mixture's values belong to the first flow unit and the first humidity kind, so both
    // lists are moved there. Under another unit the same numbers would mean a different air state.
    m_unitaPortataAria->setCurrentIndex(0);
    m_tipoUmidita->setCurrentIndex(0);
    OnSelchangeUnitaPortata();
}

void CPluvinaView::OnStampaTutti()
{
    if (!ServiziVista().creaReport) {
        ServizioMancante(QStringLiteral("CStampaTutti"));
        return;
    }
    // Every calculation of the project, of every kind, from the sheet its own
    // print kept: no screen and no form changes.
    ADOConn* conn = Aperta(theApp().m_pConnCalcoli);
    // Marks the end of the queue before the project's sheets are added, so a cancel can remove
    // just those. Without a connection it has no value: nothing is added and there is nothing to
    // remove.
    const std::optional<qint64> codaPrima = conn ? UltimaInCoda(*conn) : std::nullopt;
    if (conn && codaPrima && m_pDoc->m_nIdProgetto >= 0) {
        QStringList senzaStampa;
        if (!AccodaProgetto(*conn, m_pDoc->m_nIdProgetto, &senzaStampa))
            return;
        // Calculations without a kept sheet are named to the user, and the others are still
        // printed.
        if (!senzaStampa.isEmpty())
            MessageBox(TestoVista(TV_SENZA_STAMPA, "These calculations of the project have no sheet kept from their "
                                                   "print and are not printed: %1.")
                           .arg(senzaStampa.join(QStringLiteral(", "))),
                       {}, MB_ICONWARNING);
    }
    std::unique_ptr<CReportCalcolo> tutti = ServiziVista().creaReport(TipoReport::StampaTutti, this);
    if (!tutti)
        return;
    tutti->m_pVista = this;
    tutti->m_bBatch = true;
    if (tutti->Stampa(3, m_nTipoBatteria, 0, 0)) {
        // The report is closed here only if no preview takes it over.
        if (!tutti->Anteprima())
            tutti->Chiudi();
    } else if (codaPrima) {
        // Cancelled: the project's sheets leave the queue again.
        TogliDallaCoda(*conn, *codaPrima);
    }
}
