// A second working day, on the paths the first one left: two programs on one
// calculation file, the price list with a multiplier typed, and LUMO
// condensers of two refrigerants rated in turn with the batch between them.
// After every step the stores are read and the documents' text read back, as
// the user reads them.
#include "CCondView.h"
#include "CEditHNum.h"
#include "CListiniView.h"
#include "CMonoView.h"
#include "CMultiCalcView.h"
#include "ComandiFrame.h"
#include "GiornataDue.h"

#include <QLabel>
#include <QRegularExpression>
#include <iostream>

using namespace ComandiFrame;

// Two programs on one calculation file, both on the same calculation. Each
// save in place the other did not see is refused, saying who saved and when,
// and the user's choice is kept; a reprint of an unchanged calculation stores
// nothing; Stampa Tutti prints the project it was asked for, whatever the
// other program saves meanwhile; every number names its own calculation.
TEST_F(GiornataDue, DueProgrammiSulloStessoArchivio)
{
    QStringList visto;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        m_archivi->Rileggi();
        const int id1 = PrimoProgetto(u, QStringLiteral("K101"), QStringLiteral("1 A stampa un nuovo progetto"));
        ASSERT_GT(id1, 0);
        const QString progetto = Valore(QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE IDCALC = %1").arg(id1));
        const auto portata = [this](int id) {
            return Valore(QStringLiteral("SELECT PORTATAARIA FROM CALCOLI WHERE IDCALCOLI = %1").arg(id)).toDouble();
        };

        CCollega b(QDir(Lavoro()).absoluteFilePath(QStringLiteral("ARCHIVI/zoza.db")));
        b.Fai(QStringLiteral("apri %1").arg(id1));

        // A changes the calculation and saves it in place.
        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("5500"));
        m_salva = MODIFICHE;
        m_etichetta.clear();
        u.Tasto(Qt::Key_F3);
        QString t = Controlla(QStringLiteral("2 A salva le modifiche"));
        EXPECT_EQ(Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).size(), 1);
        EXPECT_EQ(portata(id1), 5500.0);
        EXPECT_EQ(Numeri(t), QList<qint64>{id1});

        // B, on the calculation as it loaded it, saves its own change in place:
        // told who saved it and when, B keeps its work as a new calculation.
        b.Fai(QStringLiteral("portata 6500"));
        b.Fai(QStringLiteral("scelta 1"));
        auto r = b.Fai(QStringLiteral("stampa modifiche K102"));
        visto << QStringLiteral("3 B: ") + r.value(QStringLiteral("messaggi"));
        EXPECT_TRUE(r.value(QStringLiteral("messaggi")).contains(QStringLiteral(" %1 ").arg(id1))) << r.value(QStringLiteral("messaggi")).toStdString();
        EXPECT_TRUE(r.value(QStringLiteral("messaggi")).contains(g_strUserName)) << r.value(QStringLiteral("messaggi")).toStdString();
        const int id2 = r.value(QStringLiteral("id")).toInt();
        t = Controlla(QStringLiteral("3 B salva le modifiche sopra quelle di A"), r.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        EXPECT_EQ(portata(id1), 5500.0) << "A's save was written over";
        EXPECT_NE(id2, id1);
        EXPECT_EQ(portata(id2), 6500.0);
        EXPECT_EQ(Numeri(t), QList<qint64>{id2});

        // B opens the calculation again; A saves a new revision of it; B prints it again as it is.
        b.Fai(QStringLiteral("apri %1").arg(id1));
        CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("6000"));
        m_salva = MODIFICHE;
        m_revisione = true;
        u.Tasto(Qt::Key_F3);
        m_revisione = false;
        t = Controlla(QStringLiteral("4 A salva una nuova revisione"));
        const int id3 = Ultimo(Lavoro(), "CALCOLI");
        EXPECT_EQ(Righe(QStringLiteral("SELECT IDCALCOLI FROM REVISIONI WHERE IDCALCOLIFIRST = %1 AND IDCALCOLI = %2").arg(id1).arg(id3)).size(), 1);
        EXPECT_EQ(Numeri(t), QList<qint64>{id3});
        r = b.Fai(QStringLiteral("stampa proposta -"));
        t = Controlla(QStringLiteral("5 B ristampa il calcolo come lo ha aperto"), r.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        visto << QStringLiteral("5 B: proposta %1 id %2 messaggi %3").arg(r.value(QStringLiteral("proposta")), r.value(QStringLiteral("id")), r.value(QStringLiteral("messaggi")));
        EXPECT_EQ(Ultimo(Lavoro(), "CALCOLI"), id3) << "a reprint stored a copy";
        EXPECT_EQ(Numeri(t), QList<qint64>{id1});

        // B starts a project of its own.
        b.Fai(QStringLiteral("portata 5800"));
        r = b.Fai(QStringLiteral("stampa progetto K103"));
        const int id4 = r.value(QStringLiteral("id")).toInt();
        t = Controlla(QStringLiteral("6 B stampa un nuovo progetto"), r.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        EXPECT_EQ(Numeri(t), QList<qint64>{id4});

        // A prints its project with Stampa Tutti; while its print window is
        // open B saves a change of its own calculation.
        QMap<QString, QString> salvaB;
        m_durante = [&] {
            b.Fai(QStringLiteral("portata 5900"));
            salvaB = b.Fai(QStringLiteral("stampa modifiche -"));
        };
        m_salva = 0;
        m_messaggi.clear();
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        for (const auto& m : m_messaggi)
            visto << QStringLiteral("7 A messaggio: ") + m.testo;
        const QString tuttiA = Controlla(QStringLiteral("7 A Stampa Tutti"));
        t = Controlla(QStringLiteral("7 B salva"), salvaB.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        visto << QStringLiteral("7 B salva: %1, messaggi %2").arg(salvaB.value(QStringLiteral("pdf")), salvaB.value(QStringLiteral("messaggi")));
        QList<qint64> delProgetto;
        for (const QString& id : Righe(QStringLiteral("SELECT IDCALC FROM [CALCOLI PER PROGETTO] WHERE IDPROGETTO = %1 ORDER BY IDCALC").arg(progetto)))
            delProgetto << id.toLongLong();
        EXPECT_EQ(delProgetto, (QList<qint64>{id1, id2, id3}));
        EXPECT_EQ(Numeri(tuttiA), delProgetto) << "A's Stampa Tutti";
        EXPECT_EQ(Numeri(t), QList<qint64>{id4}) << "B's print";
        EXPECT_EQ(portata(id4), 5900.0) << "B's save";
        EXPECT_EQ(Ultimo(Lavoro(), "CALCOLI"), id4) << "B's save stored a copy";
    });
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
    if (HasFailure())
        std::cout << visto.join(QLatin1Char('\n')).toStdString() << std::endl;
}

