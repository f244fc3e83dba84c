/*
 * Moves one keyed set of rows from the database into a grid and back. A derived class supplies the
 * columns, and that one list drives the grid layout, the SELECT and the INSERT, so the order of
 * fields is defined once. The caller sets the public key members first, then calls Apri to fill
 * the grid, and then runs the dialog. On OK, accept completes the used rows, totals them and has
 * Salva write them; the dialog closes with OK only when the write succeeds.
 */
#include "CCostiLUMO.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CStileCella.h"
#include "Interazione.h"
#include "TestiPrezzi.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString TABELLA = QStringLiteral("[COSTI ACCESSORI PER LUMO]");
// The numbered placeholders take their values in the order Chiave() returns them. Salva reuses the
// same four numbers for its first INSERT columns, so all three places change together.
const QString CHIAVE = QStringLiteral("IDCALCOLO = ?1 AND TIPOCALCOLO = ?2 AND ACCESSLAVOR = ?3 AND USER = ?4");

} // namespace

CCostiLUMO::CCostiLUMO(ADOConn* prezzi, int accessLavor, std::vector<Colonna> colonne, std::vector<Categoria> categorie,
                       QWidget* genitore)
    : QDialog(genitore), m_pPrezzi(prezzi), m_nAccessLavor(accessLavor), m_colonne(std::move(colonne)),
      m_parametri(std::make_unique<CParametriGriglia>())
{
    CParametriGriglia& g = *m_parametri;
    const int n = static_cast<int>(m_colonne.size());
    g.SetNumeroColonne(n);
    g.SetNumeroRighe(1);
    QString scelte;
    // One choice per line: name, tab, code. Part 0 is the text shown and part 1 the key, as set
    // below for the category columns.
    for (const Categoria& c : categorie)
        scelte += QStringLiteral("%1\t%2\n").arg(TestoPrezzi(c.nome)).arg(c.codice);
    CStileCella bianco;
    bianco.m_sfondo = QColor(255, 255, 255);
    // Grid columns count from 1 and m_colonne from 0, hence the c - 1 here and in the other
    // methods. Row 0 holds the titles.
    for (int c = 1; c <= n; ++c) {
        const Colonna& col = m_colonne[static_cast<std::size_t>(c - 1)];
        g.SetTesto(0, c, col.titolo ? TestoPrezzi(col.titolo) : QString());
        g.SetLarghezzaColonna(c, col.larghezza);
        if (col.nascosta)
            g.NascondiColonne(c, c, true);
        CStileCella stile = bianco;
        if (col.categoria) {
            stile.Controllo(TipoControllo::Elenco);
            stile.m_scelte = scelte;
            stile.m_colonnaChiave = 1;
            stile.m_colonnaTesto = 0;
            stile.m_tutteColonne = false;
        }
        g.SetStile(CIntervalloCelle{0, c, 0, c, CIntervalloCelle::Tipo::Colonne}, stile);
    }

    auto* layout = new QVBoxLayout(this);
    m_grid = new CGenGridWnd(this);
    m_grid->SetParametri(m_parametri.get());
    layout->addWidget(m_grid);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_svuota = pulsanti->addButton(TestoPrezzi(222370), QDialogButtonBox::ActionRole);
    layout->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_svuota, &QPushButton::clicked, this, [this] { Svuota(); });
    connect(m_parametri.get(), &CParametriGriglia::cellaCambiataDaUtente, this, [this] {
        RigaFinaleVuota();
        Aggiorna();
    });
    // Visible columns plus 60 px, at least 420: widths of 200 and 100 give 360 and so 420, while
    // 300 and 200 give 560.
    int larghezza = 60;
    for (const Colonna& c : m_colonne)
        larghezza += c.nascosta ? 0 : c.larghezza;
    resize(std::max(420, larghezza), 360);
}

CCostiLUMO::~CCostiLUMO() = default;

QVariantList CCostiLUMO::Chiave() const
{
    return {m_nIdCalcolo, m_nTipoCalcolo, m_nAccessLavor, g_strUserName};
}

