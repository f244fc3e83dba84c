#include "AiutoTest.h"
#include "CFileGriglia.h"
#include "CTestoGrigliaDifferito.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Tipo = CIntervalloCelle::Tipo;

// A grid using every kind of content the file keeps.
void GrigliaCompleta(CParametriGriglia& g)
{
    RiempiGriglia(g, 6, 5);
    g.SetTesto(0, 1, QStringLiteral("Geometria"));
    g.SetTesto(0, 2, QStringLiteral("Passo — «tubi» ø"));
    g.Copri({0, 2, 0, 4});
    g.Copri({3, 1, 4, 2});
    g.SetNumero(1, 3, 0.1 + 0.2);
    g.SetNumero(1, 4, std::nan(""));
    g.SetNumero(1, 5, -HUGE_VAL);
    g.SetTesto(2, 3, QString());
    g.SetStileStandard(CStileCella().Font(QStringLiteral("Arial"), 9));
    g.SetStileIntestazioneRighe(CStileCella().Font(QStringLiteral("MS Sans Serif"), 7));
    CStileCella ricco;
    ricco.Font(QStringLiteral("Courier New"), 12).Grassetto().Sfondo(QColor(255, 251, 240, 200)).Colore(Qt::red);
    ricco.m_corsivo = true;
    ricco.m_sottolineato = true;
    ricco.m_allineamentoVerticale = AllineamentoVerticale::Basso;
    ricco.m_aCapo = true;
    ricco.m_bordi[BORDO_SOTTO] = CBordo{TrattoBordo::Doppio, 2, Qt::blue};
    ricco.m_bordi[BORDO_SINISTRA] = CBordo{TrattoBordo::Punteggiato, 1, Qt::black};
    g.SetStile(CIntervalloCelle::Cella(2, 2), ricco);
    CStileCella elenco;
    elenco.Controllo(TipoControllo::Elenco);
    elenco.m_scelte = QStringLiteral("1\tRame\n2\tAlluminio");
    elenco.m_colonnaChiave = 0;
    elenco.m_colonnaTesto = 1;
    elenco.m_tutteColonne = true;
    g.SetStile({1, 5, 6, 5, Tipo::Colonne}, elenco);
    g.SetStile({5, 1, 5, 5, Tipo::Righe}, CStileCella().Numero(FormatoNumero::Fisso, 3).SolaLettura());
    CStileCella pulsante;
    pulsante.Controllo(TipoControllo::Pulsante).m_icona = QStringLiteral(":/icone/risultati.png");
    g.SetStile(CIntervalloCelle::Cella(6, 1), pulsante);
    g.SetLarghezzaColonna(2, 150);
    g.SetLarghezzaColonna(0, 20);
    g.SetAltezzaRiga(0, 40);
    g.SetAltezzaRiga(4, 0);
    g.NascondiColonne(4, 4);
    g.NascondiRighe(6, 6);
    g.SetLarghezzaPredefinita(55);
    g.SetSolaLettura(true);
    g.SetRigheFisse(1);
    g.SetNumerazione(true, false);
    CProprietaStampa& s = g.Stampa();
    s.margineSuperiore = 69.0;
    s.lineeVerticali = false;
    s.biancoNero = true;
    s.zoom = 80;
    s.orizzontale = true;
    s.righeInizioPagina = {3, 5};
}

