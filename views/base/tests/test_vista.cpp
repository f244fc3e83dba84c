#include "VistaProva.h"

#include "Fotografia.h"

namespace {

// The form rated through the run dialog: the engine's results land in the
// main results record with the rows asked for, and the results sheet shows them.
TEST_F(AmbienteVista, CalcoloDalModulo)
{
    CompilaBatteria();
    m_vista->Calcola();
    for (const auto& m : Messaggi())
        ADD_FAILURE() << m.testo.toStdString();
    ASSERT_EQ(m_schede.size(), 1u);
    const risultato& r = m_schede.front().r;
    EXPECT_EQ(r.ranghi, 4);
    EXPECT_GT(r.potenza, 0.0);
    EXPECT_GT(r.tUscitaLiquido, 7.0);
    EXPECT_LT(r.tUscitaGas, 30.0);
    EXPECT_EQ(g_risultato.ranghi, 4);
    Fotografa(*m_vista, QStringLiteral("vista-calcolata"));
}

} // namespace
