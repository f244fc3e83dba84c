// What is printed for a calculation depends on that calculation alone: its
// data sheet and offer printed on a freshly installed program read the same
// as when other calculations of every kind were rated, printed and stored
// in between (dates, times and running numbers aside).
#include "CCondView.h"
#include "CDrycoolerView.h"
#include "CAnalisiResaView.h"
#include "CEvapView.h"
#include "CLoadData.h"
#include "CLoadCalcolo.h"
#include "CMonoView.h"
#include "CMultiCalcView.h"
#include "CMultiCalcViewGen.h"
#include "CParametriGriglia.h"
#include "CRecoveryView.h"
#include "CRisMoreInfoPage.h"
#include "CRisultatoSheet.h"
#include "CGenGridWnd.h"
#include "CSelectCoilGridWnd.h"
#include "CSelectCoilView.h"
#include "ColonneMultiCalc.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "CasiBatteria.h"
#include "Percorso.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <map>
#include <string_view>

using namespace ComandiFrame;

namespace {

// What the print dialog is answered with: the layout (0 the data sheet, 1
// the offer) and the customer typed for this calculation.
struct SceltaStampa {
    int modello = 0;
    QString cliente;
};

// What the user does with a results sheet: "Stampa", or, when `letto` is
// set, reads its further-information page into it and closes it.
struct FoglioRisultati {
    QString* letto = nullptr;
    bool chiudi = false; // closed with OK, nothing printed
};
FoglioRisultati g_foglio;

void RispondiFoglio(QDialog& d)
{
    auto* foglio = qobject_cast<CRisultatoSheet*>(&d);
    if (g_foglio.chiudi) {
        CUtente::Premi(&d, QStringLiteral("OK"));
        return;
    }
    if (!foglio || !g_foglio.letto) {
        CUtente::Premi(&d, QStringLiteral("Stampa"));
        return;
    }
    const CRisMoreInfoPage& info = *foglio->PaginaAltreInformazioni();
    QStringList valori;
    for (int id : {CRisMoreInfoPage::ID_PRESSIONE_MAX, CRisMoreInfoPage::ID_PRESSIONE_LAVORO, CRisMoreInfoPage::ID_T_MAX,
                   CRisMoreInfoPage::ID_T_MIN})
        valori << TrovaControllo<QLineEdit>(&info, id)->text();
    *g_foglio.letto = QStringLiteral("Altre informazioni: ") + valori.join(QStringLiteral(" / "));
    CUtente::Premi(&d, QStringLiteral("OK"));
}

// A layout clicked in the print dialog's list, the customer typed, then
// printed to PDF.
void StampaScelta(QDialog& d, const SceltaStampa& scelta)
{
    if (auto* lista = d.findChild<QListWidget*>(); lista && lista->isVisible() && scelta.modello < lista->count()) {
        QListWidgetItem* voce = lista->item(scelta.modello);
        lista->scrollToItem(voce);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(voce).center());
        CUtente::Attendi();
    }
    if (auto* cliente = TrovaControllo<QLineEdit>(&d, 1017); cliente && cliente->isVisible())
        CUtente::Scrivi(cliente, scelta.cliente);
    StampaInPdf(d);
}

// Where a print stores its calculation's customer: the newest row of a
// table of an archive of the working folder.
struct Memoria {
    const char* archivio; // under ARCHIVI
    const char* sql;      // the customer of the newest row
};
const Memoria CALCOLI_MONO{"zoza.db", "SELECT CLIENTE FROM CALCOLI ORDER BY IDCALCOLI DESC LIMIT 1"};
const Memoria OFFERTA_TESTA{"zoza.db", "SELECT CLIENTE FROM OFFERTE_TESTA ORDER BY IDOFFER DESC LIMIT 1"};
const Memoria OFFERTA_RIGA{"zoza.db", "SELECT CLIENTE FROM OFFERTE_RIGHE_MONO ORDER BY IDCALCOLI DESC LIMIT 1"};
const Memoria PROGETTO_RECUPERO{"hrecprj.db", "SELECT CLIENTE FROM PROGETTI ORDER BY IDPROGETTO DESC LIMIT 1"};

// One calculation of the journey: how the user types it on its screen and
// has it printed once (the print dialog answered as `scelta` says), and
// where the print stores it.
struct Calcolo {
    const char* nome;
    std::vector<int> modelli; // the layouts printed, one print each
    std::function<void(CUtente&)> stampa;
    std::vector<Memoria> memorie = {};
};

