// A steam-condensate system's grids on paper, in the print preview, to PDF
// and in a workbook, as the other batch screens print theirs: its results
// grid through their shared print, its rated coils as the
// multi-calculation's table.
#include "CMultiCalcViewGen.h"

#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaDoc.h"
#include "CStampaMultiCalcGrid.h"
#include "NomiStampa.h"
#include "CStampaRisultati.h"
#include "CStatoGriglia.h"
#include "ColonneMultiCalc.h"
#include "EsportaGriglia.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "RisultatiRigaMultiCalc.h"
#include "TestiStampaRisultati.h"
#include "TestiVapore.h"

namespace cd = colonne_dati;
namespace cr = colonne_risultati;

namespace {

// The system's caption, centred under the header block of its printed grid.
constexpr long TESTO_SISTEMI_VAPORE = 165800;

// Captions of the table's printed quantities, by their column in the
// multi-calculation's layout.
struct TitoloTabella {
    bool dati;
    int colonna;
    long testo;
};
constexpr TitoloTabella TITOLI_TABELLA[] = {
    {true, cd::T_ARIA, 72740},           {true, cd::UMIDITA, 72750},         {true, cd::PORTATA_ARIA, 72820},
    {true, cd::LATO_TUBI_1, 72830},      {false, cr::POTENZA, 10040},        {false, cr::T_ARIA_USCITA, 72900},
    {false, cr::UR_USCITA, 72910},       {false, cr::DP_ARIA, 72920},        {false, cr::PORTATA_LIQUIDO, 72840},
    {false, cr::T_LIQUIDO_USCITA, 72850}, {false, cr::DP_LIQUIDO, 72930},
};

// Units of the table's results.
struct UnitaTabella {
    int colonna;
    const char* unita;
};
constexpr UnitaTabella UNITA_RISULTATI[] = {
    {cr::POTENZA, "kW"},      {cr::T_ARIA_USCITA, "°C"},    {cr::UR_USCITA, "%"},    {cr::DP_ARIA, "Pa"},
    {cr::PORTATA_LIQUIDO, "kg/h"}, {cr::T_LIQUIDO_USCITA, "°C"}, {cr::DP_LIQUIDO, "kPa"},
};

} // namespace

CStampaRisultati CMultiCalcViewGen::StampaRisultati()
{
    // The sheet is a table of its own, made again, in the print language, for each output.
    m_foglio = std::make_unique<CParametriGriglia>();
    CStampaRisultati::Schermata s;
    s.griglia = m_foglio.get();
    // A system of coils: the header block names none of them, each row names its own.
    s.geometria = nullptr;
    s.idTitolo = TESTO_SISTEMI_VAPORE;
    s.rettangoloLogo = QRect(QPoint(30, 10), QPoint(250, 200));
    s.idDocumento = TD_GRIGLIA_VAPORE;
    s.prepara = [this](CParametriGriglia& griglia, const CLanguage& lingua) {
        griglia.BloccaAggiornamenti(true);
        ComponiFoglio(griglia, [&lingua](long id, const char* predefinito) {
            return TestoInLingua(lingua, id, predefinito);
        });
        griglia.Stampa().intestazioniRighe = false;
        griglia.BloccaAggiornamenti(false);
    };
    s.esportaExcel = [this](const CLanguage& lingua, const IntestazioneLibro& intestazione) {
        const QString file = ChiediFileDaScrivere(
            this, TestoStampaRisultati(TSR_FILTRO_EXCEL, "Excel workbooks (*.xlsx)"), QStringLiteral("xlsx"));
        const auto prima = m_calcolate.begin();
        return !file.isEmpty()
               && EsportaGrigliaExcel(*m_foglio, prima != m_calcolate.end() ? &prima->second.g : &m_geom,
                                      ColonneFoglio::Contigue, file, this, &lingua, intestazione);
    };
    return CStampaRisultati(std::move(s), this);
}

void CMultiCalcViewGen::OnStampa()
{
    if (!m_bCalcolato || m_calcolate.empty())
        return;
    m_gridRisultati->ConcludiModifica();
    StampaRisultati().Esegui();
}

bool CMultiCalcViewGen::EsportaExcel(const QString& file)
{
    const auto prima = m_calcolate.begin();
    return EsportaGrigliaExcel(Risultati(), prima != m_calcolate.end() ? &prima->second.g : &m_geom,
                               ColonneFoglio::Contigue, file, this);
}