// A change printed with "Modifiche a calcolo corrente" onto a sheet already
// there, and Annulla at the question whether to replace it: the stores and
// the sheet stay as they were. Printed again and the sheet replaced, the
// change is stored in place, with no question of another user's save.
TEST_F(GiornataDue, AnnullaSulFileEsistenteNonTieneIlSalvataggio)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        m_archivi->Rileggi();
        AcquaRefrigerata(u);
        m_salva = NUOVO_PROGETTO;
        m_etichetta = QStringLiteral("K201");
        u.Tasto(Qt::Key_F3);
        Controlla(QStringLiteral("1 stampa un nuovo progetto"));
        const int id = Ultimo(Lavoro(), "CALCOLI");
        ASSERT_GT(id, 0);
        const auto portata = [&] {
            return Valore(QStringLiteral("SELECT PORTATAARIA FROM CALCOLI WHERE IDCALCOLI = %1").arg(id)).toDouble();
        };
        const double prima = portata();

        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("5500"));
        m_salva = MODIFICHE;
        m_etichetta.clear();
        m_messaggi.clear();
        m_rispostaMessaggi = IDCANCEL;
        u.Tasto(Qt::Key_F3);
        m_rispostaMessaggi = IDOK;
        ASSERT_EQ(m_messaggi.size(), 1u);
        EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("esiste già"))) << m_messaggi[0].testo.toStdString();
        EXPECT_EQ(ScrittiDopo(m_prima, QStringLiteral("*.[pP][dD][fF]")), QStringList()) << "a sheet was written";
        EXPECT_EQ(m_archivi->Rileggi(), QStringList()) << "the cancelled print changed the stores";
        EXPECT_EQ(portata(), prima);
        EXPECT_EQ(Ultimo(Lavoro(), "CALCOLI"), id);
        Controlla(QStringLiteral("2 annulla sul file esistente"));

        m_messaggi.clear();
        m_rispostaMessaggi = IDYES;
        u.Tasto(Qt::Key_F3);
        m_rispostaMessaggi = IDOK;
        const QString t = Controlla(QStringLiteral("3 sostituisce il foglio"));
        ASSERT_EQ(m_messaggi.size(), 1u);
        EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("esiste già"))) << m_messaggi[0].testo.toStdString();
        EXPECT_EQ(portata(), 5500.0);
        EXPECT_EQ(Ultimo(Lavoro(), "CALCOLI"), id);
        EXPECT_EQ(Numeri(t), QList<qint64>{id});
    });
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
}

