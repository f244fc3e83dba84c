// The drawing screens driven headless: the LUMO drawing register, its save
// dialog, the title-block dialog, the drawing picker and the drawing control.
#include "ADORecSet.h"
#include "Batterie.h"
#include "CDAOCombo.h"
#include "CDisegniLumoView.h"
#include "CDisegnoCtl.h"
#include "CGrigliaWnd.h"
#include "CInfoStampaDlg.h"
#include "CLanguage.h"
#include "CRegistroDisegni.h"
#include "CSalvaDisegno.h"
#include "CSceltaDisegno.h"
#include "CampiAttacco.h"
#include "IdControllo.h"
#include "Messaggi.h"

#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Fotografa(QWidget& w, const QString& nome)
{
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    ASSERT_TRUE(w.grab().save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/") + nome + QStringLiteral(".png")));
}

template <class T = QWidget>
T* Controllo(QWidget& w, int id)
{
    T* c = qobject_cast<T*>(TrovaControllo(&w, id));
    EXPECT_NE(c, nullptr) << id;
    return c;
}

// Chooses the item of `combo` with that value, as the user does.
void Scegli(CDAOCombo* combo, long valore)
{
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        if (combo->RetrieveValue() == valore) {
            emit combo->activated(i);
            return;
        }
    }
    ADD_FAILURE() << "no item " << valore;
}

QStringList Voci(QComboBox* c)
{
    QStringList voci;
    for (int i = 0; i < c->count(); ++i)
        voci << c->itemText(i);
    return voci;
}

qlonglong Valore(const QString& sql, const QVariantList& valori = {})
{
    ADORecSet rs(CAmbienteDisegno::Istanza().App().m_pConnDisegni);
    EXPECT_TRUE(rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly));
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).toLongLong();
}

} // namespace