void SchermataMono(CUtente& u)
{
    ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
}

void Acqua(CUtente& u)
{
    SchermataMono(u);
    auto* v = qobject_cast<CMonoView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    // "No glycol", the list's last entry, leaves the list blank.
    CUtente::Scegli(v->m_comboGlicole, v->m_comboGlicole->count() - 1);
    EXPECT_EQ(v->m_comboGlicole->currentIndex(), -1);
    AcquaRefrigerata(u);
}

void Glicole(CUtente& u)
{
    SchermataMono(u);
    auto* v = qobject_cast<CMonoView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    AcquaRefrigerata(u);
    EXPECT_TRUE(CUtente::Scegli(v->m_comboGlicole, QStringLiteral("Propilenico")));
    CUtente::Scrivi(v->m_editGlicole, QStringLiteral("30"));
}

void Vapore(CUtente& u)
{
    Bifase(u, "Cond", "10", "2", "Vapore");
    auto* v = qobject_cast<CCondView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("24"));
    CUtente::Scrivi(v->m_numTLiquido, QStringLiteral("2"));
}

void CondensatoreR410A(CUtente& u)
{
    Bifase(u, "Cond", "30", "3", "R410A");
    CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_editTCondensazione, QStringLiteral("45"));
}

void EvaporatoreR404A(CUtente& u)
{
    Bifase(u, "Evap", "27", "4", "R404A");
    auto* evap = qobject_cast<CEvapView*>(u.Schermata());
    ASSERT_NE(evap, nullptr);
    CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
    CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
}

// A coil typed on its screen and rated with F3; its results sheet's
// "Stampa" prints it.
std::function<void(CUtente&)> Batteria(void (*digita)(CUtente&))
{
    return [digita](CUtente& u) {
        digita(u);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
    };
}

// The dry cooler reached from the Shortcuts bar, which the coil screens show.
CDrycoolerView* DrycoolerDallaSchedaMono(CUtente& u)
{
    SchermataMono(u);
    return DrycoolerCalcolato(u);
}

void Drycooler(CUtente& u)
{
    SchermataMono(u);
    DrycoolerStampato(u);
}

void Multicalcolo(CUtente& u)
{
    Acqua(u);
    MulticalcoloStampato(u, QStringLiteral("Cliente multicalcolo"));
}

void SistemaVapore(CUtente& u)
{
    SchermataMono(u);
    SistemaVaporeStampato(u);
}

// The coil given by its rows swept over the air flow on the capacity analysis and printed.
void AnalisiResa(CUtente& u)
{
    SchermataMono(u);
    auto* v = qobject_cast<CMonoView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    const int dato = v->m_tipoDato->currentIndex(), datoLiquido = v->m_tipoDatoLiquido->currentIndex();
    AcquaRefrigerataPerRanghi(u);
    // The coil's own results sheet is only looked at: the analysis prints.
    g_foglio.chiudi = true;
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    g_foglio.chiudi = false;
    CAnalisiResaView* a = AnalisiResaCalcolata(u);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Righe().size(), 3u);
    ASSERT_TRUE(u.Barra(CAnalisiResaView::ID_STAMPA_BARRA));
    CUtente::Attendi();
    // The single-phase screen asks for the air outlet and pressure drop again, as the other cases type it.
    SchermataMono(u);
    EXPECT_TRUE(CUtente::Scegli(v->m_tipoDato, dato));
    EXPECT_TRUE(CUtente::Scegli(v->m_tipoDatoLiquido, datoLiquido));
}

// What the dry cooler's "Carica offerta" lists first, the newest offer, cell by cell.
QString OffertaPiuRecente(QDialog& d)
{
    auto* elenco = qobject_cast<CLoadData*>(&d) ? TrovaControllo<CLoadCalcolo>(&d, 1041) : nullptr;
    if (!elenco || elenco->Righe() < 1)
        return {};
    QStringList celle;
    for (int c = 1; c <= elenco->Parametri()->NumeroColonne(); ++c)
        celle << elenco->Parametri()->Testo(1, c);
    return celle.join(QLatin1Char('|'));
}

// The dry cooler's first candidate's results sheet: its design limits.
QString LimitiDrycooler(CUtente& u)
{
    CDrycoolerView* v = DrycoolerDallaSchedaMono(u);
    if (!v)
        return {};
    QString letto;
    g_foglio.letto = &letto;
    EXPECT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_RISULTATI));
    CUtente::Attendi();
    g_foglio.letto = nullptr;
    EXPECT_FALSE(letto.isEmpty()) << "no results sheet";
    return letto;
}

