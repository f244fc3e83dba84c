#include "AmbienteRegole.h"

#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"

#include <QFile>
#include <QSqlQuery>
#include <map>
#include <gtest/gtest.h>

CDatabaseProva::CDatabaseProva(const QString& nome)
{
    const QString copia = m_cartella.filePath(nome + QStringLiteral(".db"));
    QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(nome), copia);
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    m_conn.Open(copia);
}

void CDatabaseProva::Esegui(const QString& sql)
{
    ASSERT_TRUE(m_conn.Execute(sql)) << sql.toStdString();
}

namespace {

struct database {
    CDatabaseProva batterie{QStringLiteral("batterie")};
    CDatabaseProva prezzi{QStringLiteral("przinfo2")};
    CDatabaseProva lingua{QStringLiteral("nimblang")};

    database() { g_language.Open(QStringLiteral("English"), lingua.Conn()); }
    // The working language reads through this connection: it lets go first.
    ~database() { g_language.Close(); }
};

database& Database()
{
    static database db;
    return db;
}

// Reads one row of the coil database.
struct riga {
    ADORecSet rs{DbBatterie()};
    explicit riga(const QString& sql) { rs.Open(adOpenStatic, sql, adLockReadOnly, adCmdText); }
    QVariant operator[](const char* campo) { return rs.GetFieldValue(QString::fromLatin1(campo)); }
};

} // namespace

ADOConn* DbBatterie() { return Database().batterie.Conn(); }
ADOConn* DbPrezzi() { return Database().prezzi.Conn(); }
ADOConn* DbLingua() { return Database().lingua.Conn(); }

void AzzeraImpostazioni()
{
    g_datiCalcolo = ImpostazioniCalcolo();
}

namespace {

// The geometry's row with its standard tube, fin, frame and header material.
geom Geometria(int idGeometria, int ditta)
{
    geom g;
    riga geometria(QStringLiteral("SELECT * FROM GEOMETRIE WHERE IDGEOMETRIA = %1").arg(idGeometria));
    g.idGeometria = idGeometria;
    g.tipoGeometria = geometria["TIPO"].toString().toStdString();
    g.larghezza = geometria["LARGHEZZA"].toDouble();
    g.passoTubi = geometria["ALTEZZA"].toDouble();
    g.disp2 = geometria["DISP"].toInt() == 2;
    g.idCoeff = geometria["IDCOEFF"].toInt();
    g.tuboLiscio = geometria["ALETTASTD"].toInt() == 0;
    g.spiroidale = g.idCoeff == -1;

    riga tubo(QStringLiteral("SELECT T.*, M.[DESC] AS NOME FROM TUBI AS T JOIN MATER AS M ON M.IDMATER = T.TIPOMATER "
                             "WHERE IDTUBO = %1").arg(geometria["TUBOSTD"].toInt()));
    g.tubo.id = geometria["TUBOSTD"].toInt();
    g.tubo.codice = tubo["SIGLA"].toString().toStdString();
    g.tubo.materiale = tubo["NOME"].toString().toStdString();
    g.tubo.tipoMateriale = tubo["TIPOMATER"].toInt();
    g.tubo.spessore = tubo["SPES"].toDouble();
    g.tubo.diametroEsterno = tubo["DIAM_EXT"].toDouble();
    g.tubo.diametroInterno = g.tubo.diametroEsterno - 2.0 * g.tubo.spessore;
    g.tubo.valore1 = tubo["PESOMT"].toDouble();
    g.tubo.valore2 = tubo["PRESSIONEMAX"].toDouble();
    g.tubo.costoKgMt = tubo["COSTOKGMT"].toDouble();

    if (g.tuboLiscio) {
        g.aletta.id = -1;
        g.aletta.tipoMateriale = -1;
    } else {
        riga aletta(QStringLiteral("SELECT * FROM ALETTE WHERE IDALETTA = %1").arg(geometria["ALETTASTD"].toInt()));
        g.aletta.id = geometria["ALETTASTD"].toInt();
        g.aletta.codice = aletta["SIGLA"].toString().toStdString();
        g.aletta.tipoMateriale = aletta["TIPOMATER"].toInt();
        g.aletta.spessore = aletta["SPESSORE"].toDouble();
        g.aletta.costoKg = aletta["COSTOKG"].toDouble();
    }

    riga telaio(QStringLiteral("SELECT T.*, M.PESO FROM TELAIO AS T JOIN MATER AS M ON M.IDMATER = T.TIPOMATER "
                               "WHERE TIPOTELAIO = %1 AND DITTA = %2").arg(geometria["TELAIOSTD"].toInt()).arg(ditta));
    g.telaio.id = geometria["TELAIOSTD"].toInt();
    g.telaio.codice = telaio["SIGLA"].toString().toStdString();
    g.telaio.tipoMateriale = telaio["TIPOMATER"].toInt();
    g.telaio.spessore = telaio["SPESSORE"].toDouble();
    g.telaio.valore2 = telaio["PESO"].toDouble();
    g.telaio.costoKg = telaio["costokg"].toDouble();

    riga materiale(QStringLiteral("SELECT * FROM MATER WHERE IDMATER = %1").arg(geometria["COLLETTORESTD"].toInt()));
    for (collettore* h : {&g.collettoreIn, &g.collettoreOut}) {
        h->materiale = geometria["COLLETTORESTD"].toInt();
        h->codice = materiale["SIGLA"].toString().toStdString();
        h->descrizione = materiale["DESC"].toString().toStdString();
        h->valore = materiale["PESO"].toDouble();
        h->numero = 1;
        h->dimensione = -1;
        h->valore88 = -1.0;
    }
    for (attacco* a : {&g.attaccoIn, &g.attaccoOut}) {
        a->numero = 1;
        a->diametro = -1;
        a->materiale = g.collettoreIn.materiale;
        a->valore = g.collettoreIn.valore;
    }
    return g;
}

} // namespace

