#include "CFileGriglia.h"

#include "NomiStile.h"
#include "TestiGriglia.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// ------------------------------------------------------------ names of enum values

using namespace NomiStile;

template <typename E, std::size_t N>
QString NomeDi(const Nomi<E, N>& nomi, E valore)
{
    return QString::fromLatin1(NomiStile::NomeDi(nomi, valore));
}

// A fault found while reading: where in the file.
struct Difetto : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Errore(const QString& dove)
{
    throw Difetto(dove.toStdString());
}

template <typename E, std::size_t N>
E ValoreDi(const Nomi<E, N>& nomi, const QJsonValue& v, const QString& dove)
{
    const QString s = v.toString();
    for (const auto& [valore, n] : nomi)
        if (s == QLatin1String(n))
            return valore;
    Errore(dove);
}

QString TestoColore(const QColor& c)
{
    return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}

QColor LeggiColore(const QJsonValue& v, const QString& dove)
{
    const QString s = v.toString();
    if (!s.startsWith(QLatin1Char('#')) || (s.size() != 7 && s.size() != 9))
        Errore(dove);
    const QColor c = QColor::fromString(s);
    if (!c.isValid())
        Errore(dove);
    return c;
}

bool LeggiBool(const QJsonValue& v, const QString& dove)
{
    if (!v.isBool())
        Errore(dove);
    return v.toBool();
}

long long LeggiIntero(const QJsonValue& v, long long minimo, long long massimo, const QString& dove)
{
    if (!v.isDouble())
        Errore(dove);
    const double d = v.toDouble();
    if (d != std::floor(d) || d < static_cast<double>(minimo) || d > static_cast<double>(massimo))
        Errore(dove);
    return static_cast<long long>(d);
}

double LeggiReale(const QJsonValue& v, double minimo, double massimo, const QString& dove)
{
    if (!v.isDouble())
        Errore(dove);
    const double d = v.toDouble();
    if (!std::isfinite(d) || d < minimo || d > massimo)
        Errore(dove);
    return d;
}

QString LeggiTesto(const QJsonValue& v, const QString& dove)
{
    if (!v.isString())
        Errore(dove);
    return v.toString();
}

QJsonObject LeggiOggetto(const QJsonValue& v, const QString& dove)
{
    if (!v.isObject())
        Errore(dove);
    return v.toObject();
}

QJsonArray LeggiArray(const QJsonValue& v, const QString& dove)
{
    if (!v.isArray())
        Errore(dove);
    return v.toArray();
}

// Refuses keys that the format does not know.
void SoloChiavi(const QJsonObject& o, std::initializer_list<const char*> chiavi, const QString& dove)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool nota = false;
        for (const char* k : chiavi)
            nota = nota || it.key() == QLatin1String(k);
        if (!nota)
            Errore(dove + QLatin1Char('.') + it.key());
    }
}

// ------------------------------------------------------------ styles

QJsonObject ScriviBordo(const CBordo& b)
{
    return {{QStringLiteral("tratto"), NomeDi(TRATTI, b.tratto)},
            {QStringLiteral("spessore"), b.spessore},
            {QStringLiteral("colore"), TestoColore(b.colore)}};
}

QJsonObject ScriviStile(const CStileCella& s)
{
    QJsonObject o;
    if (s.m_font)
        o[QStringLiteral("font")] = *s.m_font;
    if (s.m_dimensione)
        o[QStringLiteral("punti")] = *s.m_dimensione;
    if (s.m_peso)
        o[QStringLiteral("peso")] = *s.m_peso;
    if (s.m_corsivo)
        o[QStringLiteral("corsivo")] = *s.m_corsivo;
    if (s.m_sottolineato)
        o[QStringLiteral("sottolineato")] = *s.m_sottolineato;
    if (s.m_colore)
        o[QStringLiteral("colore")] = TestoColore(*s.m_colore);
    if (s.m_sfondo)
        o[QStringLiteral("sfondo")] = TestoColore(*s.m_sfondo);
    if (s.m_allineamento)
        o[QStringLiteral("allineamento")] = NomeDi(ALLINEAMENTI, *s.m_allineamento);
    if (s.m_allineamentoVerticale)
        o[QStringLiteral("allineamentoVerticale")] = NomeDi(ALLINEAMENTI_VERTICALI, *s.m_allineamentoVerticale);
    if (s.m_aCapo)
        o[QStringLiteral("aCapo")] = *s.m_aCapo;
    QJsonObject bordi;
    for (int lato = 0; lato < 4; ++lato)
        if (s.m_bordi[lato])
            bordi[QLatin1String(LATI[lato])] = ScriviBordo(*s.m_bordi[lato]);
    if (!bordi.isEmpty())
        o[QStringLiteral("bordi")] = bordi;
    if (s.m_tipoValore)
        o[QStringLiteral("tipoValore")] = NomeDi(TIPI_VALORE, *s.m_tipoValore);
    if (s.m_formato)
        o[QStringLiteral("formato")] = NomeDi(FORMATI, *s.m_formato);
    if (s.m_decimali)
        o[QStringLiteral("decimali")] = *s.m_decimali;
    if (s.m_solaLettura)
        o[QStringLiteral("solaLettura")] = *s.m_solaLettura;
    if (s.m_controllo)
        o[QStringLiteral("controllo")] = NomeDi(CONTROLLI, *s.m_controllo);
    if (s.m_scelte)
        o[QStringLiteral("scelte")] = *s.m_scelte;
    if (s.m_colonnaChiave)
        o[QStringLiteral("colonnaChiave")] = *s.m_colonnaChiave;
    if (s.m_colonnaTesto)
        o[QStringLiteral("colonnaTesto")] = *s.m_colonnaTesto;
    if (s.m_tutteColonne)
        o[QStringLiteral("tutteColonne")] = *s.m_tutteColonne;
    if (s.m_icona)
        o[QStringLiteral("icona")] = *s.m_icona;
    return o;
}