void AttendiUguali(const CParametriGriglia& a, const CParametriGriglia& b)
{
    ASSERT_EQ(a.NumeroRighe(), b.NumeroRighe());
    ASSERT_EQ(a.NumeroColonne(), b.NumeroColonne());
    for (int r = 0; r <= a.NumeroRighe(); ++r) {
        EXPECT_EQ(a.AltezzaRiga(r), b.AltezzaRiga(r)) << r;
        EXPECT_EQ(a.RigaNascosta(r), b.RigaNascosta(r)) << r;
        for (int c = 0; c <= a.NumeroColonne(); ++c) {
            EXPECT_EQ(a.Valore(r, c), b.Valore(r, c)) << r << "," << c;
            EXPECT_EQ(a.StileCompleto(r, c), b.StileCompleto(r, c)) << r << "," << c;
            EXPECT_EQ(a.StileProprio(r, c), b.StileProprio(r, c)) << r << "," << c;
            EXPECT_EQ(a.TestoMostrato(r, c), b.TestoMostrato(r, c)) << r << "," << c;
        }
    }
    for (int c = 0; c <= a.NumeroColonne(); ++c) {
        EXPECT_EQ(a.LarghezzaColonna(c), b.LarghezzaColonna(c)) << c;
        EXPECT_EQ(a.ColonnaNascosta(c), b.ColonnaNascosta(c)) << c;
    }
    EXPECT_EQ(a.Coperture(), b.Coperture());
    EXPECT_EQ(a.Stampa(), b.Stampa());
    EXPECT_EQ(a.SolaLettura(), b.SolaLettura());
    EXPECT_EQ(a.RigheFisse(), b.RigheFisse());
    EXPECT_EQ(a.NumeraColonne(), b.NumeraColonne());
    EXPECT_EQ(a.LarghezzaPredefinita(), b.LarghezzaPredefinita());
}

TEST(FileGriglia, SalvataERicaricataIdentica)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("dati.gr1"));
    CParametriGriglia originale;
    GrigliaCompleta(originale);
    ASSERT_TRUE(CFileGriglia::Salva(originale, file).ok);

    CParametriGriglia letta;
    RiempiGriglia(letta, 2, 2);
    const auto esito = CFileGriglia::Carica(letta, file);
    ASSERT_TRUE(esito.ok) << esito.motivo.toStdString();
    AttendiUguali(originale, letta);
    // Saved again it is the same file, byte for byte.
    EXPECT_EQ(CFileGriglia::Serializza(letta), CFileGriglia::Serializza(originale));
}

// Every number and text a cell may hold is written as the JSON writer
// writes it: the file holds the cells' array Qt gives them, loads (its
// fingerprint holds) and gives the same cells back.
TEST(FileGriglia, OgniNumeroETestoDiCellaSiScriveComeLoScriveIlJson)
{
    std::vector<CValoreCella> valori;
    for (const double v : {0.1 + 0.2, 3.0, -2.5, 0.0, 1.0 / 3.0, 1e21, 1e-7, 123456789012345678.0, 9007199254740992.0,
                           9007199254740994.0, -9007199254740992.0, 5e-324, 1.7976931348623157e308, -1e-300, 1e15,
                           -1e15, 1e19, 100.0, 0.001, 12.5e-5})
        valori.emplace_back(v);
    std::uint64_t x = 88172645463325252ull; // xorshift, a fixed sequence
    for (int i = 0; i < 400; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const double mantissa = static_cast<double>(x % 10000000007ull) / 10000000007.0;
        valori.emplace_back((i % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, static_cast<int>(x % 61) - 30));
        valori.emplace_back(static_cast<double>(static_cast<std::int64_t>(x % 100000000000000ull) - 50000000000000));
    }
    for (const QString& t : {QStringLiteral("plain 12.5 kW"), QStringLiteral("a \"quoted\" name"), QStringLiteral("back\\slash"),
                             QStringLiteral("tab\tnew\nline\r"), QStringLiteral("\x01\x1f control"), QStringLiteral("del \x7f"),
                             QStringLiteral("°C m³/h Ø ü — «»"), QString::fromUtf8("\xF0\x9F\x98\x80 face"),
                             QString(QChar(0xD800)) + QStringLiteral(" lone"), QStringLiteral(" spaces "),
                             QStringLiteral("\"celle\":[]"), QStringLiteral("/slash/")})
        valori.emplace_back(t);
    CParametriGriglia g;
    const int colonne = 7;
    g.SetNumeroColonne(colonne);
    g.SetNumeroRighe(static_cast<int>(valori.size()) / colonne + 1);
    QJsonArray attese;
    for (std::size_t i = 0; i < valori.size(); ++i) {
        const int r = static_cast<int>(i) / colonne + 1, c = static_cast<int>(i) % colonne + 1;
        g.SetValore(r, c, valori[i]);
        const double* n = valori[i].NumeroSeNumero();
        attese.append(QJsonObject{{QStringLiteral("c"), c}, {QStringLiteral("r"), r},
                                  {QStringLiteral("v"), n ? QJsonValue(*n) : QJsonValue(*valori[i].TestoSeTesto())}});
    }
    const QByteArray testo = CFileGriglia::Serializza(g);
    EXPECT_TRUE(testo.contains("\"celle\":" + QJsonDocument(attese).toJson(QJsonDocument::Compact) + ",\"colonne\":"));

    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("valori.gr1"));
    ASSERT_TRUE(CFileGriglia::Salva(g, file).ok);
    CParametriGriglia letta;
    const auto esito = CFileGriglia::Carica(letta, file);
    ASSERT_TRUE(esito.ok) << esito.motivo.toStdString();
    AttendiUguali(g, letta);
}

