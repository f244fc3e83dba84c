#include "PrezzoCalcolo.h"

#include "CMaker.h"
#include "dim.h"
#include "geom.h"

#include <atomic>

namespace {

FunzionePrezzoCalcolo& Registrata()
{
    static FunzionePrezzoCalcolo funzione;
    return funzione;
}

thread_local int t_profonditaLotto = 0;
thread_local unsigned t_lotto = 0;
std::atomic<unsigned> g_ultimoLotto{0};

} // namespace

CLottoPrezzi::CLottoPrezzi()
{
    if (t_profonditaLotto++ == 0)
        t_lotto = ++g_ultimoLotto;
}

CLottoPrezzi::~CLottoPrezzi()
{
    if (--t_profonditaLotto == 0)
        t_lotto = 0;
}

unsigned CLottoPrezzi::Aperto()
{
    return t_lotto;
}

void RegistraPrezzoCalcolo(FunzionePrezzoCalcolo funzione)
{
    Registrata() = std::move(funzione);
}

infoPrezzo PrezzoCalcolo(CMaker& regole, const geom& g, const dim& d, int tipo, const rigaOfferta& riga,
                         dettaglioCosti* dettaglio)
{
    if (Registrata())
        return Registrata()(regole, g, d, tipo, riga, dettaglio);
    infoPrezzo prezzo;
    prezzo.moltiplicatore = riga.moltiplicatore;
    prezzo.cambio = riga.cambio;
    prezzo.valuta = riga.valuta;
    prezzo.extra = static_cast<int>(riga.extra);
    regole.m_nIdCliente = riga.cliente;
    // Steam in a condenser is costed as steam.
    if (tipo == 3 && d.liquido.id == 9)
        tipo = 4;
    geom copia = g;
    dettaglioCosti costi;
    regole.CalcolaPrezzo(copia, prezzo, dettaglio ? *dettaglio : costi, static_cast<short>(tipo),
                         static_cast<short>(riga.categoriaPED));
    return prezzo;
}

QString PrezzoConValuta(infoPrezzo prezzo)
{
    QString uscita;
    prezzo.FormatPrezzo(uscita, true);
    const QString valuta = prezzo.valuta.trimmed();
    return valuta.isEmpty() ? uscita : valuta + QLatin1Char(' ') + uscita;
}
