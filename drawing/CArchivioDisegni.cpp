#include "CArchivioDisegni.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "ImpostazioniCalcolo.h"
#include "TestiDisegno.h"
#include "geom.h"

#include <algorithm>

namespace {

// The archive's flags that lock an accessory off while the drawing is chosen.
constexpr std::pair<const char*, Accessorio> BLOCCHI[] = {
    {"SEPARATORE", Accessorio::SEPARATORE},       {"BOXCOLL", Accessorio::BOX_COLLETTORI},
    {"CANALE", Accessorio::CANALE},               {"BORDOALTO1", Accessorio::BORDO_ALTO},
    {"BACPIANA", Accessorio::BACINELLA_PIANA},    {"BACINCL", Accessorio::BACINELLA_INCLINATA},
};

QVariant Campo(ADORecSet& rs, const char* nome)
{
    return rs.GetFieldValue(QString::fromLatin1(nome));
}

} // namespace

bool CArchivioDisegni::Aperto() const
{
    return m_pConn && m_pConn->Ripristina();
}

bool CArchivioDisegni::Raggiungibile()
{
    if (Aperto())
        return true;
    if (m_pConn && m_pConn->Perduta())
        ++m_nGuasti;
    return false;
}

std::unique_ptr<schedaDisegno> CArchivioDisegni::Leggi(int idImg, bool& letta)
{
    letta = false;
    ADORecSet rs(m_pConn);
    if (!rs.OpenSql(adOpenStatic,
                    QStringLiteral("SELECT A.*, E.FAMIGLIA, E.LATI, E.COLLETTORIDOPPI, E.FLANGIATO, E.POSLAVORO "
                                   "FROM [ARCHIVIO DISEGNI] AS A LEFT JOIN [ESECUZIONE DISEGNO] AS E ON E.IDIMG = A.IDIMG "
                                   "WHERE A.IDIMG = ?1"),
                    {idImg}, adLockReadOnly))
        return nullptr;
    if (rs.IsEOF()) {
        letta = true;
        return nullptr;
    }
    auto s = std::make_unique<schedaDisegno>();
    s->idImg = idImg;
    s->descrizione = Campo(rs, "DESCR").toString();
    s->categoria = Campo(rs, "IDCATEGORIA").toInt();
    s->idCliente = Campo(rs, "IDCLIENTE").toInt();
    s->standard = Campo(rs, "STANDARD").toInt() != 0;
    s->maxLunghezza = Campo(rs, "MAXLENGTH").toInt();
    s->maxAltezza = Campo(rs, "MAXHEIGHT").toInt();
    s->maxRanghi = Campo(rs, "MAXFILE").toInt();
    s->nomeFile = Campo(rs, "NOMEFILE").toString();
    s->nomeCartella = Campo(rs, "NOMECART").toString();
    s->nomeFileStampa = Campo(rs, "NOMEFILESTAMPA").toString();
    s->nomeSupporto = Campo(rs, "NOMESUP").toString();
    for (const auto& [campo, accessorio] : BLOCCHI)
        if (Campo(rs, campo).toInt() == 1)
            s->esclusi.insert(accessorio);

    esecuzioneDisegno& e = s->esecuzione;
    e.idImg = idImg;
    e.descrizione = s->descrizione;
    const QVariant famiglia = Campo(rs, "FAMIGLIA");
    // A drawing without its execution row is drawn as the coil kind of its category.
    const int f = !famiglia.isNull() ? famiglia.toInt() : (s->categoria >= 1 && s->categoria <= 4 ? s->categoria : 1);
    constexpr FamigliaDisegno PER_CATEGORIA[] = {FamigliaDisegno::LIQUIDO, FamigliaDisegno::EVAPORATORE,
                                                 FamigliaDisegno::CONDENSATORE, FamigliaDisegno::VAPORE,
                                                 FamigliaDisegno::MODULARE};
    e.famiglia = !famiglia.isNull() && f >= 1 && f <= 5 ? static_cast<FamigliaDisegno>(f)
                                                        : PER_CATEGORIA[std::clamp(f, 1, 5) - 1];
    e.latiOpposti = !Campo(rs, "LATI").isNull() ? Campo(rs, "LATI").toInt() == 2 : Campo(rs, "POSCOLLSTD").toInt() == 1;
    e.collettoriDoppi = Campo(rs, "COLLETTORIDOPPI").toInt() != 0 || Campo(rs, "EDDOPPIOCOLL").toInt() != 0;
    e.flangiato = Campo(rs, "FLANGIATO").toInt() != 0;
    if (!Campo(rs, "POSLAVORO").isNull())
        s->posizioneLavoro = Campo(rs, "POSLAVORO").toInt();
    rs.Close();

    // A drawing read in part (its dimension list lost with the connection)
    // would be kept as a drawing without dimensions: it is not kept at all.
    ADORecSet geometrie(m_pConn);
    if (!geometrie.OpenSql(adOpenStatic, QStringLiteral("SELECT IDGEOMETRIA FROM [DISEGNI PER GEOMETRIA] WHERE IDIMG = ?1"),
                           {idImg}, adLockReadOnly))
        return nullptr;
    for (; !geometrie.IsEOF(); geometrie.MoveNext())
        s->geometrie.insert(geometrie.GetFieldValue(0).toInt());

    ADORecSet esclusi(m_pConn);
    if (!esclusi.OpenSql(adOpenStatic, QStringLiteral("SELECT ACCESSORIO FROM [ACCESSORI ESCLUSI] WHERE IDIMG = ?1"),
                         {idImg}, adLockReadOnly))
        return nullptr;
    for (; !esclusi.IsEOF(); esclusi.MoveNext())
        s->esclusi.insert(static_cast<Accessorio>(esclusi.GetFieldValue(0).toInt()));

    ADORecSet quote(m_pConn);
    if (!quote.OpenSql(adOpenStatic,
                       QStringLiteral("SELECT IDQUOTEDIS, TIPOQUOTA, PREDEFINITO FROM [QUOTE DEL DISEGNO] WHERE IDIMG = ?1 "
                                      "ORDER BY ORDINE, IDQUOTEDIS"),
                       {idImg}, adLockReadOnly))
        return nullptr;
    for (; !quote.IsEOF(); quote.MoveNext())
        s->quote.push_back({quote.GetFieldValue(0).toInt(), quote.GetFieldValue(1).toInt(),
                            quote.GetFieldValue(2).toDouble()});
    letta = true;
    return s;
}