CBordo LeggiBordo(const QJsonValue& v, const QString& dove)
{
    const QJsonObject o = LeggiOggetto(v, dove);
    SoloChiavi(o, {"tratto", "spessore", "colore"}, dove);
    CBordo b;
    b.tratto = ValoreDi(TRATTI, o.value(QStringLiteral("tratto")), dove + QStringLiteral(".tratto"));
    b.spessore = static_cast<int>(LeggiIntero(o.value(QStringLiteral("spessore")), 0, 100, dove + QStringLiteral(".spessore")));
    b.colore = LeggiColore(o.value(QStringLiteral("colore")), dove + QStringLiteral(".colore"));
    return b;
}

CStileCella LeggiStile(const QJsonValue& v, const QString& dove)
{
    const QJsonObject o = LeggiOggetto(v, dove);
    SoloChiavi(o,
               {"font", "punti", "peso", "corsivo", "sottolineato", "colore", "sfondo", "allineamento",
                "allineamentoVerticale", "aCapo", "bordi", "tipoValore", "formato", "decimali", "solaLettura",
                "controllo", "scelte", "colonnaChiave", "colonnaTesto", "tutteColonne", "icona"},
               dove);
    CStileCella s;
    auto c = [&](const char* k) { return dove + QLatin1Char('.') + QLatin1String(k); };
    auto ha = [&](const char* k) { return o.contains(QLatin1String(k)); };
    auto val = [&](const char* k) { return o.value(QLatin1String(k)); };
    if (ha("font"))
        s.m_font = LeggiTesto(val("font"), c("font"));
    if (ha("punti"))
        s.m_dimensione = LeggiReale(val("punti"), 1.0, 400.0, c("punti"));
    if (ha("peso"))
        s.m_peso = static_cast<int>(LeggiIntero(val("peso"), 1, 1000, c("peso")));
    if (ha("corsivo"))
        s.m_corsivo = LeggiBool(val("corsivo"), c("corsivo"));
    if (ha("sottolineato"))
        s.m_sottolineato = LeggiBool(val("sottolineato"), c("sottolineato"));
    if (ha("colore"))
        s.m_colore = LeggiColore(val("colore"), c("colore"));
    if (ha("sfondo"))
        s.m_sfondo = LeggiColore(val("sfondo"), c("sfondo"));
    if (ha("allineamento"))
        s.m_allineamento = ValoreDi(ALLINEAMENTI, val("allineamento"), c("allineamento"));
    if (ha("allineamentoVerticale"))
        s.m_allineamentoVerticale =
            ValoreDi(ALLINEAMENTI_VERTICALI, val("allineamentoVerticale"), c("allineamentoVerticale"));
    if (ha("aCapo"))
        s.m_aCapo = LeggiBool(val("aCapo"), c("aCapo"));
    if (ha("bordi")) {
        const QJsonObject bordi = LeggiOggetto(val("bordi"), c("bordi"));
        SoloChiavi(bordi, {"sopra", "sotto", "sinistra", "destra"}, c("bordi"));
        for (int lato = 0; lato < 4; ++lato)
            if (bordi.contains(QLatin1String(LATI[lato])))
                s.m_bordi[lato] = LeggiBordo(bordi.value(QLatin1String(LATI[lato])),
                                             c("bordi") + QLatin1Char('.') + QLatin1String(LATI[lato]));
    }
    if (ha("tipoValore"))
        s.m_tipoValore = ValoreDi(TIPI_VALORE, val("tipoValore"), c("tipoValore"));
    if (ha("formato"))
        s.m_formato = ValoreDi(FORMATI, val("formato"), c("formato"));
    if (ha("decimali"))
        s.m_decimali = static_cast<int>(LeggiIntero(val("decimali"), 0, 15, c("decimali")));
    if (ha("solaLettura"))
        s.m_solaLettura = LeggiBool(val("solaLettura"), c("solaLettura"));
    if (ha("controllo"))
        s.m_controllo = ValoreDi(CONTROLLI, val("controllo"), c("controllo"));
    if (ha("scelte"))
        s.m_scelte = LeggiTesto(val("scelte"), c("scelte"));
    if (ha("colonnaChiave"))
        s.m_colonnaChiave = static_cast<int>(LeggiIntero(val("colonnaChiave"), 0, 100, c("colonnaChiave")));
    if (ha("colonnaTesto"))
        s.m_colonnaTesto = static_cast<int>(LeggiIntero(val("colonnaTesto"), 0, 100, c("colonnaTesto")));
    if (ha("tutteColonne"))
        s.m_tutteColonne = LeggiBool(val("tutteColonne"), c("tutteColonne"));
    if (ha("icona"))
        s.m_icona = LeggiTesto(val("icona"), c("icona"));
    return s;
}

