/*
 * Shows one construction (geometry, tubes, fins, header, frame and kind) as a row of linked lists
 * and turns such a choice into a computable geometry. A user's choice goes out through
 * sceltaCambiata, while rows set by code go in through Mostra, which selects the geometry first
 * because the other lists depend on it. m_mostrata remembers the row loaded last, and anything
 * that may alter the lists clears it. Geometria drives the same lists to build a geometry and
 * keeps each result, failures included, in m_memoria. Inizializza must connect the lists before
 * rows can be shown.
 */
#include "CBarraCostruzione.h"
#include "CostruzioneDaListe.h"

#include "CColonneACapo.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CostruzioneCombo.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "TestiMultiCalc.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

namespace {

// The width follows a fixed number of characters instead of the longest entry, so long
// descriptions from the database cannot stretch the bar.
template <class T>
T* ListaCostruzione(QWidget* genitore, int id, int caratteri)
{
    auto* combo = new T(genitore);
    ImpostaIdControllo(combo, id);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(caratteri);
    return combo;
}

// Label ids of the lists and their language texts.
struct EtichettaLista {
    int id;
    long testo;
};
// Same order as the array of lists in the constructor, which pairs the two by index: entry 3,
// label 1002, captions the fin list. MostraTipo also finds labels 1002 and 1012 by id to hide
// them.
constexpr std::array<EtichettaLista, 6> ETICHETTE_COSTRUZIONE = {
    {{1011, 10010}, {1012, 72880}, {1001, 10150}, {1002, 10140}, {1310, 70420}, {1311, 70410}}};

} // namespace

CBarraCostruzione::CBarraCostruzione(QWidget* genitore) : QFrame(genitore)
{
    m_geometria = ListaCostruzione<CGeometriaC>(this, 1010, 22);
    m_passi = ListaCostruzione<CDAOCombo>(this, 1013, 6);
    m_tubi = ListaCostruzione<CDAOCombo>(this, 1050, 22);
    m_alette = ListaCostruzione<CDAOCombo>(this, 1070, 26);
    m_collettori = ListaCostruzione<CDAOCombo>(this, 1071, 10);
    m_telaio = ListaCostruzione<CDAOCombo>(this, 1072, 18);
    m_tipo = new QPushButton(this);
    ImpostaIdControllo(m_tipo, 1147);

    // Each list under its caption, the kind button beside the geometry; the
    // lists break into more rows where the page is narrow.
    auto* colonne = new CColonneACapo(this);
    colonne->setSpacing(6);
    QWidget* const liste[] = {m_geometria, m_passi, m_tubi, m_alette, m_collettori, m_telaio};
    for (std::size_t i = 0; i < ETICHETTE_COSTRUZIONE.size(); ++i) {
        auto* etichetta = new QLabel(this);
        ImpostaIdControllo(etichetta, ETICHETTE_COSTRUZIONE[i].id);
        if (i == 0)
            colonne->AggiungiCampo(etichetta, {liste[i], m_tipo});
        else
            colonne->AggiungiCampo(etichetta, {liste[i]});
    }

    // activated fires only on a user's choice, so selections made by Mostra do not emit
    // sceltaCambiata. Geometry, pitch and kind send true, the other lists false.
    connect(m_geometria, &QComboBox::activated, this, [this] {
        m_mostrata.reset();
        emit sceltaCambiata(true);
    });
    // The pitch is not part of what Scelta returns, so changing it leaves m_mostrata valid.
    connect(m_passi, &QComboBox::activated, this, [this] { emit sceltaCambiata(true); });
    for (CDAOCombo* combo : {m_tubi, m_alette, m_collettori, m_telaio})
        connect(combo, &QComboBox::activated, this, [this] {
            m_mostrata.reset();
            emit sceltaCambiata(false);
        });
    connect(m_tipo, &QAbstractButton::clicked, this, &CBarraCostruzione::OnTipo);
}

void CBarraCostruzione::Inizializza(ADOConn* connessione)
{
    m_mostrata.reset();
    // The frame list is filled here, before Init receives it along with the dependent lists.
    CaricaListaTelai(m_telaio, connessione, g_nDitta);
    m_geometria->Init(connessione, m_passi, m_tubi, m_alette, nullptr, m_telaio, m_collettori, false);
    m_geometria->SetDestinatario(this);
    MostraTipo(false, false);
}

