/*
 * Calculates the pressure drop of an evaporator's capillaries and looks up distributor diameters
 * and sizes for the chosen capillary diameter. The constructor fills the form from the first
 * distributor and runs OnCalcola, which leaves its results in members. accept runs it once more
 * and only then writes those results into the caller's coil, distributor by distributor. A zero in
 * the two result arrays means that nothing was found and the coil keeps its value.
 */
#include "CDlgCapillari.h"

#include "ADORecSet.h"
#include "CEditHNum.h"
#include "Capillari.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiVista.h"
#include "TestiViste.h"
#include "dim.h"
#include "refrigeranti/CFreon.h"
#include "risultato.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// The coil, the data and the rating are held by reference and must outlive the dialog. The
// connection may be null: OnCalcola then skips the diameter table.
CDlgCapillari::CDlgCapillari(geom& g, const dim& d, const risultato& r, ADOConn* batterie, QWidget* genitore)
    : QDialog(genitore), m_geom(g), m_dim(d), m_risultato(r), m_batterie(batterie)
{
    setWindowTitle(TestoVista(76000, "Capillaries and distributors"));
    auto* modulo = new QFormLayout;
    m_editLunghezza = new CEditHNum(this);
    ImpostaIdControllo(m_editLunghezza, ID_LUNGHEZZA);
    m_editLunghezza->SetDouble();
    m_editLunghezza->SetLimiti(1.0, 10000.0);
    m_editPerdita = new CEditHNum(this);
    ImpostaIdControllo(m_editPerdita, ID_PERDITA);
    m_editPerdita->SetDouble();
    m_editPerdita->setReadOnly(true);
    m_comboDiametro = new QComboBox(this);
    ImpostaIdControllo(m_comboDiametro, ID_DIAMETRO);
    // DiametroCapillare parses these texts, and OnCalcola picks a table column for each, so a new
    // diameter needs a column there too.
    m_comboDiametro->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8")});
    modulo->addRow(TestoVista(76010, "Capillary length (mm)"), m_editLunghezza);
    modulo->addRow(TestoVista(76030, "Capillary outer diameter (mm)"), m_comboDiametro);
    modulo->addRow(TestoVista(76020, "Capillary pressure drop (bar)"), m_editPerdita);
    auto* calcola = new QPushButton(TestoVista(222130, "Calculate"), this);
    ImpostaIdControllo(calcola, ID_CALCOLA);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bottoni->button(QDialogButtonBox::Cancel)->setText(TestoVista(70080, "Cancel"));
    bottoni->addButton(calcola, QDialogButtonBox::ActionRole);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(modulo);
    colonna->addWidget(bottoni);
    connect(bottoni, &QDialogButtonBox::accepted, this, &CDlgCapillari::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &CDlgCapillari::reject);
    connect(calcola, &QPushButton::clicked, this, [this] { OnCalcola(); });

    // The first distributor speaks for them all; without a stored length the form starts from 1000
    // mm.
    m_lunghezza = m_geom.lunghezzaCapillare[0] > 0.0 ? m_geom.lunghezzaCapillare[0] : 1000.0;
    m_editLunghezza->SetValore(m_lunghezza);
    // The stored diameter is cut to a whole number and sought as text; when it is not found, -1
    // becomes index 0, which is 5 mm.
    const int indice = m_comboDiametro->findText(QString::number(static_cast<int>(m_geom.diametroCapillare1[0])));
    m_comboDiametro->setCurrentIndex(std::max(0, indice));
    OnCalcola();
}

int CDlgCapillari::DiametroCapillare() const
{
    return m_comboDiametro->currentText().toInt();
}

// Keeps loops within the fixed arrays, whatever count the coil carries.
int CDlgCapillari::Distributori() const
{
    return std::clamp(m_geom.nDistributori, 0, static_cast<int>(geom::MAX_DISTRIBUTORI));
}