// The grid is written once: the fingerprint is that of the very bytes the
// file holds for it, and a copy of the grid writes the same file.
TEST(FileGriglia, ImprontaDeiByteScrittiEStessoFileDaUnaCopia)
{
    CParametriGriglia g;
    GrigliaCompleta(g);
    const QByteArray testo = CFileGriglia::Serializza(g);
    const QByteArray chiave("\"griglia\": ");
    const qsizetype inizio = testo.indexOf(chiave);
    ASSERT_GE(inizio, 0);
    const qsizetype fine = testo.lastIndexOf('}', testo.lastIndexOf('}') - 1);
    const QByteArray griglia = testo.mid(inizio + chiave.size(), fine + 1 - inizio - chiave.size());
    EXPECT_EQ(QJsonDocument::fromJson(testo).object().value(QStringLiteral("impronta")).toString().toLatin1(),
              QCryptographicHash::hash(griglia, QCryptographicHash::Sha256).toHex());
    const CFileGriglia::Contenuto copia = CFileGriglia::CopiaDi(g);
    g.SetTesto(1, 1, QStringLiteral("changed after the copy"));
    g.SetNumeroRighe(2);
    EXPECT_EQ(CFileGriglia::Serializza(copia), testo);
}

// What a screen keeps beside its grid comes back with it, the checksum
// covers it, and a grid saved without it is the version-1 file it always was.
TEST(FileGriglia, IlDocumentoAccantoAllaGrigliaTornaComeFuSalvato)
{
    CParametriGriglia g;
    GrigliaCompleta(g);
    const CFileGriglia::Documento documento{QStringLiteral("calcoli-multipli"),
                                            {{QStringLiteral("cliente"), QStringLiteral("Impianti Blu")},
                                             {QStringLiteral("riferimento"), QStringLiteral("RIF \"7\"")}}};
    const QByteArray testo = CFileGriglia::Serializza(g, documento);
    EXPECT_TRUE(testo.contains("\"versione\": 2"));
    CParametriGriglia letta;
    std::optional<CFileGriglia::Documento> tornato;
    const auto esito = CFileGriglia::Deserializza(testo, QStringLiteral("batch.gr1"), letta, &tornato);
    ASSERT_TRUE(esito.ok) << esito.motivo.toStdString();
    ASSERT_TRUE(tornato);
    EXPECT_EQ(*tornato, documento);
    AttendiUguali(g, letta);

    // The header changed and the checksum not: damaged.
    QByteArray cambiato = testo;
    cambiato.replace("Impianti Blu", "Impianti Neri");
    EXPECT_FALSE(CFileGriglia::Deserializza(cambiato, QStringLiteral("batch.gr1"), letta, &tornato).ok);
    // A version-1 file keeps nothing beside its grid, and may not.
    const QByteArray solo = CFileGriglia::Serializza(g);
    EXPECT_TRUE(solo.contains("\"versione\": 1"));
    ASSERT_TRUE(CFileGriglia::Deserializza(solo, QStringLiteral("vecchio.gr1"), letta, &tornato).ok);
    EXPECT_FALSE(tornato);
    QByteArray vecchioConDocumento = testo;
    vecchioConDocumento.replace("\"versione\": 2", "\"versione\": 1");
    EXPECT_FALSE(CFileGriglia::Deserializza(vecchioConDocumento, QStringLiteral("batch.gr1"), letta, &tornato).ok);
}

// Damages the saved text of a grid and says how.
struct Danno {
    const char* nome;
    std::function<QByteArray(QByteArray)> modifica;
    const char* nelMotivo; // a piece of the reason, in the English texts
};

