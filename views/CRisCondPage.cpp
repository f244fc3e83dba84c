#include "CRisCondPage.h"

#include "CEditH.h"
#include "CLabel.h"
#include "CalcoliRisultati.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "TestiRisultati.h"
#include "TestiViste.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

enum : int {
    ID_COLLETTORE_IN = 1090, ID_ATTACCO_IN = 1091, ID_VEL_COLLETTORE_IN = 1100, ID_VEL_VAPORE_TUBI = 1101,
    ID_T_INGRESSO_COND = 1104, ID_COLLETTORE_OUT = 1126, ID_ATTACCO_OUT = 1092, ID_VEL_COLLETTORE_OUT = 1103,
    ID_VEL_LIQUIDO_TUBI = 1102, ID_SOTTORAFFREDDAMENTO = 1027, ID_TITOLO_COND = 1028, ID_MATERIALE_OUT = 1093,
    ID_MATERIALE_IN = 1094, ID_DP_TEMPERATURA_COND = 1105, ID_MANCANTI_COND = 1107, ID_LUNGHEZZA_CIRCUITO_COND = 1108,
};
enum : int { ID_L_SOTTORAFFREDDAMENTO = 1280, ID_GRUPPO_INGRESSO_COND = 1248, ID_GRUPPO_USCITA_COND = 1247 };
constexpr int DESURRISCALDATORE = 5;
constexpr long TESTO_DESURRISCALDAMENTO = 72490;

} // namespace

CRisCondPage::CRisCondPage(const CContestoRisultati& contesto, QWidget* genitore)
    : CPaginaRisultati(genitore), m_contesto(contesto)
{
    Costruisci();
}

void CRisCondPage::Costruisci()
{
    auto* pagina = new QVBoxLayout(this);

    QGroupBox* ingresso = nullptr;
    QGridLayout* i = Gruppo(ID_GRUPPO_INGRESSO_COND, 40020, &ingresso);
    Riga(i, 0, 0, 1273, 40600, ID_COLLETTORE_IN);
    Riga(i, 1, 0, 1172, 40610, ID_ATTACCO_IN);
    Riga(i, 2, 0, 1281, TR_MATERIALE_COLLETTORE_INGRESSO, ID_MATERIALE_IN);
    Riga(i, 3, 0, 1275, 40620, ID_VEL_COLLETTORE_IN);
    Riga(i, 4, 0, 1277, 40630, ID_VEL_VAPORE_TUBI);
    Riga(i, 5, 0, 1279, 40640, ID_T_INGRESSO_COND);
    pagina->addWidget(ingresso);

    QGroupBox* uscita = nullptr;
    QGridLayout* u = Gruppo(ID_GRUPPO_USCITA_COND, 40030, &uscita);
    Riga(u, 0, 0, 1274, 40650, ID_COLLETTORE_OUT);
    Riga(u, 1, 0, 1173, 40660, ID_ATTACCO_OUT);
    Riga(u, 2, 0, 1282, TR_MATERIALE_COLLETTORE_USCITA, ID_MATERIALE_OUT);
    Riga(u, 3, 0, 1278, 40680, ID_VEL_COLLETTORE_OUT);
    Riga(u, 4, 0, 1276, 40670, ID_VEL_LIQUIDO_TUBI);
    Riga(u, 5, 0, ID_L_SOTTORAFFREDDAMENTO, 40690, ID_SOTTORAFFREDDAMENTO);
    Riga(u, 6, 0, 1284, 20800, ID_TITOLO_COND);
    pagina->addWidget(uscita);

    auto* tubi = new QGridLayout;
    Riga(tubi, 0, 0, 1419, 30965, ID_DP_TEMPERATURA_COND);
    Riga(tubi, 1, 0, 1422, 73150, ID_MANCANTI_COND);
    Riga(tubi, 2, 0, 1421, 73140, ID_LUNGHEZZA_CIRCUITO_COND);
    pagina->addLayout(tubi);
    pagina->addStretch();
}

void CRisCondPage::Imposta(const risultato* r, int)
{
    m_pRisultato = r;
    if (m_contesto.pDim && m_contesto.pDim->tipoDato == DESURRISCALDATORE)
        ImpostaTesto(ID_L_SOTTORAFFREDDAMENTO, Testo(TESTO_DESURRISCALDAMENTO));
    MostraValori();
}

void CRisCondPage::MostraValori()
{
    if (!m_pRisultato || !m_contesto.pGeom || !m_contesto.pDim)
        return;
    const risultato& ris = *m_pRisultato;
    const geom& g = *m_contesto.pGeom;
    const dim& d = *m_contesto.pDim;
    const ImpostazioniCalcolo& imp = m_contesto.pImpostazioni ? *m_contesto.pImpostazioni : g_datiCalcolo;
    const bool stessoLato = imp.latoAttacchi == 1;

    Scrivi(ID_COLLETTORE_IN, QString::fromStdString(g.collettoreIn.testoDimensione));
    Scrivi(ID_ATTACCO_IN, QString::fromStdString(g.attaccoIn.testo));
    Scrivi(ID_VEL_COLLETTORE_IN, TestoArrotondato(ris.velocitaBifase[0], 2));
    Scrivi(ID_VEL_VAPORE_TUBI, TestoArrotondato(ris.velocitaBifase[3], 2));
    Scrivi(ID_T_INGRESSO_COND, TestoFisso(d.tLiquidoIngresso, 2));
    Scrivi(ID_COLLETTORE_OUT, QString::fromStdString(g.collettoreOut.testoDimensione));
    Scrivi(ID_ATTACCO_OUT, QString::fromStdString(g.attaccoOut.testo));
    Scrivi(ID_VEL_COLLETTORE_OUT, TestoArrotondato(ris.velocitaBifase[1], 2));
    Scrivi(ID_VEL_LIQUIDO_TUBI, TestoArrotondato(ris.velocitaBifase[2], 2));
    Scrivi(ID_SOTTORAFFREDDAMENTO, TestoArrotondato(ris.sottoraffreddamento, 2));
    Scrivi(ID_TITOLO_COND, TestoArrotondato(ris.titoloUscita, 3));
    Scrivi(ID_MATERIALE_OUT, QString::fromStdString(g.collettoreOut.descrizione));
    Scrivi(ID_MATERIALE_IN, QString::fromStdString(g.collettoreIn.descrizione));
    Scrivi(ID_DP_TEMPERATURA_COND, TestoFisso(ris.dpTemperatura, 2));

    const std::optional<int> mancanti = TubiMancanti(g.tubi, g.ranghi, g.circuiti, stessoLato);
    Scrivi(ID_MANCANTI_COND, mancanti ? QString::number(*mancanti) : TestoMancante());
    const std::optional<double> lunghezza = LunghezzaCircuito(g.tubi, g.ranghi, g.circuiti, stessoLato, g.lunghezza);
    Scrivi(ID_LUNGHEZZA_CIRCUITO_COND, lunghezza ? TestoFisso(*lunghezza, 2) : TestoMancante());
}