// ------------------------------------------------------------ values

QJsonValue ScriviValore(const CValoreCella& v)
{
    if (const double* n = v.NumeroSeNumero()) {
        if (std::isfinite(*n))
            return *n;
        const char* nome = std::isnan(*n) ? "nan" : (*n > 0 ? "inf" : "-inf");
        return QJsonObject{{QStringLiteral("nonFinito"), QLatin1String(nome)}};
    }
    if (const QString* t = v.TestoSeTesto())
        return *t;
    return QJsonValue::Null;
}

// A cell's value as the JSON writer writes ScriviValore's: a whole number
// up to 2^53 as an integer, any other number in its shortest form, a text of
// plain printable ASCII between quotes, and anything else through the
// writer itself.
void AggiungiValoreJson(QByteArray& json, const CValoreCella& v)
{
    if (const double* n = v.NumeroSeNumero(); n && std::isfinite(*n)) {
        if (*n == std::trunc(*n) && std::abs(*n) <= 9007199254740992.0)
            json += QByteArray::number(static_cast<qint64>(*n));
        else
            json += QByteArray::number(*n, 'g', QLocale::FloatingPointShortest);
        return;
    }
    if (const QString* t = v.TestoSeTesto()) {
        const bool semplice = std::all_of(t->begin(), t->end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\';
        });
        if (semplice) {
            json.append('"').append(t->toLatin1()).append('"');
            return;
        }
    }
    const QByteArray scritto = QJsonDocument(QJsonArray{ScriviValore(v)}).toJson(QJsonDocument::Compact);
    json += QByteArrayView(scritto).sliced(1, scritto.size() - 2);
}

CValoreCella LeggiValore(const QJsonValue& v, const QString& dove)
{
    if (v.isNull() || v.isUndefined())
        return {};
    if (v.isDouble())
        return CValoreCella(v.toDouble());
    if (v.isString())
        return CValoreCella(v.toString());
    const QJsonObject o = LeggiOggetto(v, dove);
    SoloChiavi(o, {"nonFinito"}, dove);
    const QString nome = o.value(QStringLiteral("nonFinito")).toString();
    if (nome == QLatin1String("nan"))
        return CValoreCella(std::nan(""));
    if (nome == QLatin1String("inf"))
        return CValoreCella(HUGE_VAL);
    if (nome == QLatin1String("-inf"))
        return CValoreCella(-HUGE_VAL);
    Errore(dove);
}

// ------------------------------------------------------------ print properties

QJsonObject ScriviStampa(const CProprietaStampa& p)
{
    QJsonArray righe;
    for (int r : p.righeInizioPagina)
        righe.append(r);
    return {{QStringLiteral("margineSinistro"), p.margineSinistro},
            {QStringLiteral("margineSuperiore"), p.margineSuperiore},
            {QStringLiteral("margineDestro"), p.margineDestro},
            {QStringLiteral("margineInferiore"), p.margineInferiore},
            {QStringLiteral("lineeOrizzontali"), p.lineeOrizzontali},
            {QStringLiteral("lineeVerticali"), p.lineeVerticali},
            {QStringLiteral("cornice"), p.cornice},
            {QStringLiteral("intestazioniColonne"), p.intestazioniColonne},
            {QStringLiteral("intestazioniRighe"), p.intestazioniRighe},
            {QStringLiteral("centraOrizzontale"), p.centraOrizzontale},
            {QStringLiteral("centraVerticale"), p.centraVerticale},
            {QStringLiteral("biancoNero"), p.biancoNero},
            {QStringLiteral("zoom"), p.zoom},
            {QStringLiteral("orizzontale"), p.orizzontale},
            {QStringLiteral("formatoCarta"), p.formatoCarta},
            {QStringLiteral("righeInizioPagina"), righe}};
}