QByteArray CambiaGriglia(const QByteArray& testo, const std::function<void(QJsonObject&)>& cambia,
                         bool aggiornaImpronta = false)
{
    QJsonObject radice = QJsonDocument::fromJson(testo).object();
    QJsonObject griglia = radice.value(QStringLiteral("griglia")).toObject();
    cambia(griglia);
    radice[QStringLiteral("griglia")] = griglia;
    if (aggiornaImpronta)
        radice.remove(QStringLiteral("impronta"));
    return QJsonDocument(radice).toJson();
}

TEST(FileGriglia, FileDanneggiatoOEstraneoRifiutatoSenzaCaricareNulla)
{
    CParametriGriglia salvata;
    GrigliaCompleta(salvata);
    const QByteArray buono = CFileGriglia::Serializza(salvata);
    const Danno danni[] = {
        {"troncato", [](QByteArray t) { return t.left(t.size() / 2); }, "damaged"},
        {"vuoto", [](QByteArray) { return QByteArray(); }, "not a saved grid"},
        {"binario", [](QByteArray) { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12); }, "not a saved grid"},
        {"altro json", [](QByteArray) { return QByteArray(R"({"nome": "griglia", "righe": 3})"); }, "not a saved grid"},
        {"versione futura",
         [](QByteArray t) { return t.replace("\"versione\": 1", "\"versione\": 7"); },
         "newer version"},
        {"cifra cambiata",
         [](QByteArray t) { return t.replace("\"larghezza\":150", "\"larghezza\":151"); },
         "checksum"},
        {"cella fuori",
         [](QByteArray t) {
             return CambiaGriglia(t, [](QJsonObject& g) { g[QStringLiteral("righe")] = 2; }, true);
         },
         "proprietaRighe[1].r"},
        {"copertura sovrapposta",
         [](QByteArray t) {
             return CambiaGriglia(
                 t, [](QJsonObject& g) {
                     QJsonArray c = g[QStringLiteral("coperture")].toArray();
                     c.append(QJsonArray{4, 2, 5, 3});
                     g[QStringLiteral("coperture")] = c;
                 },
                 true);
         },
         "coperture[2]"},
        {"attributo ignoto",
         [](QByteArray t) {
             return CambiaGriglia(
                 t, [](QJsonObject& g) {
                     QJsonObject s = g[QStringLiteral("standard")].toObject();
                     s[QStringLiteral("ombra")] = true;
                     g[QStringLiteral("standard")] = s;
                 },
                 true);
         },
         "standard.ombra"},
        {"conteggio enorme",
         [](QByteArray t) {
             return CambiaGriglia(
                 t, [](QJsonObject& g) {
                     g[QStringLiteral("righe")] = 900000;
                     g[QStringLiteral("colonne")] = 4000;
                 },
                 true);
         },
         "righe"},
        {"stile inesistente",
         [](QByteArray t) {
             return CambiaGriglia(
                 t, [](QJsonObject& g) {
                     QJsonArray celle = g[QStringLiteral("celle")].toArray();
                     QJsonObject c = celle[0].toObject();
                     c[QStringLiteral("s")] = 999;
                     celle[0] = c;
                     g[QStringLiteral("celle")] = celle;
                 },
                 true);
         },
         "celle[0].s"},
    };
    for (const auto& d : danni) {
        CParametriGriglia g;
        RiempiGriglia(g, 3, 3);
        g.SetTesto(2, 2, QStringLiteral("da tenere"));
        const CDatiGriglia prima = g.Dati();
        const auto esito = CFileGriglia::Deserializza(d.modifica(buono), QStringLiteral("prova.gr1"), g);
        EXPECT_FALSE(esito.ok) << d.nome;
        EXPECT_TRUE(esito.motivo.contains(QString::fromUtf8(d.nelMotivo))) << d.nome << ": " << esito.motivo.toStdString();
        EXPECT_TRUE(esito.motivo.contains(QStringLiteral("prova.gr1"))) << d.nome;
        EXPECT_EQ(g.NumeroRighe(), 3) << d.nome;
        EXPECT_EQ(g.Testo(2, 2), QStringLiteral("da tenere")) << d.nome;
    }
}

