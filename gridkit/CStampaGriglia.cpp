#include "CStampaGriglia.h"

#include "CParametriGriglia.h"
#include "CPittoreCella.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <set>

namespace {

constexpr double MM_PER_POLLICE = 25.4;
constexpr double SPESSORE_LINEE = 0.6; // grid pixels

struct Linea {
    int indice;     // row or column of the grid
    double inizio;  // grid pixels from the range's origin
    double misura;
};

// One rectangle to paint: a cell or the visible part of a covered range.
struct Unita {
    QRectF rett;
    int riga;
    int colonna;
};

QPageSize::PageSizeId FormatoDi(const QString& nome)
{
    static const std::pair<const char*, QPageSize::PageSizeId> FORMATI[] = {
        {"A3", QPageSize::A3}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5},
        {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal},
    };
    for (const auto& [n, id] : FORMATI)
        if (nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return id;
    return QPageSize::A4;
}

} // namespace

CStampaGriglia::CStampaGriglia(const CParametriGriglia& griglia) : m_griglia(griglia) {}

double CStampaGriglia::Scala() const
{
    return std::max(10, m_griglia.Stampa().zoom) / 100.0;
}

std::vector<std::pair<int, int>> CStampaGriglia::Fasce(int primo, int ultimo, double disponibile, bool righe,
                                                       const std::vector<int>& inizi) const
{
    std::vector<std::pair<int, int>> fasce;
    if (primo > ultimo)
        return {{primo, ultimo}};
    if (!inizi.empty()) {
        int inizio = primo;
        for (int r : inizi) {
            if (r <= inizio || r > ultimo)
                continue;
            fasce.emplace_back(inizio, r - 1);
            inizio = r;
        }
        fasce.emplace_back(inizio, ultimo);
        return fasce;
    }
    auto misura = [&](int i) {
        if (righe)
            return m_griglia.RigaNascosta(i) ? 0 : m_griglia.AltezzaRiga(i);
        return m_griglia.ColonnaNascosta(i) ? 0 : m_griglia.LarghezzaColonna(i);
    };
    int inizio = primo;
    double occupato = 0.0;
    for (int i = primo; i <= ultimo; ++i) {
        const double m = misura(i);
        if (occupato > 0.0 && occupato + m > disponibile) {
            fasce.emplace_back(inizio, i - 1);
            inizio = i;
            occupato = 0.0;
        }
        occupato += m;
    }
    fasce.emplace_back(inizio, ultimo);
    return fasce;
}

void CStampaGriglia::Impagina(const QSizeF& area)
{
    const CProprietaStampa& s = m_griglia.Stampa();
    const double testataAlta = s.intestazioniColonne && !m_griglia.RigaNascosta(0) ? m_griglia.AltezzaRiga(0) : 0;
    const double testataLarga =
        s.intestazioniRighe && !m_griglia.ColonnaNascosta(0) ? m_griglia.LarghezzaColonna(0) : 0;
    const auto righe = Fasce(1, m_griglia.NumeroRighe(), area.height() - testataAlta, true, s.righeInizioPagina);
    const auto colonne = Fasce(1, m_griglia.NumeroColonne(), area.width() - testataLarga, false, {});
    m_pagine.clear();
    for (const auto& [c1, c2] : colonne)
        for (const auto& [r1, r2] : righe)
            m_pagine.push_back({r1, r2, c1, c2});
}

QSizeF CStampaGriglia::DimensioneIntervallo(int r1, int r2, int c1, int c2, bool testataColonne,
                                            bool testataRighe) const
{
    double larghezza = testataRighe && !m_griglia.ColonnaNascosta(0) ? m_griglia.LarghezzaColonna(0) : 0;
    for (int c = c1; c <= c2; ++c)
        if (!m_griglia.ColonnaNascosta(c))
            larghezza += m_griglia.LarghezzaColonna(c);
    double altezza = testataColonne && !m_griglia.RigaNascosta(0) ? m_griglia.AltezzaRiga(0) : 0;
    for (int r = r1; r <= r2; ++r)
        if (!m_griglia.RigaNascosta(r))
            altezza += m_griglia.AltezzaRiga(r);
    return {larghezza, altezza};
}

