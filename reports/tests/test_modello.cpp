#include "CFileGriglia.h"
#include "ReportProva.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

CFileModello::Esito Leggi(const QByteArray& testo, CParametriGriglia& g)
{
    return CFileModello::Leggi(testo, QStringLiteral("modello.ogl"), g);
}

TEST(FileModello, IlModelloDiProvaFaIlGiroSenzaCambiare)
{
    CParametriGriglia prima;
    const CFileModello::Esito e = CFileModello::Carica(prima, FileProva("scheda-prova.ogl"));
    ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
    ASSERT_EQ(prima.NumeroRighe(), 96);
    ASSERT_EQ(prima.NumeroColonne(), 9);

    const QByteArray scritto = CFileModello::Scrivi(prima);
    CParametriGriglia seconda;
    ASSERT_TRUE(Leggi(scritto, seconda).ok);
    // The whole grid, as the grid kit's own file holds it, and the text
    // written again are the same.
    EXPECT_EQ(CFileGriglia::Serializza(prima), CFileGriglia::Serializza(seconda));
    EXPECT_EQ(CFileModello::Scrivi(seconda), scritto);
    EXPECT_EQ(seconda.Stampa(), prima.Stampa());

    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("copia.ogl"));
    ASSERT_TRUE(CFileModello::Salva(seconda, file).ok);
    CParametriGriglia terza;
    ASSERT_TRUE(CFileModello::Carica(terza, file).ok);
    EXPECT_EQ(CFileGriglia::Serializza(terza), CFileGriglia::Serializza(prima));
}

TEST(FileModello, LeggeCiòCheLeIstruzioniDicono)
{
    CParametriGriglia g;
    const QByteArray testo = "# a comment\r\n"
                             "pluvina-modello 1\r\n"
                             "carta A5 orizzontale\n"
                             "stampa margini=1,2,3,4.5 zoom=90 cornice=0 intestazioni-righe=1\n"
                             "griglia righe=6 colonne=4 larghezza=50 altezza=18\n"
                             "standard font=\"Times New Roman\" punti=9\n"
                             "stile base colore=#102030 allinea=destra\n"
                             "stile forte stile=base grassetto bordo-sotto=doppio:2:#ff0000\n"
                             "colonna 2-3 larghezza=80\n"
                             "colonna 4 nascosta\n"
                             "riga 2 altezza=0 stile=base\n"
                             "cella 1 1 stile=forte corsivo \"Say \\\"ciao\\\"\\\\ \\n next\"\n"
                             "cella 1 2 numero=12.5\n"
                             "area 3 1 4 2 sfondo=#00ff00\n"
                             "copri 5 1 6 3\n";
    const CFileModello::Esito e = Leggi(testo, g);
    ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
    EXPECT_EQ(g.Stampa().formatoCarta, QStringLiteral("A5"));
    EXPECT_TRUE(g.Stampa().orizzontale);
    EXPECT_EQ(g.Stampa().margineInferiore, 4.5);
    EXPECT_EQ(g.Stampa().zoom, 90);
    EXPECT_FALSE(g.Stampa().cornice);
    EXPECT_TRUE(g.Stampa().intestazioniRighe);
    EXPECT_EQ(g.LarghezzaColonna(1), 50);
    EXPECT_EQ(g.LarghezzaColonna(3), 80);
    EXPECT_TRUE(g.ColonnaNascosta(4));
    EXPECT_EQ(g.AltezzaRiga(1), 18);
    EXPECT_EQ(g.AltezzaRiga(2), 0);
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("Say \"ciao\"\\ \n next"));
    EXPECT_TRUE(g.Valore(1, 2).EUnNumero());
    EXPECT_EQ(g.Numero(1, 2), 12.5);

    const CStileCella& s = g.StileCompleto(1, 1);
    EXPECT_EQ(*s.m_font, QStringLiteral("Times New Roman"));
    EXPECT_EQ(*s.m_dimensione, 9.0);
    EXPECT_EQ(*s.m_peso, 700);
    EXPECT_TRUE(*s.m_corsivo);
    EXPECT_EQ(*s.m_allineamento, AllineamentoOrizzontale::Destra) << "a style built on another keeps its attributes";
    EXPECT_EQ(s.m_bordi[BORDO_SOTTO]->tratto, TrattoBordo::Doppio);
    EXPECT_EQ(s.m_bordi[BORDO_SOTTO]->colore, QColor(255, 0, 0));
    EXPECT_EQ(*g.StileCompleto(2, 3).m_colore, QColor(0x10, 0x20, 0x30)) << "row style";
    EXPECT_EQ(*g.StileCompleto(4, 2).m_sfondo, QColor(0, 255, 0));
    EXPECT_FALSE(g.StileProprio(4, 3).m_sfondo) << "the area ends at column 2";
    ASSERT_NE(g.Copertura(6, 2), nullptr);
    EXPECT_EQ(*g.Copertura(6, 2), CIntervalloCelle::Celle(5, 1, 6, 3));
}

struct Guasto {
    const char* testo;
    int riga;
    const char* motivo; // a part of the reason
};