void CBarraCostruzione::ImpostaTesti()
{
    for (const EtichettaLista& e : ETICHETTE_COSTRUZIONE)
        if (auto* etichetta = TrovaControllo<QLabel>(this, e.id))
            etichetta->setText(TestoMultiCalc(e.testo));
    AggiornaPulsanteTipo();
}

void CBarraCostruzione::CaricaTesti()
{
    // Reloading may change the selections, so the next Mostra has to load its row again.
    m_mostrata.reset();
    for (CDAOCombo* lista : {m_tubi, m_alette, m_collettori, m_telaio})
        lista->Ricarica();
    ImpostaTesti();
}

void CBarraCostruzione::AggiornaPulsanteTipo()
{
    const int grigio = m_bLiscio ? 216 : m_bSpiroidale ? 223 : 217;
    m_tipo->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(%1, %1, %1); padding: 2px 8px; }").arg(grigio));
    const QString tipi[] = {TestoMultiCalc(TM_ALETTATA, "Finned"), TestoMultiCalc(189310, "Smooth tube"),
                            TestoMultiCalc(TM_SPIROIDALE, "Spiral fin")};
    m_tipo->setText(tipi[m_bLiscio ? 1 : m_bSpiroidale ? 2 : 0]);
    // As wide as the longest kind: the lists beside it do not move.
    int larghezza = 0;
    for (const QString& t : tipi)
        larghezza = std::max(larghezza, m_tipo->fontMetrics().horizontalAdvance(t));
    // The style's padding takes 2 x 8 = 16 of these 24 pixels; the rest is left for the border.
    m_tipo->setMinimumWidth(larghezza + 24);
}

// Smooth wins over spiral: (true, true) is stored as smooth only. Fins and pitch, with their
// captions, are hidden for a smooth tube. Before the geometry list is connected only the bar's own
// state and look change.
void CBarraCostruzione::MostraTipo(bool liscio, bool spiroidale)
{
    m_bLiscio = liscio;
    m_bSpiroidale = !liscio && spiroidale;
    AggiornaPulsanteTipo();
    m_alette->setVisible(!m_bLiscio);
    m_passi->setVisible(!m_bLiscio);
    for (int id : {1002, 1012})
        if (auto* etichetta = TrovaControllo<QLabel>(this, id))
            etichetta->setVisible(!m_bLiscio);
    if (layout())
        layout()->activate();
    if (!m_geometria->IsCollegato())
        return;
    // The flag is down only for the first setter and up again before SetSpiroidale, so the order
    // of these calls matters.
    m_geometria->m_bAbilitaRicarica = false;
    m_geometria->SetTuboLiscio(m_bLiscio, false);
    m_geometria->m_bAbilitaRicarica = true;
    m_geometria->SetSpiroidale(m_bSpiroidale, true);
}

void CBarraCostruzione::OnTipo()
{
    m_mostrata.reset();
    // Finned, smooth tube, then spiral fin in the LUMO edition (finned again in the others).
    if (m_bLiscio)
        MostraTipo(false, g_nDitta == DITTA_LUMO);
    else if (m_bSpiroidale)
        MostraTipo(false, false);
    else
        MostraTipo(true, false);
    if (m_geometria->count() > 0) {
        // The signals of the index change are held back and the dependent lists are loaded once,
        // explicitly, for the first geometry of the new kind.
        const QSignalBlocker blocco(m_geometria);
        m_geometria->setCurrentIndex(0);
        m_geometria->CaricaComboDipendenti();
    }
    emit sceltaCambiata(true);
}

