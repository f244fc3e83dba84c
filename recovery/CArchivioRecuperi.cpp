#include "CArchivioRecuperi.h"

#include <QCryptographicHash>
#include <QStringList>
#include <iterator>
#include <cmath>

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CTransazione.h"
#include "Numeri.h"

namespace {

const char* TabellaBatterie(bool ripresa)
{
    return ripresa ? "[BATTERIE DI RIPRESA]" : "[BATTERIE DI MANDATA]";
}

QString QueryBatterie(bool ripresa)
{
    return ripresa ? QStringLiteral("BATTERIE DI RIPRESA DEL PROGETTO") : QStringLiteral("BATTERIE DI MANDATA DEL PROGETTO");
}

// The offer texts and their columns.
struct ColonnaTesto {
    const char* colonna;
    QString TestiOfferta::*testo;
};
constexpr ColonnaTesto kTestiOfferta[] = {
    {"CLIENTE", &TestiOfferta::cliente},     {"CONSEGNA", &TestiOfferta::consegna},
    {"IMBALLO", &TestiOfferta::imballo},     {"MERCERESA", &TestiOfferta::merceresa},
    {"PAGAMENTO", &TestiOfferta::pagamento}, {"VALIDITA", &TestiOfferta::validita},
    {"OFFERTA", &TestiOfferta::offerta},     {"NOTE", &TestiOfferta::note},
    {"NOTE1", &TestiOfferta::note1},         {"DESCR", &TestiOfferta::riferimento},
    {"ATTENZIONE", &TestiOfferta::attenzione},
};

QString Campo(const char* nome) { return QString::fromLatin1(nome); }

// Columns added later (the fouling factors apart) are missing in a database
// not yet brought in line with the template.
bool HaCampo(const ADORecSet& rs, const char* nome)
{
    for (int i = 0; i < rs.GetFieldCount(); ++i)
        if (rs.GetFieldName(i).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The tables of a project's rows, each with the condition on its id.
struct TabellaProgetto {
    const char* tabella;
    const char* condizione;
};
constexpr TabellaProgetto kTabelleProgetto[] = {
    {"PROGETTI", "IDPROGETTO = ?1"},
    {"[BATTERIE DI MANDATA]", "IDPROGETTO = ?1"},
    {"[BATTERIE DI RIPRESA]", "IDPROGETTO = ?1"},
};

} // namespace

QString CArchivioRecuperi::Percorso(const QString& cartellaCondivisa)
{
    QString cartella = cartellaCondivisa;
    cartella.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!cartella.isEmpty() && !cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('/');
    return cartella + QStringLiteral("hrecprj.mdb");
}

double CArchivioRecuperi::ImpaccaFouling(double gas, double tubi)
{
    return gas * 100000.0 + tubi;
}

void CArchivioRecuperi::SpacchettaFouling(double valore, double& gas, double& tubi)
{
    // The tube factor is the fraction (a tube fouling factor is far below 1 m2K/W).
    const double intero = std::floor(valore + 1e-7);
    gas = RoundTo(intero / 100000.0, 5);
    tubi = RoundTo(std::max(0.0, valore - intero), 6);
}

int CArchivioRecuperi::Salva(const ProgettoRecupero& progetto, int idProgetto, SopraLetto* sopra)
{
    if (!m_conn.Ripristina() || m_conn.BeginTrans() != 0) return 0;
    const auto annulla = [this] {
        m_conn.RollbackTrans();
        return 0;
    };
    if (sopra && idProgetto > 0 && !sopra->timbro.isEmpty()) {
        ProgettoRecupero memorizzato;
        switch (Carica(idProgetto, memorizzato)) {
        case CARICATO:
            if (Timbro(memorizzato) != sopra->timbro) {
                sopra->altrui = memorizzato;
                return annulla();
            }
            if (sopra->invariato) {
                m_conn.RollbackTrans(); // nothing written: the project keeps its date and its coils their rows
                return idProgetto;
            }
            break;
        case SENZA_PROGETTO:
        case SENZA_MANDATA:
            break; // gone, or no project a screen can open: written as before
        case ERRORE:
            return annulla();
        }
    }
    const int id = ScriviProgetto(progetto, idProgetto);
    if (id <= 0 || !ScriviBatterie(progetto, id, false) || !ScriviBatterie(progetto, id, true))
        return annulla();
    if (sopra) {
        ProgettoRecupero scritto;
        if (Carica(id, scritto) == ERRORE) return annulla();
        sopra->timbro = Timbro(scritto);
    }
    if (m_conn.CommitTrans() != 0) return annulla();
    return id;
}

int CArchivioRecuperi::ScriviProgetto(const ProgettoRecupero& p, int idProgetto)
{
    ADORecSet rs(&m_conn);
    const QVariantList chiave{idProgetto};
    if (!rs.OpenQuery(adOpenKeyset, QStringLiteral("PROGETTO"), &chiave, adLockOptimistic)) return 0;
    const bool nuovo = rs.IsEOF();
    if (nuovo) rs.AddNew();
    rs.SetFieldValue(Campo("DATA"), p.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    for (const ColonnaTesto& t : kTestiOfferta) rs.SetFieldValue(Campo(t.colonna), p.testi.*t.testo);
    rs.SetFieldValue(Campo("DPMAX"), p.dpMax);
    rs.SetFieldValue(Campo("IDLIQUIDO"), p.idLiquido);
    rs.SetFieldValue(Campo("TIPOGLICOLE"), p.tipoGlicole);
    rs.SetFieldValue(Campo("GLICOLE"), p.glicole);
    rs.SetFieldValue(Campo("FUORITUTTO"), p.fuoritutto ? 1 : 0);
    rs.SetFieldValue(Campo("TGINAIRVER"), p.verifica[0]);
    rs.SetFieldValue(Campo("UMGINAIRVER"), p.verifica[1]);
    rs.SetFieldValue(Campo("TGINAIRVEROUT"), p.verifica[2]);
    rs.SetFieldValue(Campo("UMGINAIRVEROUT"), p.verifica[3]);
    if (HaCampo(rs, "VERIFICA"))
        rs.SetFieldValue(Campo("VERIFICA"), p.conVerifica ? 1 : 0);
    rs.SetFieldValue(Campo("OPER"), p.operatore);
    if (!rs.Update()) return 0;
    const int id = rs.GetFieldValue(Campo("IDPROGETTO")).toInt();
    if (id <= 0) return 0;
    // A project written again gets its coils anew.
    if (!nuovo) {
        for (const bool ripresa : {false, true}) {
            if (!m_conn.Execute(QStringLiteral("DELETE FROM %1 WHERE IDPROGETTO = ?1").arg(QLatin1String(TabellaBatterie(ripresa))), {id}))
                return 0;
        }
    }
    return id;
}

bool CArchivioRecuperi::ScriviBatterie(const ProgettoRecupero& p, int idProgetto, bool ripresa)
{
    const LatoProgetto& lato = ripresa ? p.ripresa : p.mandata;
    const ImpostazioniProgetto& imp = p.impostazioni;
    ADORecSet rs(&m_conn);
    const QVariantList nessuno{-1};
    if (!rs.OpenQuery(adOpenKeyset, QueryBatterie(ripresa), &nessuno, adLockOptimistic)) return false;
    for (const infoBatt& b : lato.batterie) {
        rs.AddNew();
        rs.SetFieldValue(Campo("IDPROGETTO"), idProgetto);
        rs.SetFieldValue(Campo("IDGEOMETRIA"), lato.idGeometria);
        rs.SetFieldValue(Campo("IDTUBO"), lato.idTubo);
        rs.SetFieldValue(Campo("IDALETTA"), lato.idAletta);
        rs.SetFieldValue(Campo("IDCOLLETTORE"), lato.idCollettore);
        rs.SetFieldValue(Campo("IDTELAIO"), lato.idTelaio);
        rs.SetFieldValue(Campo("IDLIQUIDO"), p.idLiquido);
        if (!ripresa) {
            rs.SetFieldValue(Campo("IDGLICOLE"), p.tipoGlicole);
            rs.SetFieldValue(Campo("GLICOLE"), p.glicole);
        }
        // Flows as the screen holds them (2 decimals), not truncated: the
        // project calculates again as it was saved.
        rs.SetFieldValue(Campo("PORTATAGAS"), b.portata);
        rs.SetFieldValue(Campo("TGIN"), b.tempIngresso);
        rs.SetFieldValue(Campo("UMGIN"), b.umiditaIngresso);
        rs.SetFieldValue(Campo("A"), b.lunghezza);
        rs.SetFieldValue(Campo("B"), b.altezza);
        rs.SetFieldValue(Campo("NR"), b.ranghi);
        rs.SetFieldValue(Campo("PAL"), b.passoAlette);
        rs.SetFieldValue(Campo("NC"), b.circuiti);
        rs.SetFieldValue(Campo("QLIQ"), b.portataLiquido);
        rs.SetFieldValue(Campo("LATOATT"), imp.latoAttacchi);
        rs.SetFieldValue(Campo("SAFETYFAT"), imp.sicurezzaSuperficie);
        rs.SetFieldValue(Campo("SAFETYPOT"), imp.sicurezzaPotenza);
        rs.SetFieldValue(Campo("FOULFACT"), ImpaccaFouling(imp.foulingGas, imp.foulingTubi));
        if (HaCampo(rs, "FOULINGGAS") && HaCampo(rs, "FOULINGTUBI")) {
            rs.SetFieldValue(Campo("FOULINGGAS"), imp.foulingGas);
            rs.SetFieldValue(Campo("FOULINGTUBI"), imp.foulingTubi);
        }
        rs.SetFieldValue(Campo("PRESSIONE"), imp.pressioneGas);
        rs.SetFieldValue(Campo("PRESSCUR"), imp.unitaPressioneGas);
        if (!rs.Update()) return false;
    }
    return true;
}

CArchivioRecuperi::EsitoCarica CArchivioRecuperi::Carica(int idProgetto, ProgettoRecupero& out)
{
    if (!m_conn.Ripristina()) return ERRORE;
    ProgettoRecupero p;
    ADORecSet rs(&m_conn);
    const QVariantList chiave{idProgetto};
    if (!rs.OpenQuery(adOpenForwardOnly, QStringLiteral("PROGETTO"), &chiave, adLockReadOnly)) return ERRORE;
    if (rs.IsEOF()) return SENZA_PROGETTO;
    p.idProgetto = idProgetto;
    p.data = QDateTime::fromString(rs.GetFieldValue(Campo("DATA")).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    p.operatore = rs.GetFieldValue(Campo("OPER")).toString();
    for (const ColonnaTesto& t : kTestiOfferta) p.testi.*t.testo = rs.GetFieldValue(Campo(t.colonna)).toString();
    p.dpMax = rs.GetFieldValue(Campo("DPMAX")).toDouble();
    p.idLiquido = rs.GetFieldValue(Campo("IDLIQUIDO")).toInt();
    p.tipoGlicole = rs.GetFieldValue(Campo("TIPOGLICOLE")).toInt();
    p.glicole = rs.GetFieldValue(Campo("GLICOLE")).toDouble();
    p.fuoritutto = rs.GetFieldValue(Campo("FUORITUTTO")).toInt() == 1;
    p.verifica = {rs.GetFieldValue(Campo("TGINAIRVER")).toDouble(), rs.GetFieldValue(Campo("UMGINAIRVER")).toDouble(),
                  rs.GetFieldValue(Campo("TGINAIRVEROUT")).toDouble(), rs.GetFieldValue(Campo("UMGINAIRVEROUT")).toDouble()};
    p.conVerifica = HaCampo(rs, "VERIFICA") && rs.GetFieldValue(Campo("VERIFICA")).toInt() == 1;
    rs.Close();

    if (!LeggiBatterie(idProgetto, false, p)) return ERRORE;
    if (p.mandata.batterie.empty()) return SENZA_MANDATA;
    if (!LeggiBatterie(idProgetto, true, p)) return ERRORE;
    out = p;
    return CARICATO;
}

bool CArchivioRecuperi::LeggiBatterie(int idProgetto, bool ripresa, ProgettoRecupero& p)
{
    LatoProgetto& lato = ripresa ? p.ripresa : p.mandata;
    ADORecSet rs(&m_conn);
    const QVariantList chiave{idProgetto};
    if (!rs.OpenQuery(adOpenForwardOnly, QueryBatterie(ripresa), &chiave, adLockReadOnly)) return false;
    for (bool primo = true; !rs.IsEOF(); rs.MoveNext(), primo = false) {
        if (primo) {
            lato.idGeometria = rs.GetFieldValue(Campo("IDGEOMETRIA")).toInt();
            lato.idTubo = rs.GetFieldValue(Campo("IDTUBO")).toInt();
            lato.idAletta = rs.GetFieldValue(Campo("IDALETTA")).toInt();
            lato.idCollettore = rs.GetFieldValue(Campo("IDCOLLETTORE")).toInt();
            lato.idTelaio = rs.GetFieldValue(Campo("IDTELAIO")).toInt();
        }
        // The settings travel with the first supply coil.
        if (primo && !ripresa) {
            ImpostazioniProgetto& imp = p.impostazioni;
            const double pressione = rs.GetFieldValue(Campo("PRESSIONE")).toDouble();
            const int unita = rs.GetFieldValue(Campo("PRESSCUR")).toInt();
            imp.pressioneGas = pressione > 0.0 ? pressione : 1.013;
            imp.unitaPressioneGas = pressione > 0.0 ? std::max(1, unita) : 1;
            imp.sicurezzaSuperficie = rs.GetFieldValue(Campo("SAFETYFAT")).toInt();
            imp.sicurezzaPotenza = rs.GetFieldValue(Campo("SAFETYPOT")).toDouble();
            imp.latoAttacchi = rs.GetFieldValue(Campo("LATOATT")).toInt();
            const bool apart = HaCampo(rs, "FOULINGGAS") && HaCampo(rs, "FOULINGTUBI");
            const QVariant gas = apart ? rs.GetFieldValue(Campo("FOULINGGAS")) : QVariant();
            const QVariant tubi = apart ? rs.GetFieldValue(Campo("FOULINGTUBI")) : QVariant();
            if (!gas.isNull() && !tubi.isNull()) {
                imp.foulingGas = gas.toDouble();
                imp.foulingTubi = tubi.toDouble();
            } else {
                SpacchettaFouling(rs.GetFieldValue(Campo("FOULFACT")).toDouble(), imp.foulingGas, imp.foulingTubi);
            }
        }
        infoBatt b;
        b.portata = rs.GetFieldValue(Campo("PORTATAGAS")).toDouble();
        b.tempIngresso = rs.GetFieldValue(Campo("TGIN")).toDouble();
        b.umiditaIngresso = rs.GetFieldValue(Campo("UMGIN")).toDouble();
        b.lunghezza = rs.GetFieldValue(Campo("A")).toInt();
        b.altezza = rs.GetFieldValue(Campo("B")).toInt();
        b.ranghi = rs.GetFieldValue(Campo("NR")).toInt();
        b.passoAlette = rs.GetFieldValue(Campo("PAL")).toDouble();
        b.circuiti = rs.GetFieldValue(Campo("NC")).toInt();
        b.portataLiquido = rs.GetFieldValue(Campo("QLIQ")).toDouble();
        lato.batterie.push_back(b);
    }
    return true;
}

std::optional<CCopiaRighe> CArchivioRecuperi::Copia(int idProgetto)
{
    if (!m_conn.Ripristina())
        return std::nullopt;
    CCopiaRighe copia;
    for (const TabellaProgetto& t : kTabelleProgetto)
        if (!copia.Aggiungi(m_conn, QLatin1String(t.tabella), QLatin1String(t.condizione), {idProgetto}))
            return std::nullopt;
    return copia;
}

bool CArchivioRecuperi::Ripristina(const CCopiaRighe& copia, int idProgetto, const QByteArray& timbroLasciato)
{
    return copia.Ripristina(m_conn,
                            [&] { return timbroLasciato.isEmpty() || TimbroMemorizzato(idProgetto) == timbroLasciato; });
}

QByteArray CArchivioRecuperi::Timbro(const ProgettoRecupero& memorizzato)
{
    QStringList v{QString::fromLatin1(Impronta(memorizzato).toHex()), memorizzato.data.toString(Qt::ISODate),
                  memorizzato.operatore};
    for (const ColonnaTesto& t : kTestiOfferta) v << memorizzato.testi.*t.testo;
    return QCryptographicHash::hash(v.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1);
}

QByteArray CArchivioRecuperi::TimbroMemorizzato(int idProgetto)
{
    ProgettoRecupero memorizzato;
    return Carica(idProgetto, memorizzato) == CARICATO ? Timbro(memorizzato) : QByteArray();
}

bool CArchivioRecuperi::Cancella(int idProgetto)
{
    if (!m_conn.Ripristina())
        return false;
    CTransazione transazione(m_conn);
    if (!transazione.Aperta())
        return false;
    // The coils first: they name their project.
    for (auto t = std::rbegin(kTabelleProgetto); t != std::rend(kTabelleProgetto); ++t)
        if (!m_conn.Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(t->tabella), QLatin1String(t->condizione)),
                            {idProgetto}))
            return false;
    return transazione.Conferma();
}

QByteArray CArchivioRecuperi::Impronta(const ProgettoRecupero& p)
{
    QStringList v;
    const auto n = [&v](double x) { v << QString::number(x, 'g', 12); };
    n(p.dpMax);
    n(p.idLiquido);
    n(p.tipoGlicole);
    n(p.glicole);
    n(p.fuoritutto);
    for (double x : p.verifica)
        n(x);
    n(p.conVerifica);
    for (const LatoProgetto* l : {&p.mandata, &p.ripresa}) {
        for (int id : {l->idGeometria, l->idTubo, l->idAletta, l->idCollettore, l->idTelaio})
            n(id);
        for (const infoBatt& b : l->batterie)
            for (double x : {b.portata, b.tempIngresso, b.umiditaIngresso, double(b.lunghezza), double(b.altezza),
                             double(b.ranghi), b.passoAlette, double(b.circuiti), b.portataLiquido})
                n(x);
        v << QStringLiteral("|");
    }
    const ImpostazioniProgetto& i = p.impostazioni;
    for (double x : {double(i.latoAttacchi), double(i.sicurezzaSuperficie), i.sicurezzaPotenza, i.foulingGas,
                     i.foulingTubi, i.pressioneGas, double(i.unitaPressioneGas)})
        n(x);
    return QCryptographicHash::hash(v.join(QLatin1Char(';')).toUtf8(), QCryptographicHash::Sha1);
}
