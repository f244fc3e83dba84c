// The JOV rules object: construction, arrangement code, designation and description.
#include "CJov.h"

#include "CampiGeom.h"
#include "dim.h"

CJov::CJov()
{
    m_bBassaTemperatura = false;
}

CJov::~CJov() = default;

std::unique_ptr<CMaker> CJov::Gemello(ADOConn* batterie, ADOConn* prezzi, std::shared_ptr<CArchivioRegole> archivio) const
{
    auto gemello = std::make_unique<CJov>();
    ImpostaGemello(*gemello, batterie, prezzi, std::move(archivio));
    return gemello;
}

short CJov::TipoCollettore(const geom& g)
{
    if (g.tipoCollettore != 0)
        return g.tipoCollettore;
    const int c = g.circuiti;
    if (c < 35)
        return 1;
    if (c <= 68)
        return 2;
    if (c <= 136)
        return 5;
    if (c <= 204)
        return 6;
    return 1;
}

void CJov::CaricaCollettoriMateriale(int materiale, int)
{
    CaricaCollettori(2, 3, materiale);
}

namespace {

// Fluid kind of a liquid coil: chilled ("AR", the air is warmer), superheated
// ("AS", above 110 °C), hot ("AC"); a thermal oil is "OIL".
const char* TipoLiquido(const dim& d)
{
    if (CMaker::IsOlio(d))
        return "OIL";
    if (d.tAriaIngresso > d.tLiquidoIngresso)
        return "AR";
    return d.tLiquidoIngresso > 110.0 ? "AS" : "AC";
}

// The names and numbers every designation format takes, in UTF-8.
struct nomiBatteria {
    QByteArray t, f, r, g, k, hin, hout, cin, cout;
    int ranghi, tubi, lunghezza, circuiti;
    double passo;
    bool stessaMisura;

    nomiBatteria(const geom& geo, const char* tipoFluido)
        : t(QByteArray::fromStdString(geo.tubo.codice)), f(QByteArray::fromStdString(geo.aletta.codice)),
          r(QByteArray::fromStdString(geo.telaio.codice)), g(QByteArray::fromStdString(geo.tipoGeometria)),
          k(tipoFluido), hin(QByteArray::fromStdString(geo.collettoreIn.testoDimensione)),
          hout(QByteArray::fromStdString(geo.collettoreOut.testoDimensione)),
          cin(QByteArray::fromStdString(geo.attaccoIn.testo)), cout(QByteArray::fromStdString(geo.attaccoOut.testo)),
          ranghi(geo.ranghi), tubi(geo.tubi), lunghezza(geo.lunghezza), circuiti(geo.circuiti),
          passo(geo.passoAletta), stessaMisura(geo.collettoreIn.dimensione == geo.collettoreOut.dimensione)
    {
    }
};

} // namespace

QString CJov::CodiceBatteria(const geom& g, int tipo, const dim* d)
{
    const char* k = "";
    if (d && tipo == 1)
        k = TipoLiquido(*d);
    else if (tipo == 3)
        k = d && d->liquido.id == 9 ? "VAP" : "COND";
    else if (tipo == 4 || tipo == 9)
        k = "VAP";
    const nomiBatteria n(g, k);
    const bool condensatore = tipo == 3 || tipo == 4;

    if (g.tuboLiscio) {
        if (tipo == 2)
            return QString::asprintf("%s-%s %sED %iR-%iT-%iA %dC", n.t.data(), n.f.data(), n.g.data(), n.ranghi,
                                     n.tubi, n.lunghezza, n.circuiti);
        if (condensatore)
            return QString::asprintf("%s-%s-%s %s%s %iR-%iT-%iA %dC %s  %s", n.t.data(), n.f.data(), n.r.data(),
                                     n.g.data(), n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.circuiti, n.hin.data(),
                                     n.hout.data());
        if (n.stessaMisura)
            return QString::asprintf("%s-%s %s%s %iR-%iT-%iA %dC %s", n.t.data(), n.f.data(), n.g.data(), n.k.data(),
                                     n.ranghi, n.tubi, n.lunghezza, n.circuiti, n.hin.data());
        return QString::asprintf("%s-%s %s%s %iR-%iT-%iA %dC %s %s", n.t.data(), n.f.data(), n.g.data(), n.k.data(),
                                 n.ranghi, n.tubi, n.lunghezza, n.circuiti, n.hin.data(), n.hout.data());
    }
    if (condensatore && d && d->liquido.id == 9)
        return QString::asprintf("%s-%s-%s %s%s %iR-%iT-%iA-%.1fpa %dC %s %s - %s %s", n.t.data(), n.f.data(),
                                 n.r.data(), n.g.data(), n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.passo,
                                 n.circuiti, n.hin.data(), n.cin.data(), n.hout.data(), n.cout.data());
    if (condensatore)
        return QString::asprintf("%s-%s-%s %s%s %iR-%iT-%iA-%.1fpa %dC %s  %s", n.t.data(), n.f.data(), n.r.data(),
                                 n.g.data(), n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.passo, n.circuiti,
                                 n.hin.data(), n.hout.data());
    if (tipo == 2)
        return QString::asprintf("%s-%s %sED %iR-%iT-%iA-%.1fpa %dC", n.t.data(), n.f.data(), n.g.data(), n.ranghi,
                                 n.tubi, n.lunghezza, n.passo, n.circuiti);
    if (n.stessaMisura)
        return QString::asprintf("%s-%s %s%s %iR-%iT-%iA-%.1fpa %dC %s", n.t.data(), n.f.data(), n.g.data(),
                                 n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.passo, n.circuiti, n.hin.data());
    return QString::asprintf("%s-%s %s%s %iR-%iT-%iA-%.1fpa %dC %s %s", n.t.data(), n.f.data(), n.g.data(),
                             n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.passo, n.circuiti, n.hin.data(),
                             n.hout.data());
}

