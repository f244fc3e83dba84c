#include "RecordRecupero.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>

namespace {

// Material id of the lists -> material code of the record.
constexpr std::pair<int, int> kCodiciAletta[] = {{1, 3}, {2, 1}, {3, 6}, {4, 2}, {5, 4},
                                                  {6, 8}, {7, 5}, {17, 7}, {23, 23}, {24, 24}};
constexpr std::pair<int, int> kCodiciTubo[] = {{1, 0}, {3, 2}, {5, 1}, {6, 4}, {7, 6}, {10, 5}, {17, 3}};

template <std::size_t N>
int Codice(const std::pair<int, int> (&tabella)[N], int materiale)
{
    const auto it = std::find_if(std::begin(tabella), std::end(tabella), [&](const auto& p) { return p.first == materiale; });
    return it == std::end(tabella) ? materiale : it->second;
}

// Positions of one coil: 9-17 for the supply coil, 19-27 for the return coil.
void ScriviBatteria(RecordIngresso& r, int primo, const LatoSchermo& l, bool fuoritutto)
{
    const infoBatt& b = l.batteria;
    r[primo] = b.portata;
    r[primo + 1] = b.tempIngresso;
    r[primo + 2] = b.umiditaIngresso;
    r[primo + 3] = b.lunghezza;
    r[primo + 4] = fuoritutto ? b.altezza : b.tubi * l.passoTubi;
    r[primo + 5] = b.ranghi;
    r[primo + 6] = b.circuiti;
    r[primo + 7] = b.passoAlette;
    r[primo + 8] = b.portataLiquido;
}

// Positions of one side's construction: 29-35 supply, 39-45 return.
void ScriviCostruzione(RecordIngresso& r, int primo, const LatoSchermo& l)
{
    r[primo] = l.idGeometria;
    r[primo + 1] = CodiceMaterialeAletta(l.materialeAletta);
    r[primo + 2] = l.spessoreAletta;
    r[primo + 3] = CodiceMaterialeTubo(l.materialeTubo);
    r[primo + 4] = l.colonna3Tubo;
    r[primo + 5] = l.idCollettore;
    r[primo + 6] = l.idTelaio;
}

} // namespace

int CodiceMaterialeAletta(int materiale) { return Codice(kCodiciAletta, materiale); }
int CodiceMaterialeTubo(int materiale) { return Codice(kCodiciTubo, materiale); }

RecordIngresso CreaRecordIngresso(const SchermoRecupero& s)
{
    RecordIngresso r{};
    r[3] = s.opzioneTelaio ? 1.0 : 0.0;
    // Ethylene kinds (0, 2) at 6, propylene kinds (1, 3) at 4; 7 says mass or volume %.
    const bool propilenico = s.tipoGlicole == 1 || s.tipoGlicole == 3;
    r[4] = propilenico ? s.glicole : 0.0;
    r[5] = s.liquido.id;
    r[6] = propilenico ? 0.0 : s.glicole;
    r[7] = s.glicole == 0.0 ? -1.0 : (s.tipoGlicole <= 1 ? 1.0 : 2.0);
    r[8] = s.dpMax;
    ScriviBatteria(r, 9, s.mandata, s.fuoritutto);
    ScriviBatteria(r, 19, s.ripresa, s.fuoritutto);
    ScriviCostruzione(r, 29, s.mandata);
    ScriviCostruzione(r, 39, s.ripresa);
    r[51] = s.moltiplicatore;
    r[52] = s.sicurezzaSuperficie;
    r[53] = s.tipoCalcolo;
    r[54] = s.sicurezzaPotenza;
    r[55] = s.ditta;
    r[60] = s.verifica ? 1.0 : 0.0;
    r[61] = s.efficienzaMin;
    r[65] = s.fuoritutto ? 1.0 : 0.0;
    for (int i = 0; i < 4; ++i) r[71 + i] = s.condizioniVerifica[i];
    r[77] = s.eco ? 3.0 : 0.0;
    return r;
}

bool ScriviRecordIngresso(const RecordIngresso& record, const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&f);
    for (int i = 0; i <= 64; ++i)
        out << QStringLiteral("pos %1 - Val %2\n").arg(i).arg(record[i], 0, 'f', 2);
    return out.status() == QTextStream::Ok;
}

DatiRecupero CreaDatiRecupero(const SchermoRecupero& s)
{
    DatiRecupero d;
    for (const bool ripresa : {false, true}) {
        const LatoSchermo& l = ripresa ? s.ripresa : s.mandata;
        LatoRecupero& out = ripresa ? d.ripresa : d.mandata;
        out.aria = {l.batteria.portata, l.batteria.tempIngresso, l.batteria.umiditaIngresso};
        out.costruzione = l.costruzione;
        out.costruzione.ranghi = l.batteria.ranghi;
        out.costruzione.circuiti = l.batteria.circuiti;
        out.portataLiquido = l.batteria.portataLiquido;
    }
    d.liquido = s.liquido;
    d.tipoGlicole = s.tipoGlicole;
    d.glicole = s.glicole;
    d.dpMax = s.dpMax;
    d.efficienzaMin = s.efficienzaMin;
    d.pressione = s.pressione;
    d.verifica = s.verifica;
    d.verificaMandata = {0.0, s.condizioniVerifica[0], s.condizioniVerifica[1]};
    d.verificaRipresa = {0.0, s.condizioniVerifica[2], s.condizioniVerifica[3]};
    d.efficienzaEco = s.eco;
    d.impostazioni = s.impostazioni;
    return d;
}
