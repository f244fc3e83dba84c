// The base view's share of reading a coil screen and preparing its run:
// LeggiDati, the shared preparation Calcola, the thickness, pressure, tinning
// and customer-model rules, the Fahrenheit switch and a new calculation.
#include "CPluvinaView.h"
#include "CRiquadroDisegno.h"

#include "CostruzioneCombo.h"

#include "ADORecSet.h"
#include "CAltezzaEdit.h"
#include "CCalcoloDlg.h"
#include "CDAOCombo.h"
#include "CDisegniCombo.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CGeometriaC.h"
#include "CLiquidiCombo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "CGenBatt.h"
#include "CBattCond.h"
#include "CBattEvap.h"
#include "NumeriUtente.h"
#include "PareteTubo.h"
#include "TestiControlli.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "RifiutoVelocita.h"
#include "RisultatiCalcolo.h"
#include "TestiVista.h"
#include "TestiViste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

// Maximum pressure (bar) by flange material, category and temperature step 0-8.
struct PressioniFlangia {
    // CalcolaPressioneMax matches this against g_materialeFlangia; a material with no row leaves
    // both pressure limits as they were.
    int materiale;
    // For flange categories up to 5, indexed by the step GradinoTemperatura gives.
    std::array<int, 9> finoA5;
    // For categories above 5. Category 8 does not get this far: CalcolaPressioneMax returns before
    // the lookup.
    std::array<int, 9> oltre5;
};
// Along each row the pressure falls or stays level as the step rises, so a hotter coil is not
// granted more pressure than a cooler one. Example: material 6, category 6, step 3 gives 21 bar.
constexpr PressioniFlangia PRESSIONI_FLANGIA[] = {
    {2, {16, 15, 14, 13, 12, 11, 10, 9, 5}, {16, 15, 14, 13, 12, 11, 10, 9, 5}},
    {6, {16, 15, 14, 13, 12, 11, 10, 9, 5}, {25, 23, 22, 21, 19, 17, 16, 15, 8}},
    {3, {16, 14, 12, 11, 10, 9, 9, 9, 8}, {25, 21, 19, 17, 16, 15, 14, 14, 13}},
    {17, {16, 15, 14, 13, 12, 11, 10, 10, 10}, {25, 24, 21, 20, 19, 17, 16, 16, 15}},
};

// Temperature step of the flange table: 0 below 100 °C, else the whole
// number of 50 °C steps (one less on an exact multiple), at most 8.
int GradinoTemperatura(double t)
{
    // Worked values: 99 gives 0, 100 gives 1 (2 less one for the exact multiple), 120 gives 2, 150
    // still 2, 151 gives 3.
    if (t < 100.0)
        return 0;
    int passo = static_cast<int>(t / 50.0);
    if (std::fmod(t, 50.0) == 0.0)
        --passo;
    // The result indexes arrays of nine entries, so 8 is the last valid step: 460 °C would give 9
    // and is held at 8.
    return std::clamp(passo, 0, 8);
}

// Rounded to 2 decimals, so 100 °F becomes 37.78 °C. Meant for temperatures, not for temperature
// differences, because of the offset of 32.
double ACelsius(double f)
{
    return RoundTo((f - 32.0) * 5.0 / 9.0, 2);
}

// The inverse of ACelsius, rounded in the same way: 37.78 °C gives 100.004, which reads 100.00 °F,
// so the figure comes back as typed.
double AFahrenheit(double c)
{
    return RoundTo(c * 9.0 / 5.0 + 32.0, 2);
}

} // namespace

