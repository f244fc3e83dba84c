#include "CParametriGriglia.h"

#include "Numeri.h"
#include "TestiGriglia.h"
#include "UnitaPortata.h"

#include <algorithm>

namespace {

constexpr std::size_t PASSI_ANNULLA = 100;
constexpr int MAX_PIXEL = 32767;

const CStileCella& StileVuoto()
{
    static const CStileCella vuoto;
    return vuoto;
}

// Replaces or overlays `attuale` with `nuovo`.
CStileCella Applica(const CStileCella& attuale, const CStileCella& nuovo, CParametriGriglia::ModoStile modo)
{
    if (modo == CParametriGriglia::ModoStile::Sostituisci)
        return nuovo;
    CStileCella s = attuale;
    s.Unisci(nuovo);
    return s;
}

} // namespace

CParametriGriglia::CParametriGriglia(QObject* genitore) : QAbstractTableModel(genitore) {}

CParametriGriglia::~CParametriGriglia() = default;

// ---------------------------------------------------------------- notifications

void CParametriGriglia::PrimaDiCambiare(const QString& nome)
{
    if (!m_registra || m_transazione)
        return;
    m_annulla.push_back({nome, m_dati});
    if (m_annulla.size() > PASSI_ANNULLA)
        m_annulla.pop_front();
}

void CParametriGriglia::CelleCambiate(int r1, int c1, int r2, int c2)
{
    if (m_bloccato) {
        m_cambiatoDaBloccato = true;
        return;
    }
    if (r1 == 0 && c2 >= 1)
        emit headerDataChanged(Qt::Horizontal, std::max(c1, 1) - 1, c2 - 1);
    if (c1 == 0 && r2 >= 1)
        emit headerDataChanged(Qt::Vertical, std::max(r1, 1) - 1, r2 - 1);
    r1 = std::max(r1, 1);
    c1 = std::max(c1, 1);
    if (r1 <= r2 && c1 <= c2)
        emit dataChanged(index(r1 - 1, c1 - 1), index(r2 - 1, c2 - 1));
}

void CParametriGriglia::TuttoCambiato()
{
    if (m_bloccato) {
        m_cambiatoDaBloccato = true;
        return;
    }
    if (NumeroRighe() > 0 && NumeroColonne() > 0)
        emit dataChanged(index(0, 0), index(NumeroRighe() - 1, NumeroColonne() - 1));
    if (NumeroColonne() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, NumeroColonne() - 1);
    if (NumeroRighe() > 0)
        emit headerDataChanged(Qt::Vertical, 0, NumeroRighe() - 1);
    emit righeCambiate(0, NumeroRighe());
    emit colonneCambiate(0, NumeroColonne());
    emit copertureCambiate();
}

void CParametriGriglia::StiliBaseCambiati()
{
    m_composti.clear();
    TuttoCambiato();
}

void CParametriGriglia::BloccaAggiornamenti(bool blocca)
{
    if (blocca == m_bloccato)
        return;
    m_bloccato = blocca;
    if (blocca)
        return;
    if (m_strutturaDaBloccato) {
        // Views learn the new counts from the reset.
        beginResetModel();
        endResetModel();
    }
    if (m_cambiatoDaBloccato || m_strutturaDaBloccato)
        TuttoCambiato();
    m_cambiatoDaBloccato = m_strutturaDaBloccato = false;
}

bool CParametriGriglia::IntervalloNellaGriglia(CIntervalloCelle& r) const
{
    r.primaRiga = std::max(r.primaRiga, 0);
    r.primaColonna = std::max(r.primaColonna, 0);
    r.ultimaRiga = std::min(r.ultimaRiga, NumeroRighe());
    r.ultimaColonna = std::min(r.ultimaColonna, NumeroColonne());
    return r.Valido();
}

// ---------------------------------------------------------------- counts

void CParametriGriglia::SetNumeroRighe(int righe)
{
    righe = std::max(0, righe);
    if (righe > NumeroRighe())
        InserisciRighe(NumeroRighe() + 1, righe - NumeroRighe());
    else if (righe < NumeroRighe())
        RimuoviRighe(righe + 1, NumeroRighe());
}

void CParametriGriglia::SetNumeroColonne(int colonne)
{
    colonne = std::max(0, colonne);
    if (colonne > NumeroColonne())
        InserisciColonne(NumeroColonne() + 1, colonne - NumeroColonne());
    else if (colonne < NumeroColonne())
        RimuoviColonne(colonne + 1, NumeroColonne());
}

