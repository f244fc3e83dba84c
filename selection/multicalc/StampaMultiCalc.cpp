// The result grid of the multi-calculation screen on paper, in the print
// preview, to PDF and in a workbook, through the batch screens' shared print.
#include "CMultiCalcView.h"

#include "CGenGridWnd.h"
#include "CLiquidiCombo.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CStampaMultiCalcGrid.h"
#include "NomiStampa.h"
#include "CStampaRisultati.h"
#include "CStatoGriglia.h"
#include "ColonneMultiCalc.h"
#include "EsportaGriglia.h"
#include "Glicoli.h"
#include "NumeriLingua.h"
#include "CLanguage.h"
#include "CValoreCella.h"
#include "TestiMultiCalc.h"
#include "TestiStampaRisultati.h"

#include <QLineEdit>
#include <map>

namespace cr = colonne_risultati;

namespace {

// Columns shown only on paper and in the workbook: the air and liquid inlet of each row.
constexpr int PRIMA_ECO = cr::PORTATA_ARIA;
constexpr int ULTIMA_ECO = cr::T_LIQUIDO;
constexpr int LARGHEZZA_T_LIQUIDO = 50; // pixels at 96 per inch

// Result titles printed in the print language.
constexpr std::pair<int, long> TITOLI_STAMPA_MULTI[] = {
    {cr::POTENZA, 10040},          {cr::MARGINE, 72890},          {cr::T_ARIA_USCITA, 72900},   {cr::UR_USCITA, 72910},
    {cr::VEL_ARIA, 72950},         {cr::DP_ARIA, 72920},         {cr::T_LIQUIDO_USCITA, 72850},
    {cr::PORTATA_LIQUIDO, 72840},  {cr::VEL_LIQUIDO, 72960},     {cr::DP_LIQUIDO, 72930},
    {cr::INDICE_PREZZO, 72940},    {cr::RANGHI, 72810},          {cr::CIRCUITI, 72870},
    {cr::CODICE, 72970},           {cr::SOTTORAFFREDDAMENTO, 72980}, {cr::TITOLO_USCITA, 72990},
    {cr::PORTATA_ARIA, 72820},     {cr::T_ARIA, 72740},          {cr::UR_ARIA, 72750},
    {cr::T_LIQUIDO, 72830},        {cr::LUNGHEZZA, 72720},        {cr::ALTEZZA, 72730},
};

// The result grid as paper gets it: no row numbers, check boxes or price
// index; the inlet conditions of each row and the length and height of its
// coil shown beside its designation.
void GrigliaStampaMulti(CParametriGriglia& r, const CLanguage& lingua)
{
    r.BloccaAggiornamenti(true);
    r.NascondiColonne(0, 0, true);
    r.NascondiColonne(cr::SPUNTA, cr::SPUNTA, true);
    r.NascondiColonne(cr::INDICE_PREZZO, cr::INDICE_PREZZO, true);
    r.NascondiColonne(PRIMA_ECO, ULTIMA_ECO, false);
    r.NascondiColonne(cr::LUNGHEZZA, cr::ALTEZZA, false);
    r.SetLarghezzaColonna(ULTIMA_ECO, LARGHEZZA_T_LIQUIDO);
    for (const auto& [colonna, id] : TITOLI_STAMPA_MULTI)
        r.SetTesto(0, colonna, TestoInLingua(lingua, id));
    r.BloccaAggiornamenti(false);
}

} // namespace

