/*
 * Holds what the rules objects share: connections, the archive of tables, one cached header table
 * and the last failure. CaricaCollettori fills parallel arrays, and a size is from then on an
 * index into them, which Foro, ApplicaMisura and the sizing searches use. A header table therefore
 * has to be loaded before a size is chosen or applied. Connections are looked up at each use, the
 * object's own first and then the application's. Changing them drops all that was read through the
 * old ones.
 */
#include "CMaker.h"

#include "ADORecSet.h"
#include "CArchivioRegole.h"
#include "CPluvinaApp.h"
#include "CampiGeom.h"
#include "TabelleCostruzione.h"
#include "TestiRegole.h"
#include "dim.h"

#include <QCoreApplication>
#include <algorithm>

CMaker::CMaker() = default;

CMaker::~CMaker()
{
    // The recordset exists only after the first OpenRecordset, so an object that never loaded a
    // header table has none to close.
    if (m_pRecordset)
        m_pRecordset->Close();
}

// The base has no rules of its own for these; the edition's rules give them.
double CMaker::CalcolaPeso(const geom&) { return 0.0; }
double CMaker::SpazioCollettori(int, const geom&) { return 65.0; }
double CMaker::Riservato4() { return 0.0; }
// The base sizing operations report success and leave the geometry as it was, so REGOLE_OK from
// them does not mean that a size was set.
int CMaker::DimensionaCollettori(geom&, double*, const dim*, const double*) { return REGOLE_OK; }
QString CMaker::CodiceBatteria(const geom&, int, const dim*) { return {}; }
QString CMaker::DescrizioneBatteria(const geom&, int, const dim*) { return {}; }
double CMaker::CalcolaVolumeInterno(const geom&) { return 0.0; }
int CMaker::DimensionaAttaccoIngresso(geom&, double, int, double) { return REGOLE_OK; }
int CMaker::DimensionaAttaccoUscita(geom&, double, int) { return REGOLE_OK; }
int CMaker::DimensionaCollettoreUscita(geom&, int, int, int, int, double) { return REGOLE_OK; }
int CMaker::CopiaCollettoreUscita(geom&, int, int, int) { return REGOLE_OK; }
void CMaker::Riservato13(int, int) {}
int CMaker::SporgenzaCollettore(const geom&, int, bool, bool) { return 0; }

// The pointers are only stored, not owned, and must outlive their use here. A null one brings back
// the application's connection. Recordset and caches go too, because they belong to the previous
// databases.
void CMaker::ImpostaConnessioni(ADOConn* batterie, ADOConn* prezzi)
{
    m_pConnBatterie = batterie;
    m_pConnPrezzi = prezzi;
    m_pRecordset.reset();
    SvuotaCache();
}

// Also ends the sharing of a twin's archive: the next Archivio() then builds one on the object's
// own connections. The size arrays keep their old numbers, but with m_nCollettori at 0
// MisuraValida refuses every index.
void CMaker::SvuotaCache()
{
    m_archivio.reset();
    m_bArchivioCondiviso = false;
    m_pDext = m_pSpessore = nullptr;
    m_nCollettori = 0;
    m_nDittaCache = m_nTipoCollCache = m_nTipoMatCache = -1;
}

CArchivioRegole& CMaker::Archivio()
{
    // The application opens its databases after the document makes its rules object.
    if (m_bArchivioCondiviso)
        return *m_archivio;
    // An own archive is kept only while it reads the connections now in use; otherwise a new one
    // replaces it. A reference taken earlier may then refer to a destroyed archive, so ask again
    // rather than keep it.
    if (!m_archivio || !m_archivio->Legge(ConnBatterie(), ConnPrezzi()))
        m_archivio = std::make_shared<CArchivioRegole>(ConnBatterie(), ConnPrezzi());
    return *m_archivio;
}

std::shared_ptr<CArchivioRegole> CMaker::ArchivioCompleto()
{
    // Archivio() comes first because it guarantees that m_archivio is set and current. The
    // returned pointer shares ownership, so the tables survive a later SvuotaCache on this object.
    Archivio().CaricaTutto();
    return m_archivio;
}

std::unique_ptr<CMaker> CMaker::Gemello(ADOConn*, ADOConn*, std::shared_ptr<CArchivioRegole>) const
{
    return nullptr;
}

void CMaker::ImpostaGemello(CMaker& g, ADOConn* batterie, ADOConn* prezzi, std::shared_ptr<CArchivioRegole> archivio) const
{
    // Has to come before the archive is set: ImpostaConnessioni calls SvuotaCache, which would
    // drop the archive and clear the shared flag.
    g.ImpostaConnessioni(batterie, prezzi);
    g.m_archivio = std::move(archivio);
    // A null archive leaves the flag false, and the twin then builds its own tables on first use.
    g.m_bArchivioCondiviso = g.m_archivio != nullptr;
    // Only settings are copied. The cached header table, the costs and the last outcome stay
    // behind, so the twin has to load its header sizes through its own connection.
    g.m_nRiservato0 = m_nRiservato0;
    g.m_nIdCliente = m_nIdCliente;
    g.m_riservati = m_riservati;
    g.m_nRiservato = m_nRiservato;
    g.m_tipoCalcolo = m_tipoCalcolo;
    g.m_nPrimoCollettore = m_nPrimoCollettore;
    g.m_bBassaTemperatura = m_bBassaTemperatura;
}