void CParametriGriglia::InserisciRighe(int prima, int quante)
{
    if (quante <= 0)
        return;
    PrimaDiCambiare(QStringLiteral("InserisciRighe"));
    prima = std::clamp(prima, 1, NumeroRighe() + 1);
    if (m_bloccato) {
        m_dati.InserisciRighe(prima, quante);
        m_strutturaDaBloccato = true;
        return;
    }
    beginInsertRows({}, prima - 1, prima - 2 + quante);
    m_dati.InserisciRighe(prima, quante);
    endInsertRows();
    emit righeCambiate(prima, NumeroRighe());
    emit copertureCambiate();
}

void CParametriGriglia::RimuoviRighe(int da, int a)
{
    da = std::max(da, 1);
    a = std::min(a, NumeroRighe());
    if (da > a)
        return;
    PrimaDiCambiare(QStringLiteral("RimuoviRighe"));
    if (m_bloccato) {
        m_dati.RimuoviRighe(da, a);
        m_strutturaDaBloccato = true;
        return;
    }
    beginRemoveRows({}, da - 1, a - 1);
    m_dati.RimuoviRighe(da, a);
    endRemoveRows();
    emit righeCambiate(da, NumeroRighe());
    emit copertureCambiate();
}

void CParametriGriglia::InserisciColonne(int prima, int quante)
{
    if (quante <= 0)
        return;
    PrimaDiCambiare(QStringLiteral("InserisciColonne"));
    prima = std::clamp(prima, 1, NumeroColonne() + 1);
    if (m_bloccato) {
        m_dati.InserisciColonne(prima, quante);
        m_strutturaDaBloccato = true;
        return;
    }
    beginInsertColumns({}, prima - 1, prima - 2 + quante);
    m_dati.InserisciColonne(prima, quante);
    endInsertColumns();
    emit colonneCambiate(prima, NumeroColonne());
    emit copertureCambiate();
}

void CParametriGriglia::RimuoviColonne(int da, int a)
{
    da = std::max(da, 1);
    a = std::min(a, NumeroColonne());
    if (da > a)
        return;
    PrimaDiCambiare(QStringLiteral("RimuoviColonne"));
    if (m_bloccato) {
        m_dati.RimuoviColonne(da, a);
        m_strutturaDaBloccato = true;
        return;
    }
    beginRemoveColumns({}, da - 1, a - 1);
    m_dati.RimuoviColonne(da, a);
    endRemoveColumns();
    emit colonneCambiate(da, NumeroColonne());
    emit copertureCambiate();
}

// ---------------------------------------------------------------- values

void CParametriGriglia::ScriviValore(int riga, int colonna, const CValoreCella& valore)
{
    CValoreCella v = valore;
    double numero = 0.0;
    if (const QString* t = v.TestoSeTesto(); t && !t->isEmpty()
        && StileCompleto(riga, colonna).m_tipoValore == TipoValore::Numero && LeggiNumeroUtente(*t, numero))
        v = CValoreCella(numero);
    m_dati.Cella(riga, colonna).valore = std::move(v);
}

bool CParametriGriglia::SetValore(int riga, int colonna, const CValoreCella& valore)
{
    if (!m_dati.Dentro(riga, colonna))
        return false;
    PrimaDiCambiare(QStringLiteral("SetValore"));
    ScriviValore(riga, colonna, valore);
    CelleCambiate(riga, colonna, riga, colonna);
    return true;
}

bool CParametriGriglia::SetTesto(int riga, int colonna, const QString& testo)
{
    return SetValore(riga, colonna, testo.isEmpty() ? CValoreCella() : CValoreCella(testo));
}

bool CParametriGriglia::SetNumero(int riga, int colonna, double numero)
{
    return SetValore(riga, colonna, CValoreCella(numero));
}

bool CParametriGriglia::SetNumeroFisso(int riga, int colonna, double numero, int decimali)
{
    return SetNumero(riga, colonna, RoundTo(numero, decimali))
           && SetStile(CIntervalloCelle::Celle(riga, colonna, riga, colonna),
                       CStileCella().Numero(FormatoNumero::Fisso, decimali));
}

