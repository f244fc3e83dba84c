#include "CPrezziJovPage2.h"

#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CStileCella.h"

#include <QVBoxLayout>

namespace {

// Labels of column 1 by row.
constexpr std::pair<int, const char*> ETICHETTE[] = {
    {1, "Tubi"}, {2, "Alette"}, {3, "Telaio"}, {4, "Collettori"}, {5, "Curvette+tubetti"}, {6, "Leghe brasatura"},
    {7, "Imballo"}, {9, "LAVORAZIONI"}, {10, "Tubi"}, {11, "Alette"}, {12, "Telaio"}, {13, "Collettori"},
    {14, "Assemblaggio"}, {15, "Mandrinatura"}, {16, "Lamatura"}, {17, "Saldatura tubi"}, {18, "Collaudo"},
    {19, "Spedizione"}, {20, "Decapaggio"}, {21, "Movimentazione "}, {22, "Gestione ordine"},
    {23, "Ufficio tecnico"}, {24, "Amministrazione"}, {25, "Personale di contr.off. [6%]"},
    {26, "Ammortamento immobili"}, {27, "Spese generali"}, {28, "Totali"}, {29, "costo+ricarico"},
    {31, "Prezzo di vendita"},
};

} // namespace

CPrezziJovPage2::CPrezziJovPage2(QWidget* genitore)
    : QWidget(genitore), m_parametri(std::make_unique<CParametriGriglia>())
{
    m_parametri->SetNumeroRighe(RIGHE);
    m_parametri->SetNumeroColonne(COLONNE);
    m_parametri->SetLarghezzaColonna(1, 190);
    m_parametri->SetLarghezzaColonne(2, COLONNE, 95);
    m_parametri->SetSolaLettura(true);
    for (const auto& [riga, testo] : ETICHETTE)
        m_parametri->SetTesto(riga, 1, QString::fromUtf8(testo));
    CStileCella numeri;
    numeri.Numero(FormatoNumero::Fisso, 2).Allinea(AllineamentoOrizzontale::Destra);
    m_parametri->SetStile(CIntervalloCelle::Celle(1, 2, RIGHE, COLONNE), numeri);
    auto* layout = new QVBoxLayout(this);
    m_grid = new CGenGridWnd(this);
    m_grid->SetParametri(m_parametri.get());
    layout->addWidget(m_grid);
}

CPrezziJovPage2::~CPrezziJovPage2() = default;

void CPrezziJovPage2::Riempi(const dettaglioCosti& b)
{
    m_dettaglio = b;
    CParametriGriglia& g = *m_parametri;
    g.BloccaAggiornamenti(true);
    g.CancellaValori(CIntervalloCelle::Celle(1, 2, RIGHE, COLONNE));
    struct cella {
        int riga, colonna;
        double valore;
    };
    const cella celle[] = {
        {1, 3, b[50]}, {1, 4, b[0]}, {2, 3, b[53]}, {2, 4, b[3]}, {3, 3, b[58]}, {3, 4, b[8]},
        {4, 3, b[54] + b[55] + b[56] + b[57]}, {4, 4, b[4] + b[5] + b[6] + b[7]},
        {5, 3, b[51] + b[52]}, {5, 4, b[1] + b[2]}, {6, 3, b[59]}, {6, 4, b[9]},
        {10, 3, b[60] / 60}, {10, 4, b[120] / 60}, {10, 5, b[100]},
        {11, 3, b[61] / 60}, {11, 4, b[121] / 60}, {11, 5, b[101]},
        {12, 2, (b[62] + b[63] + b[64] + b[65]) / 60}, {12, 4, (b[122] + b[123] + b[125]) / 60},
        {12, 5, b[102] + b[103] + b[105]},
        {13, 2, b[73] / 60}, {13, 4, (b[130] + b[131] + b[132]) / 60}, {13, 5, b[110] + b[111] + b[112] + b[113]},
        {14, 3, b[68] / 60}, {14, 4, b[128] / 60}, {14, 5, b[108]},
        {15, 3, b[66] / 60}, {15, 4, b[126] / 60}, {15, 5, b[106]},
        {16, 3, b[67] / 60}, {16, 4, b[127] / 60}, {16, 5, b[107]},
        {17, 2, b[19]}, {17, 3, b[69] / 60}, {17, 4, b[129] / 60}, {17, 5, b[109]},
        {18, 3, b[74] / 60}, {18, 4, b[124] / 60}, {18, 5, b[104]},
        {19, 3, b[75] / 60}, {19, 4, b[25]}, {20, 3, b[83] / 60}, {20, 4, b[33]},
        {21, 3, b[76] / 60}, {21, 4, b[26]}, {23, 3, b[77] / 60}, {23, 4, b[27]},
        {25, 3, b[82] / 60}, {25, 4, b[32]}, {26, 4, b[28]}, {26, 5, b[28]}, {27, 4, b[29]}, {27, 5, b[29]},
        {8, 2, 0.0}, {8, 3, 0.0},
    };
    for (const cella& c : celle)
        g.SetNumero(c.riga, c.colonna, c.valore);

    // Column sums over rows 1 to 28; row 8 closes the materials with their
    // own sums of columns 2 and 3, and column 2 then starts again.
    double s2 = 0.0, s3 = 0.0, s4 = 0.0, s5 = 0.0, s3Materiali = 0.0;
    for (int r = 1; r <= 28; ++r) {
        if (r == 8) {
            g.SetNumero(8, 2, s2);
            g.SetNumero(8, 3, s3Materiali);
            s2 = 0.0;
            continue;
        }
        s2 += g.Numero(r, 2);
        s3 += g.Numero(r, 3);
        s4 += g.Numero(r, 4);
        s5 += g.Numero(r, 5);
        if (r < 8)
            s3Materiali += g.Numero(r, 3);
    }
    g.SetNumero(29, 2, s2);
    g.SetNumero(29, 3, s3);
    g.SetNumero(29, 4, s4);
    g.SetNumero(29, 5, s5);
    g.SetNumero(30, 3, s3);
    g.SetNumero(30, 4, b[dettaglioCosti::FATTORE_MARGINE]);
    g.SetNumero(30, 5, b[dettaglioCosti::FATTORE_MARGINE] * s3);
    g.SetNumero(31, 3, b[dettaglioCosti::TOTALE]);
    g.BloccaAggiornamenti(false);
}
