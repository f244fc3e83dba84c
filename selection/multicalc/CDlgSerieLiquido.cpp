/*
 * Builds a form of captioned number fields from a set of series values and turns the edited texts
 * back into numbers when OK is pressed. The modes in the dim record decide only captions and
 * units; the numbers are shown as they come, with no conversion. Each field carries a numeric
 * control id, and the same ids link the constructor, Campo and accept, so an id changed in one
 * place must change in the others. The stored values stay as they were passed in until accept has
 * read every editable field.
 */
#include "CDlgSerieLiquido.h"

#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "RigaMultiCalc.h"
#include "TestiMultiCalc.h"
#include "dim.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString TestoValore(double v)
{
    // Thirteen significant digits hide binary rounding noise and drop trailing zeros: 0.1 + 0.2
    // shows as 0.3, and 7.0 as 7.
    return QString::number(v, 'g', 13);
}

} // namespace

CDlgSerieLiquido::CDlgSerieLiquido(const dim& d, const DatiSerieLiquido& valori, QWidget* genitore)
    : QDialog(genitore), m_valori(valori)
{
    setWindowTitle(TestoMultiCalc(73160));
    const auto t = [](long id) { return TestoMultiCalc(id); };
    static constexpr long DOVERE[] = {10170, 10180, 10190, 10200};
    static constexpr const char* UNITA_DOVERE[] = {"kcal/h", "kW", "°C", ""};
    static constexpr long LIQUIDO[] = {10260, 10270, 10280, 10290, 10300};
    static constexpr const char* UNITA_LIQUIDO[] = {"°C", "kg/s", "kg/h", "dm³/s", "dm³/h"};
    // Both modes index the caption and unit tables above, so they are held to the tables' bounds.
    // A liquid unit of 2 gives caption 10280 with kg/h; a 9 would be taken as 4, dm³/h.
    const int tipo = std::clamp(d.tipoDato, 0, 3);
    const int unita = std::clamp(d.unitaPortataLiquido, 0, 4);
    std::string unitaAria;
    // Called for the unit text alone: the converted flow is discarded, so the 1.0, 20.0 and 50.0
    // never reach the form.
    ConvertiPortataAria(1.0, d, 20.0, 50.0, &unitaAria, false, &d.gas);
    static constexpr long GAS[] = {52130, 52010, 52050, 52060};
    // An id outside 1 to 3 takes entry 0, which keeps the index inside GAS.
    const int gas = d.gas.id >= 1 && d.gas.id <= 3 ? d.gas.id : 0;

    auto* layout = new QVBoxLayout(this);
    const auto gruppo = [&](const QString& titolo, const QColor& colore) {
        auto* intestazione = new QLabel(titolo, this);
        intestazione->setStyleSheet(QStringLiteral("font-weight: bold; color: %1").arg(colore.name()));
        layout->addWidget(intestazione);
        auto* modulo = new QFormLayout;
        layout->addLayout(modulo);
        return modulo;
    };
    const auto campo = [&](QFormLayout* modulo, int id, const QString& didascalia, const QString& unitaTesto,
                           double valore) {
        auto* edit = new QLineEdit(TestoValore(valore), this);
        ImpostaIdControllo(edit, id);
        auto* riga = new QHBoxLayout;
        riga->addWidget(edit);
        riga->addWidget(new QLabel(unitaTesto, this));
        modulo->addRow(didascalia, riga);
        return edit;
    };
    QFormLayout* aria = gruppo(t(GAS[gas]), QColor(255, 0, 0));
    campo(aria, 1017, t(10060), QStringLiteral("°C"), valori.tIngressoAria);
    campo(aria, 1018, t(DOVERE[tipo]), QString::fromUtf8(UNITA_DOVERE[tipo]), valori.datoAria);
    campo(aria, 1022, t(10070), QString::fromStdString(unitaAria), valori.portataAria);
    QFormLayout* liquido = gruppo(QString::fromStdString(d.liquido.nome), QColor(0, 0, 128));
    campo(liquido, 1019, t(10080), QStringLiteral("°C"), valori.tIngressoLiquido);
    campo(liquido, 1020, t(LIQUIDO[unita]), QString::fromUtf8(UNITA_LIQUIDO[unita]), valori.datoLiquido);
    auto* batterie = new QFormLayout;
    layout->addLayout(batterie);
    QLineEdit* numero = campo(batterie, 1021, t(20240), {}, valori.batterie);
    // accept does not read this field back, so the count stays the one passed in.
    numero->setReadOnly(true);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(t(70080));
    layout->addWidget(pulsanti);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CDlgSerieLiquido::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &CDlgSerieLiquido::reject);
}

QLineEdit* CDlgSerieLiquido::Campo(int id) const
{
    return TrovaControllo<QLineEdit>(this, id);
}

void CDlgSerieLiquido::accept()
{
    // Every field is read before any value changes.
    struct Legame {
        int id;
        double DatiSerieLiquido::*valore;
    };
    // In the form's order from top to bottom, so the first field refused is the uppermost wrong
    // one.
    static constexpr Legame LEGAMI[] = {{1017, &DatiSerieLiquido::tIngressoAria},
                                        {1018, &DatiSerieLiquido::datoAria},
                                        {1022, &DatiSerieLiquido::portataAria},
                                        {1019, &DatiSerieLiquido::tIngressoLiquido},
                                        {1020, &DatiSerieLiquido::datoLiquido}};
    // Starts from the current values so that batterie, which has no entry in LEGAMI, is carried
    // over.
    DatiSerieLiquido letti = m_valori;
    for (const Legame& l : LEGAMI) {
        QLineEdit* edit = Campo(l.id);
        const auto v = NumeroCella(edit->text());
        if (!v) {
            MessageBox(TestoMultiCalc(TM_NON_NUMERO, "%1: not a number").arg(edit->text()), {}, MB_OK | MB_ICONWARNING,
                       this);
            edit->setFocus();
            // Leaving before QDialog::accept keeps the window open with the typed texts and
            // m_valori untouched.
            return;
        }
        letti.*l.valore = *v;
    }
    m_valori = letti;
    QDialog::accept();
}