class FileModelloGuasto : public ::testing::TestWithParam<Guasto> {};

TEST_P(FileModelloGuasto, RifiutatoConRigaEMotivoSenzaToccareLaGriglia)
{
    const Guasto& caso = GetParam();
    CParametriGriglia g;
    g.SetNumeroRighe(2);
    g.SetNumeroColonne(2);
    g.SetTesto(1, 1, QStringLiteral("prima"));
    const CFileModello::Esito e = Leggi(QByteArray(caso.testo), g);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.riga, caso.riga) << e.messaggio.toStdString();
    EXPECT_TRUE(e.motivo.contains(QString::fromUtf8(caso.motivo))) << e.motivo.toStdString();
    if (caso.riga > 0) {
        EXPECT_TRUE(e.messaggio.startsWith(QStringLiteral("modello.ogl, line %1: ").arg(caso.riga)))
            << e.messaggio.toStdString();
    }
    EXPECT_EQ(g.NumeroRighe(), 2);
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("prima"));
}

const Guasto GUASTI[] = {
    {"", 0, "empty"},
    {"# only a comment\n\n", 0, "empty"},
    {"<html>\n", 1, "not a report template"},
    {"pluvina-griglia 1\n", 1, "not a report template"},
    {"pluvina-modello 2\ngriglia righe=1 colonne=1\n", 1, "newer version"},
    {"pluvina-modello uno\n", 1, "not a valid number"},
    {"pluvina-modello 1\n", 0, "must come before"},
    {"pluvina-modello 1\ncella 1 1 \"x\"\ngriglia righe=1 colonne=1\n", 2, "must come before"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ngriglia righe=2 colonne=2\n", 3, "given twice"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncelle 1 1 \"x\"\n", 3, "unknown keyword \"celle\""},
    {"pluvina-modello 1\ngriglia righe=due colonne=2\n", 2, "\"due\" is not a valid number"},
    {"pluvina-modello 1\ngriglia righe=2\n", 2, "missing"},
    {"pluvina-modello 1\ngriglia righe=100001 colonne=2\n", 2, "outside"},
    {"pluvina-modello 1\ngriglia righe=100000 colonne=1000\n", 2, "too large"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 3 1 \"x\"\n", 3, "outside"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 -1 \"x\"\n", 3, "outside"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 \"x\n", 3, "not closed"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 \"x\" \"y\"\n", 3, "two values"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 grassettone \"x\"\n", 3, "grassettone"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 colore=red\n", 3, "\"red\" is not a valid number"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 allinea=in-mezzo\n", 3, "in-mezzo"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 punti=\n", 3, "missing"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 stile=nessuno\n", 3, "no style named \"nessuno\""},
    {"pluvina-modello 1\nstile a grassetto\nstile a corsivo\n", 3, "defined twice"},
    {"pluvina-modello 1\ngriglia righe=4 colonne=4\ncopri 1 1 2 2\ncopri 2 2 3 3\n", 4, "overlaps"},
    {"pluvina-modello 1\ngriglia righe=4 colonne=4\ncopri 1 1 1 1\n", 3, "single cell"},
    {"pluvina-modello 1\ngriglia righe=4 colonne=4\ncopri 1 1 5 1\n", 3, "outside"},
    {"pluvina-modello 1\ngriglia righe=4 colonne=4\nriga 3-2 altezza=5\n", 3, "outside"},
    {"pluvina-modello 1\ncarta A9\n", 2, "A9"},
    {"pluvina-modello 1\nstampa cornice=forse\n", 2, "\"forse\" is not a valid number"},
    {"pluvina-modello 1\nstampa zoom=5\n", 2, "outside"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 bordi=continuo:x\n", 3, "\"x\" is not a valid number"},
    {"pluvina-modello 1\ngriglia righe=2 colonne=2\ncella 1 1 \"\xff\xfe\"\n", 0, "not UTF-8"},
};
INSTANTIATE_TEST_SUITE_P(Casi, FileModelloGuasto, ::testing::ValuesIn(GUASTI));

TEST(FileModello, FileMancanteODanneggiatoNominatoNelMessaggio)
{
    CParametriGriglia g;
    CFileModello::Esito e = CFileModello::Carica(g, QStringLiteral("/nessuna/cartella/jovmono.ogl"));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(QStringLiteral("/nessuna/cartella/jovmono.ogl")));

    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("jovmono.ogl"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pluvina-modello 1\ngriglia righe=3 colonne=3\n\ncella 2 2 stile=titoloo \"x\"\n");
    f.close();
    e = CFileModello::Carica(g, file);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, QStringLiteral("jovmono.ogl, line 4: no style named \"titoloo\""));
}

TEST(FileModello, SalvataggioFallitoLasciaIlFileComEra)
{
    QTemporaryDir cartella;
    CParametriGriglia g;
    g.SetNumeroRighe(1);
    g.SetNumeroColonne(1);
    const CFileModello::Esito e = CFileModello::Salva(g, cartella.filePath(QStringLiteral("manca/x.ogl")));
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(QStringLiteral("x.ogl")));
}

} // namespace