void Ottimizzazione(CUtente& u)
{
    Acqua(u);
    CSelectCoilView* o = OttimizzazioneCalcolata(u);
    ASSERT_NE(o, nullptr);
    ASSERT_GE(o->Griglia()->NumeroRighe(), 3) << "candidates listed";
    auto* griglia = TrovaControllo<CSelectCoilGridWnd>(o, 1159);
    if (o->Griglia()->Numero(3, CSelectCoilView::C_STAMPA) == 0.0)
        ASSERT_TRUE(CUtente::ClicCella(griglia, 3, CSelectCoilView::C_STAMPA));
    ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
    CUtente::Attendi();
}


// The rows typed on the multi-calculation screen keep what the user typed,
// and their results, while the user looks at other screens.
void MulticalcoloRestaComeDigitato(CUtente& u)
{
    Acqua(u);
    ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
    auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(CUtente::ScriviCella(m->GrigliaDati(), 2, colonne_dati::PORTATA_ARIA, QStringLiteral("3000")));
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    const CParametriGriglia& r = m->ParametriRisultati();
    ASSERT_GE(r.NumeroRighe(), 2) << "no result";
    const QString potenza = r.Testo(2, colonne_risultati::POTENZA);
    SchermataMono(u);
    ASSERT_NE(OttimizzazioneCalcolata(u), nullptr);
    ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
    ASSERT_EQ(u.Schermata(), m);
    EXPECT_EQ(m->ParametriDati().Numero(2, colonne_dati::PORTATA_ARIA), 3000.0);
    ASSERT_GE(r.NumeroRighe(), 2) << "the results went";
    EXPECT_EQ(r.Testo(2, colonne_risultati::POTENZA), potenza);
}

} // namespace

// The edition is the parameter: each edition's history runs on its own.
class PercorsoStoria : public Percorso, public ::testing::WithParamInterface<int> {
protected:
    // The installation's configuration as it was first laid, put back for
    // each fresh start.
    void FotografaConfigurazione()
    {
        const QString radice = QDir(Lavoro()).filePath(QStringLiteral("../config"));
        QDirIterator it(radice, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            QFile file(f);
            if (file.open(QIODevice::ReadOnly))
                m_configurazione[f] = file.readAll();
        }
    }
    void InstallazioneNuova()
    {
        const QString radice = QDir(Lavoro()).filePath(QStringLiteral("../config"));
        QDirIterator it(radice, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::remove(it.next());
        for (const auto& [f, contenuto] : m_configurazione) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contenuto);
        }
    }

    // The PDF texts `c` printed in the started program: one per layout.
    QStringList Stampa(CUtente& u, const Calcolo& c)
    {
        QStringList testi;
        SCOPED_TRACE(c.nome);
        for (int modello : c.modelli) {
            m_scelta = {modello, QStringLiteral("Cliente %1").arg(QLatin1String(c.nome))};
            // A file of the same name is written over, as the user answers.
            const QDateTime inizio = QDateTime::currentDateTime().addMSecs(-1);
            c.stampa(u);
            const QStringList dopo = File(QStringLiteral("*.PDF"));
            if (dopo.isEmpty() || QFileInfo(dopo.front()).lastModified() < inizio) {
                ADD_FAILURE() << "layout " << modello << ": no PDF printed";
                testi << QString();
                continue;
            }
            FotografaPdf(dopo.front(), QStringLiteral("storia-%1-%2").arg(QLatin1String(c.nome)).arg(modello));
            testi << Mascherato(TestoPdfSulFoglio(dopo.front()));
            // What the print stored is the printed calculation's.
            for (const Memoria& m : c.memorie)
                EXPECT_EQ(Memorizzato(m), m_scelta.cliente) << "layout " << modello << ": " << m.sql;
        }
        return testi;
    }

    // The customer of the newest row `m` names.
    QString Memorizzato(const Memoria& m) const
    {
        QString cliente;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("memoria"));
            db.setDatabaseName(QDir(Lavoro()).filePath(QStringLiteral("ARCHIVI/") + QLatin1String(m.archivio)));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QLatin1String(m.sql)) && q.next())
                    cliente = q.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("memoria"));
        return cliente;
    }

    SceltaStampa m_scelta;
    std::map<QString, QByteArray> m_configurazione;
};

