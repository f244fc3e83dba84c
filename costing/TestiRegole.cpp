#include "TestiRegole.h"

#include "CPluvinaApp.h"

#include <array>
#include <utility>

namespace {

// The English texts, for a language database older than these ids.
constexpr std::array<std::pair<long, const char*>, 20> INGLESE{{
    {testiRegole::SENZA_DATABASE, "No price: the coil or price database is not open."},
    {testiRegole::CATEGORIA_PED, "No price for pressure-equipment category %1 (above II)."},
    {testiRegole::ARTICOLO, "Article %1 is missing from the price list."},
    {testiRegole::RIGA_TEMPI, "Workshop operation %1 is missing from the times table."},
    {testiRegole::VALORE_TEMPI, "Workshop operation %1: value T%2 is missing or zero."},
    {testiRegole::MATERIALE, "Material %1 is missing from the material table."},
    {testiRegole::COSTO_COLLETTORE, "No cost per kg for headers of material %1, size %2."},
    {testiRegole::SPESSORE_TELAIO, "No frame depth for row pitch %1, tube pitch %2, position %3, %4 rows."},
    {testiRegole::BACINELLA, "Drip tray %1 is missing from the drip-tray table."},
    {testiRegole::CURVE, "No return-bend price for geometry %1, material %2."},
    {testiRegole::PESO, "The coil weight cannot be computed."},
    {testiRegole::MISURA_COLLETTORE, "No header size can carry this coil (%1 circuits)."},
    {testiRegole::TABELLA_COLLETTORI, "No header sizes for edition %1, header type %2, material %3."},
    {testiRegole::DISTRIBUTORI, "A distributor with %1 outlets is beyond the largest class (44)."},
    {testiRegole::DATI_BATTERIA, "The coil data are not usable (rows, tubes, length, pitches or tube)."},
    {testiRegole::FLANGIA, "No flange for header size %1, standard %2, material %3."},
    {testiRegole::PREZZO_FLANGIA, "No price for flange %1."},
    {testiRegole::MISURA_FUORI_TABELLA, "Header size %1 is outside the header table."},
    {testiRegole::SALDATURE, "ERROR: Welding price missing"},
    {testiRegole::ZINCO, "ERROR: Zync cost not correct"},
}};

} // namespace

QString TestoRegole(long id)
{
    const QString testo = g_language.GetText(id);
    if (!testo.trimmed().isEmpty())
        return testo;
    for (const auto& [chiave, inglese] : INGLESE)
        if (chiave == id)
            return QString::fromUtf8(inglese);
    return {};
}