bool CParametriGriglia::SetValoreIntervallo(const CIntervalloCelle& intervallo, const CValoreCella& valore)
{
    CIntervalloCelle r = intervallo;
    if (!IntervalloNellaGriglia(r))
        return false;
    PrimaDiCambiare(QStringLiteral("SetValore"));
    for (int i = r.primaRiga; i <= r.ultimaRiga; ++i)
        for (int j = r.primaColonna; j <= r.ultimaColonna; ++j)
            ScriviValore(i, j, valore);
    CelleCambiate(r.primaRiga, r.primaColonna, r.ultimaRiga, r.ultimaColonna);
    return true;
}

void CParametriGriglia::CancellaValori(const CIntervalloCelle& intervallo)
{
    SetValoreIntervallo(intervallo, CValoreCella());
}

CValoreCella CParametriGriglia::Valore(int riga, int colonna) const
{
    return m_dati.Dentro(riga, colonna) ? m_dati.Cella(riga, colonna).valore : CValoreCella();
}

QString CParametriGriglia::Testo(int riga, int colonna) const
{
    return m_dati.Dentro(riga, colonna) ? m_dati.Cella(riga, colonna).valore.Testo() : QString();
}

double CParametriGriglia::Numero(int riga, int colonna) const
{
    return m_dati.Dentro(riga, colonna) ? m_dati.Cella(riga, colonna).valore.Numero() : 0.0;
}

QString CParametriGriglia::TestoMostrato(int riga, int colonna) const
{
    if (!m_dati.Dentro(riga, colonna))
        return {};
    const CValoreCella& v = m_dati.Cella(riga, colonna).valore;
    if (v.Vuoto()) {
        if (riga == 0 && colonna > 0 && m_numeraColonne)
            return QString::number(colonna);
        if (colonna == 0 && riga > 0 && m_numeraRighe)
            return QString::number(riga);
        return {};
    }
    return TestoCella(v, StileCompleto(riga, colonna));
}

// ---------------------------------------------------------------- styles

bool CParametriGriglia::SetStile(const CIntervalloCelle& intervallo, const CStileCella& stile, ModoStile modo)
{
    using Tipo = CIntervalloCelle::Tipo;
    CIntervalloCelle r = intervallo;
    if (r.tipo == Tipo::Tabella) {
        SetStileStandard(stile, modo);
        return true;
    }
    if (!IntervalloNellaGriglia(r))
        return false;
    PrimaDiCambiare(QStringLiteral("SetStile"));
    switch (r.tipo) {
    case Tipo::Righe:
        for (int i = r.primaRiga; i <= r.ultimaRiga; ++i) {
            auto& riga = m_dati.Riga(i);
            riga.stile = m_dati.Interna(Applica(m_dati.Stile(riga.stile), stile, modo));
        }
        CelleCambiate(r.primaRiga, 0, r.ultimaRiga, NumeroColonne());
        break;
    case Tipo::Colonne:
        for (int j = r.primaColonna; j <= r.ultimaColonna; ++j) {
            auto& colonna = m_dati.Colonna(j);
            colonna.stile = m_dati.Interna(Applica(m_dati.Stile(colonna.stile), stile, modo));
        }
        CelleCambiate(0, r.primaColonna, NumeroRighe(), r.ultimaColonna);
        break;
    default: {
        // Cells sharing a style share the result: one composition each.
        std::unordered_map<std::uint32_t, std::uint32_t> fatti;
        for (int i = r.primaRiga; i <= r.ultimaRiga; ++i)
            for (int j = r.primaColonna; j <= r.ultimaColonna; ++j) {
                auto& cella = m_dati.Cella(i, j);
                auto [it, nuovo] = fatti.try_emplace(cella.stile, 0);
                if (nuovo)
                    it->second = m_dati.Interna(Applica(m_dati.Stile(cella.stile), stile, modo));
                cella.stile = it->second;
            }
        CelleCambiate(r.primaRiga, r.primaColonna, r.ultimaRiga, r.ultimaColonna);
        break;
    }
    }
    return true;
}

const CStileCella& CParametriGriglia::StileProprio(int riga, int colonna) const
{
    return m_dati.Dentro(riga, colonna) ? m_dati.Stile(m_dati.Cella(riga, colonna).stile) : StileVuoto();
}

const CStileCella& CParametriGriglia::StileRiga(int riga) const
{
    return riga >= 0 && riga <= NumeroRighe() ? m_dati.Stile(m_dati.Riga(riga).stile) : StileVuoto();
}

