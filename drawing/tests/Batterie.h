// Coils of the drawing tests, built on the document the way the coil
// screens build them, with the document's drawing library.
#pragma once
#include "AmbienteDisegno.h"
#include "AmbienteRegole.h"

#include <functional>

struct batteriaProva {
    const char* nome;
    int ditta, tipo, categoria, idDisegno;
    std::function<void(CPluvinaDoc&)> prepara; // geometry and settings beyond the default coil
};

// A document holding the default coil of `ditta` and `tipo` (the coil
// kinds of the construction rules: 1 single-phase, 2 evaporator,
// 3 condenser, 4 steam), its drawing library opened, settings at reset.
inline std::unique_ptr<CPluvinaDoc> DocumentoProva(int ditta, int tipo, int lunghezza = 1000)
{
    CAmbienteDisegno::Istanza();
    g_nDitta = ditta;
    AzzeraImpostazioni();
    auto doc = std::make_unique<CPluvinaDoc>();
    doc->m_geom = BatteriaPredefinita(doc->m_maker, ditta, tipo, lunghezza);
    doc->m_geom.pMaker = nullptr; // outside a calculation
    doc->m_dim = CondizioniPredefinite(tipo);
    doc->m_nTipoCalcolo = tipo == VAPORE ? 3 : tipo;
    ApriDisegni(*doc);
    return doc;
}

// The drawing `id` of category `categoria` chosen for the document's coil
// and its dimension list valued by the document.
inline CVarselJOV& DisegnoProva(CPluvinaDoc& doc, int categoria, int id)
{
    CVarselJOV& d = *LibreriaDisegni(doc);
    doc.m_nIdDisegno = id;
    d.SetDrawingType(categoria, &doc.m_geom, id, doc.m_nIdCalcolo);
    d.LoadDrawing(id, true, &doc.m_geom, 2);
    d.m_dPeso = doc.m_maker.CalcolaPeso(doc.m_geom);
    d.CreaElencoQuote(d.Documento(), nullptr, true);
    return d;
}
