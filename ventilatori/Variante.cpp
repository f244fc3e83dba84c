#include "Variante.h"

#include <cstdlib>
#include <cstring>
#include <new>

static_assert(sizeof(FanVariant) == 16, "a result slot is 16 bytes, as the callers lay out their arrays");

void ImpostaNumero(FanVariant& slot, double valore) {
  slot = FanVariant{};
  slot.vt = FAN_VT_R8;
  slot.dblVal = valore;
}

void ImpostaTesto(FanVariant& slot, std::string_view testo) {
  // A plain C buffer: the text crosses the C interface and comes back to
  // LiberaVariante through FanVariantClear.
  auto* copia = static_cast<char*>(std::malloc(testo.size() + 1));
  if (copia == nullptr)
    throw std::bad_alloc();
  // An empty view may have no data at all: memcpy takes no null source.
  if (!testo.empty())
    std::memcpy(copia, testo.data(), testo.size());
  copia[testo.size()] = '\0';
  slot = FanVariant{};
  slot.vt = FAN_VT_BSTR;
  slot.bstrVal = copia;
}

void LiberaVariante(FanVariant& slot) {
  if (slot.vt == FAN_VT_BSTR)
    std::free(slot.bstrVal);
  slot = FanVariant{};
  slot.vt = FAN_VT_EMPTY;
}