const CStileCella& CParametriGriglia::StileColonna(int colonna) const
{
    return colonna >= 0 && colonna <= NumeroColonne() ? m_dati.Stile(m_dati.Colonna(colonna).stile) : StileVuoto();
}

const CStileCella& CParametriGriglia::StileCompleto(int riga, int colonna) const
{
    if (!m_dati.Dentro(riga, colonna))
        return m_dati.m_standard;
    const std::uint64_t tipo = riga == 0 ? 1 : (colonna == 0 ? 2 : 0);
    const std::uint64_t sc = m_dati.Colonna(colonna).stile;
    const std::uint64_t sr = m_dati.Riga(riga).stile;
    const std::uint64_t sx = m_dati.Cella(riga, colonna).stile;
    constexpr std::uint64_t LIMITE = 1u << 20;
    if (sc >= LIMITE || sr >= LIMITE || sx >= LIMITE) {
        m_compostoFuoriCache = m_dati.StileComposto(riga, colonna);
        return m_compostoFuoriCache;
    }
    const std::uint64_t chiave = (tipo << 60) | (sc << 40) | (sr << 20) | sx;
    auto it = m_composti.find(chiave);
    if (it == m_composti.end())
        it = m_composti.emplace(chiave, m_dati.StileComposto(riga, colonna)).first;
    return it->second;
}

void CParametriGriglia::SetStileStandard(const CStileCella& stile, ModoStile modo)
{
    PrimaDiCambiare(QStringLiteral("SetStile"));
    // The standard style stays complete: replacing starts from the built-in.
    m_dati.m_standard = Applica(modo == ModoStile::Sostituisci ? CStileCella::Standard() : m_dati.m_standard, stile,
                                ModoStile::Unisci);
    StiliBaseCambiati();
}

void CParametriGriglia::SetStileIntestazioneRighe(const CStileCella& stile, ModoStile modo)
{
    PrimaDiCambiare(QStringLiteral("SetStile"));
    m_dati.m_intestazioneRighe = Applica(m_dati.m_intestazioneRighe, stile, modo);
    StiliBaseCambiati();
}

void CParametriGriglia::SetStileIntestazioneColonne(const CStileCella& stile, ModoStile modo)
{
    PrimaDiCambiare(QStringLiteral("SetStile"));
    m_dati.m_intestazioneColonne = Applica(m_dati.m_intestazioneColonne, stile, modo);
    StiliBaseCambiati();
}

// ---------------------------------------------------------------- sizes

int CParametriGriglia::LarghezzaColonna(int colonna) const
{
    return colonna >= 0 && colonna <= NumeroColonne() ? m_dati.Larghezza(colonna) : 0;
}

int CParametriGriglia::AltezzaRiga(int riga) const
{
    return riga >= 0 && riga <= NumeroRighe() ? m_dati.Altezza(riga) : 0;
}

void CParametriGriglia::SetLarghezzaColonna(int colonna, int pixel)
{
    SetLarghezzaColonne(colonna, colonna, pixel);
}

void CParametriGriglia::SetLarghezzaColonne(int da, int a, int pixel)
{
    da = std::max(da, 0);
    a = std::min(a, NumeroColonne());
    if (da > a)
        return;
    PrimaDiCambiare(QStringLiteral("SetLarghezza"));
    for (int j = da; j <= a; ++j)
        m_dati.Colonna(j).larghezza = std::clamp(pixel, -1, MAX_PIXEL);
    if (m_bloccato)
        m_cambiatoDaBloccato = true;
    else
        emit colonneCambiate(da, a);
}

void CParametriGriglia::SetAltezzaRiga(int riga, int pixel)
{
    SetAltezzaRighe(riga, riga, pixel);
}

void CParametriGriglia::SetAltezzaRighe(int da, int a, int pixel)
{
    da = std::max(da, 0);
    a = std::min(a, NumeroRighe());
    if (da > a)
        return;
    PrimaDiCambiare(QStringLiteral("SetAltezza"));
    for (int i = da; i <= a; ++i)
        m_dati.Riga(i).altezza = std::clamp(pixel, -1, MAX_PIXEL);
    if (m_bloccato)
        m_cambiatoDaBloccato = true;
    else
        emit righeCambiate(da, a);
}