void CMultiCalcViewGen::OnEsportaExcel()
{
    if (!m_bCalcolato || m_calcolate.empty())
        return;
    const QString file = ChiediFileDaScrivere(
        this, TestoStampaRisultati(TSR_FILTRO_EXCEL, "Excel workbooks (*.xlsx)"), QStringLiteral("xlsx"));
    if (!file.isEmpty())
        EsportaExcel(file);
}

void CMultiCalcViewGen::GriglieMultiCalc(CParametriGriglia& dati, CParametriGriglia& risultati) const
{
    dati.SetNumeroColonne(cd::NUMERO);
    risultati.SetNumeroColonne(cr::NUMERO);
    const int righe = 1 + static_cast<int>(m_calcolate.size());
    dati.SetNumeroRighe(righe);
    risultati.SetNumeroRighe(righe);
    // Units: those of the system's own grids, the flows in kg/h.
    dati.SetTesto(1, cd::T_ARIA, QStringLiteral("°C"));
    dati.SetTesto(1, cd::UMIDITA, QStringLiteral("%"));
    dati.SetTesto(1, cd::PORTATA_ARIA, Dati().Testo(1, CD_PORTATA_ARIA));
    dati.SetTesto(1, cd::LATO_TUBI_1, QStringLiteral("°C"));
    for (const UnitaTabella& u : UNITA_RISULTATI)
        risultati.SetTesto(1, u.colonna, QString::fromUtf8(u.unita));
    int riga = 1;
    for (const auto& [rigaDati, c] : m_calcolate) {
        ++riga;
        ScriviRisultatiRiga(risultati, riga, c.tipo, c.d, c.g, c.r);
        // The flow the system's grid shows: what leaves the tubes, kg/h.
        risultati.SetTesto(riga, cr::PORTATA_LIQUIDO, FormatNumero(c.massaUscita, 2));
        dati.SetNumero(riga, cd::T_ARIA, c.d.tAriaIngresso);
        dati.SetNumero(riga, cd::UMIDITA, Numero(rigaDati, CD_UMIDITA));
        dati.SetNumero(riga, cd::PORTATA_ARIA, Numero(rigaDati, CD_PORTATA_ARIA));
        // The tube side enters at its inlet temperature; a refrigerant at its saturation.
        const double tIngresso = c.tipo == TB_CONDENSATORE ? c.d.tCondensazione
                                 : c.tipo == TB_EVAPORATORE ? c.d.tEvaporazione
                                                            : c.d.tLiquidoIngresso;
        dati.SetNumero(riga, cd::LATO_TUBI_1, tIngresso);
        dati.SetTesto(riga, cd::RIFERIMENTO, c.riferimento);
        dati.SetTesto(riga, cd::POSIZIONE, c.posizione.isEmpty() ? QString::number(rigaDati - 1) : c.posizione);
    }
}

void CMultiCalcViewGen::OnStampaGriglia()
{
    if (!m_bCalcolato || m_calcolate.empty())
        return;
    m_gridRisultati->ConcludiModifica();
    m_datiTabella = std::make_unique<CParametriGriglia>();
    m_risultatiTabella = std::make_unique<CParametriGriglia>();
    GriglieMultiCalc(*m_datiTabella, *m_risultatiTabella);
    const auto prima = m_calcolate.begin();
    m_stampaGriglia = std::make_unique<CStampaMultiCalcGrid>(*m_datiTabella, *m_risultatiTabella, prima->second.cliente);
    m_stampaGriglia->m_pGeom = &prima->second.g;
    const double pressione = prima->second.d.pressioneGas;
    m_stampaGriglia->SetCondizioni([pressione](const CStampaMultiCalcGrid::TestoStampa& testo) {
        return QStringLiteral("%1: %2 bar").arg(testo(20310), NumeroFisso(pressione, 3));
    });
    m_stampaGriglia->SetTitoli([](bool dati, int colonna, const CStampaMultiCalcGrid::TestoStampa& testo) {
        for (const TitoloTabella& t : TITOLI_TABELLA)
            if (t.dati == dati && t.colonna == colonna)
                return testo(t.testo);
        return QString();
    });
    m_stampaGriglia->Stampa(0, 1, 0, 0);
}