// Reads the form and checks it, stopping at the first refusal: false, with the id of the text in
// *pIdTesto (which may be null). True does not mean there is nothing to tell, since the 3 K check
// on the outlet air leaves 41100 there and still lets the run go on. The numeric limits come
// first, then the missing entries, then the rules that need the list rows.
bool CPluvinaView::LeggiDati(int* pIdTesto)
{
    int idTesto = 0;
    const auto rifiuta = [&](int id) {
        idTesto = id;
        if (pIdTesto)
            *pIdTesto = id;
        return false;
    };
    // Cleared before UpdateData, so that a failure there comes back as false with id 0, which
    // MostraRifiuto shows as nothing.
    if (pIdTesto)
        *pIdTesto = 0;
    if (!UpdateData(true))
        return false;
    CPluvinaDoc& doc = *m_pDoc;
    geom& g = *m_pGeom;
    const int cliente = doc.m_nIdCliente;
    const bool lunghezzaAlt = m_tipoLunghezza->currentIndex() == 1;
    const bool altezzaAlt = m_tipoAltezza->currentIndex() == 1;

    // What no coil takes is refused before anything else reads it, naming
    // the field and its limit; the typed value stays in view.
    const auto troppoGrande = [](double valore, double massimo) {
        return TestoControllo(TC_TROPPO_GRANDE, "%1 is too large for this field: at most %2.")
            .arg(TestoNumero(valore), TestoNumero(massimo));
    };
    const auto troppoPiccolo = [](double valore, double minimo) {
        return TestoControllo(TC_TROPPO_PICCOLO, "%1 is too small for this field: at least %2.")
            .arg(TestoNumero(valore), TestoNumero(minimo));
    };
    // Compared only when the size is given in tubes; with the other choice m_nTubi is not the
    // figure the coil is built on.
    if (!altezzaAlt && m_nTubi > limiti::kTubiMax)
        return rifiuta(RifiutaCampo(m_editTubi, troppoGrande(m_nTubi, limiti::kTubiMax)));
    // Compared in °C whatever unit is typed, and the message gives °C too. The test is written as
    // a negated range so that a value that is not a number is refused as well; the upper limit
    // itself is already outside.
    if (const double t = doc.m_bFahrenheit ? ACelsius(m_tAria) : m_tAria; !(t >= limiti::kTMin && t < limiti::kTMax))
        return rifiuta(RifiutaCampo(m_numTAria, TestoVista(TV_FUORI_CAMPO_BATTERIA)
                                                    .arg(TestoNumero(t) + QStringLiteral(" °C"),
                                                         TestoNumero(limiti::kTMin) + QStringLiteral(" °C"),
                                                         TestoNumero(limiti::kTMax) + QStringLiteral(" °C"))));
    // The finned length typed (an empty field is asked for below).
    if (!lunghezzaAlt && m_nLunghezza != 0 && m_nLunghezza < limiti::kLunghezzaMin)
        return rifiuta(RifiutaCampo(m_numLunghezza, troppoPiccolo(m_nLunghezza, limiti::kLunghezzaMin)));
    if (!lunghezzaAlt && m_nLunghezza > limiti::kLunghezzaMax)
        return rifiuta(RifiutaCampo(m_numLunghezza, troppoGrande(m_nLunghezza, limiti::kLunghezzaMax)));
    // Rows given (an empty field is asked for below), at most kTubiTotaliMax tubes in all.
    if (m_tipoDato->currentIndex() == 3) {
        // The row limit shrinks as the tubes per row grow, so that rows times tubes stay within
        // kTubiTotaliMax. With no tube count yet, or the height given instead, there is nothing to
        // divide by and kRanghiMax alone applies.
        const double ranghiMax = altezzaAlt || m_nTubi <= 0
                                     ? limiti::kRanghiMax
                                     : std::min<double>(limiti::kRanghiMax, limiti::kTubiTotaliMax / m_nTubi);
        if (m_valoreRichiesto > ranghiMax)
            return rifiuta(RifiutaCampo(m_numValore, troppoGrande(m_valoreRichiesto, ranghiMax)));
        // Zero rows pass here and are refused further down as a missing value (40240), which is
        // the clearer message for an empty field.
        if (m_valoreRichiesto < 0.0)
            return rifiuta(RifiutaCampo(m_numValore, troppoPiccolo(m_valoreRichiesto, 1)));
    }

    if (cliente != -1 && cliente != 3 && doc.m_nLarghezzaModello <= 0 && m_nLunghezza == 0)
        return rifiuta(74680);
    // Unit 4 is a flow per face area, which Calcola multiplies by the finned length. With this
    // kind of length g.lunghezza is set to 0, so the air flow would come out as zero.
    if (lunghezzaAlt && m_unitaPortataAria->currentIndex() == 4)
        return rifiuta(41180);
    // A width from the customer's model stands in for the missing length, because
    // AdattaDimensioniModello can derive the length from it later.
    if (m_nLunghezza == 0 && doc.m_nLarghezzaModello <= 0)
        return rifiuta(40250);
    // With no tube chosen, the geometry's standard one is taken. This has to precede the
    // ColonnaCombo reads below, which take the material and thickness from the current rows.
    if (m_comboTubi->currentIndex() < 0)
        m_comboTubi->SelectValue(m_comboGeometria->RetrieveCol(QStringLiteral("TUBOSTD")).toLongLong());
    if (m_comboAlette->currentIndex() < 0 && !g.tuboLiscio)
        m_comboAlette->SelectValue(m_comboGeometria->RetrieveCol(QStringLiteral("ALETTASTD")).toLongLong());
    if (m_portataAria == 0.0)
        return rifiuta(40270);

    const double passo = g.tuboLiscio ? 0.0 : ColonnaCombo(m_comboPassoAlette, 1);
    g.passoAletta = passo;
    const double spessoreAletta = ColonnaCombo(m_comboAlette, 2);
    const int materialeAletta = static_cast<int>(ColonnaCombo(m_comboAlette, 4));
    const int materialeTubo = static_cast<int>(ColonnaCombo(m_comboTubi, 5));
    const long geometria = m_comboGeometria->RetrieveValue();
    // The Celsius figures are locals: the members keep the unit typed until Calcola converts them,
    // so the fields and their messages still show what the user entered.
    const double tAria = doc.m_bFahrenheit ? ACelsius(m_tAria) : m_tAria;
    const double tLiquido = doc.m_bFahrenheit ? ACelsius(m_tLiquido) : m_tLiquido;
    // The required value is a temperature only for kind 2; a power or a number of rows must not go
    // through the Fahrenheit conversion.
    const double valore = doc.m_bFahrenheit && m_tipoDato->currentIndex() == 2 ? ACelsius(m_valoreRichiesto)
                                                                              : m_valoreRichiesto;

    // Certified ratings: only the coils the certification covers. A refused
    // check leaves the configuration as it was.
    if (g_tipoCertificazione == 1) {
        const bool mat2 = materialeAletta == 2;
        // Read only for fin material 2: a 0.2 fin may go to pitch 5, a 0.25 fin to 6, any other to
        // 3. So on geometry 94 a 0.2 fin at pitch 4.5 passes and at 5.5 is refused.
        const double limitePasso = mat2 && spessoreAletta == 0.2 ? 5.0 : mat2 && spessoreAletta == 0.25 ? 6.0 : 3.0;
        bool ammessa = m_nTipoBatteria == TB_MONOFASE && (geometria == 2 || geometria == 94);
        if (ammessa && geometria == 2)
            ammessa = (materialeTubo == 1 || materialeTubo == 5) && spessoreAletta <= (mat2 ? 0.2 : 0.11) && passo >= 2.0
                      && passo <= 4.0 && tAria >= -40.0;
        if (ammessa && geometria == 94)
            ammessa = spessoreAletta <= (mat2 ? 0.25 : 0.11)
                      && !(materialeAletta == 9 && spessoreAletta != 0.2 && spessoreAletta != 0.15) && passo >= 2.0
                      && !(passo > 4.0 && spessoreAletta < 0.2) && !(mat2 && passo > limitePasso)
                      && !(!mat2 && passo > 4.0) && tAria >= -40.0;
        if (!ammessa)
            return rifiuta(41220);
        // Written only once the coil has passed, so a refused one leaves the stored setting alone.
        theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), 2);
    } else if (g_tipoCertificazione == 2) {
        static constexpr long FLUIDI[] = {1, 12, 16, 4, 78, 79, 81, 80, 82, 72};
        const long fluido = m_comboFluido->RetrieveValue();
        // The glycol field may be absent or hold no number; both count as 0 %, and then the choice
        // in the glycol list no longer matters to the check.
        const auto* glicole = TrovaControllo<CEditHNum>(this, 1076);
        double percGlicole = 0.0;
        if (glicole && !glicole->Leggi(percGlicole))
            percGlicole = 0.0;
        // The 45 °C limit on the required value counts only where that value is an outlet
        // temperature; otherwise a power above 45 would be refused.
        const bool ammessa =
            doc.m_nTipoCalcolo == TB_MONOFASE && geometria == 2 && materialeTubo == 1
            && spessoreAletta <= (materialeAletta == 2 ? 0.2 : 0.12) && passo >= 2.0 && passo <= 4.0 && tAria >= -40.0
            && tAria <= 45.0 && !(m_tipoDato->currentIndex() == 2 && valore > 45.0)
            && std::find(std::begin(FLUIDI), std::end(FLUIDI), fluido) != std::end(FLUIDI)
            && (percGlicole == 0.0 || m_comboGlicole->currentIndex() == 0 || m_comboGlicole->currentIndex() == 1);
        if (!ammessa)
            return rifiuta(41210);
        theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), 2);
    }

    // Tinning: the materials, and the size the form asks for now.
    if (g_stagnatura) {
        // ControllaStagnatura tests the same three materials, but there it switches tinning off.
        // The two must agree, or one would accept a coil the other rejects.
        const int materialeTelaio = static_cast<int>(ColonnaCombo(m_comboTelaio, 1));
        if (materialeAletta != 5 || materialeTubo != 5 || (materialeTelaio != 7 && materialeTelaio != 1))
            return rifiuta(70175);
        const int passoTubi = m_comboGeometria->RetrieveCol(QStringLiteral("ALTEZZA")).toInt();
        // In millimetres, from the tubes on the form, since g.tubi is not filled until Calcola. At
        // a 60 mm pitch, 28 tubes make 1680 and pass, while 29 make 1740 and are refused.
        const int altezza = altezzaAlt ? m_nAltezza : m_nTubi * passoTubi;
        if (m_nLunghezza > 5600 || altezza > 1700)
            return rifiuta(70178);
    }

    // Fin pitch notices.
    int avviso = 0;
    if (geometria == 13 || geometria == 27) {
        // These two geometries take an even number of tubes per row, so 15 becomes 14. A single
        // tube becomes 0 and is then refused below as missing, unless a model height is given.
        // Signals are blocked so that writing the field back does not set off its change handler.
        if (m_nTubi % 2 != 0) {
            --m_nTubi;
            const QSignalBlocker blocco(m_editTubi);
            m_editTubi->SetValore(m_nTubi);
        }
        // The list and g.passoAletta are changed together; setting one alone would show a pitch
        // other than the one rated.
        if (spessoreAletta <= 0.11 && passo > 4.0) {
            m_comboPassoAlette->SelectColValue(1, 4.0);
            g.passoAletta = 4.0;
            avviso = 80010;
        } else if (passo == 4.0 && (materialeAletta == 4 || spessoreAletta >= 0.2)) {
            avviso = 80010;
        }
    } else if (geometria == 1 && passo >= 8.0) {
        avviso = 80000;
    }
    // Written without a notice too, which clears the text of an earlier reading. AvvisaCambi later
    // adds its lines to what is left here.
    m_lblAvviso->setText(avviso ? TestoVista(avviso) : QString());

    // The outlet air must stay 3 K from the fluid, on the fluid's side.
    if (doc.AbilitaControlli() && m_tipoDato->currentIndex() == 2) {
        // Fluid at 7 °C and air at 27 °C: an outlet below 10 °C is flagged. Fluid at 60 °C and air
        // at 20 °C: one above 57 °C is. It is a warning and not a refusal, and a refusal further
        // down replaces its id.
        const bool freddo = tLiquido < tAria;
        if ((freddo && valore < tLiquido + 3.0) || (!freddo && valore > tLiquido - 3.0)) {
            idTesto = 41100;
            if (pIdTesto)
                *pIdTesto = 41100;
        }
    }

    if (m_comboCollettori->currentIndex() < 0 || m_comboTelaio->currentIndex() < 0)
        return rifiuta(70170);
    // The tubes are asked for only where the form shows them.
    if (!altezzaAlt && m_nTubi == 0 && doc.m_nAltezzaModello <= 0)
        return rifiuta(40230);
    if (altezzaAlt && m_nAltezza == 0 && doc.m_nAltezzaModello <= 0)
        return rifiuta(40230);
    const int tipoDato = m_tipoDato->currentIndex();
    // Zero is a real value for an outlet temperature (kind 2), and kind 5 sets none of the
    // required figures in Calcola; for the other kinds zero means an empty field.
    if (m_valoreRichiesto == 0.0 && tipoDato != 2 && tipoDato != 5)
        return rifiuta(40240);
    if (m_comboCollettori->RecordCorrente() < 0 && m_comboCollettori->currentIndex() < 0)
        return rifiuta(70420);
    if (g_pressioneGas <= 0.0)
        return rifiuta(40330);
    if (g_sicurezzaSuperficie >= 100)
        return rifiuta(40313);
    // Gas index 3 is skipped because Calcola gives that gas a humidity of 0 without converting the
    // field.
    if (m_comboGas->currentIndex() != 3) {
        // The conversion reads its humidity kind and pressure from a dim, so a copy carries the
        // form's choices and the shared record stays untouched if the reading is refused.
        dim prova = *m_pDim;
        prova.tipoUmidita = m_tipoUmidita->currentIndex() + 1;
        prova.pressioneGas = g_pressioneGas;
        const double ur = ConvertiUmidita(tAria, m_umidita, prova, nullptr, 0);
        if (!(ur >= 0.0 && ur <= 100.0))
            return rifiuta(RifiutaCampo(
                m_numUmidita, TestoVista(TV_UMIDITA_FUORI, "%1 gives an inlet air relative humidity outside 0 … 100 %.")
                                  .arg(TestoNumero(m_umidita))));
    }

    // Left to the end, so that the coefficients are loaded for a coil that has passed the checks
    // above.
    g.idCoeff = m_comboGeometria->RetrieveCol(QStringLiteral("IDCOEFF")).toInt();
    doc.CaricaCoefficienti(&g, false);
    return true;
}

