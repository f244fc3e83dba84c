// The heat-recovery report: its value and label codes for a calculated system,
// the flows in the units the user typed, the save before printing, and the
// printed two-coil sheet (PDF copied to the build's screenshots/recovery folder).
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>

#include "CJovDlgStampa.h"

#include "ADORecSet.h"
#include "CParametriGriglia.h"
#include "CStampaRecuperi.h"
#include "CValoriRecuperi.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "SchermoDiProva.h"

namespace {

class StampaRecuperi : public SchermoInProva {
protected:
    void SetUp() override
    {
        SchermoInProva::SetUp();
        ASSERT_TRUE(m_lingua.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
    }
    void Calcola(bool verifica = false)
    {
        SistemaInvernale();
        Spunta(1553, verifica);
        Spunta(1554, true);
        m_vista->OnCalcola();
        ASSERT_EQ(m_vista->m_arrSoluzioni.size(), 5u);
        m_messaggi.clear();
    }
    CValoriRecuperi Valori(const DatiStampaRecuperi& d = {}) { return CValoriRecuperi(*m_vista, d, m_lingua); }
    int ProgettiSalvati()
    {
        ADOConn c;
        EXPECT_TRUE(c.Open(QStringLiteral("./ARCHIVI/hrecprj.mdb")));
        ADORecSet rs(&c);
        EXPECT_TRUE(rs.Open(adOpenForwardOnly, QStringLiteral("SELECT count(*) FROM PROGETTI"), adLockReadOnly, adCmdText));
        return rs.GetFieldValue(0).toInt();
    }
    // Prints through the report's driver with the PDF output chosen in its
    // dialog; the PDF written, or "" when none was.
    QString StampaPdf()
    {
        // The test's own PDF folder, emptied first.
        const QString cartella = theApp().GetProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"));
        for (const QString& f : PdfIn(cartella)) QFile::remove(f);
        CSostituisciModali pdf([](QDialog& d) {
            if (auto* j = dynamic_cast<CJovDlgStampa*>(&d)) {
                j->m_bPdf = 1;
                j->m_bAnteprima = 0;
            }
            return static_cast<int>(QDialog::Accepted);
        });
        m_vista->OnComando(CRecoveryView::ID_STAMPA);
        const QStringList fatti = PdfIn(cartella);
        return fatti.size() == 1 ? fatti.front() : QString();
    }
    static QStringList PdfIn(const QString& cartella)
    {
        QStringList file;
        QDirIterator it(cartella, {QStringLiteral("*.pdf")}, QDir::Files);
        while (it.hasNext()) file << it.next();
        return file;
    }
    CLanguage m_lingua;
};

TEST_F(StampaRecuperi, UnaBatteriaPerLatoStampaSoloIPrimiCodiciDiOgniSerie)
{
    Calcola();
    m_vista->m_nSoluzione = 2;
    const CValoriRecuperi v = Valori();
    const recInfo& s = m_vista->m_arrSoluzioni[2];
    const recInfo& r = m_vista->m_arrSoluzioniRipresa[2];
    EXPECT_EQ(v.Valore(1), s.strModello);
    EXPECT_EQ(v.Valore(20), r.strModello);
    EXPECT_EQ(v.Valore(5), QString::asprintf("%.0f kcal/h", std::round(s.potenza)));
    EXPECT_EQ(v.Valore(24), QString::asprintf("%.0f kcal/h", std::round(r.potenza)));
    EXPECT_EQ(v.Valore(11), QString::asprintf("%.0f", s.portataLiquido));
    EXPECT_EQ(v.Valore(15), QString::asprintf("%.0f", r.portataLiquido));
    for (const int c : {2, 3, 4, 6, 7, 8, 12, 13, 14, 21, 22, 23, 25, 26, 27, 16, 17, 18, 77, 78, 79, 127, 128, 129, 51, 56, 91})
        EXPECT_EQ(v.Valore(c), QString()) << c;
    // No verification calculated: its rows have neither captions nor conditions, and the sheet leaves them out.
    for (const int c : {400, 420, 430, 800, 820, 830, CValoriRecuperi::ETICHETTA_VERIFICA + 80,
                        CValoriRecuperi::ETICHETTA_VERIFICA + 48160})
        EXPECT_EQ(v.Valore(c), QString()) << c;
    // The return coil's fin with the return result's fin thickness.
    EXPECT_EQ(v.Valore(38), QString::asprintf("%s %.2f mm", qPrintable(m_vista->m_arrRipresa[0].testoAletta), r.spessoreAletta));
    EXPECT_EQ(v.Valore(46), QString::asprintf("%.0f", std::round(s.dpAria)));
    // Equal coils carry the loop's liquid at their own temperatures: the
    // return coil prints its own liquid pressure drop.
    EXPECT_EQ(v.Valore(87), QString::asprintf("%.2f", std::round(r.dpLiquido * 100.0) / 100.0));
    EXPECT_EQ(v.Valore(47), QString::asprintf("%.2f", std::round(s.dpLiquido * 100.0) / 100.0));
    EXPECT_EQ(v.Valore(150), QString::asprintf("%.0f", s.volumeInterno));
    EXPECT_EQ(v.Valore(12345), QStringLiteral(" ")) << "a code the sheet does not know";
    // Each coil's own efficiency, to a tenth: the return coil cools its air as the supply coil warms its own.
    ASSERT_GT(r.efficienza, 0.0);
    EXPECT_EQ(v.Valore(2020), QString::asprintf("%.1f", std::round(r.efficienza * 1000.0) / 10.0));
}

TEST_F(StampaRecuperi, LePortateTornanoNellUnitaDigitataConLaLoroDensita)
{
    const double portate[] = {9000.0, 9000.0, 9000.0, 11000.0};
    for (int unita = 0; unita <= 3; ++unita) {
        Scrivi(1, {unita, portate[unita], 30.0, 50.0, 1500, 750, 4, 10, 3000});
        infoBatt b;
        ASSERT_TRUE(m_vista->LeggiRiga(1, b));
        EXPECT_NEAR(Valori().PortataNellUnita(b), portate[unita], 0.02 * (unita == 3 ? 1.2 : 1.0)) << unita;
    }
    // Nm3/h of dry air at 20 °C: by the density at 0 °C, not the inlet density.
    const auto gas = CreaGas(1, nullptr, nullptr);
    infoBatt b;
    b.unitaPortata = 1;
    b.portata = 10000.0;
    b.tempIngresso = 20.0;
    EXPECT_NEAR(Valori().PortataNellUnita(b), 10000.0 * gas->Densita(20.0, 0.0, 1.013) / gas->Densita(0.0, 0.0, 1.013), 1e-6);
}

TEST_F(StampaRecuperi, CodiciDiVerificaEDiOfferta)
{
    Calcola(true);
    const CValoriRecuperi v = Valori();
    const recInfo& ds = m_vista->m_arrDettaglio[0];
    EXPECT_EQ(v.Valore(420), QStringLiteral("32.00"));
    EXPECT_EQ(v.Valore(CValoriRecuperi::ETICHETTA_VERIFICA + 80), *v.Descrizione(80));
    EXPECT_EQ(v.Valore(CValoriRecuperi::ETICHETTA_VERIFICA + 48160), m_lingua.GetText(48160));
    EXPECT_EQ(v.Valore(830), QStringLiteral("60.00"));
    EXPECT_EQ(v.Valore(440), QString::asprintf("%.2f", std::round(ds.tAriaUscita * 100.0) / 100.0));
    const recInfo& s = m_vista->m_arrSoluzioni[0];
    EXPECT_EQ(v.Valore(202), QString::asprintf("%.0f/%.0f", std::trunc(std::round((s.efficienzaEco * 100.0 + 0.49) * 10.0) / 10.0),
                                                std::round(s.efficienza * 100.0)));
    // Without the eco efficiency the loop's own efficiency, to a tenth of a per cent.
    m_vista->m_arrSoluzioni[0].efficienzaEco = 0.0;
    EXPECT_EQ(Valori().Valore(202), QString::asprintf("%.1f", std::round(s.efficienza * 1000.0) / 10.0));
    // A verification that failed prints "/".
    m_vista->m_arrDettaglio[0].efficienza = 0.0;
    EXPECT_EQ(Valori().Valore(440), QStringLiteral("/"));
    EXPECT_EQ(Valori().Valore(2010), QStringLiteral("/"));

    m_vista->m_nIdProgetto = 0;
    EXPECT_EQ(v.Valore(30), QStringLiteral(" "));
    m_vista->m_nIdProgetto = 42;
    EXPECT_EQ(v.Valore(30), QStringLiteral("%1-00042").arg(g_strUserName));
    m_vista->m_dMoltiplicatore = 1.0; // below 1.95: the margin prints 00, never a minus sign
    EXPECT_EQ(v.Valore(353), QStringLiteral("%1 00042 00").arg(g_strUserName));
    m_vista->m_dMoltiplicatore = 2.34;
    EXPECT_EQ(v.Valore(353), QStringLiteral("%1 00042 200").arg(g_strUserName));
    EXPECT_EQ(v.Valore(29), QStringLiteral("%1 + 30 % %2").arg(m_lingua.GetText(50010), m_lingua.GetText(30120)));
    EXPECT_EQ(v.Valore(189), QStringLiteral("-20/100 °C"));

    DatiStampaRecuperi d;
    d.cliente = QStringLiteral("Officine Rossi");
    d.note = QString(100, QLatin1Char('n'));
    const CValoriRecuperi conDialogo = Valori(d);
    EXPECT_EQ(conDialogo.Valore(622), QStringLiteral("Officine Rossi"));
    // The customer stays with the system; the configuration keeps none.
    EXPECT_EQ(theApp().GetProfileString(CRecoveryView::SezioneOfferta(g_nDitta), QStringLiteral("CLIENTE")), QString());
    EXPECT_EQ(conDialogo.Valore(1000).size(), 80);
}

TEST_F(StampaRecuperi, CodiciDelleDescrizioni)
{
    Calcola();
    const CValoriRecuperi v = Valori();
    EXPECT_EQ(v.Descrizione(1), m_lingua.GetText(20010));
    EXPECT_EQ(v.Descrizione(8), m_lingua.GetText(72270));
    EXPECT_EQ(v.Descrizione(3111), m_lingua.GetText(20430)) << "Sm3/h typed";
    EXPECT_FALSE(v.Descrizione(4).has_value());
    const int prima = g_sicurezzaSuperficie;
    g_sicurezzaSuperficie = 0;
    EXPECT_EQ(v.Descrizione(16), QString());
    g_sicurezzaSuperficie = 10;
    EXPECT_EQ(v.Descrizione(16), m_lingua.GetText(20550));
    g_sicurezzaSuperficie = prima;
}

// The sheet's own words in the print language, whichever it is: the inlet air
// below the coils' range and the calculation's tolerance.
TEST_F(StampaRecuperi, ITestiDelFoglioNellaLinguaDiStampa)
{
    Calcola();
    m_vista->m_arrMandata[0].tempIngresso = -45.0;
    const QString sezione = CRecoveryView::SezioneOfferta(g_nDitta);
    const struct {
        const char* lingua;
        const char* fuoriCampo;
        const char* tolleranze[3];
    } casi[] = {
        {"Italiano", "Temperatura fuori campo",
         {"Calcolo a tolleranza standard", "Calcolo a tolleranza ridotta", "Calcolo certificato"}},
        {"English", "Wrong temperature",
         {"Standard calculation tolerance", "Reduced tolerance calculation", "Certified calculation"}},
    };
    for (const auto& c : casi) {
        CLanguage lingua;
        ASSERT_TRUE(lingua.Open(QLatin1String(c.lingua), theApp().m_pConnLang));
        const CValoriRecuperi v(*m_vista, {}, lingua);
        EXPECT_EQ(v.Valore(189), QLatin1String(c.fuoriCampo)) << c.lingua;
        for (int tipo = 0; tipo < 3; ++tipo) {
            theApp().WriteProfileInt(sezione, QStringLiteral("TipoCalcolo"), tipo);
            EXPECT_EQ(v.Valore(167), QLatin1String(c.tolleranze[tipo])) << c.lingua << " " << tipo;
        }
    }
}

// Each print is saved as the new project its dialog announces ("Nuovo
// progetto"): a project printed before, or opened, is never written over.
TEST_F(StampaRecuperi, OgniStampaSalvaUnProgettoNuovo)
{
    Calcola(true);
    const int prima = ProgettiSalvati();
    ASSERT_TRUE(TrovaControllo<CGenGridWnd>(m_vista.get(), 1159)->SetCellaCorrente(5, 1));
    const QString primo = StampaPdf();
    ASSERT_FALSE(primo.isEmpty());
    const int id = m_vista->m_nIdProgetto;
    EXPECT_GT(id, 0);

    // The first project opened again, its supply flow changed, printed.
    m_vista->SetSceltaProgetto([id](ADORecSet&) { return id; });
    m_vista->OnComando(CRecoveryView::ID_APRI);
    ASSERT_EQ(m_vista->m_nIdProgetto, id);
    ASSERT_TRUE(Ingresso().ImpostaDaUtente(1, 2, QStringLiteral("12000")).ok);
    m_vista->OnCalcola();
    ASSERT_FALSE(m_vista->m_arrSoluzioni.empty());
    ASSERT_TRUE(TrovaControllo<CGenGridWnd>(m_vista.get(), 1159)->SetCellaCorrente(5, 1));
    const QString secondo = StampaPdf();
    ASSERT_FALSE(secondo.isEmpty());
    EXPECT_EQ(ProgettiSalvati(), prima + 2) << "the second print is a project of its own";
    EXPECT_GT(m_vista->m_nIdProgetto, id);
    ADOConn c;
    ASSERT_TRUE(c.Open(QStringLiteral("./ARCHIVI/hrecprj.mdb")));
    ADORecSet rs(&c);
    ASSERT_TRUE(rs.Open(adOpenForwardOnly,
                        QStringLiteral("SELECT count(*) FROM [BATTERIE DI MANDATA] WHERE IDPROGETTO = %1").arg(id),
                        adLockReadOnly, adCmdText));
    EXPECT_EQ(rs.GetFieldValue(0).toInt(), 1) << "the first project keeps its coil";
    EXPECT_EQ(m_vista->m_nSoluzione, 1);
    EXPECT_GT(QFileInfo(secondo).size(), 5000);
    // The filled sheet shows solution 2, the one of the current cell, and no directive is left.
    const CParametriGriglia& f = m_vista->m_pStampa->Griglia();
    bool modello = false;
    for (int r = 1; r <= f.NumeroRighe(); ++r) {
        for (int c = 1; c <= f.NumeroColonne(); ++c) {
            modello = modello || f.Testo(r, c) == m_vista->m_arrSoluzioni[1].strModello;
            EXPECT_FALSE(f.Testo(r, c).contains(QRegularExpression(QStringLiteral("/[vd][0-9]")))) << r << "," << c;
        }
    }
    EXPECT_TRUE(modello);
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    QFile::remove(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/recovery_foglio.pdf"));
    EXPECT_TRUE(QFile::copy(secondo, QStringLiteral(PLUVINA_SCREENSHOT_DIR "/recovery_foglio.pdf")));
}

TEST_F(StampaRecuperi, ConLeRegoleDiCostruzioneDelDocumento)
{
    m_vista->SetRegole(nullptr);
    Calcola(true);
    for (std::size_t n = 0; n < m_vista->m_arrSoluzioni.size(); ++n) {
        const recInfo& s = m_vista->m_arrSoluzioni[n];
        EXPECT_FALSE(s.strModello.isEmpty()) << n;
        EXPECT_GT(s.peso, 10.0) << n;
        EXPECT_GT(s.volumeInterno, 1.0) << n << " litres";
        EXPECT_GT(s.profondita, s.ranghi * 20.0) << n << " mm";
        EXPECT_GT(s.lunghezzaTotale, s.lunghezza) << n;
        EXPECT_GT(s.prezzo, 0.0) << n;
        if (n > 0) {
            EXPECT_GT(s.peso, m_vista->m_arrSoluzioni[n - 1].peso) << "more rows weigh more";
        }
    }
    const QString pdf = StampaPdf();
    ASSERT_FALSE(pdf.isEmpty());
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    QFile::remove(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/recovery_foglio_regole.pdf"));
    EXPECT_TRUE(QFile::copy(pdf, QStringLiteral(PLUVINA_SCREENSHOT_DIR "/recovery_foglio_regole.pdf")));
}

TEST_F(StampaRecuperi, SenzaSalvataggioNienteStampa)
{
    Calcola();
    // The project database is gone: the save fails, the user is told once,
    // nothing prints.
    const QString archivio = QStringLiteral("./ARCHIVI/hrecprj.db");
    ASSERT_TRUE(QFile::rename(archivio, archivio + QStringLiteral(".via")));
    const QString pdf = StampaPdf();
    ASSERT_TRUE(QFile::rename(archivio + QStringLiteral(".via"), archivio));
    EXPECT_TRUE(pdf.isEmpty());
    EXPECT_EQ(m_vista->m_nIdProgetto, 0);
    ASSERT_EQ(m_messaggi.size(), 1u) << "the database says why; the print adds no box of its own";
}

// A print keeps to the system: the multiplier other screens start with stays
// as it was, and a project opened again prints under its own texts, not under
// those another calculation's print left in the configuration, which it
// leaves as they are.
TEST_F(StampaRecuperi, LaStampaTieneIlMoltiplicatoreEITestiDelSistema)
{
    const QString sezione = CRecoveryView::SezioneOfferta(g_nDitta);
    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), 150);
    Calcola();
    m_vista->m_testiOfferta = TestiOfferta{};
    m_vista->m_testiOfferta->cliente = QStringLiteral("Officine Rossi");
    ScriviEdit(1036, QStringLiteral("2"));
    ASSERT_TRUE(TrovaControllo<CGenGridWnd>(m_vista.get(), 1159)->SetCellaCorrente(2, 1));
    ASSERT_FALSE(StampaPdf().isEmpty());
    EXPECT_DOUBLE_EQ(m_vista->m_dMoltiplicatore, 2.0);
    EXPECT_EQ(theApp().GetProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), 0), 150);
    const int id = m_vista->m_nIdProgetto;
    ASSERT_GT(id, 0);

    theApp().WriteProfileString(sezione, QStringLiteral("CLIENTE"), QStringLiteral("Cliente altrui"));
    m_vista->OnNuovo();
    m_vista->SetSceltaProgetto([id](ADORecSet&) { return id; });
    m_vista->OnComando(CRecoveryView::ID_APRI);
    ASSERT_EQ(m_vista->m_nIdProgetto, id);
    EXPECT_EQ(theApp().GetProfileString(sezione, QStringLiteral("CLIENTE")), QStringLiteral("Cliente altrui"));
    m_vista->OnCalcola();
    ASSERT_FALSE(m_vista->m_arrSoluzioni.empty());
    ASSERT_TRUE(TrovaControllo<CGenGridWnd>(m_vista.get(), 1159)->SetCellaCorrente(2, 1));
    QString cliente;
    CSostituisciModali dialogo([&](QDialog& d) {
        if (auto* j = dynamic_cast<CJovDlgStampa*>(&d))
            cliente = j->m_strCliente;
        return static_cast<int>(QDialog::Rejected);
    });
    m_vista->OnComando(CRecoveryView::ID_STAMPA);
    EXPECT_EQ(cliente, QStringLiteral("Officine Rossi"));
}

} // namespace