void CParametriGriglia::SetLarghezzaPredefinita(int pixel)
{
    PrimaDiCambiare(QStringLiteral("SetLarghezza"));
    m_dati.m_larghezzaPredefinita = std::clamp(pixel, 0, MAX_PIXEL);
    if (m_bloccato)
        m_cambiatoDaBloccato = true;
    else
        emit colonneCambiate(0, NumeroColonne());
}

void CParametriGriglia::SetAltezzaPredefinita(int pixel)
{
    PrimaDiCambiare(QStringLiteral("SetAltezza"));
    m_dati.m_altezzaPredefinita = std::clamp(pixel, 0, MAX_PIXEL);
    if (m_bloccato)
        m_cambiatoDaBloccato = true;
    else
        emit righeCambiate(0, NumeroRighe());
}

void CParametriGriglia::NascondiRighe(int da, int a, bool nascondi)
{
    da = std::max(da, 0);
    a = std::min(a, NumeroRighe());
    if (da > a)
        return;
    PrimaDiCambiare(QStringLiteral("Nascondi"));
    for (int i = da; i <= a; ++i)
        m_dati.Riga(i).nascosta = nascondi;
    if (m_bloccato)
        m_cambiatoDaBloccato = true;
    else
        emit righeCambiate(da, a);
}

void CParametriGriglia::NascondiColonne(int da, int a, bool nascondi)
{
    da = std::max(da, 0);
    a = std::min(a, NumeroColonne());
    if (da > a)
        return;
    PrimaDiCambiare(QStringLiteral("Nascondi"));
    for (int j = da; j <= a; ++j)
        m_dati.Colonna(j).nascosta = nascondi;
    if (m_bloccato)
        m_cambiatoDaBloccato = true;
    else
        emit colonneCambiate(da, a);
}

bool CParametriGriglia::RigaNascosta(int riga) const
{
    return riga >= 0 && riga <= NumeroRighe() && m_dati.Riga(riga).nascosta;
}

bool CParametriGriglia::ColonnaNascosta(int colonna) const
{
    return colonna >= 0 && colonna <= NumeroColonne() && m_dati.Colonna(colonna).nascosta;
}

// ---------------------------------------------------------------- covers

bool CParametriGriglia::Copri(const CIntervalloCelle& intervallo)
{
    CIntervalloCelle r = intervallo;
    if (!r.Valido() || !m_dati.Dentro(r.primaRiga, r.primaColonna) || !m_dati.Dentro(r.ultimaRiga, r.ultimaColonna))
        return false;
    const bool testataRighe = r.primaRiga == 0;
    const bool testataColonne = r.primaColonna == 0;
    if ((testataRighe && r.ultimaRiga > 0) || (testataColonne && r.ultimaColonna > 0))
        return false;
    PrimaDiCambiare(QStringLiteral("Copri"));
    m_dati.Copri(r);
    CelleCambiate(r.primaRiga, r.primaColonna, r.ultimaRiga, r.ultimaColonna);
    if (!m_bloccato)
        emit copertureCambiate();
    return true;
}

bool CParametriGriglia::RimuoviCopertura(int riga, int colonna)
{
    const CIntervalloCelle* c = m_dati.Copertura(riga, colonna);
    if (!c)
        return false;
    PrimaDiCambiare(QStringLiteral("RimuoviCopertura"));
    const CIntervalloCelle tolta = *c;
    m_dati.RimuoviCopertura(riga, colonna);
    CelleCambiate(tolta.primaRiga, tolta.primaColonna, tolta.ultimaRiga, tolta.ultimaColonna);
    if (!m_bloccato)
        emit copertureCambiate();
    return true;
}

// ---------------------------------------------------------------- the user's changes

void CParametriGriglia::SetSolaLettura(bool solaLettura)
{
    m_solaLettura = solaLettura;
}

bool CParametriGriglia::Modificabile(int riga, int colonna) const
{
    if (m_solaLettura || riga < 1 || colonna < 1 || !m_dati.Dentro(riga, colonna))
        return false;
    const CStileCella& s = StileCompleto(riga, colonna);
    const TipoControllo t = s.m_controllo.value_or(TipoControllo::Modifica);
    return !s.m_solaLettura.value_or(false) && t != TipoControllo::Statico && t != TipoControllo::Intestazione;
}