// Each calculation printed first on a fresh installation, then again in one
// program after every other calculation was rated, printed and stored:
// the same data sheet and offer, word for word where they stand on the
// paper, in each edition (LUMO prints no offer of a coil), each stored with
// its own print's customer; the dry cooler's "Carica offerta" lists its
// offer under that customer.
TEST_P(PercorsoStoria, OgniCalcoloStampaLoStessoQualunqueCosaVengaPrima)
{
    Rispondi("CRisultatoSheet", RispondiFoglio);
    Rispondi("CJovDlgStampa", [this](QDialog& d) { StampaScelta(d, m_scelta); });
    Rispondi("CLumoDlgStampa", [this](QDialog& d) { StampaScelta(d, m_scelta); });
    // Each print to a file of its own, named as the user types it.
    int file = 0;
    Rispondi("QFileDialog", [&file](QDialog& d) {
        if (auto* nome = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            CUtente::Scrivi(nome, QStringLiteral("analisi %1.pdf").arg(++file));
        SalvaComeProposto(d);
    });
    QString offerta;
    Rispondi("CLoadData", [&offerta](QDialog& d) {
        offerta = OffertaPiuRecente(d);
        CUtente::Premi(&d, QStringLiteral("Annulla"));
    });
    FotografaConfigurazione();
    const int ditta = GetParam();
    const std::vector<int> modelli = ditta == DITTA_LUMO ? std::vector<int>{0} : std::vector<int>{0, 1};
    const std::vector<Calcolo> calcoli = {
        {"acqua", modelli, Batteria(Acqua)},
        {"glicole", modelli, Batteria(Glicole)},
        {"vapore", modelli, Batteria(Vapore)},
        {"condensatore", modelli, Batteria(CondensatoreR410A)},
        {"evaporatore", modelli, Batteria(EvaporatoreR404A)},
        {"multicalcolo", modelli, Multicalcolo, {CALCOLI_MONO}},
        // The steam-condensate rows, stored with their own customers (none typed).
        {"sistema vapore", modelli, SistemaVapore},
        {"ottimizzazione", modelli, Ottimizzazione, {CALCOLI_MONO}},
        {"recupero", {0}, RecuperoStampato, {PROGETTO_RECUPERO}},
        // The capacity analysis prints under its customer just before the dry cooler prints under its own.
        {"analisi", {0}, AnalisiResa},
        {"drycooler", modelli, Drycooler, {OFFERTA_TESTA, OFFERTA_RIGA}},
    };
    std::map<std::string, QStringList> nuovi;
    for (const Calcolo& c : calcoli) {
        InstallazioneNuova();
        Avvia(ditta, [&](CUtente& u) {
            nuovi[c.nome] = Stampa(u, c);
            // The dry cooler's own limits, in the program that rated nothing else.
            if (std::string_view(c.nome) == "drycooler")
                nuovi["limiti drycooler"] = QStringList{LimitiDrycooler(u)};
        });
    }
    std::map<std::string, QStringList> dopo;
    Avvia(ditta, [&](CUtente& u) {
        for (const Calcolo& c : calcoli) {
            dopo[c.nome] = Stampa(u, c);
            // Right after a refrigerant condenser, the dry cooler's own limits.
            if (std::string_view(c.nome) == "condensatore")
                dopo["limiti drycooler"] = QStringList{LimitiDrycooler(u)};
        }
        offerta.clear();
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_CARICA_OFFERTA));
        EXPECT_TRUE(offerta.contains(QStringLiteral("Cliente drycooler"))) << offerta.toStdString();
        MulticalcoloRestaComeDigitato(u);
        // The first one again, now that every other came before it.
        dopo[calcoli[0].nome] = Stampa(u, calcoli[0]);
    });
    for (const auto& [nome, a] : nuovi) {
        SCOPED_TRACE(nome);
        const QStringList& b = dopo[nome];
        EXPECT_EQ(a.size(), b.size());
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
            EXPECT_FALSE(a[i].isEmpty());
            EXPECT_TRUE(a[i] == b[i]) << "print " << i << " differs:\n" << Differenze(a[i], b[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edizioni, PercorsoStoria, ::testing::Values(DITTA_JOV, DITTA_FENDRIX, DITTA_LUMO),
                         [](const auto& info) {
                             return std::string(info.param == DITTA_JOV       ? "JOV"
                                                : info.param == DITTA_FENDRIX ? "FENDRIX"
                                                                              : "LUMO");
                         });