CStampaRisultati CMultiCalcView::StampaRisultati()
{
    CParametriGriglia& r = *m_gridRisultati->Parametri();
    CStampaRisultati::Schermata s;
    s.griglia = &r;
    // The header names the coil only when every row rated is that coil, with
    // the records and rows it was rated with; rows of several coils each
    // name their own in their row.
    const std::optional<int> unica = RigaBatteriaUnica();
    if (unica) {
        m_geomStampa = m_valutate.at(*unica).g;
        s.geometria = &m_geomStampa;
        s.superficieRango = r.Numero(*unica, cr::SUPERFICIE_RANGO);
        s.ranghi = static_cast<int>(r.Numero(*unica, cr::RANGHI));
    }
    s.idTitolo = 128;
    s.rettangoloLogo = QRect(QPoint(30, 10), QPoint(250, 200));
    s.idDocumento = TD_GRIGLIA_CALCOLI_MULTIPLI;
    s.prepara = GrigliaStampaMulti;
    return CStampaRisultati(std::move(s), this);
}

bool CMultiCalcView::StampaPdf(const QString& file)
{
    CStampaRisultati stampa = StampaRisultati();
    stampa.ImpostaTestata({m_editCliente->text(), m_intestazioneGriglia.riferimento, m_intestazioneGriglia.posizione}, {});
    return stampa.StampaPdf(file);
}

void CMultiCalcView::OnStampa()
{
    // The print window opens on the screen's customer and gives it back.
    m_intestazioneGriglia.cliente = m_editCliente->text();
    CStampaRisultati stampa = StampaRisultati();
    stampa.Intestazione(&m_intestazioneGriglia);
    if (stampa.Esegui())
        m_editCliente->setText(m_intestazioneGriglia.cliente);
}

bool CMultiCalcView::EsportaExcel(const QString& file)
{
    // Each row of the workbook is a row of the screen: what was typed in it,
    // then its results with its own coil; the coil block above names the
    // coil only when every row rated is that coil. It speaks the print
    // language: the captions, the coil block, and each row's coil kind and
    // fluid by name, as the grid shows them. Its header is the pages': the
    // screen's customer, the grid's reference and position.
    CLanguage linguaStampa;
    const QString nomeLingua = theApp().GetProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"));
    const CLanguage& lingua =
        !nomeLingua.isEmpty() && linguaStampa.Open(nomeLingua, theApp().m_pConnLang) ? linguaStampa : g_language;
    const auto testo = [&lingua](long id) { return lingua.GetText(id).trimmed(); };
    CParametriGriglia libro;
    const CParametriGriglia& r = *m_gridRisultati->Parametri();
    std::vector<std::pair<const CParametriGriglia*, int>> colonne;
    for (int c = cd::LUNGHEZZA; c <= m_paramDati.NumeroColonne(); ++c)
        if (!m_paramDati.ColonnaNascosta(c))
            colonne.emplace_back(&m_paramDati, c);
    for (int c = 1; c <= r.NumeroColonne(); ++c)
        if (!r.ColonnaNascosta(c))
            colonne.emplace_back(&r, c);
    const std::map<int, CStileCella> nomi = {
        {cd::TIPO, CStileCella().Elenco(ScelteTipoRiga(&lingua))},
        {cd::FLUIDO, CStileCella().Elenco(CLiquidiCombo::ScelteGriglia(theApp().m_pConnBatterie, &lingua))}};
    libro.SetNumeroColonne(static_cast<int>(colonne.size()));
    libro.SetNumeroRighe(std::max(UltimaRiga(), r.NumeroRighe()));
    for (std::size_t i = 0; i < colonne.size(); ++i) {
        const auto [griglia, colonna] = colonne[i];
        const bool dati = griglia == &m_paramDati;
        const QString titolo = TitoloInLingua(dati, colonna, testo);
        libro.SetTesto(0, static_cast<int>(i) + 1, titolo.isEmpty() ? griglia->Testo(0, colonna) : titolo);
        const auto nome = dati ? nomi.find(colonna) : nomi.end();
        for (int riga = 1; riga <= libro.NumeroRighe(); ++riga) {
            const QString scritto = griglia->Testo(riga, colonna);
            libro.SetTesto(riga, static_cast<int>(i) + 1,
                           riga >= 2 && nome != nomi.end() ? TestoCella(CValoreCella(scritto), nome->second) : scritto);
        }
    }
    const std::optional<int> unica = RigaBatteriaUnica();
    return EsportaGrigliaExcel(libro, unica ? &m_valutate.at(*unica).g : nullptr, ColonneFoglio::Contigue, file, this,
                               &lingua,
                               {m_editCliente->text(), m_intestazioneGriglia.riferimento, m_intestazioneGriglia.posizione});
}