QString CJov::DescrizioneBatteria(const geom& g, int tipo, const dim* d)
{
    const char* k = "";
    if (d) {
        k = TipoLiquido(*d);
        if (tipo == 3)
            k = d->liquido.id == 9 ? "VAP" : "COND";
        else if (tipo == 9)
            k = "VAP";
    }
    const nomiBatteria n(g, k);

    if (g.tuboLiscio) {
        if (tipo == 3)
            return QString::asprintf("%s-%s-%s %s%s %iR-%iT-%iA %dC", n.t.data(), n.f.data(), n.r.data(), n.g.data(),
                                     n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.circuiti);
        if (tipo == 2)
            return QString::asprintf("%s-%s-%s %sED %iR-%iT-%iA %dC", n.t.data(), n.f.data(), n.r.data(), n.g.data(),
                                     n.ranghi, n.tubi, n.lunghezza, n.circuiti);
        if (n.stessaMisura)
            return QString::asprintf("%s-%s-%s %s%s %iR-%iT-%iA %dC %s", n.t.data(), n.f.data(), n.r.data(),
                                     n.g.data(), n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.circuiti, n.hin.data());
        return QString::asprintf("%s-%s-%s %s%s %iR-%iT-%iA %dC %s %s", n.t.data(), n.f.data(), n.r.data(),
                                 n.g.data(), n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.circuiti, n.hin.data(),
                                 n.hout.data());
    }
    if (tipo == 3)
        return QString::asprintf(d && d->liquido.id == 9 ? "%s-%s-%s %s%s %iR-%iT-%iA-%.1fpa %dC %s %s "
                                                          : "%s-%s-%s %s%s %iR-%iT-%iA-%.1fpa %dC %s %s",
                                 n.t.data(), n.f.data(), n.r.data(), n.g.data(), n.k.data(), n.ranghi, n.tubi,
                                 n.lunghezza, n.passo, n.circuiti, n.hin.data(), n.hout.data());
    if (tipo == 2) {
        const QByteArray circuiti = g.nDistributori == 1 ? QByteArray::number(g.circuiti)
                                                         : QByteArray::fromStdString(g.testoDistributore1);
        return QString::asprintf("%s-%s-%s %sED %iR-%iT-%iA-%.1fpa %sC %s", n.t.data(), n.f.data(), n.r.data(),
                                 n.g.data(), n.ranghi, n.tubi, n.lunghezza, n.passo, circuiti.data(), n.hout.data());
    }
    if (n.stessaMisura)
        return QString::asprintf("%s-%s-%s %s%s %iR-%iT-%iA-%.1fpa %dC %s", n.t.data(), n.f.data(), n.r.data(),
                                 n.g.data(), n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.passo, n.circuiti,
                                 n.hin.data());
    return QString::asprintf("%s-%s-%s %s%s %iR-%iT-%iA-%.1fpa %dC %s %s", n.t.data(), n.f.data(), n.r.data(),
                             n.g.data(), n.k.data(), n.ranghi, n.tubi, n.lunghezza, n.passo, n.circuiti, n.hin.data(),
                             n.hout.data());
}
