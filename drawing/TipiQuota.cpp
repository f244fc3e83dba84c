#include "TipiQuota.h"

#include <array>

namespace tipiQuota {

namespace {

constexpr long TESTO_QUOTA = 176000; // + 10 x kind

constexpr tipoQuota T(int tipo, Natura natura)
{
    return {tipo, natura, TESTO_QUOTA + 10L * tipo};
}

using enum Natura;
constexpr std::array<tipoQuota, 48> TIPI{{
    T(1, LUNGHEZZA),  T(2, LUNGHEZZA),  T(3, LUNGHEZZA),  T(4, LUNGHEZZA),  T(5, TESTO),      T(6, TESTO),
    T(7, TESTO),      T(8, LUNGHEZZA),  T(9, LUNGHEZZA),  T(10, LUNGHEZZA), T(11, LUNGHEZZA), T(12, LUNGHEZZA),
    T(13, TESTO),     T(14, LUNGHEZZA), T(15, LUNGHEZZA), T(16, LUNGHEZZA), T(17, LUNGHEZZA), T(18, NESSUNA),
    T(19, LUNGHEZZA), T(20, LUNGHEZZA), T(21, LUNGHEZZA), T(22, MISURA),    T(23, LUNGHEZZA), T(24, LUNGHEZZA),
    T(25, LUNGHEZZA), T(26, LUNGHEZZA), T(27, LUNGHEZZA), T(28, LUNGHEZZA), T(29, LUNGHEZZA), T(30, LUNGHEZZA),
    T(31, LUNGHEZZA), T(32, NESSUNA),   T(33, LUNGHEZZA), T(34, LUNGHEZZA), T(35, LUNGHEZZA), T(36, LUNGHEZZA),
    T(37, LUNGHEZZA), T(38, LUNGHEZZA), T(39, LUNGHEZZA), T(40, LUNGHEZZA), T(41, LUNGHEZZA), T(42, LUNGHEZZA),
    T(43, LUNGHEZZA), T(44, LUNGHEZZA), T(45, LUNGHEZZA), T(46, LUNGHEZZA), T(47, LUNGHEZZA), T(48, LUNGHEZZA),
}};

} // namespace

const tipoQuota& Tipo(int tipo)
{
    return tipo >= 1 && tipo <= static_cast<int>(TIPI.size()) ? TIPI[static_cast<std::size_t>(tipo - 1)] : TIPI[17];
}

} // namespace tipiQuota