QString CMultiCalcView::TitoloInLingua(bool dati, int colonna, const std::function<QString(long)>& testo) const
{
    CParametriGriglia p, r;
    for (auto [griglia, colonne] : {std::pair{&p, int(colonne_dati::NUMERO)}, std::pair{&r, int(cr::NUMERO)}}) {
        griglia->SetNumeroRighe(2);
        griglia->SetNumeroColonne(colonne);
    }
    Intestazioni(p, r, testo);
    return (dati ? p : r).Testo(0, colonna);
}

std::optional<int> CMultiCalcView::RigaBatteriaUnica() const
{
    // The rows rated with their records, and the designations they got.
    const CParametriGriglia& r = *m_gridRisultati->Parametri();
    std::optional<int> prima;
    for (const auto& [riga, valutata] : m_valutate) {
        if (prima && r.Testo(riga, cr::CODICE) != r.Testo(*prima, cr::CODICE))
            return std::nullopt;
        if (!prima)
            prima = riga;
    }
    return prima;
}

void CMultiCalcView::OnEsportaExcel()
{
    const QString file = ChiediFileDaScrivere(
        this, TestoStampaRisultati(TSR_FILTRO_EXCEL, "Excel workbooks (*.xlsx)"), QStringLiteral("xlsx"));
    if (!file.isEmpty())
        EsportaExcel(file);
}

void CMultiCalcView::OnStampaGriglia()
{
    m_strCliente = m_editCliente->text();
    m_pStampaGriglia =
        std::make_unique<CStampaMultiCalcGrid>(m_paramDati, *m_gridRisultati->Parametri(), m_strCliente);
    // Its window opens on the batch's header and gives it back.
    m_pStampaGriglia->ApriCon(m_intestazioneGriglia.riferimento, m_intestazioneGriglia.posizione);
    if (!m_valutate.empty()) {
        m_geomStampa = m_valutate.begin()->second.g;
        m_pStampaGriglia->m_pGeom = &m_geomStampa;
    }
    // What every row shares heads the page: the calculation's fluid and air
    // pressure; it and the captions in the print language.
    const dim d = Condizioni();
    m_pStampaGriglia->SetCondizioni([d](const CStampaMultiCalcGrid::TestoStampa& testo) {
        // A catalogue fluid by its name in the print language; a user's liquid by its own name.
        const long id = CLiquidiCombo::TestoFluido(d.liquido.id);
        const QString nome = QString::fromStdString(d.liquido.nome).trimmed();
        const QString tradotto = nome == g_language.GetText(id).trimmed() ? testo(id).trimmed() : QString();
        QString fluido = tradotto.isEmpty() ? nome : tradotto;
        if (d.glicole != 0.0)
            fluido += QLatin1Char(' ') + NotaGlicole(d.tipoGlicole, d.glicole, testo);
        return QStringLiteral("%1: %2    %3: %4 bar").arg(testo(10130), fluido, testo(20310), NumeroFisso(d.pressioneGas, 3));
    });
    m_pStampaGriglia->SetTitoli([this](bool dati, int colonna, const CStampaMultiCalcGrid::TestoStampa& testo) {
        return TitoloInLingua(dati, colonna, testo);
    });
    if (!m_pStampaGriglia->Stampa(0, 1, 0, 0))
        return;
    const IntestazioneOfferta scelta = m_pStampaGriglia->Intestazione();
    m_intestazioneGriglia.riferimento = scelta.riferimento;
    m_intestazioneGriglia.posizione = scelta.posizione;
    m_editCliente->setText(scelta.cliente);
}