// Changes only the dialog's members, never the coil, so it can be repeated freely.
bool CDlgCapillari::OnCalcola()
{
    QString motivo;
    if (!m_editLunghezza->Leggi(m_lunghezza, &motivo)) {
        MessageBox(TestoVista(TV_CAMPO_NON_VALIDO).arg(TestoVista(76010, "Capillary length (mm)"), motivo), {},
                   MB_ICONWARNING);
        return false;
    }
    const int diametro = DiametroCapillare();
    const auto freon = CreaRefrigerante(m_dim.liquido.id);
    // The coil's own circuit count comes first; zero there means the count of the rating is used.
    const int circuiti = m_geom.circuiti > 0 ? m_geom.circuiti : m_risultato.circuiti;
    // The hourly flow becomes the flow per second of one circuit: 720 over 10 circuits gives 0.02.
    // The test ahead of the call prevents both a null refrigerant and a division by zero.
    const std::optional<double> perdita =
        freon && circuiti > 0
            ? PerditaCapillare(*freon, m_dim.tEvaporazione, m_dim.tCondensazione, m_dim.titoloIngresso, m_lunghezza,
                               diametro, m_risultato.portataLiquido / 3600.0 / circuiti)
            : std::nullopt;
    if (!perdita) {
        // Cleared so that the drop of an earlier calculation does not stand beside the new inputs.
        m_editPerdita->clear();
        MessageBox(TestoVista(70020), {}, MB_ICONWARNING);
        return false;
    }
    // The unrounded drop is kept, and it is this one that accept stores.
    m_perditaCarico = *perdita;
    // Shown to the 2 decimals the results page gives it.
    m_editPerdita->SetValore(ValoreArrotondato(m_perditaCarico, 2));

    // Distributor diameters from the table of the coil database, sizes by holes.
    m_diametri.fill(0.0);
    // Both arrays restart from zero; otherwise a distributor without a match would keep the
    // figures of a previously chosen diameter.
    m_misure.fill(0.0);
    ADORecSet righe(m_batterie);
    const bool tabella = m_batterie
                         && righe.OpenSql(adOpenStatic,
                                          QStringLiteral("SELECT FORI, DIAM5, DIAM6, DIAM8 FROM [DIAMETRO DISTRIBUTORI] "
                                                         "WHERE TIPO = 1 ORDER BY FORI"),
                                          {}, adLockReadOnly);
    for (int i = 0; i < Distributori(); ++i) {
        const std::vector<int>& circuitiDistributore = m_geom.circuitiDistributori[static_cast<size_t>(i)];
        // A distributor with no circuits keeps its zeros, so accept leaves its diameter and size
        // alone.
        if (circuitiDistributore.empty())
            continue;
        // The number of holes is the first entry of the distributor's circuit list.
        const int fori = circuitiDistributore.front();
        if (const std::optional<double> misura = MisuraDistributore(diametro, fori))
            m_misure[static_cast<size_t>(i)] = *misura;
        if (!tabella)
            continue;
        // Column numbers follow the SELECT: FORI is 0, then the diameters for 5, 6 and 8.
        const int colonna = diametro == 5 ? 1 : diametro == 6 ? 2 : 3;
        // The record set is shared by the distributors, so each search starts again from the first
        // row. Only an exact number of holes matches; without one the diameter stays 0.
        for (righe.MoveFirst(); !righe.IsEOF(); righe.MoveNext()) {
            if (righe.GetFieldValue(0).toInt() == fori) {
                m_diametri[static_cast<size_t>(i)] = righe.GetFieldValue(colonna).toDouble();
                break;
            }
        }
    }
    return true;
}

void CDlgCapillari::accept()
{
    // What is stored is what the form shows: a length changed since the
    // last calculation is computed again first.
    if (!OnCalcola())
        return;
    const int diametro = DiametroCapillare();
    // Length, drop and capillary diameters are the same for every distributor; only the
    // distributor's own diameter and size differ.
    for (int i = 0; i < Distributori(); ++i) {
        const auto k = static_cast<size_t>(i);
        m_geom.lunghezzaCapillare[k] = m_lunghezza;
        m_geom.dpCapillare[k] = m_perditaCarico;
        m_geom.diametroCapillare1[k] = diametro;
        // The second diameter is 2 mm less than the outer one: 6 gives 4.
        m_geom.diametroCapillare2[k] = diametro - 2;
        if (m_diametri[k] > 0.0)
            m_geom.diametroDistributore[k] = m_diametri[k];
        if (m_misure[k] > 0.0)
            m_geom.diametroAttaccoDistributore[k] = m_misure[k];
    }
    QDialog::accept();
}