// Gives the field to put the focus on for a text id, or null when the id belongs to no single
// field. For 70170 it tests the headers before the frame, in the order LeggiDati does. A refusal
// built by RifiutaCampo answers with the field stored there.
QWidget* CPluvinaView::CampoDelRifiuto(int idTesto) const
{
    switch (idTesto) {
    case 74680:
    case 40250: return m_numLunghezza;
    case 41180: return m_tipoLunghezza;
    case 40270: return m_numPortataAria;
    case 41220:
    case 41210: return m_comboGeometria;
    case 70175:
    case 70178: return m_comboTubi;
    case 70170: return m_comboCollettori->currentIndex() < 0 ? static_cast<QWidget*>(m_comboCollettori) : m_comboTelaio;
    case 70420: return m_comboCollettori;
    case 40230: return m_tipoAltezza->currentIndex() == 1 ? static_cast<QWidget*>(m_editAltezza) : m_editTubi;
    case 40240: return m_numValore;
    case 30160: return m_numUmidita;
    case TV_CAMPO_NON_VALIDO: return m_campoRifiuto;
    default: return nullptr;
    }
}

// Stores the field and the finished sentence and returns the one id that stands for them, so a
// caller can pass it on like a fixed text id. There is a single slot: a second refusal overwrites
// the first, so each must be shown before another is built.
int CPluvinaView::RifiutaCampo(QWidget* campo, const QString& motivo)
{
    m_campoRifiuto = campo;
    m_strRifiuto = TestoVista(TV_CAMPO_NON_VALIDO, "%1: %2").arg(NomeCampo(campo), motivo);
    return TV_CAMPO_NON_VALIDO;
}

// Turns an engine status into a refusal that names a field and its limit. It returns 0 when the
// status cannot be put that way, and MostraStatoMotore then tries its next explanation.
int CPluvinaView::RifiutoDelMotore(int stato)
{
    const geom& g = *m_pGeom;
    const dim& d = *m_pDim;
    if (stato == STATO_PORTATA_ARIA && m_portataAria > 0.0) {
        // Both sizes are in mm: 20 tubes at 60 mm by 1000 mm give 1.2 m². The highest flow in the
        // message is rounded down, so typing the figure shown does not exceed the velocity limit
        // again.
        const double facciaM2 = g.tubi * g.passoTubi * 1e-3 * g.lunghezza * 1e-3;
        return RifiutaCampo(m_numPortataAria,
                            TestoVista(TV_VELOCITA_FRONTALE, "the air's face velocity exceeds %1 m/s, the most a coil "
                                                             "takes: on a face of %2 m² at most %3 m³/h at the inlet.")
                                .arg(TestoNumero(limiti::kVelocitaAriaMax), TestoArrotondato(facciaM2, 3),
                                     TestoNumero(std::floor(limiti::kVelocitaAriaMax * facciaM2 * 3600.0))));
    }
    // With the rows given the circuits have one limit; a row search tries
    // several.
    // The refrigerant engines run one tube-side pass, whatever the
    // single-phase screen last left in the settings.
    if (stato == STATO_CIRCUITI && d.tipoDatoLiquido == 1 && d.tipoDato == 3 && g.tubi > 0 && g.ranghi > 0)
        return RifiutaCircuiti(g.tubi, g.ranghi, d.latoAttacchi == 1,
                               m_nTipoBatteria == TB_MONOFASE ? g_nPassaggi : 1);
    return 0;
}

// Example with 10 tubes × 3 rows = 30 tubes: connections on opposite sides allow 30 circuits, on
// the same side 15, because each circuit must go out and come back. With 4 passes these drop to
// the multiples below, 28 and 12. With 9 × 3 = 27 tubes on the same side the answer is 0.
long CPluvinaView::CircuitiMassimi(int tubiPerRango, int ranghi, bool stessoLato, int passaggi)
{
    passaggi = std::max(1, passaggi);
    const long tubi = static_cast<long>(tubiPerRango) * ranghi;
    long massimo = stessoLato ? (tubi % 2 == 0 ? tubi / 2 : 0) : tubi;
    return massimo - massimo % passaggi;
}

// Only words the refusal: it does not test the count, so it is called once the circuits are known
// not to fit. The odd case goes first because its maximum is 0, and "from 1 to 0" would tell the
// user nothing.
int CPluvinaView::RifiutaCircuiti(int tubiPerRango, int ranghi, bool stessoLato, int passaggi)
{
    // Anything below 1 counts as one pass, which keeps the remainder below from dividing by zero.
    passaggi = std::max(1, passaggi);
    const long massimo = CircuitiMassimi(tubiPerRango, ranghi, stessoLato, passaggi);
    // An odd number of tubes in all takes no hairpin circuits: no range to give.
    if (stessoLato && static_cast<long>(tubiPerRango) * ranghi % 2 != 0)
        return RifiutaCampo(m_numValoreLiquido,
                            TestoVista(TV_CIRCUITI_DISPARI, "none fits: %1 tubes per row × %2 rows are an odd number of "
                                                            "tubes, and with both connections on one side each circuit "
                                                            "takes 2.")
                                .arg(TestoNumero(tubiPerRango), TestoNumero(ranghi)));
    const QString nota = stessoLato ? TestoVista(TV_CIRCUITI_STESSO_LATO,
                                                 ", 2 tubes per circuit with both connections on one side")
                                    : QString();
    const QString limite =
        passaggi == 1
            ? TestoVista(TV_CIRCUITI_UN_PASSAGGIO, "from 1 to %1 (%2 tubes per row × %3 rows%4).")
                  .arg(TestoNumero(massimo), TestoNumero(tubiPerRango), TestoNumero(ranghi), nota)
            : TestoVista(TV_CIRCUITI_AMMESSI,
                         "from 1 to %1, a multiple of the %2 tube-side passes (%3 tubes per row × %4 rows%5).")
                  .arg(TestoNumero(massimo), TestoNumero(passaggi), TestoNumero(tubiPerRango), TestoNumero(ranghi),
                       nota);
    return RifiutaCampo(m_numValoreLiquido, limite);
}

// The check on the form's own figures, before any engine runs. It applies only when both the rows
// and the circuits are given, since otherwise no single limit exists, and it tests the range
// alone. 0 means nothing to refuse.
int CPluvinaView::RifiutaCircuitiDati(bool stessoLato, int passaggi)
{
    if (m_tipoDato->currentIndex() != 3 || m_tipoDatoLiquido->currentIndex() != 1)
        return 0;
    // Cut to a whole number as Calcola does, so that the limit is worked out for the rows that
    // will be rated.
    const int ranghi = static_cast<int>(m_valoreRichiesto);
    if (m_valoreLiquido >= 0.0 && m_valoreLiquido <= CircuitiMassimi(m_nTubi, ranghi, stessoLato, passaggi))
        return 0;
    return RifiutaCircuiti(m_nTubi, ranghi, stessoLato, passaggi);
}