CParametriGriglia::Esito CParametriGriglia::ImpostaDaUtente(int riga, int colonna, const QString& digitato)
{
    if (!Modificabile(riga, colonna))
        return {false, TestoGriglia(TG_SOLA_LETTURA)};
    QString testo = digitato;
    // A drop-down list keeps the key of the choice the text names, and takes no other.
    if (const CStileCella& s = StileCompleto(riga, colonna); s.m_controllo == TipoControllo::Elenco && s.m_scelte
        && !s.m_scelte->trimmed().isEmpty() && !testo.trimmed().isEmpty()) {
        testo = ChiavePerTesto(s, testo.trimmed());
        if (testo.isNull())
            return {false, TestoGriglia(TG_NON_IN_ELENCO).arg(digitato.trimmed())};
    }
    CValoreCella valore = testo.isEmpty() ? CValoreCella() : CValoreCella(testo);
    if (!testo.trimmed().isEmpty() && StileCompleto(riga, colonna).m_tipoValore == TipoValore::Numero) {
        double numero = 0.0;
        if (!LeggiNumeroUtente(testo, numero))
            return {false, TestoGriglia(TG_NON_NUMERO).arg(testo)};
        valore = CValoreCella(numero);
    }
    return ImpostaDaUtente(riga, colonna, valore);
}

CParametriGriglia::Esito CParametriGriglia::ImpostaDaUtente(int riga, int colonna, const CValoreCella& valore)
{
    if (!Modificabile(riga, colonna))
        return {false, TestoGriglia(TG_SOLA_LETTURA)};
    if (m_dati.Cella(riga, colonna).valore == valore)
        return {};
    SetValore(riga, colonna, valore);
    emit cellaCambiataDaUtente(riga, colonna);
    return {};
}

CParametriGriglia::Esito CParametriGriglia::CancellaDaUtente(const CIntervalloCelle& intervallo)
{
    CIntervalloCelle r = intervallo;
    if (!IntervalloNellaGriglia(r))
        return {};
    r.primaRiga = std::max(r.primaRiga, 1);
    r.primaColonna = std::max(r.primaColonna, 1);
    bool qualcuna = false;
    for (int i = r.primaRiga; i <= r.ultimaRiga; ++i)
        for (int j = r.primaColonna; j <= r.ultimaColonna; ++j)
            if (!Modificabile(i, j))
                return {false, TestoGriglia(TG_SOLA_LETTURA)};
            else
                qualcuna = qualcuna || !m_dati.Cella(i, j).valore.Vuoto();
    if (!qualcuna)
        return {};
    CancellaValori(r);
    for (int i = r.primaRiga; i <= r.ultimaRiga; ++i)
        for (int j = r.primaColonna; j <= r.ultimaColonna; ++j)
            emit cellaCambiataDaUtente(i, j);
    return {};
}

CParametriGriglia::Esito CParametriGriglia::StileDaUtente(const CIntervalloCelle& intervallo, const CStileCella& stile)
{
    CIntervalloCelle r = intervallo;
    if (m_solaLettura || (r.tipo != CIntervalloCelle::Tipo::Tabella && !IntervalloNellaGriglia(r)))
        return {false, TestoGriglia(TG_SOLA_LETTURA)};
    if (r.tipo == CIntervalloCelle::Tipo::Celle)
        for (int i = std::max(r.primaRiga, 1); i <= r.ultimaRiga; ++i)
            for (int j = std::max(r.primaColonna, 1); j <= r.ultimaColonna; ++j)
                if (StileCompleto(i, j).m_solaLettura.value_or(false))
                    return {false, TestoGriglia(TG_SOLA_LETTURA)};
    SetStile(r, stile);
    return {};
}

// ---------------------------------------------------------------- sorting

CParametriGriglia::Esito CParametriGriglia::OrdinaRighe(int colonna, bool crescente)
{
    if (colonna < 0 || colonna > NumeroColonne())
        return {};
    const CDatiGriglia prima = m_registra && !m_transazione ? m_dati : CDatiGriglia();
    if (!m_dati.OrdinaRighe(m_righeFisse + 1, NumeroRighe(), colonna, crescente))
        return {false, TestoGriglia(TG_ORDINA_COPERTE)};
    if (m_registra && !m_transazione) {
        m_annulla.push_back({QStringLiteral("OrdinaRighe"), prima});
        if (m_annulla.size() > PASSI_ANNULLA)
            m_annulla.pop_front();
    }
    TuttoCambiato();
    return {};
}

