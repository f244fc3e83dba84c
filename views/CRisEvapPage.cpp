#include "CRisEvapPage.h"

#include "CEditH.h"
#include "CFreon.h"
#include "CLabel.h"
#include "CalcoliRisultati.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "TestiRisultati.h"
#include "TestiViste.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

enum : int {
    ID_MANCANTI = 1107, ID_VEL_VAPORE = 1101, ID_VEL_LIQUIDO = 1102, ID_N_DISTRIBUTORI = 1082,
    ID_TIPO_DISTRIBUTORE = 1083, ID_POTENZA_NOMINALE = 1084, ID_CARICO = 1085, ID_LUNGHEZZA_CAPILLARE = 1086,
    ID_DP_DISTRIBUTORE = 1087, ID_DP_CAPILLARE = 1110, ID_DIAMETRO_CAP1 = 1088, ID_DIAMETRO_CAP2 = 1091,
    ID_DIAMETRO_ATTACCO = 1090, ID_COLLETTORE = 1089, ID_DP_TEMPERATURA = 1105, ID_TITOLO = 1106,
    ID_ATTACCO = 1092, ID_MATERIALE = 1093, ID_POTENZA_CIRCUITO = 1103, ID_LUNGHEZZA_CIRCUITO = 1104,
    // The last distributor.
    ID_DP_DISTRIBUTORE_N = 1108, ID_DP_CAPILLARE_N = 1111, ID_DIAMETRO_CAP1_N = 1095, ID_DIAMETRO_CAP2_N = 1096,
    ID_POTENZA_NOMINALE_N = 1097, ID_CARICO_N = 1100, ID_DIAMETRO_ATTACCO_N = 1109, ID_LUNGHEZZA_CAPILLARE_N = 1094,
    // Refrigerant temperatures.
    ID_T_BOLLA = 1191, ID_T_RUGIADA = 1112, ID_T_INGRESSO = 1115, ID_T_MEDIA = 1114, ID_EMEQ = 1116,
};
enum : int { ID_DISTRIBUTORE = 1099, ID_CAPILLARI_SEZIONE = 1098, ID_GRUPPO_INGRESSO = 1248, ID_GRUPPO_USCITA = 1247,
             ID_INTESTAZIONE_PRIMO = 1186, ID_INTESTAZIONE_ULTIMO = 1187 };
constexpr double ZERO_ASSOLUTO = 273.15;

} // namespace

CRisEvapPage::CRisEvapPage(const CContestoRisultati& contesto, QWidget* genitore)
    : CPaginaRisultati(genitore), m_contesto(contesto)
{
    Costruisci();
}