// The id shared by the field refusals has its sentence in m_strRifiuto, with the figures filled
// in; the others are looked up as fixed texts.
QString CPluvinaView::TestoRifiuto(int idTesto) const
{
    return idTesto == TV_CAMPO_NON_VALIDO ? m_strRifiuto : TestoVista(idTesto);
}

void CPluvinaView::MostraRifiuto(int idTesto)
{
    // Id 0 is accepted and ignored, so a caller can pass on a result without testing it.
    if (idTesto == 0)
        return;
    MessageBox(TestoRifiuto(idTesto), {}, MB_ICONWARNING);
    // The focus is moved after the message box has closed, so that the box does not take it back.
    // Text fields also get their content selected, ready to be typed over; lists just get the
    // focus.
    if (QWidget* campo = CampoDelRifiuto(idTesto)) {
        campo->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(campo))
            edit->selectAll();
    }
}

// Carries the form's figures into geom and dim in the order they depend on each other: units,
// options, list rows, dimensions, then the air data, which need the dimensions. It returns 0 on
// both exits, so a caller must look at m_bErrore to learn that the humidity was refused; in that
// case the air flow and the settings after it have not been written.
int CPluvinaView::Calcola()
{
    CPluvinaDoc& doc = *m_pDoc;
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    // Leaving the field being typed in lets the tube and height edits agree.
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && isAncestorOf(fuoco))
        fuoco->clearFocus();
    m_bErrore = 0;
    CollegaMaker();
    // Sized by the rules, the headers and connections get their texts from
    // this run alone: the ones another calculation's run left in the shared
    // geometry are not this coil's (a single-phase coil's rules write no
    // connection text, a distributor-fed evaporator's no inlet header).
    if (g_collettoriAutomatici) {
        for (collettore* h : {&g.collettoreIn, &g.collettoreOut})
            h->testoDimensione.clear();
        g.attaccoIn.testo.clear();
        g.attaccoOut.testo.clear();
    }
    if (m_comboDisegni->currentIndex() >= 0)
        doc.m_nIdDisegno = static_cast<int>(m_comboDisegni->RetrieveValue());

    // The figures as typed, kept because the conversion below overwrites the members. A member
    // converted twice would be wrong: 100 °F gives 37.78, and a second pass 3.21.
    m_copiaTAria = m_tAria;
    m_copiaTLiquido = m_tLiquido;
    m_copiaValoreRichiesto = m_valoreRichiesto;
    m_copiaPortataLiquido = m_portataLiquido;
    doc.m_nTipoCalcolo = m_nTipoBatteria;
    if (doc.m_bFahrenheit) {
        m_tAria = ACelsius(m_tAria);
        if (m_tipoDato->currentIndex() == 2)
            m_valoreRichiesto = ACelsius(m_valoreRichiesto);
        if (m_nTipoBatteria == TB_MONOFASE) {
            m_tLiquido = ACelsius(m_tLiquido);
            // With unit 0 this field holds the fluid's outlet temperature and not a flow, which is
            // why it is converted.
            if (m_unitaPortataLiquido->currentIndex() == 0)
                m_portataLiquido = ACelsius(m_portataLiquido);
        }
    }

    // Construction options: the high edge and the drip tray code.
    g_bordoAlto = m_checkBordoAlto->isChecked() ? 1 : 0;
    const int materialeTelaio = static_cast<int>(ColonnaCombo(m_comboTelaio, 1));
    // The tray code is the tray kind in thousands plus a type in the last three digits: 2015 gives
    // 15. A type of 0 counts as 16.
    const int precedente = g_codiceBacinella % 1000 == 0 ? 16 : g_codiceBacinella % 1000;
    // Type 11 is kept only with frame material 7. With any other frame the inclined tray falls
    // back to material 3 and the flat one to type 16.
    const bool regolaMateriale = materialeTelaio != 7 && precedente == 11;
    const int16_t codicePrima = g_codiceBacinella;
    if (m_checkBacinellaInclinata->isChecked()) {
        int materiale = 3;
        if (!regolaMateriale)
            materiale = precedente == 11 ? 7 : precedente == 15 ? 2 : precedente == 25 ? 17 : 3;
        double spessore = ColonnaCombo(m_comboTelaio, 4);
        if (materiale == 2)
            spessore = std::max(spessore, 2.0);
        int tipoTelaio = 0;
        // The thickness is compared with a tolerance because it is a floating-point column. When
        // no row matches, the type stays 0 and the code becomes 2000, which the next run reads
        // back as type 16.
        ADORecSet rs(theApp().m_pConnBatterie);
        if (rs.OpenSql(adOpenStatic,
                       QStringLiteral("SELECT TIPOTELAIO FROM TELAIO WHERE DITTA = 2 AND TIPOMATER = ?1 AND "
                                      "abs(SPESSORE - ?2) < 0.001"),
                       {materiale, spessore}, adLockReadOnly)
            && !rs.IsEOF())
            tipoTelaio = rs.GetFieldValue(0).toInt();
        g_codiceBacinella = static_cast<int16_t>(2000 + tipoTelaio);
    } else if (m_checkBacinellaPiana->isChecked()) {
        g_codiceBacinella = static_cast<int16_t>(1000 + (regolaMateriale ? 16 : precedente));
    } else {
        g_codiceBacinella = 0;
    }
    // The properties window is told only of a real change, which saves a refresh on each run.
    if (g_codiceBacinella != codicePrima)
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 0, 1);
    g_piastreEsterne = m_checkPiastre->isChecked() ? 1 : 0;

    // Ahead of the dimensions, which multiply and divide by the tube pitch of the chosen geometry.
    RigheInGeometria();

    // Dimensions.
    g.tubi = m_nTubi;
    // A length is either the finned length or the other kind. The field not in use is zeroed, so
    // that no figure from an earlier run survives in it.
    g.lunghezza = m_nLunghezza;
    if (m_tipoLunghezza->currentIndex() == 1) {
        g.lunghezzaAlt = m_nLunghezza;
        g.lunghezza = 0;
    } else {
        g.lunghezzaAlt = 0.0;
    }
    g.altezza = g.tubi * g.passoTubi;
    if (m_tipoAltezza->currentIndex() == 0) {
        // The tubes typed rule: the height field follows them only when the
        // tubes field loses the focus, which a window not active never sees.
        g.tubi = m_nTubi > 0 || g.passoTubi <= 0.0 ? m_nTubi : static_cast<int>(m_nAltezza / g.passoTubi);
        // The height is brought back to whole tubes: 1000 mm typed at a 60 mm pitch gives 16 tubes
        // and 960 mm. The members and both edits are then rewritten to agree, with signals blocked
        // so that neither edit answers the other.
        g.altezza = g.tubi * g.passoTubi;
        m_nTubi = g.tubi;
        m_nAltezza = static_cast<int>(g.altezza);
        const QSignalBlocker b1(m_editTubi), b2(m_editAltezza);
        m_editTubi->SetValore(m_nTubi);
        m_editAltezza->SetValore(m_nAltezza);
        g.altezzaAlt = 0.0;
    } else {
        g.altezzaAlt = m_nAltezza;
        g.tubi = 0;
        g.altezza = 0.0;
    }
    doc.m_maker.CaricaCollettori(g_nDitta, 3, g.collettoreOut.materiale);
    // For customers with models of their own the sizes may still change here, so this comes before
    // the air flow, which can depend on length and tubes.
    if (doc.m_nIdCliente != -1 && doc.m_nIdCliente != 3) {
        AdattaDimensioniModello(g.collettoreIn.diametroEsterno, g.collettoreOut.diametroEsterno);
        g.altezza = g.tubi * g.passoTubi;
    }

    d.pressioneGas = g_pressioneGas;
    d.gas.id = m_comboGas->currentIndex() + 1;
    // When this flag is off, the required value and the air data already in dim are left as they
    // are.
    if (m_bInput) {
        const int tipo = m_tipoDato->currentIndex();
        // All three are cleared first and then at most one is set, so the kind of data in
        // d.tipoDato and the filled figure match. Powers end up in the unit of kind 0: 10 of kind
        // 1 is stored as 8600.
        g.ranghi = 0;
        d.tAriaUscita = 0.0;
        d.potenza = 0.0;
        switch (tipo) {
        case 0: d.potenza = m_valoreRichiesto; break;
        case 1: d.potenza = m_valoreRichiesto * 860.0; break;
        case 2: d.tAriaUscita = m_valoreRichiesto; break;
        case 3: g.ranghi = static_cast<int>(m_valoreRichiesto); break;
        case 4: d.potenza = m_valoreRichiesto * 3.92; break;
        default: break;
        }
        d.tipoDato = tipo;
        d.tAriaIngresso = m_tAria;
        d.tipoUmidita = m_tipoUmidita->currentIndex() + 1;
        const double ur = d.gas.id == 4 ? 0.0 : ConvertiUmidita(m_tAria, m_umidita, d, nullptr, 0);
        // The same range LeggiDati checks, tested again on the figures actually stored. The
        // negated form also stops a value that is not a number.
        if (!(ur >= 0.0 && ur <= 100.0)) {
            MessageBox(TestoVista(222123, "Wrong air inlet temperature data"), {}, MB_ICONWARNING);
            m_numUmidita->setFocus(Qt::OtherFocusReason);
            m_bErrore = 1;
            return 0;
        }
        d.umiditaIngresso = ur;
        const int unita = m_unitaPortataAria->currentIndex();
        // Unit and reference packed in one code: unit 2 with reference 1 gives 20 + 1 + 11 = 32.
        // It is set before ConvertiPortataAria, which is handed this record.
        d.unitaPortataAria = unita * 10 + m_riferimentoPortataAria->currentIndex() + 11;
        // A face velocity in m/s turned into m³/h: 2.5 on 1000 mm by 20 tubes at 60 mm is 2.5 ×
        // 3600 × 1.2 = 10800.
        if (unita == 4)
            d.portataAria = g.lunghezza * (m_portataAria * 3600.0) * g.tubi * g.passoTubi / 1000000.0;
        else
            d.portataAria = ConvertiPortataAria(m_portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, false,
                                                &doc.m_liquidoCalcolo);
    }
    d.sicurezzaSuperficie = g_sicurezzaSuperficie;
    d.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    d.tipoCorrenti = g_tipoCorrenti;
    d.latoAttacchi = g_latoAttacchi;
    d.passoAutomatico = g_passoAletteAuto;
    // The list of pitches is needed only where the pitch may be chosen by the run, and a bare tube
    // has none.
    if (d.passoAutomatico && !g.tuboLiscio)
        PassiAlettaDaCombo();
    return 0;
}

