/*
 * Lets the user leave the sizes of a coil's headers and connections to the program or choose them
 * by hand. The constructor fills the four size lists through CaricaMisure, selects the coil's
 * present sizes and enables the controls that fit the mode. The geom is held by reference and
 * written in accept alone, together with the global g_collettoriAutomatici, so cancelling leaves
 * both as they were. Sizes are stored as row numbers one lower than the list's values, with -1 for
 * automatic.
 */
#include "CInputDiamCollDlg.h"

#include "CCollCombo.h"
#include "CEditHNum.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiControlli.h"
#include "TestiVista.h"
#include "geom.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Header type selected at the start, and the one CaricaMisure falls back on when the type list has
// no selection.
constexpr int TIPO_STANDARD = 3;

CEditHNum* Conteggio(QWidget* genitore, int id)
{
    auto* campo = new CEditHNum(genitore);
    ImpostaIdControllo(campo, id);
    campo->SetLimiti(0, 99);
    return campo;
}

CCollCombo* Misura(QWidget* genitore, int id, int modo)
{
    auto* lista = new CCollCombo(genitore);
    ImpostaIdControllo(lista, id);
    lista->SetModo(modo);
    return lista;
}

// A count the coil does not give yet starts at one.
int Almeno1(int n)
{
    return n > 0 ? n : 1;
}

// The list's value for a stored row id (row id + 1; nothing for automatic).
void SelezionaRiga(CCollCombo* lista, int riga)
{
    // A stored row 4 is looked up as value 5. An automatic size (-1), or a row that the loaded
    // sizes do not contain, shows the first entry instead, and an empty list shows none.
    if (riga < 0 || !lista->SelectValue(riga + 1))
        lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
}

// A field that cannot be read counts as zero.
int Conta(const CEditHNum* campo)
{
    int n = 0;
    return campo->Leggi(n) ? n : 0;
}

} // namespace

