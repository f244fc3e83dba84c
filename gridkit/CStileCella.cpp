#include "CStileCella.h"

#include <QHash>
#include <functional>

namespace {

template <typename T>
void Sopra(std::optional<T>& sotto, const std::optional<T>& sopra)
{
    if (sopra)
        sotto = sopra;
}

inline void Combina(std::size_t& h, std::size_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

template <typename T>
std::size_t HashDi(const std::optional<T>& v)
{
    if (!v)
        return 0x51;
    if constexpr (std::is_same_v<T, QString>)
        return qHash(*v);
    else if constexpr (std::is_same_v<T, QColor>)
        return std::hash<unsigned>{}(v->rgba()) + 1;
    else if constexpr (std::is_same_v<T, CBordo>)
        return (static_cast<std::size_t>(v->tratto) << 40) ^ (static_cast<std::size_t>(v->spessore) << 32)
            ^ v->colore.rgba();
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::size_t>(*v) + 7;
    else
        return std::hash<T>{}(*v) + 3;
}

} // namespace

void CStileCella::Unisci(const CStileCella& s)
{
    Sopra(m_font, s.m_font);
    Sopra(m_dimensione, s.m_dimensione);
    Sopra(m_peso, s.m_peso);
    Sopra(m_corsivo, s.m_corsivo);
    Sopra(m_sottolineato, s.m_sottolineato);
    Sopra(m_colore, s.m_colore);
    Sopra(m_sfondo, s.m_sfondo);
    Sopra(m_allineamento, s.m_allineamento);
    Sopra(m_allineamentoVerticale, s.m_allineamentoVerticale);
    Sopra(m_aCapo, s.m_aCapo);
    for (std::size_t i = 0; i < m_bordi.size(); ++i)
        Sopra(m_bordi[i], s.m_bordi[i]);
    Sopra(m_tipoValore, s.m_tipoValore);
    Sopra(m_formato, s.m_formato);
    Sopra(m_decimali, s.m_decimali);
    Sopra(m_solaLettura, s.m_solaLettura);
    Sopra(m_controllo, s.m_controllo);
    Sopra(m_scelte, s.m_scelte);
    Sopra(m_colonnaChiave, s.m_colonnaChiave);
    Sopra(m_colonnaTesto, s.m_colonnaTesto);
    Sopra(m_tutteColonne, s.m_tutteColonne);
    Sopra(m_icona, s.m_icona);
}

namespace {

template <typename T>
void SeDiverso(std::optional<T>& d, const std::optional<T>& prima, const std::optional<T>& dopo)
{
    if (dopo != prima)
        d = dopo;
}

} // namespace

CStileCella CStileCella::Differenza(const CStileCella& b) const
{
    CStileCella d;
    SeDiverso(d.m_font, m_font, b.m_font);
    SeDiverso(d.m_dimensione, m_dimensione, b.m_dimensione);
    SeDiverso(d.m_peso, m_peso, b.m_peso);
    SeDiverso(d.m_corsivo, m_corsivo, b.m_corsivo);
    SeDiverso(d.m_sottolineato, m_sottolineato, b.m_sottolineato);
    SeDiverso(d.m_colore, m_colore, b.m_colore);
    SeDiverso(d.m_sfondo, m_sfondo, b.m_sfondo);
    SeDiverso(d.m_allineamento, m_allineamento, b.m_allineamento);
    SeDiverso(d.m_allineamentoVerticale, m_allineamentoVerticale, b.m_allineamentoVerticale);
    SeDiverso(d.m_aCapo, m_aCapo, b.m_aCapo);
    for (std::size_t i = 0; i < m_bordi.size(); ++i)
        SeDiverso(d.m_bordi[i], m_bordi[i], b.m_bordi[i]);
    SeDiverso(d.m_tipoValore, m_tipoValore, b.m_tipoValore);
    SeDiverso(d.m_formato, m_formato, b.m_formato);
    SeDiverso(d.m_decimali, m_decimali, b.m_decimali);
    SeDiverso(d.m_solaLettura, m_solaLettura, b.m_solaLettura);
    SeDiverso(d.m_controllo, m_controllo, b.m_controllo);
    SeDiverso(d.m_scelte, m_scelte, b.m_scelte);
    SeDiverso(d.m_colonnaChiave, m_colonnaChiave, b.m_colonnaChiave);
    SeDiverso(d.m_colonnaTesto, m_colonnaTesto, b.m_colonnaTesto);
    SeDiverso(d.m_tutteColonne, m_tutteColonne, b.m_tutteColonne);
    SeDiverso(d.m_icona, m_icona, b.m_icona);
    return d;
}

bool CStileCella::Vuoto() const
{
    return *this == CStileCella{};
}

std::size_t CStileCella::Hash() const
{
    std::size_t h = 0;
    Combina(h, HashDi(m_font));
    Combina(h, HashDi(m_dimensione));
    Combina(h, HashDi(m_peso));
    Combina(h, HashDi(m_corsivo));
    Combina(h, HashDi(m_sottolineato));
    Combina(h, HashDi(m_colore));
    Combina(h, HashDi(m_sfondo));
    Combina(h, HashDi(m_allineamento));
    Combina(h, HashDi(m_allineamentoVerticale));
    Combina(h, HashDi(m_aCapo));
    for (const auto& b : m_bordi)
        Combina(h, HashDi(b));
    Combina(h, HashDi(m_tipoValore));
    Combina(h, HashDi(m_formato));
    Combina(h, HashDi(m_decimali));
    Combina(h, HashDi(m_solaLettura));
    Combina(h, HashDi(m_controllo));
    Combina(h, HashDi(m_scelte));
    Combina(h, HashDi(m_colonnaChiave));
    Combina(h, HashDi(m_colonnaTesto));
    Combina(h, HashDi(m_tutteColonne));
    Combina(h, HashDi(m_icona));
    return h;
}

CStileCella CStileCella::Standard()
{
    CStileCella s;
    s.m_font = QStringLiteral("Arial");
    s.m_dimensione = 8.0;
    s.m_peso = 400;
    s.m_corsivo = false;
    s.m_sottolineato = false;
    s.m_colore = QColor(0, 0, 0);
    s.m_sfondo = QColor(255, 255, 255);
    s.m_allineamento = AllineamentoOrizzontale::Sinistra;
    s.m_allineamentoVerticale = AllineamentoVerticale::Centro;
    s.m_aCapo = false;
    s.m_bordi.fill(CBordo{TrattoBordo::Nessuno, 0, QColor(0, 0, 0)});
    s.m_tipoValore = TipoValore::Testo;
    s.m_formato = FormatoNumero::Generale;
    s.m_decimali = 2;
    s.m_solaLettura = false;
    s.m_controllo = TipoControllo::Modifica;
    s.m_scelte = QString();
    s.m_colonnaChiave = 0;
    s.m_colonnaTesto = 1;
    s.m_tutteColonne = false;
    s.m_icona = QString();
    return s;
}