// Returns an empty string on success, otherwise a message naming the first id not found.
// m_mostrata is set only after every selection succeeds, so a failed row is tried again in full.
QString CBarraCostruzione::Mostra(const CostruzioneRiga& c)
{
    // Lists that show it already, as this loaded them last and nobody has
    // changed them since, are not loaded again from the database: a run asks
    // for the construction of its rows and then for the current row's, most
    // often the one the lists show.
    if (m_mostrata && *m_mostrata == c && Scelta() == c)
        return {};
    m_mostrata.reset();
    ++m_nCaricamenti;
    MostraTipo(c.liscio, c.spiroidale);
    const auto manca = [](long testo, int id) {
        return TestoMultiCalc(TM_COSTRUZIONE_MANCANTE, "%1 %2 is not in the construction lists")
            .arg(TestoMultiCalc(testo), QString::number(id));
    };
    if (!m_geometria->SelectValue(c.geometria))
        return manca(20680, c.geometria);
    // The tubes and fins depend on the geometry, so they are loaded before anything is selected in
    // them.
    m_geometria->CaricaComboDipendenti();
    if (!m_tubi->SelectValue(c.tubo))
        return manca(10150, c.tubo);
    if (!c.liscio && !m_alette->SelectValue(c.aletta))
        return manca(10140, c.aletta);
    if (!m_telaio->SelectValue(c.telaio))
        return manca(70410, c.telaio);
    if (!m_collettori->SelectValue(c.collettore))
        return manca(70420, c.collettore);
    m_mostrata = c;
    return {};
}

bool CBarraCostruzione::MostraPasso(double passo)
{
    // Searches the same column that Passo reads, so a pitch taken from there can be selected
    // again.
    return m_passi->SelectColValue(1, passo);
}

double CBarraCostruzione::Passo() const
{
    // 0.0 stands for no pitch: a smooth tube, or nothing selected.
    return m_bLiscio || m_passi->currentIndex() < 0 ? 0.0 : ColonnaCombo(m_passi, 1);
}

bool CBarraCostruzione::HaPassi() const
{
    return !m_bLiscio && m_passi->count() > 0;
}

CostruzioneRiga CBarraCostruzione::Scelta() const
{
    CostruzioneRiga c;
    c.geometria = static_cast<int>(m_geometria->RetrieveValue());
    c.tubo = static_cast<int>(m_tubi->RetrieveValue());
    // A smooth tube gives fin 0, so whatever stays selected in the hidden fin list does not affect
    // the comparison in Mostra.
    c.aletta = m_bLiscio ? 0 : static_cast<int>(m_alette->RetrieveValue());
    c.telaio = static_cast<int>(m_telaio->RetrieveValue());
    c.collettore = static_cast<int>(m_collettori->RetrieveValue());
    c.liscio = m_bLiscio;
    c.spiroidale = m_bSpiroidale;
    return c;
}

// Returns a pointer into m_memoria, still owned by the bar, or nullptr with the reason in motivo;
// on success motivo is emptied. The first request for a row moves the visible lists to it through
// Mostra, later ones only look it up.
const geom* CBarraCostruzione::Geometria(const CostruzioneRiga& c, const geom& base, CPluvinaDoc& doc,
                                         QString& motivo)
{
    auto trovata = m_memoria.find(c);
    if (trovata == m_memoria.end()) {
        // Choosing in the lists publishes the materials to the settings and
        // loading coefficient rows marks the document's set: both are put back.
        const int materialeAlette = g_idMaterialeAlette;
        const int materialeTubi = g_idMaterialeTubi;
        const int coefficientiDocumento = doc.m_nIdCoeff;
        Caricata caricata;
        caricata.motivo = Mostra(c);
        if (caricata.motivo.isEmpty()) {
            geom g = base;
            // The copy must not share the recordset pointer of base.
            g.pRecordset = nullptr;
            // Reads the current selections, so it runs only after Mostra has succeeded.
            CopiaCostruzione({m_geometria, m_tubi, m_alette, m_telaio, m_collettori}, g, doc.m_maker);
            g.spiroidale = c.spiroidale;
            if (!g.tuboLiscio)
                doc.CaricaCoefficienti(&g, false);
            caricata.g = std::move(g);
        }
        g_idMaterialeAlette = materialeAlette;
        g_idMaterialeTubi = materialeTubi;
        doc.m_nIdCoeff = coefficientiDocumento;
        // A failed row is stored too, with its reason and no geometry, so asking again gives the
        // same answer without another load.
        trovata = m_memoria.emplace(c, std::move(caricata)).first;
    }
    motivo = trovata->second.motivo;
    return trovata->second.g ? &*trovata->second.g : nullptr;
}