// The geom must outlive the dialog, which keeps a reference to it. The direct-expansion flag holds
// only for tipoBatteria 2; for other kinds it is dropped and the inlet side stays available.
CInputDiamCollDlg::CInputDiamCollDlg(geom& g, int materiale, int tipoBatteria, bool espansioneDiretta, bool monofase,
                                     ADOConn* batterie, QWidget* genitore)
    : QDialog(genitore), m_geom(g), m_nMateriale(materiale), m_bEspansioneDiretta(espansioneDiretta && tipoBatteria == 2), m_bMonofase(monofase), m_batterie(batterie)
{
    setWindowTitle(TestoVista(72390, "Header and connection sizes"));
    m_radioAutomatico = new QRadioButton(TestoVista(72400, "Automatic"), this);
    ImpostaIdControllo(m_radioAutomatico, ID_AUTOMATICO);
    m_radioManuale = new QRadioButton(TestoVista(72410, "Manual"), this);
    ImpostaIdControllo(m_radioManuale, ID_MANUALE);
    m_comboTipo = new CDAOCombo(this);
    ImpostaIdControllo(m_comboTipo, ID_TIPO);
    m_collettoreIn = Misura(this, ID_COLLETTORE_IN, tipoBatteria);
    m_collettoreOut = Misura(this, ID_COLLETTORE_OUT, tipoBatteria);
    m_attaccoIn = Misura(this, ID_ATTACCO_IN, tipoBatteria);
    m_attaccoOut = Misura(this, ID_ATTACCO_OUT, tipoBatteria);
    m_nCollettoriIn = Conteggio(this, ID_N_COLLETTORI_IN);
    m_nCollettoriOut = Conteggio(this, ID_N_COLLETTORI_OUT);
    m_nAttacchiIn = Conteggio(this, ID_N_ATTACCHI_IN);
    m_nAttacchiOut = Conteggio(this, ID_N_ATTACCHI_OUT);

    auto* griglia = new QGridLayout;
    griglia->addWidget(m_radioAutomatico, 0, 0);
    griglia->addWidget(m_radioManuale, 0, 1);
    griglia->addWidget(new QLabel(TestoVista(30690, "Header type"), this), 1, 0);
    griglia->addWidget(m_comboTipo, 1, 1, 1, 2);
    const struct {
        long testo;
        CCollCombo* lista;
        CEditHNum* numero;
    } righe[] = {{72370, m_collettoreIn, m_nCollettoriIn},
                 {72380, m_collettoreOut, m_nCollettoriOut},
                 {72375, m_attaccoIn, m_nAttacchiIn},
                 {72385, m_attaccoOut, m_nAttacchiOut}};
    int r = 2;
    for (const auto& riga : righe) {
        griglia->addWidget(new QLabel(TestoVista(riga.testo), this), r, 0);
        griglia->addWidget(riga.lista, r, 1);
        griglia->addWidget(riga.numero, r, 2);
        ++r;
    }
    griglia->setColumnStretch(1, 1);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bottoni->button(QDialogButtonBox::Cancel)->setText(TestoVista(70080, "Cancel"));
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(griglia);
    colonna->addWidget(bottoni);
    connect(bottoni, &QDialogButtonBox::accepted, this, &CInputDiamCollDlg::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &CInputDiamCollDlg::reject);
    connect(m_radioAutomatico, &QRadioButton::clicked, this, &CInputDiamCollDlg::OnAutomatico);
    connect(m_radioManuale, &QRadioButton::clicked, this, &CInputDiamCollDlg::OnManuale);
    connect(m_comboTipo, &QComboBox::activated, this, &CInputDiamCollDlg::CaricaMisure);
    // Choosing a size carries it to the sizes that usually match it.
    const auto segue = [](CCollCombo* da, std::initializer_list<CCollCombo*> a) {
        for (CCollCombo* lista : a)
            lista->setCurrentIndex(std::min(da->currentIndex(), lista->count() - 1));
    };
    // setCurrentIndex does not emit activated, so one change does not set off the next list's
    // handler. That is why the inlet header names all the lists that follow it. The outlet follows
    // the inlet only in a single-phase coil.
    connect(m_collettoreIn, &QComboBox::activated, this, [this, segue] {
        segue(m_collettoreIn, {m_attaccoIn});
        if (m_bMonofase)
            segue(m_collettoreIn, {m_collettoreOut, m_attaccoOut});
    });
    connect(m_collettoreOut, &QComboBox::activated, this, [this, segue] { segue(m_collettoreOut, {m_attaccoOut}); });
    connect(m_attaccoIn, &QComboBox::activated, this, [this, segue] {
        if (m_bMonofase)
            segue(m_attaccoIn, {m_attaccoOut});
    });

    // The coil's counts; a count not given yet is one, and a direct-expansion
    // evaporator has neither inlet header nor inlet connection.
    m_nCollettoriIn->SetValore(m_bEspansioneDiretta ? 0 : Almeno1(g.collettoreIn.numero));
    m_nCollettoriOut->SetValore(Almeno1(g.collettoreOut.numero));
    m_nAttacchiIn->SetValore(m_bEspansioneDiretta ? 0 : Almeno1(g.attaccoIn.numero));
    m_nAttacchiOut->SetValore(Almeno1(g.attaccoOut.numero));
    m_comboTipo->SetColumns(m_batterie, 0, 1);
    m_comboTipo->SetTestiLingua(TC_BASE_TIPO_COLLETTORI);
    if (m_comboTipo->Open(QStringLiteral("SELECT * FROM [TIPO COLLETTORI] WHERE DITTA = %1").arg(g_nDitta),
                          CDAOCombo::SORGENTE_SQL))
        m_comboTipo->Load();
    // If the standard type is not among those loaded, the first one is taken, so that CaricaMisure
    // has a type to ask for.
    if (!m_comboTipo->SelectValue(TIPO_STANDARD) && m_comboTipo->count() > 0)
        m_comboTipo->setCurrentIndex(0);
    // The lists must be filled before the stored rows are selected, since SelezionaRiga searches
    // the loaded entries.
    CaricaMisure();
    SelezionaRiga(m_collettoreIn, g.collettoreIn.dimensione);
    SelezionaRiga(m_collettoreOut, g.collettoreOut.dimensione);
    SelezionaRiga(m_attaccoIn, g.attaccoIn.diametro);
    SelezionaRiga(m_attaccoOut, g.attaccoOut.diametro);
    // setChecked does not emit clicked, so the handler that enables or disables the controls is
    // called directly.
    if (g_collettoriAutomatici) {
        m_radioAutomatico->setChecked(true);
        OnAutomatico();
    } else {
        m_radioManuale->setChecked(true);
        OnManuale();
    }
}