const schedaDisegno* CArchivioDisegni::Scheda(int idImg)
{
    if (idImg < 0)
        return nullptr;
    auto it = m_schede.find(idImg);
    if (it != m_schede.end())
        return it->second.get();
    if (!Raggiungibile())
        return nullptr;
    bool letta = false;
    auto scheda = Leggi(idImg, letta);
    if (!letta) {
        ++m_nGuasti;
        return nullptr;
    }
    return m_schede.emplace(idImg, std::move(scheda)).first->second.get();
}

std::vector<int> CArchivioDisegni::Categoria(int categoria)
{
    auto it = m_categorie.find(categoria);
    if (it != m_categorie.end())
        return it->second;
    if (!Raggiungibile())
        return {};
    std::vector<int> disegni;
    ADORecSet rs(m_pConn);
    if (!rs.OpenSql(adOpenStatic,
                    QStringLiteral("SELECT IDIMG FROM [ARCHIVIO DISEGNI] WHERE IDCATEGORIA = ?1 "
                                   "ORDER BY STANDARD DESC, [ORDER], IDIMG"),
                    {categoria}, adLockReadOnly)) {
        ++m_nGuasti;
        return {};
    }
    for (; !rs.IsEOF(); rs.MoveNext())
        disegni.push_back(rs.GetFieldValue(0).toInt());
    return m_categorie.emplace(categoria, disegni).first->second;
}

std::vector<CArchivioDisegni::motivo> CArchivioDisegni::Motivi(const schedaDisegno& s, const geom& g)
{
    std::vector<motivo> motivi;
    // A form with no geometry chosen yet has nothing to hold against the drawing.
    if (g.idGeometria >= 0 && !s.geometrie.empty() && s.geometrie.count(g.idGeometria) == 0)
        motivi.push_back({testiDisegno::ALTRA_GEOMETRIA,
                          g.tipoGeometria.empty() ? QString::number(g.idGeometria) : QString::fromStdString(g.tipoGeometria),
                          {}});
    if (s.maxLunghezza > 0 && g.lunghezza > s.maxLunghezza)
        motivi.push_back({testiDisegno::TROPPO_LUNGA, QString::number(g.lunghezza), QString::number(s.maxLunghezza)});
    const double altezza = g.tubi * g.passoTubi;
    if (s.maxAltezza > 0 && altezza > s.maxAltezza)
        motivi.push_back({testiDisegno::TROPPO_ALTA, QString::number(altezza), QString::number(s.maxAltezza)});
    if (s.maxRanghi > 0 && g.ranghi > s.maxRanghi)
        motivi.push_back({testiDisegno::TROPPI_RANGHI, QString::number(g.ranghi), QString::number(s.maxRanghi)});
    return motivi;
}

bool CArchivioDisegni::Adatto(const schedaDisegno& s, const geom& g)
{
    return Motivi(s, g).empty();
}

QStringList CArchivioDisegni::MotiviNonAdatto(const schedaDisegno& s, const geom& g,
                                              const std::function<QString(long)>& testo)
{
    QStringList motivi;
    for (const motivo& m : Motivi(s, g)) {
        const QString t = testo(m.idTesto);
        motivi << (m.secondo.isEmpty() ? t.arg(m.primo) : t.arg(m.primo, m.secondo));
    }
    return motivi;
}

std::vector<Accessorio> CArchivioDisegni::Rifiutati(const schedaDisegno& s, const ImpostazioniCalcolo& o)
{
    const accessoriDisegno a = accessoriDisegno::DaImpostazioni(o);
    const std::pair<bool, Accessorio> scelti[] = {
        {a.piastreEsterne, Accessorio::PIASTRE_ESTERNE}, {a.bacinellaIntermedia, Accessorio::BACINELLA_INTERMEDIA},
        {a.bacinellaPiana, Accessorio::BACINELLA_PIANA}, {a.bacinellaInclinata, Accessorio::BACINELLA_INCLINATA},
        {a.boxCollettori, Accessorio::BOX_COLLETTORI},   {a.bordoAlto, Accessorio::BORDO_ALTO},
        {a.separatore, Accessorio::SEPARATORE},          {a.daCanale, Accessorio::CANALE},
        {a.flange, Accessorio::FLANGE},
    };
    std::vector<Accessorio> rifiutati;
    for (const auto& [scelto, accessorio] : scelti)
        if (scelto && s.esclusi.count(accessorio) != 0)
            rifiutati.push_back(accessorio);
    return rifiutati;
}