QSizeF CStampaGriglia::DisegnaIntervallo(QPainter& p, const QPointF& origine, int r1, int r2, int c1, int c2,
                                         bool testataColonne, bool testataRighe) const
{
    const CProprietaStampa& s = m_griglia.Stampa();
    r1 = std::max(r1, 1);
    c1 = std::max(c1, 1);
    r2 = std::min(r2, m_griglia.NumeroRighe());
    c2 = std::min(c2, m_griglia.NumeroColonne());

    auto linee = [](int primo, int ultimo, bool conTestata, auto nascosta, auto misura) {
        std::vector<Linea> l;
        double pos = 0.0;
        if (conTestata && !nascosta(0) && misura(0) > 0) {
            l.push_back({0, pos, static_cast<double>(misura(0))});
            pos += misura(0);
        }
        for (int i = primo; i <= ultimo; ++i)
            if (!nascosta(i) && misura(i) > 0) {
                l.push_back({i, pos, static_cast<double>(misura(i))});
                pos += misura(i);
            }
        return l;
    };
    const auto righe = linee(
        r1, r2, testataColonne, [&](int r) { return m_griglia.RigaNascosta(r); },
        [&](int r) { return m_griglia.AltezzaRiga(r); });
    const auto colonne = linee(
        c1, c2, testataRighe, [&](int c) { return m_griglia.ColonnaNascosta(c); },
        [&](int c) { return m_griglia.LarghezzaColonna(c); });
    if (righe.empty() || colonne.empty())
        return {};
    const QSizeF dimensione(colonne.back().inizio + colonne.back().misura, righe.back().inizio + righe.back().misura);

    // The painted span of lines first..last of a covered range.
    auto campata = [](const std::vector<Linea>& l, int primo, int ultimo) {
        double da = -1.0;
        double a = -1.0;
        for (const Linea& x : l)
            if (x.indice >= primo && x.indice <= ultimo) {
                if (da < 0)
                    da = x.inizio;
                a = x.inizio + x.misura;
            }
        return std::pair{da, a};
    };

    std::vector<Unita> unita;
    std::set<const CIntervalloCelle*> coperteFatte;
    for (const Linea& r : righe)
        for (const Linea& c : colonne) {
            if (const CIntervalloCelle* cop = m_griglia.Copertura(r.indice, c.indice)) {
                if (!coperteFatte.insert(cop).second)
                    continue;
                const auto [x0, x1] = campata(colonne, cop->primaColonna, cop->ultimaColonna);
                const auto [y0, y1] = campata(righe, cop->primaRiga, cop->ultimaRiga);
                unita.push_back({QRectF(x0, y0, x1 - x0, y1 - y0).translated(origine), cop->primaRiga,
                                 cop->primaColonna});
            } else {
                unita.push_back({QRectF(c.inizio, r.inizio, c.misura, r.misura).translated(origine), r.indice,
                                 c.indice});
            }
        }

    CPittoreCella::Opzioni opzioni;
    opzioni.biancoNero = s.biancoNero;
    for (const Unita& u : unita)
        CPittoreCella::DisegnaSfondo(p, u.rett, m_griglia.StileCompleto(u.riga, u.colonna), opzioni);

    p.save();
    p.setPen(QPen(s.biancoNero ? QColor(0, 0, 0) : QColor(128, 128, 128), SPESSORE_LINEE));
    for (const Unita& u : unita) {
        const bool testata = u.riga == 0 || u.colonna == 0;
        if (s.lineeOrizzontali || testata)
            p.drawLine(u.rett.bottomLeft(), u.rett.bottomRight());
        if (s.lineeVerticali || testata)
            p.drawLine(u.rett.topRight(), u.rett.bottomRight());
    }
    p.restore();

    for (const Unita& u : unita)
        CPittoreCella::DisegnaContenuto(p, u.rett, m_griglia.StileCompleto(u.riga, u.colonna),
                                        m_griglia.Valore(u.riga, u.colonna),
                                        m_griglia.TestoMostrato(u.riga, u.colonna), opzioni);

    if (s.cornice) {
        p.save();
        p.setPen(QPen(QColor(0, 0, 0), SPESSORE_LINEE));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(origine, dimensione));
        p.restore();
    }
    return dimensione;
}

void CStampaGriglia::DisegnaPagina(QPainter& p, const QRectF& foglio, double pixelPerPollice, int pagina) const
{
    if (pagina < 0 || pagina >= NumeroPagine())
        return;
    const CProprietaStampa& s = m_griglia.Stampa();
    const double mm = pixelPerPollice / MM_PER_POLLICE;
    const QRectF area = foglio.adjusted(s.margineSinistro * mm, s.margineSuperiore * mm, -s.margineDestro * mm,
                                        -s.margineInferiore * mm);
    const double scala = pixelPerPollice / 96.0 * Scala();
    const Pagina& pg = m_pagine[pagina];
    const QSizeF dim =
        DimensioneIntervallo(pg.primaRiga, pg.ultimaRiga, pg.primaColonna, pg.ultimaColonna, s.intestazioniColonne,
                             s.intestazioniRighe);
    const QSizeF spazio = area.size() / scala;
    const QPointF scarto(s.centraOrizzontale ? std::max(0.0, (spazio.width() - dim.width()) / 2) : 0.0,
                         s.centraVerticale ? std::max(0.0, (spazio.height() - dim.height()) / 2) : 0.0);
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    p.translate(area.topLeft());
    p.scale(scala, scala);
    DisegnaIntervallo(p, scarto, pg.primaRiga, pg.ultimaRiga, pg.primaColonna, pg.ultimaColonna,
                      s.intestazioniColonne, s.intestazioniRighe);
    p.restore();
}

void CStampaGriglia::PreparaDispositivo(QPagedPaintDevice& dispositivo) const
{
    const CProprietaStampa& s = m_griglia.Stampa();
    dispositivo.setPageLayout(QPageLayout(QPageSize(FormatoDi(s.formatoCarta)),
                                          s.orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool CStampaGriglia::Stampa(QPagedPaintDevice& dispositivo, const Decorazione& decorazione)
{
    PreparaDispositivo(dispositivo);
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    const CProprietaStampa& s = m_griglia.Stampa();
    const double ppi = dispositivo.logicalDpiX();
    const QRectF foglio(0, 0, dispositivo.width(), dispositivo.height());
    const double mm = ppi / MM_PER_POLLICE;
    const QSizeF area((foglio.width() - (s.margineSinistro + s.margineDestro) * mm),
                      (foglio.height() - (s.margineSuperiore + s.margineInferiore) * mm));
    Impagina(area / (ppi / 96.0 * Scala()));
    for (int i = 0; i < NumeroPagine(); ++i) {
        if (i > 0 && !dispositivo.newPage())
            return false;
        if (decorazione)
            decorazione(p, i, foglio);
        DisegnaPagina(p, foglio, ppi, i);
    }
    return p.end();
}
