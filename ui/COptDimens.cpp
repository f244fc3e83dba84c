#include "COptDimens.h"

#include "CEditHNum.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace {

// How the arrows of a value step it.
enum class Passi {
    Interi,    // the whole number in the edit, one at a time
    Decadi,    // times or divided by ten
    Ventesimi, // position p gives p / 20 + 0.1
    Decimi,    // position p gives p / 10 + 0.1
};

struct Tolleranza {
    int edit;
    int frecce;
    const char* unita;
    int minimo, massimo; // positions of the arrows
    Passi passi;
    int ultimaPresa; // highest position taken (fractional steps)
    long testo;
    int etichetta;
    int gruppo; // 0 tolerances, 1 pressure drops, 2 velocities
    std::function<double()> leggi;
    std::function<void(double)> scrivi;
    double predefinito;
};

const std::vector<Tolleranza>& Tolleranze()
{
    static const std::vector<Tolleranza> righe = {
        {1017, 1340, "%", 1, 10, Passi::Interi, 0, 72080, 1083, 0, [] { return g_tollPotenza; },
         [](double v) { g_tollPotenza = v; }, 3.0},
        {1018, 1342, "°C", 1, 19, Passi::Ventesimi, 18, 72090, 1084, 0, [] { return g_tollTemperatura; },
         [](double v) { g_tollTemperatura = v; }, 0.15},
        {1019, 1341, "", 1, 1000, Passi::Decadi, 0, 72100, 1088, 0,
         [] { return static_cast<double>(g_fattoreConvergenza); },
         [](double v) { g_fattoreConvergenza = static_cast<int>(std::lround(v)); }, 1.0},
        {1025, 1346, "%", 1, 10, Passi::Interi, 0, 72130, 1087, 0, [] { return g_tollDpLiquido; },
         [](double v) { g_tollDpLiquido = v; }, 5.0},
        {1021, 1343, "bar", 1, 10, Passi::Decimi, 9, 72110, 1085, 1, [] { return g_dpMaxEvap; },
         [](double v) { g_dpMaxEvap = v; }, 0.4},
        {1022, 1344, "bar", 1, 10, Passi::Decimi, 9, 72120, 1086, 1, [] { return g_dpMaxCond; },
         [](double v) { g_dpMaxCond = v; }, 0.6},
        {1023, 1345, "m/s", 10, 40, Passi::Interi, 0, 72140, 1081, 2, [] { return g_velMaxVapore; },
         [](double v) { g_velMaxVapore = v; }, 25.0},
        {1024, 1347, "m/s", 1, 20, Passi::Decimi, 19, 72150, 1082, 2, [] { return g_velMaxAcqua; },
         [](double v) { g_velMaxAcqua = v; }, 0.5},
    };
    return righe;
}

constexpr long TITOLI_GRUPPI[] = {72160, 72170, 72180};
constexpr int ID_GRUPPI[] = {1348, 1164, 1349};

// Steam velocity allowed by default: the LUMO edition's coils take more.
constexpr double VEL_MAX_VAPORE_LUMO = 30.0;

double Divisore(Passi passi)
{
    return passi == Passi::Ventesimi ? 20.0 : 10.0;
}

} // namespace

COptDimens::COptDimens(QWidget* genitore) : CPaginaOpzioni(genitore)
{
    QGroupBox* gruppi[3];
    QGridLayout* griglie[3];
    auto* layout = new QVBoxLayout(this);
    for (int g = 0; g < 3; ++g) {
        gruppi[g] = new QGroupBox(g_language.GetText(TITOLI_GRUPPI[g]), this);
        ImpostaIdControllo(gruppi[g], ID_GRUPPI[g]);
        griglie[g] = new QGridLayout(gruppi[g]);
        griglie[g]->setColumnStretch(0, 1);
        layout->addWidget(gruppi[g]);
    }
    for (const Tolleranza& t : Tolleranze()) {
        QGroupBox* gruppo = gruppi[t.gruppo];
        QGridLayout* griglia = griglie[t.gruppo];
        const int riga = griglia->rowCount();
        auto* etichetta = new QLabel(g_language.GetText(t.testo), gruppo);
        ImpostaIdControllo(etichetta, t.etichetta);
        auto* campo = new CEditHNum(gruppo);
        ImpostaIdControllo(campo, t.edit);
        campo->SetDouble(t.passi != Passi::Decadi);
        campo->setAlignment(Qt::AlignRight);
        campo->setFixedWidth(90);
        etichetta->setBuddy(campo);
        auto* frecce = new QWidget(gruppo);
        ImpostaIdControllo(frecce, t.frecce);
        auto* colonna = new QVBoxLayout(frecce);
        colonna->setContentsMargins(0, 0, 0, 0);
        colonna->setSpacing(0);
        for (const int verso : {+1, -1}) {
            auto* freccia = new QToolButton(frecce);
            freccia->setArrowType(verso > 0 ? Qt::UpArrow : Qt::DownArrow);
            freccia->setFixedSize(16, 11);
            freccia->setAutoRepeat(true);
            colonna->addWidget(freccia);
            connect(freccia, &QToolButton::clicked, this, [this, id = t.edit, verso] { Passo(id, verso); });
        }
        griglia->addWidget(etichetta, riga, 0);
        griglia->addWidget(campo, riga, 1);
        griglia->addWidget(frecce, riga, 2);
        auto* unita = new QLabel(QString::fromUtf8(t.unita), gruppo);
        unita->setMinimumWidth(unita->fontMetrics().horizontalAdvance(QStringLiteral("m/s  ")));
        griglia->addWidget(unita, riga, 3);
        m_campi.push_back(campo);
        MostraValore(static_cast<int>(m_campi.size()) - 1, t.leggi());
    }
    auto* predefiniti = new QPushButton(g_language.GetText(165750), this);
    ImpostaIdControllo(predefiniti, 1144);
    connect(predefiniti, &QPushButton::clicked, this, &COptDimens::OnPredefiniti);
    auto* piede = new QHBoxLayout;
    piede->addStretch();
    piede->addWidget(predefiniti);
    layout->addLayout(piede);
    layout->addStretch();
}