// Reloads the sizes for the chosen header type and the coil's material. It runs once from the
// constructor and again whenever the user picks another type.
void CInputDiamCollDlg::CaricaMisure()
{
    const int tipo = m_comboTipo->currentIndex() >= 0 ? static_cast<int>(m_comboTipo->RetrieveValue()) : TIPO_STANDARD;
    const QString sql = QStringLiteral("SELECT * FROM COLLETTORI WHERE DITTA = %1 AND TIPOCOLL = %2 AND TIPOMAT = %3")
                            .arg(g_nDitta)
                            .arg(tipo)
                            .arg(m_nMateriale);
    for (CCollCombo* lista : {m_collettoreIn, m_collettoreOut, m_attaccoIn, m_attaccoOut}) {
        // Read before loading, which replaces the entries and their selection.
        const int indice = lista->currentIndex();
        lista->SetColumns(m_batterie, 4, 3);
        if (lista->Open(sql, CDAOCombo::SORGENTE_SQL))
            lista->Load();
        // Keeps the position where it still exists: position 7 in a list that now has 5 entries
        // becomes 4. No selection becomes the first entry, and an empty list ends at -1.
        lista->setCurrentIndex(std::min(std::max(indice, lista->count() > 0 ? 0 : -1), lista->count() - 1));
    }
}

void CInputDiamCollDlg::AbilitaIngresso(bool abilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_collettoreIn, m_nCollettoriIn, m_attaccoIn, m_nAttacchiIn})
        w->setEnabled(abilita);
}

// The controls are disabled but keep their values, so going back to manual finds the earlier
// choices.
void CInputDiamCollDlg::OnAutomatico()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_comboTipo, m_collettoreOut, m_nCollettoriOut, m_attaccoOut,
                                                      m_nAttacchiOut})
        w->setEnabled(false);
    AbilitaIngresso(false);
}

void CInputDiamCollDlg::OnManuale()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_comboTipo, m_collettoreOut, m_nCollettoriOut, m_attaccoOut,
                                                      m_nAttacchiOut})
        w->setEnabled(true);
    // A direct-expansion evaporator has no inlet header to size, so its inlet controls stay
    // disabled in manual mode too.
    AbilitaIngresso(!m_bEspansioneDiretta);
}

// Everything is checked before anything is written: a missing size returns with the dialog still
// open and both the geom and the global untouched.
void CInputDiamCollDlg::accept()
{
    const bool automatico = m_radioAutomatico->isChecked();
    if (!automatico) {
        // Only the outlet lists must have a selection. An inlet without one is accepted and stored
        // as -1.
        for (CCollCombo* lista : {m_collettoreOut, m_attaccoOut})
            if (lista->currentIndex() < 0) {
                MessageBox(TestoVista(70420), {}, MB_ICONWARNING);
                lista->setFocus(Qt::OtherFocusReason);
                return;
            }
    }
    g_collettoriAutomatici = automatico;
    geom& g = m_geom;
    // Automatic mode resets the four sizes to -1; the counts and the size texts in the geom keep
    // their values.
    if (automatico) {
        g.collettoreIn.dimensione = g.collettoreOut.dimensione = -1;
        g.attaccoIn.diametro = g.attaccoOut.diametro = -1;
        QDialog::accept();
        return;
    }
    // The reverse of SelezionaRiga: list value 5 is stored as row 4, and no selection as -1.
    const auto riga = [](const CCollCombo* lista) {
        return lista->currentIndex() >= 0 ? static_cast<int>(lista->RetrieveValue()) - 1 : -1;
    };
    const auto testo = [](const CCollCombo* lista) { return lista->currentText().toStdString(); };
    g.collettoreIn.dimensione = riga(m_collettoreIn);
    g.collettoreIn.testoDimensione = testo(m_collettoreIn);
    g.collettoreOut.dimensione = riga(m_collettoreOut);
    g.collettoreOut.testoDimensione = testo(m_collettoreOut);
    g.attaccoIn.diametro = riga(m_attaccoIn);
    g.attaccoIn.testo = testo(m_attaccoIn);
    g.attaccoOut.diametro = riga(m_attaccoOut);
    g.attaccoOut.testo = testo(m_attaccoOut);
    // For direct expansion the inlet counts are the zeros set by the constructor, since those
    // fields are disabled.
    g.collettoreIn.numero = Conta(m_nCollettoriIn);
    g.collettoreOut.numero = Conta(m_nCollettoriOut);
    g.attaccoIn.numero = Conta(m_nAttacchiIn);
    g.attaccoOut.numero = Conta(m_nAttacchiOut);
    QDialog::accept();
}
