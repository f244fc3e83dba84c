// The steam-condensate system's sheet: each rated coil on a row of its own,
// its inputs beside its results, and where an input was taken from another
// coil's outlet.
#include "CMultiCalcViewGen.h"

#include "CLiquidiCombo.h"
#include "CParametriGriglia.h"
#include "CStileCella.h"
#include "Fluidi.h"
#include "LimitiMoltiplicatore.h"
#include "Numeri.h"
#include "TestiVapore.h"

#include <QLocale>
#include <QStringList>

namespace {

// Sheet columns from left to right, starting at 1 because column 0 is given no width.
// COLONNE_FOGLIO repeats the last column, so a column added after F_NOTE must move it too.
enum ColonnaFoglio : int {
    F_BATTERIA = 1,
    F_TIPO,
    F_CODICE,
    F_RIFERIMENTO,
    F_POSIZIONE,
    F_T_ARIA,
    F_UR_ARIA,
    F_PORTATA_ARIA,
    F_PRESSIONE,
    F_T_FLUIDO,
    F_POTENZA,
    F_T_ARIA_USCITA,
    F_UR_USCITA,
    F_DP_ARIA,
    F_PORTATA_FLUIDO,
    F_T_FLUIDO_USCITA,
    F_DP_FLUIDO,
    F_PREZZO,
    F_NOTE,
    COLONNE_FOGLIO = F_NOTE,
};

// Caption, unit and decimals of each column, the captions by text id (English default).
struct ColonnaStampata {
    int colonna;
    long testo;
    const char* predefinito;
    const char* unita;
    int decimali; // -1: a text
};
// Each entry names its own column, so the order here does not place anything. The empty units of
// air flow and price are filled in by ComponiFoglio.
constexpr ColonnaStampata COLONNE[] = {
    {F_BATTERIA, TVP_FOGLIO_BATTERIA, "Coil", "", 0},
    {F_TIPO, 213070, "Coil type", "", -1},
    {F_CODICE, 72970, "Coil code", "", -1},
    {F_RIFERIMENTO, 20030, "Reference", "", -1},
    {F_POSIZIONE, 20190, "Position", "", -1},
    {F_T_ARIA, 222020, "Air inlet temp.", "°C", 2},
    {F_UR_ARIA, 222021, "Air humidity", "%", 2},
    {F_PORTATA_ARIA, 10070, "Air flow", "", 0},
    {F_PRESSIONE, 222025, "Steam pressure", "bar(a)", 2},
    {F_T_FLUIDO, TVP_FOGLIO_T_FLUIDO, "Fluid inlet temp.", "°C", 2},
    {F_POTENZA, 72790, "Capacity", "kW", 2},
    {F_T_ARIA_USCITA, 72900, "Air outlet temp.", "°C", 2},
    {F_UR_USCITA, 72910, "Outlet RH", "%", 2},
    {F_DP_ARIA, 72920, "Air pressure drop", "Pa", 1},
    {F_PORTATA_FLUIDO, TVP_FOGLIO_PORTATA_FLUIDO, "Fluid flow", "kg/h", 2},
    {F_T_FLUIDO_USCITA, TVP_FOGLIO_T_FLUIDO_USCITA, "Fluid outlet temp.", "°C", 2},
    {F_DP_FLUIDO, TVP_FOGLIO_DP_FLUIDO, "Fluid pressure drop", "kPa", 2},
    {F_PREZZO, 213049, "Price (€)", "", 2},
    {F_NOTE, TVP_NOTE_RIGA, "Notes", "", -1},
};

// The kinds of coil by TipoBatteria, as the data grid lists them.
constexpr std::pair<int, long> TIPI[] = {{TB_MONOFASE, 201213}, {TB_EVAPORATORE, 110}, {TB_CONDENSATORE, 120}};

} // namespace