// The chosen tube, fin, frame and header-material rows and the geometry's
// columns into geom (bare-tube geometries clear the fin).
void CPluvinaView::RigheInGeometria()
{
    CopiaCostruzione({m_comboGeometria, m_comboTubi, m_comboAlette, m_comboTelaio, m_comboCollettori}, *m_pGeom,
                     m_pDoc->m_maker);
}

void CPluvinaView::PassiAlettaDaCombo()
{
    // Emptied first, since the vector lives in the shared dim and would otherwise gain the same
    // pitches again at each run. Entries with no record behind them are skipped.
    m_pDim->passiAletta.clear();
    for (int i = 0; i < m_comboPassoAlette->count(); ++i) {
        const int riga = m_comboPassoAlette->RigaElemento(i);
        if (riga >= 0)
            m_pDim->passiAletta.push_back(m_comboPassoAlette->Records().Valore(riga, 1).toDouble());
    }
}

// Derives length and tubes from the outer sizes of a customer's model by taking off the room for
// frame and headers. The cases write g directly. Whichever case applies, the height is set at the
// end from whole tubes, replacing any height a case has worked out.
int CPluvinaView::AdattaDimensioniModello(double collettoreIn, double collettoreOut)
{
    CPluvinaDoc& doc = *m_pDoc;
    geom& g = *m_pGeom;
    const dim& d = *m_pDim;
    const bool ariaCalda = m_tAria > m_tLiquido;
    const int disegno = doc.m_nIdDisegno;
    switch (doc.m_nIdCliente) {
    case 1: {
        if (doc.m_nLarghezzaModello <= 0)
            break;
        // The length depends on the header diameters, so when none is known the headers are sized
        // first, in the material chosen on the form.
        if (collettoreOut <= 0.0) {
            g.collettoreIn.materiale = g.collettoreOut.materiale = static_cast<int>(m_comboCollettori->RetrieveValue());
            doc.m_maker.DimensionaCollettori(g, nullptr, &d, nullptr);
            collettoreIn = g.collettoreIn.diametroEsterno;
            collettoreOut = g.collettoreOut.diametroEsterno;
        }
        if ((disegno >= 71 && disegno <= 74) || (disegno >= 76 && disegno <= 79)) {
            // Example: drawing 71, air colder than the fluid, inlet header 35. x starts at 45 and
            // t is 82.5, so x becomes 45 + 82.5 + 82.5 + 30 = 240, and a width of 1500 leaves 1500
            // - 65 - 240 = 1195. Drawing 73 gives x = 205 and a length of 1230.
            const double l = ariaCalda ? collettoreOut : collettoreIn;
            double x = l + 10.0;
            const double t = l / 2.0 + 65.0;
            if (disegno == 71 || disegno == 72 || disegno == 76 || disegno == 77)
                x = x + t + (ariaCalda ? 100.0 : 82.5) + 30.0;
            else
                x = x + t + l / 2.0 + 60.0;
            g.lunghezza = static_cast<int>(doc.m_nLarghezzaModello - 65.0 - x);
        } else {
            // A width of 1500 with warm air and drawing 68 leaves 1500 - 190 - 40 - 10 = 1260.
            g.lunghezza = doc.m_nLarghezzaModello - 190 - (ariaCalda ? 40 : 0) - (disegno == 68 ? 10 : 0);
        }
        if (doc.m_nAltezzaModello > 0) {
            const int h = doc.m_nAltezzaModello;
            int togli = 0;
            // The allowance grows with the height of the model. Height 1000 on geometry 2 takes
            // off 50, and the 950 left hold 15 whole tubes at a 60 mm pitch; the rest of the
            // height stays unused.
            if (g.idGeometria == 2 || g.idGeometria == 13)
                togli = h < 1100 ? 50 : h < 1800 ? 70 : h < 3300 ? 80 : 110;
            else
                togli = h < 3300 ? 50 : 110;
            g.tubi = g.passoTubi > 0.0 ? static_cast<int>((h - togli) / g.passoTubi) : 0;
        }
        break;
    }
    case 2:
        if (doc.m_nLarghezzaModello > 0)
            g.lunghezza = static_cast<int>(doc.m_telaioX - doc.m_maker.SpazioCollettori(2, g) - 40.0);
        break;
    case 3:
    case -1:
        break;
    case 9: {
        g_tipoCircuitoListino = 2;
        g_datiCalcolo.controlloBase = true;
        const bool modello = doc.m_fuoriTuttoL > 0.0;
        const double baseL = modello ? doc.m_fuoriTuttoL : m_nLunghezza;
        const double baseH = modello ? doc.m_fuoriTuttoH : m_nAltezza;
        // Outer sizes of 1000 × 1000 give a length of 735 and a height of 942, which is 15 tubes
        // at a 60 mm pitch. The final line then makes the height 900.
        if (doc.m_fuoriTuttoL > 0.0) {
            g.lunghezza = static_cast<int>(baseL - 60 - 65 - 140);
            g.altezza = baseH - 30 - 24 - 4;
            g.tubi = g.passoTubi > 0.0 ? static_cast<int>(g.altezza / g.passoTubi) : 0;
        }
        break;
    }
    default:
        // The model's sizes only fill gaps: a length or tube count already present is kept.
        if (doc.m_nLarghezzaModello > 0 && g.lunghezza == 0)
            g.lunghezza = doc.m_nLarghezzaModello;
        if (doc.m_nIdCliente == 11) {
            switch (m_nTipoBatteria) {
            case 1: g.lunghezzaAlt -= 10.0; break;
            case 2: g.lunghezzaAlt -= disegno == 202 ? 50.0 : 80.0; break;
            case 3:
            case 4: g.lunghezzaAlt -= 5.0; break;
            default: break;
            }
        }
        if (doc.m_nAltezzaModello > 0 && g.tubi == 0 && g.passoTubi > 0.0)
            g.tubi = static_cast<int>(doc.m_nAltezzaModello / g.passoTubi);
        break;
    }
    g.altezza = g.tubi * g.passoTubi;
    return 0;
}