TEST(Schermate, DrawingRegisterOfTheLumoEdition)
{
    using namespace campiAttacco;
    auto doc = DocumentoProva(DITTA_LUMO, MONOFASE);
    doc->m_nIdCalcolo = 501;
    doc->m_nCategoria = 1;
    doc->m_nIdDisegno = 121;
    geom& g = doc->m_geom;
    TipoConnessione(g.attaccoIn) = TipoConnessione(g.attaccoOut) = 2;
    g.attaccoIn.materiale = g.attaccoOut.materiale = 1;
    Materiale2(g.attaccoIn) = 17;
    ImpostaIndiceDiametro(g.attaccoIn, 6);
    ImpostaIndiceDiametro(g.attaccoOut, 6);
    IdDescrizione(g.attaccoIn) = 5;
    IdDescrizione(g.attaccoOut) = 4;
    doc->m_strFinitura = QStringLiteral("Verniciatura RAL 9002");

    CDisegniLumoView vista(doc.get());
    vista.resize(1280, 800);
    vista.OnInitialUpdate();
    // Activated from a calculation tab: the drawing, lists and revisions load.
    EXPECT_EQ(SendMessage(&vista, WM_TAB_ATTIVATO, 1, 5), 1);
    EXPECT_EQ(SendMessage(&vista, WM_TAB_ATTIVATO, 6, 5), 0);
    EXPECT_EQ(LibreriaDisegni(*doc)->m_nIdDisegno, 121);
    EXPECT_EQ(Controllo<CDisegnoCtl>(vista, 1251)->m_pDisegno, LibreriaDisegni(*doc));
    auto* tipo = Controllo<CDAOCombo>(vista, 1041);
    auto* materiale = Controllo<CDAOCombo>(vista, 1042);
    auto* materiale2 = Controllo<CDAOCombo>(vista, 1049);
    auto* ingresso = Controllo<CDAOCombo>(vista, 1043);
    auto* uscita = Controllo<CDAOCombo>(vista, 1170);
    EXPECT_EQ(tipo->currentText(), QStringLiteral("Tubo liscio da saldare"));
    EXPECT_EQ(materiale->RetrieveValue(), 1);
    EXPECT_EQ(materiale2->RetrieveValue(), 17);
    EXPECT_EQ(vista.m_nUnitaDiametri, 1);
    EXPECT_EQ(ingresso->currentText(), QStringLiteral("42 mm"));
    EXPECT_EQ(Controllo<CDAOCombo>(vista, 1044)->currentText(), QStringLiteral("Tubo con bicchiere a saldare"));
    EXPECT_EQ(Controllo<QPlainTextEdit>(vista, 1054)->toPlainText(), doc->m_strFinitura);
    EXPECT_EQ(Controllo<CDAOCombo>(vista, 1010)->count(), 0);
    Fotografa(vista, QStringLiteral("registro_disegni_lumo"));

    // Another material: DN sizes at the same positions; threaded: inches, one material.
    Scegli(materiale, 6);
    EXPECT_EQ(vista.m_nUnitaDiametri, 2);
    EXPECT_EQ(Voci(ingresso).first(), QStringLiteral("DN10"));
    EXPECT_EQ(ingresso->currentIndex(), 6);
    Scegli(materiale, 1);
    EXPECT_EQ(Voci(uscita).first(), QStringLiteral("12 mm"));
    Scegli(tipo, 1);
    EXPECT_EQ(vista.m_nUnitaDiametri, 3);
    EXPECT_EQ(Voci(ingresso).first(), QStringLiteral("1/4\""));
    EXPECT_TRUE(materiale2->isHidden());
    Scegli(tipo, 2);
    EXPECT_FALSE(materiale2->isHidden());
    // The outlet follows the inlet.
    Scegli(ingresso, 9);
    EXPECT_EQ(uscita->RetrieveValue(), 9);

    // Saved as a new drawing: the only choice while the calculation has no revision.
    const qlonglong disegni = Valore(QStringLiteral("SELECT COUNT(*) FROM DISEGNI"));
    int offerte = -1;
    CSostituisciModali modali([&offerte](QDialog& d) {
        auto& salva = dynamic_cast<CSalvaDisegno&>(d);
        offerte = salva.m_nScelte;
        salva.accept();
        return salva.result();
    });
    EXPECT_TRUE(vista.OnComando(CDisegniLumoView::ID_SALVA));
    EXPECT_EQ(offerte, CRegistroDisegni::NUOVO_DISEGNO);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM DISEGNI")), disegni + 1);
    const int revisione = doc->m_nIdRevisione;
    EXPECT_EQ(Valore(QStringLiteral("SELECT ATTIN FROM REVISIONI WHERE IDREVISIONE = ?1"), {revisione}), 9);
    EXPECT_EQ(Valore(QStringLiteral("SELECT MATATTACCHI1 FROM REVISIONI WHERE IDREVISIONE = ?1"), {revisione}), 17);
    EXPECT_EQ(Controllo<CDAOCombo>(vista, 1010)->count(), 1);
    EXPECT_TRUE(Controllo<CDAOCombo>(vista, 1010)->currentText().startsWith(QStringLiteral("Rev.N°0")));

    // Loaded again, the second material stays what was stored and is saved again.
    vista.OnUpdate(CDisegniLumoView::HINT_AGGIORNA);
    EXPECT_EQ(materiale2->RetrieveValue(), 17);
    CSostituisciModali nuovaRevisione([&offerte](QDialog& d) {
        auto& salva = dynamic_cast<CSalvaDisegno&>(d);
        offerte = salva.m_nScelte;
        TrovaControllo(&salva, 1069)->setProperty("checked", true);
        salva.accept();
        return salva.result();
    });
    EXPECT_TRUE(vista.OnComando(CDisegniLumoView::ID_SALVA));
    EXPECT_EQ(offerte, CRegistroDisegni::REVISIONE_CORRENTE | CRegistroDisegni::NUOVA_REVISIONE);
    EXPECT_EQ(Valore(QStringLiteral("SELECT REVISIONE FROM REVISIONI WHERE IDREVISIONE = ?1"), {doc->m_nIdRevisione}), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT MATATTACCHI1 FROM REVISIONI WHERE IDREVISIONE = ?1"), {doc->m_nIdRevisione}),
              17);
    EXPECT_EQ(Controllo<CDAOCombo>(vista, 1010)->count(), 2);

    // Cancelled: nothing. No choice: nothing saved, and the user is told so in the working language.
    auto& mostrati = CAmbienteDisegno::Istanza().m_mostrati;
    const qlonglong revisioni = Valore(QStringLiteral("SELECT COUNT(*) FROM REVISIONI"));
    for (const int esito : {-1, 0}) {
        CSostituisciModali risposta([esito](QDialog& d) {
            d.done(esito);
            return esito;
        });
        mostrati.clear();
        vista.OnComando(CDisegniLumoView::ID_SALVA);
        EXPECT_EQ(mostrati.empty(), esito == -1);
    }
    EXPECT_EQ(mostrati.back().testo, QStringLiteral("The drawing was not saved: no way of saving it was chosen. Save "
                                                    "again and choose one."));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM REVISIONI")), revisioni);
    EXPECT_FALSE(vista.OnComando(32795));
    g_nDitta = DITTA_JOV;
}