// Fills the sheet from the records kept by the run, not from the typed cells, so rows edited since
// then still print with the inputs they were rated with. The map yields the coils in ascending
// data row; with no rated coil only the two heading rows remain.
void CMultiCalcViewGen::ComponiFoglio(CParametriGriglia& foglio,
                                      const std::function<QString(long, const char*)>& testo) const
{
    foglio.SetNumeroColonne(COLONNE_FOGLIO);
    foglio.SetNumeroRighe(1 + static_cast<int>(m_calcolate.size()));
    foglio.SetRigheFisse(1);
    for (const ColonnaStampata& c : COLONNE) {
        foglio.SetTesto(0, c.colonna, testo(c.testo, c.predefinito));
        foglio.SetTesto(1, c.colonna, QString::fromUtf8(c.unita));
    }
    // The air flow unit is not fixed in COLONNE: it is taken from the data grid's heading, and
    // this must come after the loop, which writes an empty unit there.
    foglio.SetTesto(1, F_PORTATA_ARIA, Dati().Testo(1, CD_PORTATA_ARIA));
    // The price heading states the multiplier the prices were worked out at; 1.5 would read "×
    // 1.50", with the decimal sign of the default locale.
    foglio.SetTesto(1, F_PREZZO, QStringLiteral("× %1").arg(QLocale().toString(MOLTIPLICATORE_MINIMO, 'f', 2)));
    int riga = 1;
    for (const auto& [rigaDati, c] : m_calcolate) {
        ++riga;
        const dim& d = c.d;
        const risultato& r = c.r;
        // Both the stored number and its format are set: the value is rounded to the decimals
        // shown, and a whole 12 still appears as 12.00 in a two-decimal column.
        const auto numero = [&](int colonna, double valore, int decimali) {
            foglio.SetNumero(riga, colonna, RoundTo(valore, decimali));
            foglio.SetStile(CIntervalloCelle::Cella(riga, colonna), CStileCella().Numero(FormatoNumero::Fisso, decimali));
        };
        // The coil is identified by its data row, not its place on the sheet, so that the numbers
        // quoted in the notes column point to the right coil even when some rows were not rated.
        numero(F_BATTERIA, rigaDati, 0);
        QString tipo;
        for (const auto& [codice, id] : TIPI)
            if (codice == c.tipo)
                tipo = testo(id, "").trimmed();
        // The name in the fluid's own record is the default for its text id. If the result is
        // blank, the kind of coil stands alone, without the dash.
        const QString fluido = testo(CLiquidiCombo::TestoFluido(d.liquido.id), d.liquido.nome.c_str()).trimmed();
        foglio.SetTesto(riga, F_TIPO, fluido.isEmpty() ? tipo : QStringLiteral("%1 - %2").arg(tipo, fluido));
        foglio.SetTesto(riga, F_CODICE, QString::fromStdString(c.g.codiceBatteria));
        foglio.SetTesto(riga, F_RIFERIMENTO, c.riferimento);
        foglio.SetTesto(riga, F_POSIZIONE, c.posizione);
        numero(F_T_ARIA, d.tAriaIngresso, 2);
        numero(F_UR_ARIA, ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, nullptr, 1), 2);
        numero(F_PORTATA_ARIA,
               ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true, &d.gas), 0);
        // The tube side enters at its inlet temperature; a refrigerant or
        // steam at its saturation pressure, and its temperature there.
        if (c.tipo == TB_CONDENSATORE) {
            numero(F_PRESSIONE, d.pCondensazione, 2);
            // Superheat is added to the condensing temperature: steam condensing at 120 °C with 15
            // degrees of superheat is shown entering at 135.00.
            numero(F_T_FLUIDO, d.tCondensazione + d.surriscaldamento, 2);
        } else if (c.tipo == TB_EVAPORATORE) {
            numero(F_PRESSIONE, d.pEvaporazione, 2);
            numero(F_T_FLUIDO, d.tEvaporazione, 2);
        } else {
            // The pressure cell stays empty for a single-phase coil, since its record gives only
            // an inlet temperature here.
            numero(F_T_FLUIDO, d.tLiquidoIngresso, 2);
        }
        // The division brings the record's capacity to the kW of the heading: 43000 gives 50.00.
        numero(F_POTENZA, r.potenza / 860.0, 2);
        numero(F_T_ARIA_USCITA, r.tUscitaGas, 2);
        numero(F_UR_USCITA, r.urUscitaGas, 2);
        numero(F_DP_ARIA, r.dpGas, 1);
        numero(F_PORTATA_FLUIDO, c.massaUscita, 2);
        numero(F_T_FLUIDO_USCITA, r.tUscitaLiquido, 2);
        numero(F_DP_FLUIDO, r.dpLiquido, 2);
        // A price of 0 means none was found, so the cell is left blank instead of showing 0.00.
        if (c.prezzo > 0.0) {
            foglio.SetNumero(riga, F_PREZZO, RoundTo(c.prezzo, 2));
            foglio.SetStile(CIntervalloCelle::Cella(riga, F_PREZZO), CStileCella().Denaro());
        }
        // What the coil took from the coils before it, instead of what was typed.
        QStringList note;
        if (c.ariaDa > 0)
            note << testo(TVP_FOGLIO_ARIA_DA, "air from the outlet of coil %1").arg(c.ariaDa);
        // Several sources are stored as "3;4" and shown as "3, 4", because the semicolon already
        // separates the air note from the tube-side note. The replacement works on a copy, leaving
        // the run's record as it was.
        if (!c.fluidoDa.isEmpty())
            note << testo(TVP_FOGLIO_FLUIDO_DA, "tube side from the outlet of coil %1")
                        .arg(QString(c.fluidoDa).replace(QLatin1Char(';'), QStringLiteral(", ")));
        foglio.SetTesto(riga, F_NOTE, note.join(QStringLiteral("; ")));
    }
    foglio.SetLarghezzaPredefinita(70);
    foglio.SetLarghezzaColonna(0, 0);
    foglio.SetLarghezzaColonna(F_BATTERIA, 50);
    foglio.SetLarghezzaColonna(F_TIPO, 140);
    foglio.SetLarghezzaColonna(F_CODICE, 200);
    foglio.SetLarghezzaColonna(F_NOTE, 200);
    CStileCella aCapo;
    aCapo.m_aCapo = true;
    // Captions wrap inside the narrow columns, so the heading row is made taller to hold them.
    foglio.SetStileIntestazioneColonne(aCapo);
    foglio.SetAltezzaRiga(0, 34);
}