namespace {

CPluvinaApp* Applicazione()
{
    // Null when there is no application object or it is of another class; the connection getters
    // then return null as well.
    return dynamic_cast<CPluvinaApp*>(QCoreApplication::instance());
}

} // namespace

ADOConn* CMaker::ConnBatterie() const
{
    if (m_pConnBatterie)
        return m_pConnBatterie;
    CPluvinaApp* app = Applicazione();
    return app ? app->m_pConnBatterie : nullptr;
}

ADOConn* CMaker::ConnPrezzi() const
{
    if (m_pConnPrezzi)
        return m_pConnPrezzi;
    CPluvinaApp* app = Applicazione();
    return app ? app->m_pConnPrezzi : nullptr;
}

// Returns the code it was given, so a caller can record and leave in one statement. The record
// stays until another failure or Riuscito() replaces it; a successful load does not clear it.
int CMaker::Errore(int codice, const QString& motivo)
{
    m_esito = {codice, motivo};
    return codice;
}

void CMaker::OpenRecordset()
{
    // The recordset is bound to one connection, so it is remade when the connection in use is a
    // different object.
    if (!m_pRecordset || m_pRecordset->Connessione() != ConnBatterie())
        m_pRecordset = std::make_unique<ADORecSet>(ConnBatterie());
}

int CMaker::CaricaCollettori(int ditta, int tipoColl, int tipoMat)
{
    // A repeated key costs no query. m_pDext is tested too because it is set only at the end of a
    // successful load.
    if (ditta == m_nDittaCache && tipoColl == m_nTipoCollCache && tipoMat == m_nTipoMatCache && m_pDext)
        return REGOLE_OK;
    OpenRecordset();
    // A table that cannot be read leaves nothing cached, never the sizes of
    // the previous key.
    m_pDext = m_pSpessore = nullptr;
    m_nCollettori = 0;
    m_nDittaCache = m_nTipoCollCache = m_nTipoMatCache = -1;
    m_dextCollettore.fill(0.0);
    m_spessoreCollettore.fill(0.0);
    m_idCollettore.fill(0);
    for (auto& limiti : m_velMaxCollettore)
        limiti.fill(0.0);
    for (QString& nome : m_nomeCollettore)
        nome.clear();

    ADORecSet& rs = *m_pRecordset;
    const QString sql = QStringLiteral("SELECT * FROM COLLETTORI WHERE DITTA = %1 AND TIPOCOLL = %2 AND TIPOMAT = %3 "
                                       "ORDER BY IDCOLLETTORE")
                            .arg(ditta)
                            .arg(tipoColl)
                            .arg(tipoMat);
    if (rs.Open(adOpenStatic, sql, adLockReadOnly, adCmdText)) {
        // The position in IDCOLLETTORE order becomes the size index; rows past MAX_COLLETTORI are
        // ignored. Identifier, name, diameter and wall are read by column position, so they depend
        // on the column order of COLLETTORI.
        for (int i = 0; i < MAX_COLLETTORI && !rs.IsEOF(); ++i, rs.MoveNext()) {
            const auto k = static_cast<std::size_t>(i);
            m_idCollettore[k] = rs.GetFieldValue(0).toInt();
            m_nomeCollettore[k] = rs.GetFieldValue(3).toString();
            m_dextCollettore[k] = rs.GetFieldValue(7).toDouble();
            m_spessoreCollettore[k] = rs.GetFieldValue(8).toDouble();
            // This order is the temperature band index used by DimensionaCollettoriLiquido: 0, 1,
            // 2.
            m_velMaxCollettore[k] = {rs.GetFieldValue(QStringLiteral("VELMAXAC")).toDouble(),
                                     rs.GetFieldValue(QStringLiteral("VELMAXAS")).toDouble(),
                                     rs.GetFieldValue(QStringLiteral("VELMAXAR")).toDouble()};
            m_nCollettori = i + 1;
        }
        rs.Close();
    }
    // A failed query and a key without rows end alike. The key is still -1 here, so the next call
    // with the same values queries again.
    if (m_nCollettori == 0)
        return Errore(REGOLE_TABELLA_COLLETTORI,
                      TestoRegole(testiRegole::TABELLA_COLLETTORI).arg(ditta).arg(tipoColl).arg(tipoMat));
    m_nDittaCache = ditta;
    m_nTipoCollCache = tipoColl;
    m_nTipoMatCache = tipoMat;
    // These point into the object's own arrays, which is sound because CMaker cannot be copied.
    m_pDext = m_dextCollettore.data();
    m_pSpessore = m_spessoreCollettore.data();
    return REGOLE_OK;
}

// Outer diameter less two walls: 42 mm with a 1.5 mm wall gives 39 mm. The velocity searches treat
// the 0 of an invalid index as an unusable size.
double CMaker::Foro(int misura) const
{
    if (!MisuraValida(misura))
        return 0.0;
    const auto k = static_cast<std::size_t>(misura);
    return m_dextCollettore[k] - 2.0 * m_spessoreCollettore[k];
}