geom BatteriaCatalogo(int idGeometria, int ditta, int ranghi, int tubi, int lunghezza, int circuiti,
                      double passoAletta)
{
    static std::map<std::pair<int, int>, geom> geometrie;
    auto it = geometrie.find({idGeometria, ditta});
    if (it == geometrie.end())
        it = geometrie.emplace(std::make_pair(idGeometria, ditta), Geometria(idGeometria, ditta)).first;
    geom g = it->second;
    if (!g.tuboLiscio)
        g.passoAletta = passoAletta;
    g.ranghi = ranghi;
    g.tubi = tubi;
    g.lunghezza = lunghezza;
    g.circuiti = circuiti;
    g.altezza = tubi * g.passoTubi;
    g.nDistributori = 0;
    return g;
}

dim CondizioniPredefinite(int tipo)
{
    dim d;
    d.tAriaIngresso = 27.0;
    d.umiditaIngresso = 50.0;
    d.pressioneGas = 1.01325;
    switch (tipo) {
    case MONOFASE:
        d.liquido.id = 1;
        d.tLiquidoIngresso = 7.0;
        d.tLiquidoUscita = 12.0;
        d.portataLiquido = 6000.0; // l/h
        break;
    case EVAPORATORE:
        d.liquido.id = 5;
        d.tLiquidoIngresso = 2.0;
        d.potenza = 30000.0; // W
        break;
    case CONDENSATORE:
        d.liquido.id = 4;
        d.tAriaIngresso = 35.0;
        d.tLiquidoIngresso = 45.0;
        d.potenza = 40000.0;
        break;
    default:
        d.liquido.id = 9;
        d.tAriaIngresso = 0.0;
        d.tLiquidoIngresso = 133.5;
        break;
    }
    return d;
}

void Costruisci(CJov& regole, geom& g, const dim& d, int tipo)
{
    double velocita = 1.0;
    switch (tipo) {
    case EVAPORATORE:
        g.nDistributori = 1;
        regole.DimensionaAttaccoIngresso(g, 0.0, d.liquido.id, d.potenza);
        regole.DimensionaCollettoreUscita(g, 0, 0, d.liquido.id, 0, d.potenza);
        for (int i = 0; i < g.nDistributori; ++i) {
            const auto k = static_cast<std::size_t>(i);
            g.diametroCapillare1[k] = 6.0;
            g.diametroCapillare2[k] = 4.0;
            if (g.circuitiDistributori[k].empty())
                g.circuitiDistributori[k] = {g.circuiti / g.nDistributori};
        }
        break;
    case CONDENSATORE:
        regole.DimensionaAttaccoIngresso(g, 0.0, d.liquido.id, d.potenza);
        regole.DimensionaAttaccoUscita(g, 0.0, d.liquido.id);
        break;
    default:
        regole.DimensionaCollettori(g, &velocita, &d, nullptr);
        break;
    }
    g.codiceBatteria = regole.CodiceBatteria(g, tipo, &d).toStdString();
    g.descrizioneBatteria = regole.DescrizioneBatteria(g, tipo, &d).toStdString();
}

geom BatteriaPredefinita(CJov& regole, int ditta, int tipo, int lunghezza)
{
    geom g = BatteriaCatalogo(ditta == 3 ? 84 : 94, ditta, 4, 20, lunghezza, tipo == EVAPORATORE ? 20 : 10, 2.5);
    g.pMaker = &regole;
    Costruisci(regole, g, CondizioniPredefinite(tipo), tipo);
    return g;
}