// Returns a position counted from 1. A field the list does not have gives 0, which matches no data
// column, so the comparisons in Apri simply fail for it.
int CCostiLUMO::ColonnaDi(const char* campo) const
{
    for (std::size_t i = 0; i < m_colonne.size(); ++i)
        if (qstrcmp(m_colonne[i].campo, campo) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

bool CCostiLUMO::Apri()
{
    CParametriGriglia& g = *m_parametri;
    QStringList campi;
    for (const Colonna& c : m_colonne)
        campi << QString::fromUtf8(c.campo);
    ADORecSet rs(m_pPrezzi);
    if (!m_pPrezzi
        || !rs.OpenSql(adOpenStatic,
                       QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY IDCOSTO").arg(campi.join(QStringLiteral(", ")), TABELLA, CHIAVE),
                       Chiave(), adLockReadOnly)) {
        MessageBox(TestoPrezzi(222371), {}, MB_OK | MB_ICONERROR, this);
        return false;
    }
    g.BloccaAggiornamenti(true);
    g.SetNumeroRighe(0);
    int riga = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        g.SetNumeroRighe(++riga);
        for (int c = 1; c <= static_cast<int>(m_colonne.size()); ++c) {
            // The SELECT names the fields in the order of m_colonne, so field c - 1 belongs to
            // grid column c. A null leaves its cell empty, and Salva writes an empty number back
            // as null instead of 0.
            const QVariant v = rs.GetFieldValue(c - 1);
            if (v.isNull())
                continue;
            if (c == ColonnaDi("DESCRIZIONE") || c == ColonnaDi("USER"))
                g.SetTesto(riga, c, v.toString());
            else
                g.SetNumero(riga, c, v.toDouble());
        }
    }
    // One row more than was read, so there is an empty line to type into, even for an empty list.
    g.SetNumeroRighe(riga + 1);
    g.BloccaAggiornamenti(false);
    m_grid->Inizializza();
    Aggiorna();
    return true;
}

void CCostiLUMO::Svuota()
{
    m_parametri->SetNumeroRighe(1);
    m_parametri->CancellaValori(CIntervalloCelle::Celle(1, 1, 1, static_cast<int>(m_colonne.size())));
    Aggiorna();
}

// One visible cell with more than blanks makes a row count; values in hidden columns alone do not.
// The numbers come out ascending, which RigaFinaleVuota relies on when it takes the last one.
std::vector<int> CCostiLUMO::RigheUsate() const
{
    std::vector<int> righe;
    const CParametriGriglia& g = *m_parametri;
    for (int r = 1; r <= g.NumeroRighe(); ++r)
        for (int c = 1; c <= static_cast<int>(m_colonne.size()); ++c)
            if (!m_colonne[static_cast<std::size_t>(c - 1)].nascosta && !g.Testo(r, c).trimmed().isEmpty()) {
                righe.push_back(r);
                break;
            }
    return righe;
}

// A line typed into the last row gets an empty row below it for the next.
void CCostiLUMO::RigaFinaleVuota()
{
    const std::vector<int> usate = RigheUsate();
    if (!usate.empty() && usate.back() == m_parametri->NumeroRighe())
        m_parametri->SetNumeroRighe(m_parametri->NumeroRighe() + 1);
}

// A cell still being edited is concluded first, or its text would be missing from the totals and
// the stored rows. If the edit cannot be concluded the dialog stays open. Rows are completed
// before they are totalled and saved, so both see the same figures.
void CCostiLUMO::accept()
{
    if (m_grid->StaModificando() && !m_grid->ConcludiModifica())
        return;
    for (int r : RigheUsate())
        CompletaRiga(r);
    // Cleared each time, since an earlier OK whose save failed has already left its totals here.
    m_costi.fill(0.0);
    Totali();
    if (!Salva())
        return;
    QDialog::accept();
}

// The list replaces the key's stored rows in one transaction; on failure the
// table keeps its rows and the dialog stays open.
bool CCostiLUMO::Salva()
{
    const auto errore = [this] {
        MessageBox(TestoPrezzi(222371), {}, MB_OK | MB_ICONERROR, this);
        return false;
    };
    // BeginTrans and CommitTrans report success as 0, while Execute returns true for it.
    if (!m_pPrezzi || m_pPrezzi->BeginTrans() != 0)
        return errore();
    bool riuscito = m_pPrezzi->Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(TABELLA, CHIAVE), Chiave());
    QStringList campi{QStringLiteral("IDCALCOLO"), QStringLiteral("TIPOCALCOLO"), QStringLiteral("ACCESSLAVOR"),
                      QStringLiteral("USER")};
    QStringList segnaposti{QStringLiteral("?1"), QStringLiteral("?2"), QStringLiteral("?3"), QStringLiteral("?4")};
    for (const Colonna& c : m_colonne) {
        if (qstrcmp(c.campo, "USER") == 0)
            continue;
        campi << QString::fromUtf8(c.campo);
        // The four key values hold ?1 to ?4, so the first column added gets ?5. USER is skipped
        // because the key already carries it: for DESCRIZIONE, USER and one cost field, the two
        // others become ?5 and ?6.
        segnaposti << QStringLiteral("?%1").arg(segnaposti.size() + 1);
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(TABELLA, campi.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", ")));
    const CParametriGriglia& g = *m_parametri;
    for (int r : RigheUsate()) {
        if (!riuscito)
            break;
        // The values must follow the order of the INSERT's fields: the key first, then the columns
        // without USER.
        QVariantList valori = Chiave();
        for (int c = 1; c <= static_cast<int>(m_colonne.size()); ++c) {
            const char* campo = m_colonne[static_cast<std::size_t>(c - 1)].campo;
            if (qstrcmp(campo, "USER") == 0)
                continue;
            const QString testo = g.Testo(r, c);
            if (qstrcmp(campo, "DESCRIZIONE") == 0)
                valori << testo;
            else if (testo.trimmed().isEmpty())
                valori << QVariant();
            else
                valori << g.Numero(r, c);
        }
        riuscito = m_pPrezzi->Execute(sql, valori);
    }
    if (!riuscito) {
        m_pPrezzi->RollbackTrans();
        return errore();
    }
    if (m_pPrezzi->CommitTrans() != 0)
        return errore();
    return true;
}