CProprietaStampa LeggiStampa(const QJsonValue& v, int numeroRighe, const QString& dove)
{
    const QJsonObject o = LeggiOggetto(v, dove);
    SoloChiavi(o,
               {"margineSinistro", "margineSuperiore", "margineDestro", "margineInferiore", "lineeOrizzontali",
                "lineeVerticali", "cornice", "intestazioniColonne", "intestazioniRighe", "centraOrizzontale",
                "centraVerticale", "biancoNero", "zoom", "orizzontale", "formatoCarta", "righeInizioPagina"},
               dove);
    auto c = [&](const char* k) { return dove + QLatin1Char('.') + QLatin1String(k); };
    auto val = [&](const char* k) { return o.value(QLatin1String(k)); };
    CProprietaStampa p;
    p.margineSinistro = LeggiReale(val("margineSinistro"), -1000, 1000, c("margineSinistro"));
    p.margineSuperiore = LeggiReale(val("margineSuperiore"), -1000, 1000, c("margineSuperiore"));
    p.margineDestro = LeggiReale(val("margineDestro"), -1000, 1000, c("margineDestro"));
    p.margineInferiore = LeggiReale(val("margineInferiore"), -1000, 1000, c("margineInferiore"));
    p.lineeOrizzontali = LeggiBool(val("lineeOrizzontali"), c("lineeOrizzontali"));
    p.lineeVerticali = LeggiBool(val("lineeVerticali"), c("lineeVerticali"));
    p.cornice = LeggiBool(val("cornice"), c("cornice"));
    p.intestazioniColonne = LeggiBool(val("intestazioniColonne"), c("intestazioniColonne"));
    p.intestazioniRighe = LeggiBool(val("intestazioniRighe"), c("intestazioniRighe"));
    p.centraOrizzontale = LeggiBool(val("centraOrizzontale"), c("centraOrizzontale"));
    p.centraVerticale = LeggiBool(val("centraVerticale"), c("centraVerticale"));
    p.biancoNero = LeggiBool(val("biancoNero"), c("biancoNero"));
    p.zoom = static_cast<int>(LeggiIntero(val("zoom"), 10, 1000, c("zoom")));
    p.orizzontale = LeggiBool(val("orizzontale"), c("orizzontale"));
    p.formatoCarta = LeggiTesto(val("formatoCarta"), c("formatoCarta"));
    const QJsonArray righe = LeggiArray(val("righeInizioPagina"), c("righeInizioPagina"));
    int precedente = 1;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const auto r = static_cast<int>(LeggiIntero(righe[i], precedente + 1, std::max(numeroRighe, 2),
                                                    c("righeInizioPagina") + QStringLiteral("[%1]").arg(i)));
        p.righeInizioPagina.push_back(r);
        precedente = r;
    }
    return p;
}

// ------------------------------------------------------------ the grid