TEST(Schermate, SaveDialogOffersWhatTheRegisterAllows)
{
    CAmbienteDisegno::Istanza();
    struct caso {
        int scelte;
        int scelta; // radio clicked, 0 none
        int esito;
    } casi[] = {
        {1, 0, 1},
        {6, 0, 2},    // the first choice offered is ticked, never the new drawing it may not save
        {6, 1069, 4},
        {6, 1064, 2}, // a choice not offered cannot be taken
    };
    for (const caso& c : casi) {
        CSalvaDisegno d(c.scelte);
        d.show();
        EXPECT_EQ(Controllo(d, 1064)->isEnabled(), (c.scelte & 1) != 0);
        EXPECT_EQ(Controllo(d, 1069)->isEnabled(), (c.scelte & 4) != 0);
        if (c.scelta)
            Controllo<QRadioButton>(d, c.scelta)->click();
        d.accept();
        EXPECT_EQ(d.result(), c.esito) << c.scelte << " " << c.scelta;
    }
    CSalvaDisegno d(6);
    d.reject();
    EXPECT_EQ(d.result(), -1);
    d.show();
    Fotografa(d, QStringLiteral("salva_disegno"));
}

TEST(Schermate, TitleBlockDialog)
{
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE);
    CAmbienteDisegno& a = CAmbienteDisegno::Istanza();
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), a.App().m_pConnLang));
    doc->m_dim.liquido.nome = "Acqua";
    doc->m_nIdDisegni = 25;
    doc->m_strPosizione = QStringLiteral("Pos. 3");
    doc->m_temperaturaRevisione = 95.0;
    doc->m_pressioneRevisione = 10.0;
    doc->m_pressioneProva = 0.0;

    struct caso {
        int cliente;
        QString lingua, fluido, prova;
    } casi[] = {
        {3, QStringLiteral("Italiano"), QStringLiteral("Acqua"), QStringLiteral("- bar g")},
        {9, QStringLiteral("English"), QStringLiteral("Water"), QStringLiteral("18 bar g")},
    };
    for (const caso& c : casi) {
        doc->m_nIdCliente = c.cliente;
        CInfoStampaDlg d(doc.get());
        d.OnInitDialog();
        EXPECT_EQ(d.m_strLingua.isEmpty() ? QStringLiteral("Italiano") : d.m_strLingua, c.lingua);
        EXPECT_EQ(d.Valore(3), c.fluido);
        EXPECT_EQ(d.Valore(9), c.prova);
        EXPECT_EQ(d.Valore(4), QString::fromStdString(doc->m_geom.codiceBatteria));
        EXPECT_EQ(d.Valore(10), QStringLiteral("SD-25.%1/00").arg(QDate::currentDate().toString(QStringLiteral("yy"))));
        EXPECT_EQ(d.Valore(11), QStringLiteral("95°C"));
        EXPECT_EQ(d.Valore(12), QStringLiteral("10 bar g"));
        EXPECT_TRUE(d.Valore(2).startsWith(QStringLiteral("Alluminio/Rame")));
        EXPECT_TRUE(Controllo(d, 1017)->isHidden());
        if (c.cliente == 9) {
            d.resize(640, 520);
            d.show();
            QCoreApplication::processEvents();
            Fotografa(d, QStringLiteral("informazioni_stampa"));
        }
    }
    doc->m_pressioneProva = 24.0;
    CInfoStampaDlg d(doc.get());
    d.OnInitDialog();
    EXPECT_EQ(d.Valore(9), QStringLiteral("24 bar g"));

    // The additional drawing: picked, then cleared by a cancelled picker.
    const QString file = a.Lavoro() + QStringLiteral("/schema.dwg");
    {
        CSostituisciModali scelta([&file](QDialog& dialogo) {
            static_cast<QFileDialog&>(dialogo).selectFile(file);
            return static_cast<int>(QDialog::Accepted);
        });
        d.OnDisegnoAggiuntivo();
    }
    EXPECT_EQ(d.m_strDisegnoAggiuntivo, file);
    {
        CSostituisciModali annulla([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        d.OnDisegnoAggiuntivo();
    }
    EXPECT_TRUE(d.m_strDisegnoAggiuntivo.isEmpty());
    g_language.Open(QStringLiteral("English"), a.App().m_pConnLang);
}

TEST(Schermate, DrawingPickerAndControl)
{
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE, 4500); // beyond the separator drawing's 4000 mm
    CVarselJOV& d = DisegnoProva(*doc, 1, 121);
    {
        CSostituisciModali modali([](QDialog& dialogo) {
            auto& scelta = dynamic_cast<CSceltaDisegno&>(dialogo);
            QListWidget* elenco = scelta.Elenco();
            QStringList disabilitati;
            for (int i = 0; i < elenco->count(); ++i)
                if (!(elenco->item(i)->flags() & Qt::ItemIsEnabled))
                    disabilitati << elenco->item(i)->data(Qt::UserRole).toString();
            EXPECT_EQ(disabilitati, QStringList{QStringLiteral("125")});
            EXPECT_EQ(scelta.Scelto(), 121);
            scelta.resize(1100, 600);
            scelta.show();
            Fotografa(scelta, QStringLiteral("scelta_disegno"));
            for (int i = 0; i < elenco->count(); ++i)
                if (elenco->item(i)->data(Qt::UserRole).toInt() == 122)
                    elenco->setCurrentRow(i);
            return static_cast<int>(QDialog::Accepted);
        });
        EXPECT_TRUE(d.SelectDrawing(nullptr, 0));
    }
    EXPECT_EQ(d.m_nIdDisegno, 122);
    EXPECT_EQ(d.m_nIdImg, 122);
    ASSERT_FALSE(d.m_elencoQuote.empty());
    EXPECT_EQ(d.m_elencoQuote.front().idQuota, 12201);
    {
        CSostituisciModali annulla([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        EXPECT_FALSE(d.SelectDrawing(nullptr, 0));
    }
    EXPECT_EQ(d.m_nIdDisegno, 122);

    CDisegnoCtl controllo;
    controllo.resize(900, 600);
    controllo.m_pDisegno = &d;
    Fotografa(controllo, QStringLiteral("controllo_disegno"));
    CDisegnoCtl vuoto;
    vuoto.resize(300, 200);
    const QImage bianco = vuoto.grab().toImage();
    EXPECT_EQ(bianco.pixelColor(150, 100), QColor(Qt::white));
}

// The register shows a steam coil's drawing of the steam category, while the
// calculation keeps its own kind, under which it and its revisions are stored.
TEST(Schermate, DrawingCategoryLeavesTheCalculationKind)
{
    auto doc = DocumentoProva(DITTA_LUMO, VAPORE);
    doc->m_nIdCalcolo = 502;
    doc->m_nCategoria = 4;
    doc->m_nIdDisegno = 297;
    ASSERT_EQ(doc->m_nTipoCalcolo, 3);

    CDisegniLumoView vista(doc.get());
    vista.OnInitialUpdate();
    EXPECT_EQ(SendMessage(&vista, WM_TAB_ATTIVATO, 1, 5), 1);
    EXPECT_EQ(LibreriaDisegni(*doc)->Categoria(), 4);
    EXPECT_EQ(LibreriaDisegni(*doc)->m_nIdDisegno, 297);
    EXPECT_EQ(doc->m_nTipoCalcolo, 3);

    ASSERT_TRUE(vista.Registro().SalvaNuovoDisegno());
    EXPECT_EQ(Valore(QStringLiteral("SELECT TIPOCALCOLO FROM REVISIONI WHERE IDREVISIONE = ?1"), {doc->m_nIdRevisione}),
              3);
    vista.CaricaRevisioni();
    EXPECT_FALSE(vista.Registro().m_bSenzaRevisioni);
}