void CRisEvapPage::Costruisci()
{
    auto* pagina = new QVBoxLayout(this);

    // Refrigerant inlet: distributors and capillaries, first and last side by side.
    QGroupBox* ingresso = nullptr;
    QGridLayout* d = Gruppo(ID_GRUPPO_INGRESSO, 40020, &ingresso);
    d->addWidget(Etichetta(ID_INTESTAZIONE_PRIMO), 0, 1);
    d->addWidget(Etichetta(ID_INTESTAZIONE_ULTIMO), 0, 2);
    CLabel* distributore = Etichetta(ID_DISTRIBUTORE, 40470);
    distributore->SetFontBold(true).SetTextColor(ROSSO_SCURO);
    d->addWidget(distributore, 1, 0);
    auto riga = [&](int r, int idEtichetta, long testo, int primo, int ultimo) {
        d->addWidget(Etichetta(idEtichetta, testo), r, 0);
        d->addWidget(Valore(primo), r, 1);
        if (ultimo != 0)
            d->addWidget(Valore(ultimo), r, 2);
    };
    riga(2, 1163, 40480, ID_N_DISTRIBUTORI, 0);
    riga(3, 1170, 40560, ID_TIPO_DISTRIBUTORE, 0);
    riga(4, 1165, 40500, ID_POTENZA_NOMINALE, ID_POTENZA_NOMINALE_N);
    riga(5, 1166, 40510, ID_CARICO, ID_CARICO_N);
    riga(6, 1164, 40490, ID_DP_DISTRIBUTORE, ID_DP_DISTRIBUTORE_N);
    riga(7, 1167, 40520, ID_DIAMETRO_ATTACCO, ID_DIAMETRO_ATTACCO_N);
    CLabel* capillari = Etichetta(ID_CAPILLARI_SEZIONE, 40530);
    capillari->SetFontBold(true).SetTextColor(ROSSO_SCURO);
    d->addWidget(capillari, 8, 0);
    auto* pulsante = new QPushButton(Testo(48140), ingresso);
    ImpostaIdControllo(pulsante, ID_CAPILLARI);
    pulsante->setEnabled(static_cast<bool>(m_contesto.servizi.capillari));
    connect(pulsante, &QPushButton::clicked, this, &CRisEvapPage::OnCapillari);
    d->addWidget(pulsante, 8, 1);
    riga(9, 1168, 40540, ID_DIAMETRO_CAP1, ID_DIAMETRO_CAP1_N);
    riga(10, 1169, 40550, ID_DIAMETRO_CAP2, ID_DIAMETRO_CAP2_N);
    riga(11, 1171, 40570, ID_LUNGHEZZA_CAPILLARE, ID_LUNGHEZZA_CAPILLARE_N);
    riga(12, 1179, 40490, ID_DP_CAPILLARE, ID_DP_CAPILLARE_N);
    pagina->addWidget(ingresso);

    // Refrigerant outlet.
    QGroupBox* uscita = nullptr;
    QGridLayout* u = Gruppo(ID_GRUPPO_USCITA, 40030, &uscita);
    Riga(u, 0, 0, 1172, 40580, ID_COLLETTORE);
    Riga(u, 1, 0, 1173, 40660, ID_ATTACCO);
    Riga(u, 2, 0, 1174, TR_MATERIALE_COLLETTORE_USCITA, ID_MATERIALE);
    pagina->addWidget(uscita);

    // Tube side.
    auto* tubi = new QGridLayout;
    Riga(tubi, 0, 0, 1277, 40630, ID_VEL_VAPORE);
    Riga(tubi, 0, 3, 1276, 40670, ID_VEL_LIQUIDO);
    Riga(tubi, 1, 0, 1419, 30965, ID_DP_TEMPERATURA);
    Riga(tubi, 1, 3, 1420, 74000, ID_TITOLO);
    Riga(tubi, 2, 0, 1421, TR_POTENZA_CIRCUITO, ID_POTENZA_CIRCUITO);
    Riga(tubi, 2, 3, 1417, 73140, ID_LUNGHEZZA_CIRCUITO);
    Riga(tubi, 3, 0, 1418, 73150, ID_MANCANTI);
    Riga(tubi, 4, 0, 1182, 48100, ID_T_BOLLA, 0, QStringLiteral("°C"));
    Riga(tubi, 4, 3, 1181, 48110, ID_T_RUGIADA, 0, QStringLiteral("°C"));
    Riga(tubi, 5, 0, 1184, 48120, ID_T_INGRESSO, 0, QStringLiteral("°C"));
    Riga(tubi, 5, 3, 1183, 48130, ID_T_MEDIA, 0, QStringLiteral("°C"));
    tubi->addWidget(Unita(1185, QStringLiteral("EMEQ")), 6, 0);
    tubi->addWidget(Valore(ID_EMEQ), 6, 1);
    tubi->addWidget(Unita(0, QStringLiteral("K")), 6, 2);
    pagina->addLayout(tubi);
    pagina->addStretch();

    // The distributor values in black, the rest of the page in dark blue.
    for (CEditH* campo : findChildren<CEditH*>())
        campo->SetTextColor(BLU_SCURO);
    for (int id = ID_TIPO_DISTRIBUTORE; id <= 1097; ++id)
        ImpostaColore(id, Qt::black);
}

void CRisEvapPage::Imposta(risultato* r)
{
    m_pRisultato = r;
    MostraValori();
}

void CRisEvapPage::MostraValori()
{
    if (!m_pRisultato || !m_contesto.pGeom || !m_contesto.pDim)
        return;
    const risultato& ris = *m_pRisultato;
    const geom& g = *m_contesto.pGeom;
    const dim& d = *m_contesto.pDim;
    const ImpostazioniCalcolo& imp = m_contesto.pImpostazioni ? *m_contesto.pImpostazioni : g_datiCalcolo;
    const bool stessoLato = imp.latoAttacchi == 1;

    const std::optional<int> mancanti = TubiMancanti(g.tubi, g.ranghi, g.circuiti, stessoLato);
    Scrivi(ID_MANCANTI, mancanti ? QString::number(*mancanti) : TestoMancante());
    Scrivi(ID_VEL_VAPORE, TestoArrotondato(ris.velocitaBifase[0], 2));
    Scrivi(ID_VEL_LIQUIDO, TestoArrotondato(ris.velocitaBifase[1], 2));

    // Distributors: the first and, when there is more than one, the last.
    const int n = std::clamp(g.nDistributori, 1, geom::MAX_DISTRIBUTORI);
    const int decimaliDp = d.bTempIngresso ? 2 : 4;
    Scrivi(ID_N_DISTRIBUTORI, QString::number(g.nDistributori));
    Scrivi(ID_TIPO_DISTRIBUTORE, QString::fromStdString(g.testiDistributori[0]));
    ImpostaTesto(ID_INTESTAZIONE_PRIMO, QStringLiteral("1"));
    ImpostaTesto(ID_INTESTAZIONE_ULTIMO, n > 1 ? QString::number(n) : QString());
    struct Distributore {
        int id, idUltimo;
        const std::array<double, geom::MAX_DISTRIBUTORI>& valori;
        double scala;
        int decimali; // -1: as the record holds it
    };
    const Distributore campi[] = {
        {ID_POTENZA_NOMINALE, ID_POTENZA_NOMINALE_N, g.potenzaNominaleDistributore, 1.0, 1},
        {ID_CARICO, ID_CARICO_N, g.caricoDistributore, 100.0, 2},
        {ID_LUNGHEZZA_CAPILLARE, ID_LUNGHEZZA_CAPILLARE_N, g.lunghezzaCapillare, 1.0, -1},
        {ID_DP_DISTRIBUTORE, ID_DP_DISTRIBUTORE_N, g.dpDistributore, 1.0, decimaliDp},
        {ID_DP_CAPILLARE, ID_DP_CAPILLARE_N, g.dpCapillare, 1.0, 2},
        {ID_DIAMETRO_CAP1, ID_DIAMETRO_CAP1_N, g.diametroCapillare1, 1.0, -1},
        {ID_DIAMETRO_CAP2, ID_DIAMETRO_CAP2_N, g.diametroCapillare2, 1.0, -1},
        {ID_DIAMETRO_ATTACCO, ID_DIAMETRO_ATTACCO_N, g.diametroAttaccoDistributore, 1.0, -1},
    };
    for (const Distributore& c : campi) {
        auto testo = [&](int i) {
            const double v = c.valori[i] * c.scala;
            return c.decimali < 0 ? TestoArrotondato(v, 2) : TestoFisso(v, c.decimali);
        };
        Scrivi(c.id, testo(0));
        Scrivi(c.idUltimo, n > 1 ? testo(n - 1) : QString());
    }

    Scrivi(ID_COLLETTORE, QString::fromStdString(g.collettoreOut.testoDimensione));
    Scrivi(ID_ATTACCO, QString::fromStdString(g.attaccoOut.testo));
    Scrivi(ID_MATERIALE, QString::fromStdString(g.collettoreOut.descrizione));
    Scrivi(ID_DP_TEMPERATURA, TestoFisso(ris.dpTemperatura, 2));
    Scrivi(ID_TITOLO, TestoFisso(d.titoloIngresso, 2));

    const std::optional<double> potenza = PotenzaPerCircuito(ris.potenza, g.circuiti);
    Scrivi(ID_POTENZA_CIRCUITO, potenza ? TestoFisso(*potenza, 2) : TestoMancante());
    const std::optional<double> lunghezza = LunghezzaCircuito(g.tubi, g.ranghi, g.circuiti, stessoLato, g.lunghezza);
    Scrivi(ID_LUNGHEZZA_CIRCUITO, lunghezza ? TestoFisso(*lunghezza, 2) : TestoMancante());

    TemperatureRefrigerante();
}