void CParametriGriglia::SetNumerazione(bool righe, bool colonne)
{
    m_numeraRighe = righe;
    m_numeraColonne = colonne;
    CelleCambiate(0, 0, NumeroRighe(), NumeroColonne());
}

// ---------------------------------------------------------------- undo

void CParametriGriglia::SetRegistraAnnulla(bool registra)
{
    m_registra = registra;
    if (!registra) {
        m_annulla.clear();
        m_transazione.reset();
        m_profondita = 0;
    }
}

void CParametriGriglia::IniziaTransazione(const QString& nome)
{
    // A transaction begun inside another is part of it.
    if (m_profondita++ > 0)
        return;
    m_transazione = Passo{nome, m_dati};
}

void CParametriGriglia::ConfermaTransazione()
{
    if (!m_transazione || --m_profondita > 0)
        return;
    if (m_registra) {
        m_annulla.push_back(std::move(*m_transazione));
        if (m_annulla.size() > PASSI_ANNULLA)
            m_annulla.pop_front();
    }
    m_transazione.reset();
}

void CParametriGriglia::AnnullaTransazione()
{
    if (!m_transazione)
        return;
    CDatiGriglia dati = std::move(m_transazione->dati);
    m_transazione.reset();
    m_profondita = 0;
    const bool registra = m_registra;
    m_registra = false;
    SetDati(std::move(dati));
    m_registra = registra;
}

bool CParametriGriglia::Annulla()
{
    if (m_annulla.empty() || m_transazione)
        return false;
    CDatiGriglia dati = std::move(m_annulla.back().dati);
    m_annulla.pop_back();
    const bool registra = m_registra;
    m_registra = false;
    SetDati(std::move(dati));
    m_registra = registra;
    return true;
}

void CParametriGriglia::SetDati(CDatiGriglia dati)
{
    PrimaDiCambiare(QStringLiteral("SetDati"));
    if (m_bloccato) {
        m_dati = std::move(dati);
        m_composti.clear();
        m_strutturaDaBloccato = true;
        return;
    }
    beginResetModel();
    m_dati = std::move(dati);
    m_composti.clear();
    endResetModel();
    TuttoCambiato();
}

// ---------------------------------------------------------------- item model

namespace {

// A cell or caption writing a flow unit with its reference letter says what the letter means.
QVariant Spiegazione(const QString& testo)
{
    const QString spiegazione = SpiegazioneUnitaPortata(testo);
    return spiegazione.isEmpty() ? QVariant() : QVariant(spiegazione);
}

} // namespace

int CParametriGriglia::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : NumeroRighe();
}

int CParametriGriglia::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : NumeroColonne();
}

QVariant CParametriGriglia::data(const QModelIndex& indice, int ruolo) const
{
    const int r = RigaDi(indice);
    const int c = ColonnaDi(indice);
    if (!indice.isValid() || !m_dati.Dentro(r, c))
        return {};
    switch (ruolo) {
    case Qt::DisplayRole:
        return TestoMostrato(r, c);
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
        return Spiegazione(TestoMostrato(r, c));
    case Qt::EditRole: {
        const CValoreCella& v = m_dati.Cella(r, c).valore;
        if (const double* n = v.NumeroSeNumero())
            return TestoNumero(*n, FormatoNumero::Generale, 0, SeparatoreDecimale());
        return v.Testo();
    }
    default:
        return {};
    }
}

QVariant CParametriGriglia::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    const QString testo = orientamento == Qt::Horizontal ? TestoMostrato(0, sezione + 1) : TestoMostrato(sezione + 1, 0);
    switch (ruolo) {
    case Qt::DisplayRole:
        return testo;
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
        return Spiegazione(testo);
    default:
        return {};
    }
}

Qt::ItemFlags CParametriGriglia::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int r = RigaDi(indice);
    const int c = ColonnaDi(indice);
    if (Modificabile(r, c)) {
        const TipoControllo t = StileCompleto(r, c).m_controllo.value_or(TipoControllo::Modifica);
        if (t == TipoControllo::Modifica || t == TipoControllo::Elenco)
            f |= Qt::ItemIsEditable;
    }
    return f;
}

bool CParametriGriglia::setData(const QModelIndex& indice, const QVariant& valore, int ruolo)
{
    if (ruolo != Qt::EditRole || !indice.isValid())
        return false;
    return ImpostaDaUtente(RigaDi(indice), ColonnaDi(indice), valore.toString()).ok;
}