class GiornataDueListino : public GiornataDue, public ::testing::WithParamInterface<int> {};

namespace {

// The amount of a price text ("€ 1.234,56", "USD 1,234.56"): its digits only.
QString Cifre(const QString& prezzo)
{
    QString c;
    for (const QChar ch : prezzo)
        if (ch.isDigit())
            c += ch;
    return c;
}

} // namespace

// The price list with a multiplier typed: one out of range is refused and
// changes no price, one below the least is raised to it; the prices follow
// the multiplier and the currency, and the printed list holds the prices,
// the total and the currency the screen shows.
TEST_P(GiornataDueListino, MoltiplicatoreEValutaSulFoglio)
{
    QStringList visto;
    Avvia(GetParam(), [&](CUtente& u) {
        m_archivi->Rileggi();
        ASSERT_TRUE(u.Scorciatoia(ID_LISTINI));
        auto* listini = qobject_cast<CListiniView*>(u.Schermata());
        ASSERT_NE(listini, nullptr);
        const auto prezzo = [listini](int riga) {
            double p = -1.0;
            return listini->Listino().Prezzo(riga, p) ? p : -1.0;
        };
        CUtente::Scrivi(listini->m_moltiplicatore, QStringLiteral("2.5"));
        CoilNelListino(*listini);
        ASSERT_TRUE(CUtente::Premi(listini, g_language.GetText(80230)));
        ASSERT_EQ(listini->Listino().Righe(), 1);
        const double a25 = prezzo(1);
        visto << QStringLiteral("a 2.5: %1 (%2)").arg(a25).arg(listini->m_prezzo->text());
        ASSERT_GT(a25, 0.0) << listini->m_prezzo->text().toStdString();

        // Out of range: refused, the price stays.
        m_messaggi.clear();
        CUtente::Scrivi(listini->m_moltiplicatore, QStringLiteral("12"));
        EXPECT_EQ(m_messaggi.size(), 1u);
        EXPECT_DOUBLE_EQ(prezzo(1), a25);
        // Below the least: raised to 1.70, and the line repriced at it.
        m_messaggi.clear();
        CUtente::Scrivi(listini->m_moltiplicatore, QStringLiteral("1.5"));
        EXPECT_EQ(m_messaggi.size(), 1u);
        const double a170 = prezzo(1);
        visto << QStringLiteral("a 1.5: %1 campo %2").arg(a170).arg(listini->m_moltiplicatore->text());
        EXPECT_LT(a170, a25);
        // The same coil added now is priced as the line repriced.
        CoilNelListino(*listini);
        ASSERT_TRUE(CUtente::Premi(listini, g_language.GetText(80230)));
        ASSERT_EQ(listini->Listino().Righe(), 2);
        EXPECT_DOUBLE_EQ(prezzo(2), a170);

        CUtente::Scrivi(listini->m_moltiplicatore, QStringLiteral("3"));
        const double a3 = prezzo(1);
        EXPECT_GT(a3, a25);
        EXPECT_DOUBLE_EQ(prezzo(2), a3);
        // In dollars: the exchange rate of the currency, the line repriced.
        ASSERT_TRUE(CUtente::Scegli(listini->m_valuta, QStringLiteral("USD")));
        const double cambio = listini->m_cambio->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        const double dollari = prezzo(1);
        visto << QStringLiteral("USD: %1 cambio %2").arg(dollari).arg(cambio);
        EXPECT_NEAR(dollari * cambio, a3, 0.02 * a3);
        EXPECT_DOUBLE_EQ(prezzo(2), dollari);
        CoilNelListino(*listini, 1500);
        ASSERT_TRUE(CUtente::Premi(listini, g_language.GetText(80230)));
        ASSERT_EQ(listini->Listino().Righe(), 3);

        QStringList mostrati;
        for (int r = 1; r <= 3; ++r) {
            listini->OnRigaCliccata(r);
            mostrati << listini->m_prezzo->text();
        }
        const QString totale = listini->m_totale->text();
        visto << QStringLiteral("sullo schermo: %1 totale %2").arg(mostrati.join(QStringLiteral("; ")), totale);

        m_etichetta = QStringLiteral("K301");
        ASSERT_TRUE(u.Barra(CListiniView::ID_STAMPA));
        CUtente::Attendi();
        const QString t = Controlla(QStringLiteral("listino stampato"));
        visto << t.left(3000);
        ASSERT_FALSE(t.isEmpty()) << "nothing printed";
        QSet<QString> importi;
        for (const QString& parola : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            importi.insert(Cifre(parola));
        for (const QString& p : mostrati + QStringList{totale}) {
            EXPECT_TRUE(p.startsWith(QStringLiteral("USD"))) << p.toStdString();
            EXPECT_TRUE(importi.contains(Cifre(p))) << p.toStdString() << " not on the printed list";
        }
        EXPECT_TRUE(t.contains(QStringLiteral("USD"))) << "the printed list does not name its currency";
        EXPECT_FALSE(t.contains(QStringLiteral("€"))) << "the printed list names the euro";
    });
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
    if (HasFailure())
        std::cout << visto.join(QLatin1Char('\n')).toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Ditte, GiornataDueListino, ::testing::Values(DITTA_JOV, DITTA_FENDRIX));

namespace {

// A condenser of `refrigerante` condensing at 45 °C, typed on the condenser screen.
void CondensatoreLumo(CUtente& u, const char* refrigerante)
{
    Bifase(u, "Cond", "30", "3", refrigerante);
    auto* cond = qobject_cast<CCondView*>(u.Schermata());
    ASSERT_NE(cond, nullptr);
    CUtente::Scrivi(cond->m_editTCondensazione, QStringLiteral("45"));
}

} // namespace

// LUMO condensers of two refrigerants rated in turn, the batch between them
// asking "Sostituire la riga 2?" and told No: each condenser printed twice,
// with other work between, prints the same capacity and flows each time.
TEST_F(GiornataDue, CondensatoriLumoStampatiDueVolte)
{
    QStringList visto;
    QMap<QString, QStringList> stampe;
    // The lines of a sheet that hold a capacity or a flow.
    const auto rese = [](const QString& t) {
        QStringList r;
        for (const QString& riga : t.split(QLatin1Char('\n')))
            if (riga.contains(QStringLiteral("kW")) || riga.contains(QStringLiteral("kg/h")))
                r << riga.simplified();
        return r;
    };
    Avvia(DITTA_LUMO, [&](CUtente& u) {
        m_archivi->Rileggi();
        int etichetta = 401;
        const auto stampa = [&](const char* refrigerante, const QString& passo) {
            CondensatoreLumo(u, refrigerante);
            m_risultatiStampa = true;
            m_salva = etichetta == 401 ? NUOVO_PROGETTO : NUOVO_CALCOLO;
            m_etichetta = QStringLiteral("K%1").arg(etichetta++);
            u.Tasto(Qt::Key_F3);
            const QString t = Controlla(passo);
            QStringList detti;
            for (const auto& m : m_messaggi)
                detti << m.testo;
            EXPECT_FALSE(t.isEmpty()) << passo.toStdString() << ": nothing printed; " << m_dialoghi.join(QLatin1Char(',')).toStdString()
                                      << " " << detti.join(QLatin1Char('|')).toStdString() << " " << (u.Schermata() ? u.Schermata()->metaObject()->className() : "");
            stampe[QLatin1String(refrigerante)] << rese(t).join(QLatin1Char('\n'));
        };
        stampa("R134a", QStringLiteral("1 R134a"));
        stampa("R404A", QStringLiteral("2 R404A"));

        // The batch opened on the condenser and rated; another condenser
        // rated; back on the batch, "Sostituire la riga 2?" answered No.
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* multi = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(multi, nullptr);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        CondensatoreLumo(u, "R134a");
        m_risultatiStampa = false;
        u.Tasto(Qt::Key_F3);
        m_messaggi.clear();
        m_rispostaMessaggi = IDNO;
        ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        m_rispostaMessaggi = IDOK;
        ASSERT_EQ(m_messaggi.size(), 1u) << "the batch did not ask to replace row 2";
        EXPECT_TRUE(m_messaggi.front().testo.contains(QStringLiteral("riga 2"))) << m_messaggi.front().testo.toStdString();
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        Controlla(QStringLiteral("3 calcoli multipli"));

        stampa("R134a", QStringLiteral("4 R134a di nuovo"));
        stampa("R404A", QStringLiteral("5 R404A di nuovo"));
        stampa("R134a", QStringLiteral("6 R134a ancora"));
    });
    for (auto it = stampe.cbegin(); it != stampe.cend(); ++it) {
        ASSERT_GE(it.value().size(), 2) << it.key().toStdString();
        for (int i = 1; i < it.value().size(); ++i)
            EXPECT_EQ(it.value()[0], it.value()[i]) << it.key().toStdString() << " print " << i + 1 << ":\n"
                                                    << Differenze(it.value()[0], it.value()[i]);
    }
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
    if (HasFailure())
        std::cout << visto.join(QLatin1Char('\n')).toStdString() << std::endl;
}