// The index is not checked here: the caller passes one that MisuraValida accepted or that a search
// over the cached table found.
void CMaker::ApplicaMisura(collettore& h, int misura)
{
    const auto k = static_cast<std::size_t>(misura);
    h.dimensione = misura;
    h.diametroEsterno = m_dextCollettore[k];
    h.spessore = m_spessoreCollettore[k];
    campi::ImpostaIdMisura(h, m_idCollettore[k]);
}

// In a connection, diametro holds the size index, not millimetres; the outer diameter in mm is
// written through campi.
void CMaker::ApplicaMisura(attacco& a, int misura)
{
    const auto k = static_cast<std::size_t>(misura);
    a.diametro = misura;
    campi::DiametroEsterno(a) = m_dextCollettore[k];
    campi::Spessore(a) = m_spessoreCollettore[k];
    campi::ImpostaIdMisura(a, m_idCollettore[k]);
}

int CMaker::ErroreTabella()
{
    // The failed load has told which table it was.
    if (m_esito.codice == REGOLE_TABELLA_COLLETTORI)
        return m_esito.codice;
    // Without a recorded table error the message names the key in the cache, which is -1 for each
    // part when nothing is loaded.
    return Errore(REGOLE_TABELLA_COLLETTORI,
                  TestoRegole(testiRegole::TABELLA_COLLETTORI).arg(m_nDittaCache).arg(m_nTipoCollCache).arg(m_nTipoMatCache));
}

int CMaker::ErroreMisura(int misura)
{
    return Errore(REGOLE_MISURA_FUORI_TABELLA, TestoRegole(testiRegole::MISURA_FUORI_TABELLA).arg(misura));
}

// Starts from the tube's own material and replaces it for some types. Types 10 and 11 give 17;
// types 1 and 5 depend on the frame and on whether the header has a size; others keep the tube's
// values.
void CMaker::SetMaterialeCollettore(const collettore& h, attacco& c, const geom& g, bool soloMateriale)
{
    c.materiale = g.tubo.tipoMateriale;
    c.descrizione = g.tubo.materiale;
    switch (g.tubo.tipoMateriale) {
    case 1:
    case 5:
        // (The language is asked only for a header it names: a batch sizes headers row after row.)
        if (h.dimensione >= 0) {
            const bool zincato = g.telaio.tipoMateriale == 7;
            c.materiale = zincato ? 6 : 17;
            c.descrizione = zincato ? "Fe" : "Inox316";
        } else {
            c.materiale = 18;
            c.descrizione = g_language.GetText(51180).toStdString();
        }
        break;
    case 10:
    case 11:
        c.materiale = 17;
        c.descrizione = "Inox316";
        break;
    default:
        break;
    }
    // Customer 16 gets the material only, like soloMateriale, and the connection keeps the size it
    // had.
    if (soloMateriale || m_nIdCliente == 16)
        return;
    // Copied from the header itself, not from the cache, so no header table has to be loaded for
    // this.
    campi::DiametroEsterno(c) = h.diametroEsterno;
    campi::Spessore(c) = h.spessore;
    c.numero = h.numero;
    c.diametro = h.dimensione;
    campi::ImpostaIdMisura(c, campi::IdMisura(h));
    c.testo = h.testoDimensione;
}

// Ids 32 and 36 fall between the ranges and do not count as oil. The answer affects the number of
// headers and connections in DimensionaCollettoriLiquido.
bool CMaker::IsOlio(const dim& d)
{
    const int id = d.liquido.id;
    return id == 2 || id == 11 || (id >= 25 && id <= 31) || (id >= 33 && id <= 35) || (id >= 37 && id <= 42)
           || id == 59;
}

int CMaker::FamigliaRefrigerante(int refrigerante)
{
    switch (refrigerante) {
    case 7:
    case 15:
        return 1;
    case 4:
    case 83:
        return 2;
    case 5:
        return 3;
    case 12:
    case 16:
    case 80:
    case 81:
    case 82:
        return 4;
    // 0 stands for a refrigerant without a family, so callers must be ready for it.
    default:
        return 0;
    }
}

fluidoPED CMaker::CercaFluidoPED(int idFluido)
{
    fluidoPED f;
    f.idFluido = idFluido;
    const auto riga = std::find_if(tabelle::FLUIDI_PED.begin(), tabelle::FLUIDI_PED.end(),
                                   [idFluido](const tabelle::rigaFluidoPED& r) { return r.idFluido == idFluido; });
    // An id other than 0 that is not in the table keeps the default group and limits of fluidoPED,
    // with idFluido set as if it had been found.
    if (riga != tabelle::FLUIDI_PED.end()) {
        f.gruppo = riga->gruppo;
        f.limite1 = riga->limite1;
        f.limite2 = riga->limite2;
    } else if (idFluido == 0) {
        // The table's unused rows carry id 0, group 0 and no limits.
        f.gruppo = 0;
    }
    return f;
}