// The grid's object, but for its cells' array: its JSON text goes into `celleJson`.
QJsonObject ScriviGriglia(const CFileGriglia::Contenuto& g, QByteArray& celleJson)
{
    const CDatiGriglia& d = g.dati;
    // Only the styles in use are written, numbered from 1 in order of use.
    std::vector<std::uint32_t> nuovoIndice(d.NumeroStili(), 0);
    QJsonArray stili;
    auto indice = [&](std::uint32_t vecchio) -> int {
        if (vecchio == 0)
            return 0;
        if (nuovoIndice[vecchio] == 0) {
            stili.append(ScriviStile(d.Stile(vecchio)));
            nuovoIndice[vecchio] = static_cast<std::uint32_t>(stili.size());
        }
        return static_cast<int>(nuovoIndice[vecchio]);
    };

    QJsonArray righe;
    for (int r = 0; r <= d.NumeroRighe(); ++r) {
        const CRigaGriglia& riga = d.Riga(r);
        if (riga.altezza < 0 && !riga.nascosta && riga.stile == 0)
            continue;
        QJsonObject o{{QStringLiteral("r"), r}};
        if (riga.altezza >= 0)
            o[QStringLiteral("altezza")] = riga.altezza;
        if (riga.nascosta)
            o[QStringLiteral("nascosta")] = true;
        if (riga.stile)
            o[QStringLiteral("s")] = indice(riga.stile);
        righe.append(o);
    }
    QJsonArray colonne;
    for (int c = 0; c <= d.NumeroColonne(); ++c) {
        const CColonnaGriglia& colonna = d.Colonna(c);
        if (colonna.larghezza < 0 && !colonna.nascosta && colonna.stile == 0)
            continue;
        QJsonObject o{{QStringLiteral("c"), c}};
        if (colonna.larghezza >= 0)
            o[QStringLiteral("larghezza")] = colonna.larghezza;
        if (colonna.nascosta)
            o[QStringLiteral("nascosta")] = true;
        if (colonna.stile)
            o[QStringLiteral("s")] = indice(colonna.stile);
        colonne.append(o);
    }
    // The cells, by the ten thousand, are written as text here, each as the
    // JSON writer writes it; the object holds an empty array in their place.
    celleJson = "[";
    for (int r = 0; r <= d.NumeroRighe(); ++r)
        for (int c = 0; c <= d.NumeroColonne(); ++c) {
            const CCellaGriglia& cella = d.Cella(r, c);
            if (cella.valore.Vuoto() && cella.stile == 0)
                continue;
            if (celleJson.size() > 1)
                celleJson += ',';
            celleJson.append("{\"c\":").append(QByteArray::number(c)).append(",\"r\":").append(QByteArray::number(r));
            if (cella.stile)
                celleJson.append(",\"s\":").append(QByteArray::number(indice(cella.stile)));
            if (!cella.valore.Vuoto()) {
                celleJson.append(",\"v\":");
                AggiungiValoreJson(celleJson, cella.valore);
            }
            celleJson += '}';
        }
    celleJson += ']';
    QJsonArray coperture;
    for (const auto& c : d.Coperture())
        coperture.append(QJsonArray{c.primaRiga, c.primaColonna, c.ultimaRiga, c.ultimaColonna});

    return {{QStringLiteral("righe"), d.NumeroRighe()},
            {QStringLiteral("colonne"), d.NumeroColonne()},
            {QStringLiteral("larghezzaPredefinita"), d.m_larghezzaPredefinita},
            {QStringLiteral("altezzaPredefinita"), d.m_altezzaPredefinita},
            {QStringLiteral("solaLettura"), g.solaLettura},
            {QStringLiteral("righeFisse"), g.righeFisse},
            {QStringLiteral("numeraRighe"), g.numeraRighe},
            {QStringLiteral("numeraColonne"), g.numeraColonne},
            {QStringLiteral("standard"), ScriviStile(d.m_standard)},
            {QStringLiteral("intestazioneRighe"), ScriviStile(d.m_intestazioneRighe)},
            {QStringLiteral("intestazioneColonne"), ScriviStile(d.m_intestazioneColonne)},
            {QStringLiteral("stili"), stili},
            {QStringLiteral("proprietaRighe"), righe},
            {QStringLiteral("proprietaColonne"), colonne},
            {QStringLiteral("celle"), QJsonArray()},
            {QStringLiteral("coperture"), coperture},
            {QStringLiteral("stampa"), ScriviStampa(g.stampa)}};
}