// The snapshot to take before any rule touches the lists. AvvisaCambi compares it with the lists
// afterwards, so one taken later would hide the change. Null lists are skipped.
CPluvinaView::ScelteListe CPluvinaView::Scelte(std::initializer_list<CDAOCombo*> liste)
{
    ScelteListe scelte;
    for (CDAOCombo* lista : liste)
        if (lista)
            scelte.push_back({lista, lista->currentText(), lista->RetrieveValue()});
    return scelte;
}

// Records the changes for a later return to the user's choice, then adds one line for each changed
// list below the notice already shown. The wording is decided by the displayed text, the record by
// the row's value.
void CPluvinaView::AvvisaCambi(const ScelteListe& prima, const QString& motivo)
{
    RicordaCambi(prima);
    QStringList righe;
    if (!m_lblAvviso->text().isEmpty())
        righe << m_lblAvviso->text();
    for (const SceltaLista& p : prima)
        if (p.lista->currentText() != p.testo)
            righe << TestoVista(TV_SCELTA_CAMBIATA, "%1 changed from \"%2\" to \"%3\": %4")
                         .arg(NomeCampo(p.lista), p.testo, p.lista->currentText(), motivo);
    m_lblAvviso->setText(righe.join(QLatin1Char('\n')));
}

// Keeps the user's own choice through several rules in a row. If the user had 3 and the rules move
// it to 5 and then to 7, the single entry reads user 3, rule 7; replacing the user's value at the
// second change would lose the 3.
void CPluvinaView::RicordaCambi(const ScelteListe& prima)
{
    for (const SceltaLista& p : prima) {
        const long ora = p.lista->RetrieveValue();
        if (ora == p.valore)
            continue;
        const auto gia = std::find_if(m_scelteRegolate.begin(), m_scelteRegolate.end(),
                                      [&p](const SceltaRegolata& r) { return r.lista == p.lista; });
        if (gia != m_scelteRegolate.end())
            gia->regola = ora;
        else
            m_scelteRegolate.push_back({p.lista, p.valore, ora});
    }
}

// Puts a choice back only where the list still shows what a rule put there. If the user has picked
// something else since, that choice stands. The record is emptied either way.
void CPluvinaView::RiprendiScelteUtente()
{
    for (const SceltaRegolata& r : m_scelteRegolate)
        if (r.lista->RetrieveValue() == r.regola)
            r.lista->SelectValue(r.utente);
    m_scelteRegolate.clear();
}

// Hands the pairs still in force to the document and leaves the view's own record in place. It
// starts from an empty set, so pairs from an earlier call do not linger. Only tubes, fins and
// headers have a slot there; a change to another list is passed over.
void CPluvinaView::LasciaScelteUtente()
{
    CPluvinaDoc::ScelteRegolateDoc lasciate;
    for (const SceltaRegolata& r : m_scelteRegolate) {
        if (r.lista->RetrieveValue() != r.regola)
            continue;
        auto* voce = r.lista == m_comboTubi         ? &lasciate.tubo
                     : r.lista == m_comboAlette     ? &lasciate.aletta
                     : r.lista == m_comboCollettori ? &lasciate.collettore
                                                    : nullptr;
        if (voce)
            *voce = {static_cast<int>(r.utente), static_cast<int>(r.regola)};
    }
    m_pDoc->m_scelteRegolate = lasciate;
}

// The wrapper to call for the thickness rules, as it reports what they changed. The notice is
// written for a refused coil too, because a rule may have moved a list before a later one refused.
int CPluvinaView::ControllaSpessori(double tMax)
{
    const ScelteListe prima = Scelte({m_comboTubi, m_comboAlette, m_comboCollettori});
    const int esito = RegoleSpessori(tMax);
    AvvisaCambi(prima, TestoVista(TV_PER_TEMPERATURE, "a design temperature of %1 °C needs it")
                           .arg(TestoNumero(RoundTo(tMax, 1))));
    return esito;
}

// Returns 0 when the coil holds the temperatures, -2 when the tube does not or tMax is below -45,
// and -1 when the fins or the flange category do not. The tube is settled before the fins are
// looked at, so -1 can come back with the tube or header list already changed.
int CPluvinaView::RegoleSpessori(double tMax)
{
    if (theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("SKIPCHECK"), 999) == 1)
        return 0;
    if (tMax < -45.0)
        return -2;
    CPluvinaDoc& doc = *m_pDoc;
    const geom& g = *m_pGeom;
    const QString tipo = m_comboGeometria->RetrieveCol(QStringLiteral("TIPO")).toString();
    const int materialeTubo = static_cast<int>(ColonnaCombo(m_comboTubi, 5));
    const double parete = ColonnaCombo(m_comboTubi, 3);
    const auto tubo = [&](double spessore) {
        // The thickness is written with 2 decimals, as in "SPES = 0.75", to match the column. The
        // highest pressure is then marked unknown, because the stored figure belonged to the
        // previous wall.
        m_comboTubi->Find(QStringLiteral("IDMATER = %1 AND SPES = %2").arg(materialeTubo).arg(spessore, 0, 'f', 2));
        doc.m_pressioneMax = -1.0;
    };
    if (tMax > 160.0 && m_comboCollettori->RetrieveValue() == 1)
        m_comboCollettori->SelectValue(6);
    const RegolaTemperatura regola =
        PareteDaTemperatura(tipo.toStdString(), materialeTubo, parete, tMax, std::min(m_tLiquido, m_tAria));
    if (!regola.ammessa)
        return -2;
    if (regola.parete > 0.0) {
        // The fallback row is selected before the wall is searched for, so that it serves when the
        // geometry lists no such wall.
        if (regola.riserva > 0)
            m_comboTubi->SelectValue(regola.riserva);
        tubo(regola.parete);
    }

    // Fins by the lowest and highest temperature they meet.
    const int tipoDato = m_tipoDato->currentIndex();
    // Coldest and hottest figures for the fins. The outlet temperatures join in only where the
    // form holds them as temperatures: kind 2 for the air, unit 0 for a single-phase fluid.
    double basso = m_tAria;
    double alto = std::max(m_tAria, m_tLiquido);
    if (tipoDato == 2) {
        basso = std::min(basso, m_valoreRichiesto);
        alto = std::max(alto, m_valoreRichiesto);
    }
    if (m_nTipoBatteria == TB_MONOFASE && m_unitaPortataLiquido->currentIndex() == 0)
        alto = std::max(alto, m_portataLiquido);
    const int materialeAletta = static_cast<int>(ColonnaCombo(m_comboAlette, 4));
    double spessore = ColonnaCombo(m_comboAlette, 2);
    const auto aletta = [&](double s) {
        // The thickness is read back after the search, so that the tests that follow judge the fin
        // now selected and not the one replaced.
        m_comboAlette->Find(QStringLiteral("IDMATER = %1 AND SPESSORE = %2").arg(materialeAletta).arg(s, 0, 'f', 2));
        spessore = ColonnaCombo(m_comboAlette, 2);
    };
    if (g.tuboLiscio)
        return 0;
    switch (materialeAletta) {
    case 1:
    case 5:
        // A 0.12 fin at 180 °C is moved to 0.2; at 250 °C it is refused. The test after this block
        // then covers fins that were 0.2 from the start.
        if (spessore < 0.2 && (basso < -40.0 || alto > 150.0)) {
            if (basso >= -40.0 && alto < 250.0)
                aletta(0.2);
            else
                return -1;
        }
        if ((spessore == 0.2 && basso < -40.0) || alto > 250.0)
            return -1;
        break;
    case 2:
        // Two steps are possible here: a 0.15 fin goes to 0.2 at 180 °C and straight to 0.25 at
        // 220 °C, while at 270 °C it is refused. A 0.2 fin at 230 °C goes to 0.25 in the branch
        // below.
        if (spessore < 0.2 && (basso < -20.0 || alto > 120.0)) {
            if (basso > -40.0 && alto <= 200.0)
                aletta(0.2);
            else if (basso > -40.0 && alto <= 260.0)
                aletta(0.25);
            else
                return -1;
        } else if (spessore == 0.2 && (basso < -40.0 || alto > 200.0)) {
            if (basso > -40.0 && alto <= 260.0)
                aletta(0.25);
            else
                return -1;
        }
        if ((spessore > 0.2 && basso < -40.0) || alto > 260.0)
            return -1;
        break;
    case 4:
        // No thicker fin is tried for this material: outside -15 to 90 °C it is refused. Material
        // 9 is treated the same way with its own range.
        if (basso < -15.0 || alto > 90.0)
            return -1;
        break;
    case 9:
        if (basso < -40.0 || alto > 200.0)
            return -1;
        break;
    default:
        break;
    }
    if ((m_nTipoBatteria == 1 || m_nTipoBatteria == 3) && (g_categoriaFlangia == 1 || g_categoriaFlangia == 8)
        && tMax > 160.0)
        return -1;
    return 0;
}