CEditHNum* COptDimens::Campo(int idEdit) const
{
    const auto& righe = Tolleranze();
    for (size_t i = 0; i < righe.size(); ++i) {
        if (righe[i].edit == idEdit)
            return m_campi[i];
    }
    return nullptr;
}

void COptDimens::MostraValore(int riga, double valore)
{
    m_campi[riga]->SetValore(valore);
}

void COptDimens::Passo(int idEdit, int verso)
{
    const auto& righe = Tolleranze();
    for (size_t i = 0; i < righe.size(); ++i) {
        const Tolleranza& t = righe[i];
        if (t.edit != idEdit)
            continue;
        double valore = 0.0;
        if (!m_campi[i]->Leggi(valore))
            valore = t.leggi();
        switch (t.passi) {
        case Passi::Interi:
            MostraValore(static_cast<int>(i), std::clamp(std::lround(valore) + verso, long(t.minimo), long(t.massimo)));
            break;
        case Passi::Decadi: {
            const long posizione = std::lround(valore);
            MostraValore(static_cast<int>(i),
                         std::clamp(verso > 0 ? posizione * 10 : posizione / 10, long(t.minimo), long(t.massimo)));
            break;
        }
        case Passi::Ventesimi:
        case Passi::Decimi: {
            const double divisore = Divisore(t.passi);
            const long posizione =
                std::clamp(std::lround((valore - 0.1) * divisore) + verso, long(t.minimo), long(t.massimo));
            // Positions past the last one taken leave the value as it is.
            if (posizione <= t.ultimaPresa)
                MostraValore(static_cast<int>(i), posizione / divisore + 0.1);
            break;
        }
        }
        return;
    }
}

void COptDimens::OnPredefiniti()
{
    const auto& righe = Tolleranze();
    for (size_t i = 0; i < righe.size(); ++i) {
        double valore = righe[i].predefinito;
        if (righe[i].edit == 1023 && g_nDitta == DITTA_LUMO)
            valore = VEL_MAX_VAPORE_LUMO;
        MostraValore(static_cast<int>(i), valore);
    }
}

bool COptDimens::Valida()
{
    for (CEditHNum* campo : m_campi) {
        double valore = 0.0;
        if (!Opzioni::LeggiCampo(campo, valore))
            return false;
    }
    return true;
}

bool COptDimens::OnOK()
{
    const auto& righe = Tolleranze();
    for (size_t i = 0; i < righe.size(); ++i) {
        double valore = 0.0;
        if (m_campi[i]->Leggi(valore))
            righe[i].scrivi(valore);
    }
    return true;
}

// ---- tube-side correlation ----------------------------------------------------

namespace {

struct Correlazione {
    int id;
    const char* testo;
};
constexpr Correlazione CORRELAZIONI[] = {
    {1222, "Standard "}, {1223, "Canut "}, {1224, "HTFS"}, {1225, "Zoza Brezzo"}};
constexpr int ID_LEGGI_HTFS = 1226;

} // namespace

COptDimens1Page::COptDimens1Page(QWidget* genitore) : CPaginaOpzioni(genitore)
{
    auto* layout = new QVBoxLayout(this);
    int numero = 1;
    for (const Correlazione& c : CORRELAZIONI) {
        auto* casella = new QCheckBox(QString::fromLatin1(c.testo).trimmed(), this);
        ImpostaIdControllo(casella, c.id);
        casella->setChecked(g_correlazioneTubi == numero++);
        layout->addWidget(casella);
    }
    auto* htfs = new QCheckBox(g_language.GetText(222101), this);
    ImpostaIdControllo(htfs, ID_LEGGI_HTFS);
    htfs->setChecked(g_leggiHTFS);
    layout->addSpacing(8);
    layout->addWidget(htfs);
    layout->addStretch();
}

bool COptDimens1Page::OnOK()
{
    int numero = 1;
    for (const Correlazione& c : CORRELAZIONI) {
        if (TrovaControllo<QCheckBox>(this, c.id)->isChecked())
            g_correlazioneTubi = numero;
        ++numero;
    }
    g_leggiHTFS = TrovaControllo<QCheckBox>(this, ID_LEGGI_HTFS)->isChecked();
    return true;
}