CFileGriglia::Contenuto LeggiGriglia(const QJsonObject& o)
{
    SoloChiavi(o,
               {"righe", "colonne", "larghezzaPredefinita", "altezzaPredefinita", "solaLettura", "righeFisse",
                "numeraRighe", "numeraColonne", "standard", "intestazioneRighe", "intestazioneColonne", "stili",
                "proprietaRighe", "proprietaColonne", "celle", "coperture", "stampa"},
               QStringLiteral("griglia"));
    auto val = [&](const char* k) { return o.value(QLatin1String(k)); };
    auto c = [](const char* k) { return QLatin1String(k); };

    CFileGriglia::Contenuto g;
    const auto righe = static_cast<int>(LeggiIntero(val("righe"), 0, CFileGriglia::MAX_RIGHE, c("righe")));
    const auto colonne = static_cast<int>(LeggiIntero(val("colonne"), 0, CFileGriglia::MAX_COLONNE, c("colonne")));
    if (static_cast<long long>(righe + 1) * (colonne + 1) > CFileGriglia::MAX_CELLE)
        Errore(QStringLiteral("righe × colonne"));
    CDatiGriglia& d = g.dati;
    d.SetNumeroColonne(colonne);
    d.SetNumeroRighe(righe);
    d.m_larghezzaPredefinita =
        static_cast<int>(LeggiIntero(val("larghezzaPredefinita"), 0, 32767, c("larghezzaPredefinita")));
    d.m_altezzaPredefinita =
        static_cast<int>(LeggiIntero(val("altezzaPredefinita"), 0, 32767, c("altezzaPredefinita")));
    g.solaLettura = LeggiBool(val("solaLettura"), c("solaLettura"));
    g.righeFisse = static_cast<int>(LeggiIntero(val("righeFisse"), 0, righe, c("righeFisse")));
    g.numeraRighe = LeggiBool(val("numeraRighe"), c("numeraRighe"));
    g.numeraColonne = LeggiBool(val("numeraColonne"), c("numeraColonne"));
    d.m_standard = CStileCella::Standard();
    d.m_standard.Unisci(LeggiStile(val("standard"), c("standard")));
    d.m_intestazioneRighe = LeggiStile(val("intestazioneRighe"), c("intestazioneRighe"));
    d.m_intestazioneColonne = LeggiStile(val("intestazioneColonne"), c("intestazioneColonne"));

    // File style i (from 1) becomes pool index indici[i].
    const QJsonArray stili = LeggiArray(val("stili"), c("stili"));
    std::vector<std::uint32_t> indici{0};
    for (qsizetype i = 0; i < stili.size(); ++i)
        indici.push_back(d.Interna(LeggiStile(stili[i], QStringLiteral("stili[%1]").arg(i))));
    auto stile = [&](const QJsonObject& e, const QString& dove) -> std::uint32_t {
        if (!e.contains(QLatin1String("s")))
            return 0;
        return indici[static_cast<std::size_t>(
            LeggiIntero(e.value(QLatin1String("s")), 0, static_cast<long long>(stili.size()), dove + QStringLiteral(".s")))];
    };

    const QJsonArray propRighe = LeggiArray(val("proprietaRighe"), c("proprietaRighe"));
    std::set<int> visti;
    for (qsizetype i = 0; i < propRighe.size(); ++i) {
        const QString dove = QStringLiteral("proprietaRighe[%1]").arg(i);
        const QJsonObject e = LeggiOggetto(propRighe[i], dove);
        SoloChiavi(e, {"r", "altezza", "nascosta", "s"}, dove);
        const auto r = static_cast<int>(LeggiIntero(e.value(QLatin1String("r")), 0, righe, dove + QStringLiteral(".r")));
        if (!visti.insert(r).second)
            Errore(dove + QStringLiteral(".r"));
        CRigaGriglia& riga = d.Riga(r);
        if (e.contains(QLatin1String("altezza")))
            riga.altezza = static_cast<int>(LeggiIntero(e.value(QLatin1String("altezza")), 0, 32767, dove + QStringLiteral(".altezza")));
        if (e.contains(QLatin1String("nascosta")))
            riga.nascosta = LeggiBool(e.value(QLatin1String("nascosta")), dove + QStringLiteral(".nascosta"));
        riga.stile = stile(e, dove);
    }
    const QJsonArray propColonne = LeggiArray(val("proprietaColonne"), c("proprietaColonne"));
    visti.clear();
    for (qsizetype i = 0; i < propColonne.size(); ++i) {
        const QString dove = QStringLiteral("proprietaColonne[%1]").arg(i);
        const QJsonObject e = LeggiOggetto(propColonne[i], dove);
        SoloChiavi(e, {"c", "larghezza", "nascosta", "s"}, dove);
        const auto col = static_cast<int>(LeggiIntero(e.value(QLatin1String("c")), 0, colonne, dove + QStringLiteral(".c")));
        if (!visti.insert(col).second)
            Errore(dove + QStringLiteral(".c"));
        CColonnaGriglia& colonna = d.Colonna(col);
        if (e.contains(QLatin1String("larghezza")))
            colonna.larghezza = static_cast<int>(
                LeggiIntero(e.value(QLatin1String("larghezza")), 0, 32767, dove + QStringLiteral(".larghezza")));
        if (e.contains(QLatin1String("nascosta")))
            colonna.nascosta = LeggiBool(e.value(QLatin1String("nascosta")), dove + QStringLiteral(".nascosta"));
        colonna.stile = stile(e, dove);
    }

    const QJsonArray celle = LeggiArray(val("celle"), c("celle"));
    std::vector<bool> scritta(static_cast<std::size_t>(righe + 1) * static_cast<std::size_t>(colonne + 1), false);
    for (qsizetype i = 0; i < celle.size(); ++i) {
        const QString dove = QStringLiteral("celle[%1]").arg(i);
        const QJsonObject e = LeggiOggetto(celle[i], dove);
        SoloChiavi(e, {"r", "c", "v", "s"}, dove);
        const auto r = static_cast<int>(LeggiIntero(e.value(QLatin1String("r")), 0, righe, dove + QStringLiteral(".r")));
        const auto col = static_cast<int>(LeggiIntero(e.value(QLatin1String("c")), 0, colonne, dove + QStringLiteral(".c")));
        const std::size_t posto = static_cast<std::size_t>(r) * static_cast<std::size_t>(colonne + 1)
            + static_cast<std::size_t>(col);
        if (scritta[posto])
            Errore(dove);
        scritta[posto] = true;
        CCellaGriglia& cella = d.Cella(r, col);
        cella.valore = LeggiValore(e.value(QLatin1String("v")), dove + QStringLiteral(".v"));
        cella.stile = stile(e, dove);
    }

    const QJsonArray coperture = LeggiArray(val("coperture"), c("coperture"));
    for (qsizetype i = 0; i < coperture.size(); ++i) {
        const QString dove = QStringLiteral("coperture[%1]").arg(i);
        const QJsonArray a = LeggiArray(coperture[i], dove);
        if (a.size() != 4)
            Errore(dove);
        CIntervalloCelle r{static_cast<int>(LeggiIntero(a[0], 0, righe, dove)),
                           static_cast<int>(LeggiIntero(a[1], 0, colonne, dove)),
                           static_cast<int>(LeggiIntero(a[2], 0, righe, dove)),
                           static_cast<int>(LeggiIntero(a[3], 0, colonne, dove))};
        const bool attraversaTestata = (r.primaRiga == 0 && r.ultimaRiga > 0) || (r.primaColonna == 0 && r.ultimaColonna > 0);
        if (!r.Valido() || r.UnaCella() || attraversaTestata)
            Errore(dove);
        for (const auto& altra : d.Coperture())
            if (altra.Interseca(r))
                Errore(dove);
        d.Copri(r);
    }
    g.stampa = LeggiStampa(val("stampa"), righe, c("stampa"));
    return g;
}

