/*
 * Collects extra labour as grid rows of description, hours, labour type and markup, on top of the
 * shared cost dialog. Aggiorna sums the hours into four read-only fields, while Totali turns the
 * same rows into minutes per labour type in m_costi. Both walk RigheUsate and read the columns by
 * name.
 */
#include "CLavorLUMO.h"

#include "CParametriGriglia.h"
#include "NumeriLingua.h"
#include "TestiPrezzi.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// These values match the IDLAVMAT of a row, so the constructor's type list and the switch in
// Aggiorna have to share them.
constexpr int MONTAGGIO = 27, SALDATURA_TUBI = 28, SALDATURA_COLLETTORI = 29, COLLAUDO = 34;

} // namespace

CLavorLUMO::CLavorLUMO(ADOConn* prezzi, QWidget* genitore)
    : CCostiLUMO(prezzi, 2,
                 {{"DESCRIZIONE", 222372, 380},
                  {"ORE", 222373, 80},
                  {"IDLAVMAT", 222374, 190, false, true},
                  {"RICARICO", 222375, 0, true}},
                 {{222341, 19}, {222342, 20}, {222343, 26}, {222344, 22}, {222345, 24}, {222376, MONTAGGIO},
                  {222311, SALDATURA_TUBI}, {222377, SALDATURA_COLLETTORI}, {222312, COLLAUDO}, {222378, 57}},
                 genitore)
{
    setWindowTitle(TestoPrezzi(222379));
    auto* campi = new QFormLayout;
    m_montaggio = new QLineEdit(this);
    m_saldatura = new QLineEdit(this);
    m_collaudo = new QLineEdit(this);
    m_varie = new QLineEdit(this);
    for (auto [testo, e] : {std::pair{222380L, m_montaggio}, std::pair{222381L, m_saldatura},
                            std::pair{222382L, m_collaudo}, std::pair{222383L, m_varie}}) {
        e->setReadOnly(true);
        e->setMaximumWidth(120);
        campi->addRow(TestoPrezzi(testo), e);
    }
    // The cast is unchecked: the base class has to have installed a QVBoxLayout, with at least one
    // item above the fields.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, campi);
}

void CLavorLUMO::Totali()
{
    const CParametriGriglia& g = Griglia();
    for (int r : RigheUsate()) {
        // The type is also the index into m_costi, hence the bounds test below. Rows of one type
        // add up: 1.5 and 0.5 hours give 90 + 30 = 120 minutes.
        const int tipo = static_cast<int>(g.Numero(r, ColonnaDi("IDLAVMAT")));
        // A row without a labour type stands in no item of the breakdown.
        if (tipo > 0 && tipo < VOCI)
            m_costi[static_cast<std::size_t>(tipo)] += g.Numero(r, ColonnaDi("ORE")) * 60.0;
    }
}

void CLavorLUMO::Aggiorna()
{
    double montaggio = 0.0, saldatura = 0.0, collaudo = 0.0, varie = 0.0;
    const CParametriGriglia& g = Griglia();
    for (int r : RigheUsate()) {
        const double ore = g.Numero(r, ColonnaDi("ORE"));
        switch (static_cast<int>(g.Numero(r, ColonnaDi("IDLAVMAT")))) {
        case MONTAGGIO: montaggio += ore; break;
        case SALDATURA_TUBI:
        case SALDATURA_COLLETTORI: saldatura += ore; break;
        case COLLAUDO: collaudo += ore; break;
        // Rows without a type land here too, so these hours can exceed what Totali passes on.
        default: varie += ore; break;
        }
    }
    for (auto [e, ore] : {std::pair{m_montaggio, montaggio}, std::pair{m_saldatura, saldatura},
                          std::pair{m_collaudo, collaudo}, std::pair{m_varie, varie}})
        e->setText(NumeroFisso(ore, 2));
}