// Sets the pressure limit the flanges impose, from doc.m_tMax, which must already hold the design
// temperature. At 180 °C the step is 3, so material 2 gives 13 bar. Without flanges, or with
// category 8, the flange limit alone is marked as none and m_pressioneMax keeps its value.
void CPluvinaView::CalcolaPressioneMax()
{
    CPluvinaDoc& doc = *m_pDoc;
    if (!g_flange || g_categoriaFlangia == 8) {
        doc.m_pressioneMax2 = -1.0;
        return;
    }
    for (const PressioniFlangia& p : PRESSIONI_FLANGIA) {
        if (p.materiale != g_materialeFlangia)
            continue;
        const auto& riga = g_categoriaFlangia <= 5 ? p.finoA5 : p.oltre5;
        doc.m_pressioneMax = doc.m_pressioneMax2 = riga[static_cast<std::size_t>(GradinoTemperatura(doc.m_tMax))];
        return;
    }
}

// Switches tinning off when the tube, fin or frame chosen no longer allows it. One message goes to
// the main window before the setting changes and one after, and the order must be kept so that
// each finds the value it is sent for.
void CPluvinaView::ControllaStagnatura()
{
    const int materialeTelaio = static_cast<int>(ColonnaCombo(m_comboTelaio, 1));
    if (ColonnaCombo(m_comboTubi, 5) == 5 && ColonnaCombo(m_comboAlette, 4) == 5
        && (materialeTelaio == 7 || materialeTelaio == 1))
        return;
    SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 0);
    g_stagnatura = 0;
    SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 1);
}

void CPluvinaView::ImpostaDatoRichiesto(int tipo)
{
    // Both figures are cleared before one is set, so a change of kind leaves no old circuits or
    // power behind. For kinds other than 0 and 1 both stay at 0.
    m_pGeom->circuiti = 0;
    m_pDim->potenzaLiquido = 0.0;
    if (tipo == 0)
        m_pDim->potenzaLiquido = m_valoreLiquido;
    else if (tipo == 1)
        m_pGeom->circuiti = static_cast<int>(m_valoreLiquido);
    m_pDim->tipoDatoLiquido = tipo;
}

// Mode 0 means the field holds the outlet temperature, so the flow is set to 0 as unknown; any
// other mode is a flow. The density then depends on the inlet or outlet temperature in dim, which
// must be filled before this call.
void CPluvinaView::ImpostaPortataLiquido(int modo)
{
    dim& d = *m_pDim;
    d.unitaPortataLiquido = modo;
    if (modo == 0) {
        d.tLiquidoUscita = m_portataLiquido;
        d.portataLiquido = 0.0;
    } else {
        // The engines take the flow in l/h; the form shows it in the unit chosen.
        const double tDensita = d.temperaturaData == 1 ? d.tLiquidoUscita : d.tLiquidoIngresso;
        d.portataLiquido = ConvertiPortataLiquido(m_portataLiquido, d, tDensita, false);
    }
}