TEST(FileGriglia, UnTemplateScrittoAManoSenzaImprontaSiCarica)
{
    const QByteArray testo = R"({
      "formato": "pluvina-griglia", "versione": 1,
      "griglia": {"righe": 2, "colonne": 2, "larghezzaPredefinita": 64, "altezzaPredefinita": 20,
        "solaLettura": false, "righeFisse": 0, "numeraRighe": false, "numeraColonne": false,
        "standard": {"font": "Arial", "punti": 9}, "intestazioneRighe": {}, "intestazioneColonne": {},
        "stili": [{"peso": 700}], "proprietaRighe": [], "proprietaColonne": [{"c": 1, "larghezza": 120}],
        "celle": [{"r": 1, "c": 1, "v": "/d20010", "s": 1}, {"r": 1, "c": 2, "v": "/v12/p"}],
        "coperture": [[2, 1, 2, 2]],
        "stampa": {"margineSinistro": 0, "margineSuperiore": 0, "margineDestro": 0, "margineInferiore": 0,
          "lineeOrizzontali": false, "lineeVerticali": false, "cornice": false, "intestazioniColonne": false,
          "intestazioniRighe": false, "centraOrizzontale": false, "centraVerticale": false, "biancoNero": false,
          "zoom": 100, "orizzontale": false, "formatoCarta": "A4", "righeInizioPagina": []}}})";
    CParametriGriglia g;
    const auto esito = CFileGriglia::Deserializza(testo, QStringLiteral("modello.ogl"), g);
    ASSERT_TRUE(esito.ok) << esito.motivo.toStdString();
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("/d20010"));
    EXPECT_EQ(g.StileCompleto(1, 1).m_peso, 700);
    EXPECT_EQ(g.StileCompleto(1, 1).m_dimensione, 9.0);
    EXPECT_EQ(g.LarghezzaColonna(1), 120);
    EXPECT_TRUE(g.Copertura(2, 2));
}

TEST(FileGriglia, FileMancanteDettoConIlNome)
{
    CParametriGriglia g;
    const auto esito = CFileGriglia::Carica(g, QStringLiteral("/nessuna/cartella/dati.gr1"));
    EXPECT_FALSE(esito.ok);
    EXPECT_TRUE(esito.motivo.contains(QStringLiteral("dati.gr1")));
    RiempiGriglia(g, 2, 2);
    const auto scrittura = CFileGriglia::Salva(g, QStringLiteral("/nessuna/cartella/dati.gr1"));
    EXPECT_FALSE(scrittura.ok);
    EXPECT_TRUE(scrittura.motivo.contains(QStringLiteral("dati.gr1")));
}

} // namespace

// The grid for the clipboard reads as its user reads it (formatted numbers,
// choices, header numbers), a tab between cells and a line a row, headers
// first, and as it stood when copied: what the screen writes afterwards is
// not in it.
TEST(FileGriglia, LAppuntoTieneLaGrigliaComeSiLeggevaQuandoFuCopiata)
{
    CParametriGriglia g;
    GrigliaCompleta(g);
    g.SetNumerazione(true, true);
    g.SetNumero(5, 1, 2.5);
    QStringList attese;
    for (int r = 0; r <= g.NumeroRighe(); ++r) {
        QStringList celle;
        for (int c = 1; c <= g.NumeroColonne(); ++c)
            celle << g.TestoMostrato(r, c);
        attese << celle.join(QLatin1Char('\t'));
    }
    ASSERT_TRUE(g.TestoMostrato(5, 1).endsWith(QStringLiteral("500"))) << "the fixed format with three decimals";
    ASSERT_EQ(g.TestoMostrato(0, 5), QStringLiteral("5")) << "an empty header shows its number";
    QApplication::clipboard()->setMimeData(new CTestoGrigliaDifferito(CFileGriglia::CopiaDi(g)));
    g.SetTesto(5, 1, QStringLiteral("scritta dopo"));
    EXPECT_EQ(QApplication::clipboard()->text(), attese.join(QLatin1Char('\n')));
    EXPECT_EQ(QApplication::clipboard()->text(), attese.join(QLatin1Char('\n'))) << "read twice";
}