void CRisEvapPage::TemperatureRefrigerante()
{
    const risultato& ris = *m_pRisultato;
    const dim& d = *m_contesto.pDim;
    const std::unique_ptr<CFreon> freon = CreaRefrigerante(d.liquido.id);
    const double p = d.pEvaporazione;
    const double pIngresso = p + ris.dpLiquido / 100.0; // kPa of pressure drop in bar
    const double bolla = freon ? freon->BubblePoint(p) : CFreon::kFallito;
    const double rugiada = freon ? freon->DewPoint(p) : CFreon::kFallito;
    const double bollaIngresso = freon ? freon->BubblePoint(pIngresso) : CFreon::kFallito;
    const double tsatIngresso = freon ? freon->tsat(pIngresso) : CFreon::kFallito;
    const double medio = freon ? freon->MidPoint(p) : CFreon::kFallito;
    const bool valido = freon && p > 0.0 && freon->Errore() == 0.0
                        && std::ranges::none_of(std::array{bolla, rugiada, bollaIngresso, tsatIngresso, medio},
                                                [](double v) { return v == CFreon::kFallito || !std::isfinite(v); });
    if (!valido) {
        for (int id : {ID_T_BOLLA, ID_T_RUGIADA, ID_T_INGRESSO, ID_T_MEDIA, ID_EMEQ})
            Scrivi(id, TestoMancante());
        return;
    }
    const double tRugiada = rugiada - ZERO_ASSOLUTO;
    const double glide = rugiada - bolla;
    const double e = d.titoloIngresso * glide * 0.9;
    const double tIngresso = bollaIngresso - ZERO_ASSOLUTO + 0.5 * e;
    Scrivi(ID_T_BOLLA, TestoFisso(bolla - ZERO_ASSOLUTO, 2));
    Scrivi(ID_T_RUGIADA, TestoFisso(tRugiada, 2));
    Scrivi(ID_T_INGRESSO, TestoFisso(tIngresso, 2));
    Scrivi(ID_T_MEDIA, TestoFisso((tIngresso + tRugiada) * 0.5, 2));

    double emeq = 0.0;
    if (d.tipoCorrenti == 2) {
        const double l1 = MediaLogaritmica(d.tAriaIngresso - d.tEvaporazione, ris.tUscitaGas - tIngresso);
        const double l2 = MediaLogaritmica(d.tAriaIngresso - tIngresso, ris.tUscitaGas - d.tEvaporazione);
        const double h = (tsatIngresso - d.tEvaporazione) * 0.5;
        emeq = std::fabs(l1 - l2) + medio + e + h;
    }
    Scrivi(ID_EMEQ, TestoFisso(emeq, 2));
}

void CRisEvapPage::OnCapillari()
{
    if (!m_contesto.servizi.capillari || !m_pRisultato)
        return;
    m_contesto.servizi.capillari(*m_pRisultato);
    MostraValori();
}