void CPluvinaView::OnSwitchGradi()
{
    CPluvinaDoc& doc = *m_pDoc;
    const bool fahrenheit = m_checkGradi->isChecked();
    // Without this test a repeated call would convert figures already in the new unit.
    if (fahrenheit == doc.m_bFahrenheit)
        return;
    doc.m_bFahrenheit = fahrenheit;
    for (int id : {1559, 1560, 1561})
        if (auto* l = TrovaControllo<QLabel>(this, id))
            l->setText(fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C"));
    // Here the unit and its labels have changed, but the figures in the fields are left alone.
    if (doc.m_bCaricato)
        return;
    // Read what the fields hold in the old unit; a field that is not a number stays as it is.
    const auto converti = [&](CEditHNum* campo, double& valore) {
        double letto = 0.0;
        if (!campo->Leggi(letto))
            return;
        // The converted figure as its 2 decimals read, never with a binary tail.
        valore = ValoreArrotondato(fahrenheit ? AFahrenheit(letto) : ACelsius(letto), 2);
        // Writing the converted figure is not an edit by the user, so the field's change signal is
        // held back. 20 °C becomes 68 °F and returns as 20.
        const QSignalBlocker blocco(campo);
        campo->SetValore(valore);
    };
    converti(m_numTAria, m_tAria);
    // The same conditions as in Calcola decide which fields are temperatures; the two must stay in
    // step, or a field would be shown in one unit and rated in another.
    if (m_tipoDato->currentIndex() == 2)
        converti(m_numValore, m_valoreRichiesto);
    if (m_nTipoBatteria == TB_MONOFASE) {
        converti(m_numTLiquido, m_tLiquido);
        if (m_unitaPortataLiquido->currentIndex() == 0)
            converti(m_numPortataLiquido, m_portataLiquido);
    }
}

// Clears the form, the document and the shared settings in that order, and only then fills the
// lists and runs their handlers, which read what has just been reset. The members reach the fields
// at the very end.
void CPluvinaView::NuovoCalcolo()
{
    CPluvinaDoc& doc = *m_pDoc;
    m_nTubi = m_nLunghezza = m_nAltezza = 0;
    m_valoreRichiesto = m_tAria = m_umidita = m_portataAria = m_tLiquido = m_portataLiquido = 0.0;

    // A new calculation: stored nowhere, with an offer of its own to come.
    doc.m_bNuovoProgetto = doc.m_bNuovoCalcolo = true;
    doc.m_bNuovaRevisione = false;
    doc.m_nIdCalcolo = doc.m_nIdCaricato = doc.m_nIdPrecedente = -1;
    doc.m_strRevisione.clear();
    doc.m_improntaSalvata.clear();
    m_disegno->SetBatteria(false);
    if (m_nTipoBatteria == TB_MONOFASE) {
        doc.m_nPosLavoro = 9;
        doc.m_nOpzione = 9;
        doc.m_nIdDisegno = 121;
    } else {
        doc.m_nIdDisegno = -1;
    }
    doc.m_nIdProgetto = -1;
    doc.m_tMin = -999.0;
    // -1 stands for not known yet, the same mark RegoleSpessori and CalcolaPressioneMax use for a
    // pressure limit.
    doc.m_tMax = doc.m_pressioneLavoro = doc.m_pressioneMax = doc.m_pressioneMax2 = -1.0;
    if (doc.m_nIdCliente == 1) {
        doc.m_nIdDisegno = 70;
        doc.m_nPosLavoro = 6;
        m_lblModello->setText(TestoVista(248100, "Model:"));
    } else {
        m_lblModello->clear();
    }
    doc.m_nLarghezzaModello = doc.m_nAltezzaModello = -1;
    doc.m_telaioX = doc.m_fuoriTuttoH = doc.m_fuoriTuttoL = doc.m_attacchi = -1.0;
    doc.m_nBatterie = 1;
    doc.m_moltiplicatore = -1.0;
    doc.m_extra = 0.0;
    doc.m_cambio = 1.0;
    doc.m_nIdValuta = 1;
    doc.m_bStampaDisegno = 0;
    // The last rating belongs to the coil just cleared: neither its results
    // nor its price may be taken for the new one.
    g_risultato = risultato{};

    theApp().ResetDatiCalcolo();
    doc.ImpostaIntestazione({});
    SendMessage(window(), WM_AGGIORNA_PROGETTO, static_cast<WPARAM>(m_nTipoBatteria), -1);
    m_bIdPreimpostato = false;

    // The edition's standard geometry (a start that found no edition lists
    // FENDRIX's coils), or the first of a bare-tube or spiral-fin list.
    if (m_comboGeometria->IsTuboLiscio() || m_comboGeometria->IsSpiroidale())
        m_comboGeometria->setCurrentIndex(m_comboGeometria->count() > 0 ? 0 : -1);
    else
        m_comboGeometria->SelectValue(g_nDitta == DITTA_FENDRIX || g_nDitta == DITTA_NESSUNA ? 84 : 94);
    // The dependent lists follow the geometry, so they are reloaded after it is selected and
    // before the first fin pitch is picked from the refreshed list.
    m_comboGeometria->CaricaComboDipendenti();
    OnAggiornaPassoAlette();
    m_comboPassoAlette->setCurrentIndex(m_comboPassoAlette->count() > 0 ? 0 : -1);
    m_valoreLiquido = 0.0;
    m_comboFluido->SelectValue(m_nTipoBatteria == TB_MONOFASE ? 1 : m_nTipoBatteria == TB_EVAPORATORE ? 5 : 9);

    for (CSelEdit* lista : {m_tipoUmidita, m_riferimentoPortataAria, m_unitaPortataAria, m_comboGas})
        lista->setCurrentIndex(0);
    m_riferimentoPortataAria->show();
    m_tipoDato->setCurrentIndex(2);
    // The handlers are called explicitly because setting an index that was already 0 or 2 sends no
    // change signal, and the form would keep the layout of the previous calculation.
    OnSelchangeTipoCalcolo();
    OnSelchangeGas();
    OnSelchangeUnitaPortata();

    theApp().WriteProfileInt(CPluvinaApp::SezioneDitta(g_nDitta), QStringLiteral("UltimoDisegno"), -1);
    geom& g = *m_pGeom;
    // One header and one connection on each side, with -1 for a size not chosen yet.
    g.collettoreIn.numero = g.collettoreOut.numero = g.attaccoIn.numero = g.attaccoOut.numero = 1;
    g.collettoreIn.dimensione = g.collettoreOut.dimensione = g.attaccoIn.diametro = g.attaccoOut.diametro = -1;
    m_pDim->variato = false;
    m_pDim->valoreEvaporatore832 = 0.0;
    doc.m_miscelaLiquido.Reset();
    doc.m_maker.m_bBassaTemperatura = false;

    CaricaOpzioni();
    {
        // Signals are blocked so that the handler runs once, through the call below, whether or
        // not the box was already ticked.
        const QSignalBlocker blocco(m_checkPiastre);
        m_checkPiastre->setChecked(true);
    }
    OnPiastreEsterne();
    UpdateData(false);
    update();
}

// Runs the engine behind its dialog. A cancelled run or a result of 0 or less goes back to the
// caller without a message. Otherwise the user sees either the reason there are no results or the
// results themselves, and the return value is the same for both.
int CPluvinaView::CalcolaBatteria(refrigeranti::CFreon* freon)
{
    CCalcoloDlg dlg(m_pGeom, m_pDim, m_pRisultati, m_nTipoBatteria, 0, freon, m_pDoc, this);
    if (m_nTipoBatteria == TB_CONDENSATORE)
        dlg.SetFreon(freon);
    const int esito = dlg.DoModal();
    if (dlg.Annullato() || esito <= 0)
        return esito;
    if (!dlg.ConRisultati()) {
        MostraStatoMotore(dlg.Stato(), freon);
        return esito;
    }
    MostraRisultati(dlg.TempoMs());
    return esito;
}

// Tries the explanations from the most specific to the most general and stops at the first that
// applies: a field with its limit, the rows that can be rated, the capacity not reached, then the
// plain error. The row check may run the engine several times, so it comes after the one that
// costs nothing.
void CPluvinaView::MostraStatoMotore(int stato, refrigeranti::CFreon* freon, const LimitiCircuiti& limiti)
{
    // An otherwise empty result that carries just the status, because the check on the capacity
    // reached takes a whole result.
    risultato rifiutato;
    rifiutato.errore = stato;
    if (const int rifiuto = RifiutoDelMotore(stato))
        MostraRifiuto(rifiuto);
    else if (const int ranghi = RifiutoRanghi(stato, freon, limiti))
        MostraRifiuto(ranghi);
    else if (const QString resa = RifiutoResaNonRaggiunta(m_nTipoBatteria, rifiutato, *m_pDim, *m_pGeom); !resa.isEmpty())
        MostraRifiuto(RifiutaCampo(m_numValore, resa));
    else
        MostraErroreCalcolo(stato);
}

// Finds how many rows the coil can be rated with when the number asked for gave no solution, and
// words that as a refusal. It returns 0 when the status is another one, when the rows were not the
// given figure, or when one row was asked for and there is nothing lower to try.
int CPluvinaView::RifiutoRanghi(int stato, refrigeranti::CFreon* freon, const LimitiCircuiti& limiti)
{
    // The statuses of a rating that found no state of the coil: a count of
    // rows beyond what the coil and its fluid can be rated with.
    const auto senzaSoluzione = [](int s) {
        return s == STATO_CONVERGENZA || s == COND_CONVERGENZA || s == COND_NESSUNA_SOLUZIONE || s == EVAP_CONVERGENZA;
    };
    const int chiesti = m_pGeom->ranghi;
    if (!senzaSoluzione(stato) || m_pDim->tipoDato != 3 || chiesti <= 1)
        return 0;
    // One trial rating with another row count. It works on copies of the geometry, the data and
    // the result, so the coil on the form keeps its own. The circuit limits are set before the
    // engine runs, so that the trials obey the same ones.
    const auto valuta = [&](int ranghi) {
        geom g = *m_pGeom;
        dim d = *m_pDim;
        risultato r;
        g.ranghi = ranghi;
        CCalcoloDlg prova(&g, &d, &r, m_nTipoBatteria, 0, freon, m_pDoc, this);
        prova.SetFreon(freon);
        CGenBatt* motore = prova.Motore();
        if (!motore)
            return false;
        ImpostaLimitiCircuiti(*motore, limiti);
        motore->Calcolo();
        // A state found, whether or not another limit then refuses it.
        return !senzaSoluzione(prova.RisultatoMotore().errore);
    };
    // The most rows that rate, between one (which must) and those asked (which do not).
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int raggiunti = valuta(1) ? 1 : 0;
    // A halving search: raggiunti is a count that rates, fuori one that does not, and they close
    // in until adjacent. With 12 asked and 7 possible it tries 6 (yes), 9 (no), 7 (yes), 8 (no)
    // and stops at 7. It relies on every count above the limit failing too.
    for (int fuori = chiesti; raggiunti > 0 && fuori - raggiunti > 1;) {
        const int mezzo = (raggiunti + fuori) / 2;
        (valuta(mezzo) ? raggiunti : fuori) = mezzo;
    }
    // Restored before the early return and before any message, so that the wait cursor does not
    // remain.
    QApplication::restoreOverrideCursor();
    // Not even one row rates, so the row count is not the cause and the caller goes on to its
    // other explanations.
    if (raggiunti == 0)
        return 0;
    return RifiutaCampo(m_numValore, TestoVista(TV_RANGHI_FUORI_PORTATA,
                                                "%1 rows cannot be rated on this coil with this fluid: it rates with 1 to "
                                                "%2 rows. Choose at most %2 rows, or another coil or fluid.")
                                         .arg(chiesti)
                                         .arg(raggiunti));
}

// The last resort, when no field can be blamed. The cause depends on the kind of coil as well as
// on the status; a status with no text of its own gets the general sentence, so the dialog does
// not open empty.
void CPluvinaView::MostraErroreCalcolo(int stato)
{
    CErrorDlg errore(this);
    const QString causa = CausaStato(m_nTipoBatteria, stato);
    errore.SetErroreBreve(stato, causa.isEmpty() ? TestoVista(TV_ERRORE_CALCOLO, "The calculation gave no result.") : causa);
    EseguiModale(errore);
}