QByteArray Impronta(const QByteArray& compatto)
{
    return QCryptographicHash::hash(compatto, QCryptographicHash::Sha256).toHex();
}

QByteArray Compatto(const QJsonObject& oggetto)
{
    return QJsonDocument(oggetto).toJson(QJsonDocument::Compact);
}

QJsonObject ScriviDocumento(const CFileGriglia::Documento& d)
{
    QJsonObject campi;
    for (auto it = d.campi.begin(); it != d.campi.end(); ++it)
        campi.insert(it.key(), it.value());
    return {{QStringLiteral("tipo"), d.tipo}, {QStringLiteral("campi"), campi}};
}

CFileGriglia::Documento LeggiDocumento(const QJsonValue& v)
{
    const QString dove = QStringLiteral("documento");
    const QJsonObject o = LeggiOggetto(v, dove);
    SoloChiavi(o, {"tipo", "campi"}, dove);
    CFileGriglia::Documento d;
    d.tipo = LeggiTesto(o.value(QLatin1String("tipo")), dove + QStringLiteral(".tipo"));
    const QJsonObject campi = LeggiOggetto(o.value(QLatin1String("campi")), dove + QStringLiteral(".campi"));
    for (auto it = campi.begin(); it != campi.end(); ++it)
        d.campi.insert(it.key(), LeggiTesto(it.value(), dove + QStringLiteral(".campi.") + it.key()));
    return d;
}

} // namespace

CFileGriglia::Contenuto CFileGriglia::CopiaDi(const CParametriGriglia& griglia)
{
    return {griglia.Dati(),        griglia.Stampa(),      griglia.SolaLettura(),
            griglia.RigheFisse(),  griglia.NumeraRighe(), griglia.NumeraColonne()};
}

QByteArray CFileGriglia::Serializza(const CParametriGriglia& griglia, const std::optional<Documento>& documento)
{
    return Serializza(CopiaDi(griglia), documento);
}

QByteArray CFileGriglia::Serializza(const Contenuto& griglia, const std::optional<Documento>& documento)
{
    // The grid is written once, compact: its fingerprint is taken from the
    // very bytes the file holds (a reader finds the same bytes writing the
    // object it read compactly). A grid with nothing beside it is a file of
    // version 1, as it always was.
    QByteArray celle;
    QByteArray contenuto = Compatto(ScriviGriglia(griglia, celle));
    // The empty array in the cells' place: no text holds these bytes (a quote within a text is escaped).
    const QByteArray vuote("\"celle\":[]");
    contenuto.replace(contenuto.indexOf(vuote) + vuote.size() - 2, 2, celle);
    const QByteArray accanto = documento ? Compatto(ScriviDocumento(*documento)) : QByteArray();
    QByteArray testo;
    testo.reserve(contenuto.size() + accanto.size() + 200);
    testo.append("{\n    \"formato\": \"").append(FORMATO).append("\",\n    \"versione\": ")
        .append(QByteArray::number(documento ? VERSIONE : 1))
        .append(",\n    \"impronta\": \"")
        .append(Impronta(contenuto + accanto))
        .append("\",\n    \"griglia\": ")
        .append(contenuto);
    if (documento)
        testo.append(",\n    \"documento\": ").append(accanto);
    testo.append("\n}\n");
    return testo;
}

CParametriGriglia::Esito CFileGriglia::Deserializza(const QByteArray& contenuto, const QString& nome,
                                                    CParametriGriglia& griglia, std::optional<Documento>* documento)
{
    const QString nonGriglia = TestoGriglia(TG_FILE_NON_GRIGLIA).arg(nome);
    QJsonParseError errore;
    const QJsonDocument json = QJsonDocument::fromJson(contenuto, &errore);
    if (errore.error != QJsonParseError::NoError) {
        // A file that begins like ours but does not parse is a damaged one.
        if (contenuto.left(200).contains(FORMATO))
            return {false, TestoGriglia(TG_FILE_DANNEGGIATO).arg(nome, errore.errorString())};
        return {false, nonGriglia};
    }
    if (!json.isObject() || json.object().value(QStringLiteral("formato")).toString() != QLatin1String(FORMATO))
        return {false, nonGriglia};
    const QJsonObject radice = json.object();
    const QJsonValue versione = radice.value(QStringLiteral("versione"));
    if (!versione.isDouble() || versione.toDouble() < 1 || versione.toDouble() != std::floor(versione.toDouble()))
        return {false, TestoGriglia(TG_FILE_DANNEGGIATO).arg(nome, TestoGriglia(TG_FILE_DATI).arg(QStringLiteral("versione")))};
    if (versione.toDouble() > VERSIONE)
        return {false, TestoGriglia(TG_FILE_VERSIONE).arg(nome).arg(versione.toInt())};
    // What a screen keeps beside the grid came with version 2.
    const bool conDocumento = versione.toDouble() >= 2 && radice.contains(QStringLiteral("documento"));
    for (auto it = radice.begin(); it != radice.end(); ++it)
        if (it.key() != QLatin1String("formato") && it.key() != QLatin1String("versione")
            && it.key() != QLatin1String("impronta") && it.key() != QLatin1String("griglia")
            && !(conDocumento && it.key() == QLatin1String("documento")))
            return {false, TestoGriglia(TG_FILE_DANNEGGIATO).arg(nome, TestoGriglia(TG_FILE_DATI).arg(it.key()))};
    if (!radice.value(QStringLiteral("griglia")).isObject())
        return {false, TestoGriglia(TG_FILE_DANNEGGIATO).arg(nome, TestoGriglia(TG_FILE_DATI).arg(QStringLiteral("griglia")))};
    const QJsonObject oggetto = radice.value(QStringLiteral("griglia")).toObject();
    const QJsonValue accanto = radice.value(QStringLiteral("documento"));
    const QByteArray improntaDocumento = conDocumento && accanto.isObject() ? Compatto(accanto.toObject()) : QByteArray();
    if (radice.contains(QStringLiteral("impronta"))
        && radice.value(QStringLiteral("impronta")).toString().toLatin1() != Impronta(Compatto(oggetto) + improntaDocumento))
        return {false, TestoGriglia(TG_FILE_DANNEGGIATO).arg(nome, TestoGriglia(TG_FILE_IMPRONTA))};

    CFileGriglia::Contenuto letta;
    std::optional<Documento> documentoLetto;
    try {
        letta = LeggiGriglia(oggetto);
        if (conDocumento)
            documentoLetto = LeggiDocumento(accanto);
    } catch (const Difetto& d) {
        return {false, TestoGriglia(TG_FILE_DANNEGGIATO).arg(nome, TestoGriglia(TG_FILE_DATI).arg(QString::fromStdString(d.what())))};
    }
    if (documento)
        *documento = std::move(documentoLetto);
    griglia.SetDati(std::move(letta.dati));
    griglia.Stampa() = letta.stampa;
    griglia.SetSolaLettura(letta.solaLettura);
    griglia.SetRigheFisse(letta.righeFisse);
    griglia.SetNumerazione(letta.numeraRighe, letta.numeraColonne);
    return {};
}

CParametriGriglia::Esito CFileGriglia::Salva(const CParametriGriglia& griglia, const QString& file,
                                             const std::optional<Documento>& documento)
{
    return Salva(CopiaDi(griglia), file, documento);
}

CParametriGriglia::Esito CFileGriglia::Salva(const Contenuto& griglia, const QString& file,
                                             const std::optional<Documento>& documento)
{
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly))
        return {false, TestoGriglia(TG_FILE_NON_SCRIVIBILE).arg(file, uscita.errorString())};
    const QByteArray contenuto = Serializza(griglia, documento);
    if (uscita.write(contenuto) != contenuto.size() || !uscita.commit())
        return {false, TestoGriglia(TG_FILE_NON_SCRIVIBILE).arg(file, uscita.errorString())};
    return {};
}

CParametriGriglia::Esito CFileGriglia::Carica(CParametriGriglia& griglia, const QString& file,
                                              std::optional<Documento>* documento)
{
    QFile ingresso(file);
    if (!ingresso.open(QIODevice::ReadOnly))
        return {false, TestoGriglia(TG_FILE_NON_LEGGIBILE).arg(file, ingresso.errorString())};
    if (ingresso.size() > MAX_BYTE)
        return {false, TestoGriglia(TG_FILE_DANNEGGIATO).arg(file, TestoGriglia(TG_FILE_DATI).arg(QStringLiteral("> 512 MB")))};
    const QByteArray contenuto = ingresso.readAll();
    if (ingresso.error() != QFileDevice::NoError)
        return {false, TestoGriglia(TG_FILE_NON_LEGGIBILE).arg(file, ingresso.errorString())};
    return Deserializza(contenuto, file, griglia, documento);
}
