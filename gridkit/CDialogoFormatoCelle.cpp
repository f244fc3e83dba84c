#include "CDialogoFormatoCelle.h"

#include "Interazione.h"
#include "TestiGriglia.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Choices of the lists, in the order of their enums.
constexpr long TESTI_ALLINEAMENTI[] = {TG_SINISTRA, TG_CENTRO, TG_DESTRA};
constexpr long TESTI_ALLINEAMENTI_V[] = {TG_ALTO, TG_CENTRO, TG_BASSO};
constexpr long TESTI_FORMATI[] = {TG_GENERALE, TG_FISSO, TG_SCIENTIFICO, TG_PERCENTUALE, TG_VALUTA};
constexpr long TESTI_TRATTI[] = {TG_CONTINUO, TG_TRATTEGGIATO, TG_PUNTEGGIATO, TG_DOPPIO};
constexpr long TESTI_LATI[] = {TG_SOPRA, TG_SOTTO, TG_BORDO_SINISTRO, TG_BORDO_DESTRO};
constexpr const char* NOMI_LATI[] = {"bordoSopra", "bordoSotto", "bordoSinistro", "bordoDestro"};

template <std::size_t N>
QComboBox* Elenco(const long (&testi)[N], int scelta, const QString& nome, QWidget* genitore)
{
    auto* c = new QComboBox(genitore);
    for (long id : testi)
        c->addItem(TestoGriglia(id));
    c->setCurrentIndex(scelta);
    c->setObjectName(nome);
    return c;
}

QCheckBox* Casella(long testo, bool stato, const QString& nome, QWidget* genitore)
{
    auto* c = new QCheckBox(TestoGriglia(testo), genitore);
    c->setChecked(stato);
    c->setObjectName(nome);
    return c;
}

QString TestoColoreCampo(const QColor& c)
{
    return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

bool LeggiColoreCampo(const QLineEdit* campo, QColor& colore, QString& errore)
{
    const QString t = campo->text().trimmed();
    const QColor c = QColor::fromString(t);
    if (!t.startsWith(QLatin1Char('#')) || !c.isValid()) {
        errore = TestoGriglia(TG_COLORE_NON_VALIDO).arg(t);
        return false;
    }
    colore = c;
    return true;
}

} // namespace

CDialogoFormatoCelle::CDialogoFormatoCelle(const CStileCella& stile, QWidget* genitore)
    : QDialog(genitore), m_iniziale(CStileCella::Standard())
{
    m_iniziale.Unisci(stile);
    m_stile = m_iniziale;
    const CStileCella& s = m_iniziale;
    setWindowTitle(TestoGriglia(TG_CELLE));

    // Font and colours.
    m_font = new QComboBox(this);
    m_font->setObjectName(QStringLiteral("font"));
    m_font->setEditable(true);
    m_font->addItems(QFontDatabase::families());
    m_font->setEditText(*s.m_font);
    m_punti = new QDoubleSpinBox(this);
    m_punti->setObjectName(QStringLiteral("punti"));
    m_punti->setRange(1.0, 400.0);
    m_punti->setDecimals(1);
    m_punti->setValue(*s.m_dimensione);
    m_grassetto = Casella(TG_GRASSETTO, *s.m_peso >= 600, QStringLiteral("grassetto"), this);
    m_corsivo = Casella(TG_CORSIVO, *s.m_corsivo, QStringLiteral("corsivo"), this);
    m_sottolineato = Casella(TG_SOTTOLINEATO, *s.m_sottolineato, QStringLiteral("sottolineato"), this);
    m_colore = CampoColore(*s.m_colore, QStringLiteral("colore"));
    m_sfondo = CampoColore(*s.m_sfondo, QStringLiteral("sfondo"));
    auto* carattere = new QGroupBox(TestoGriglia(TG_CARATTERE), this);
    auto* fc = new QFormLayout(carattere);
    fc->addRow(m_font);
    fc->addRow(TestoGriglia(TG_DIMENSIONE), m_punti);
    auto* stili = new QHBoxLayout;
    stili->addWidget(m_grassetto);
    stili->addWidget(m_corsivo);
    stili->addWidget(m_sottolineato);
    fc->addRow(stili);
    fc->addRow(TestoGriglia(TG_COLORE_TESTO), m_colore->parentWidget());
    fc->addRow(TestoGriglia(TG_SFONDO), m_sfondo->parentWidget());

    // Alignment.
    m_orizzontale = Elenco(TESTI_ALLINEAMENTI, static_cast<int>(*s.m_allineamento), QStringLiteral("orizzontale"), this);
    m_verticale = Elenco(TESTI_ALLINEAMENTI_V, static_cast<int>(*s.m_allineamentoVerticale), QStringLiteral("verticale"), this);
    m_aCapo = Casella(TG_A_CAPO, *s.m_aCapo, QStringLiteral("aCapo"), this);
    auto* allineamento = new QGroupBox(TestoGriglia(TG_ALLINEAMENTO), this);
    auto* fa = new QFormLayout(allineamento);
    fa->addRow(TestoGriglia(TG_ORIZZONTALE), m_orizzontale);
    fa->addRow(TestoGriglia(TG_VERTICALE), m_verticale);
    fa->addRow(m_aCapo);

    // Numbers.
    m_soloNumeri = Casella(TG_SOLO_NUMERI, *s.m_tipoValore == TipoValore::Numero, QStringLiteral("soloNumeri"), this);
    m_formato = Elenco(TESTI_FORMATI, static_cast<int>(*s.m_formato), QStringLiteral("formato"), this);
    m_decimali = new QSpinBox(this);
    m_decimali->setObjectName(QStringLiteral("decimali"));
    m_decimali->setRange(0, 15);
    m_decimali->setValue(*s.m_decimali);
    auto* numeri = new QGroupBox(TestoGriglia(TG_NUMERI), this);
    auto* fn = new QFormLayout(numeri);
    fn->addRow(m_soloNumeri);
    fn->addRow(TestoGriglia(TG_FORMATO), m_formato);
    fn->addRow(TestoGriglia(TG_DECIMALI), m_decimali);

    // Borders: one line a side.
    auto* bordi = new QGroupBox(TestoGriglia(TG_BORDI), this);
    auto* gb = new QGridLayout(bordi);
    gb->addWidget(new QLabel(TestoGriglia(TG_TRATTO), bordi), 0, 1);
    gb->addWidget(new QLabel(TestoGriglia(TG_SPESSORE), bordi), 0, 2);
    gb->addWidget(new QLabel(TestoGriglia(TG_COLORE), bordi), 0, 3);
    for (int lato = 0; lato < 4; ++lato) {
        const auto& b = s.m_bordi[lato];
        const bool presente = b && b->tratto != TrattoBordo::Nessuno && b->spessore > 0;
        const CBordo bordo = presente ? *b : CBordo{};
        Bordo& w = m_bordi[lato];
        const QString nome = QLatin1String(NOMI_LATI[lato]);
        w.presente = Casella(TESTI_LATI[lato], presente, nome, bordi);
        w.tratto = Elenco(TESTI_TRATTI, std::max(0, static_cast<int>(bordo.tratto) - 1), nome + QStringLiteral("Tratto"), bordi);
        w.spessore = new QSpinBox(bordi);
        w.spessore->setObjectName(nome + QStringLiteral("Spessore"));
        w.spessore->setRange(1, 10);
        w.spessore->setValue(std::max(1, bordo.spessore));
        w.colore = CampoColore(bordo.colore, nome + QStringLiteral("Colore"));
        gb->addWidget(w.presente, lato + 1, 0);
        gb->addWidget(w.tratto, lato + 1, 1);
        gb->addWidget(w.spessore, lato + 1, 2);
        gb->addWidget(w.colore->parentWidget(), lato + 1, 3);
    }

    m_solaLettura = Casella(TG_PROTEZIONE, *s.m_solaLettura, QStringLiteral("solaLettura"), this);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CDialogoFormatoCelle::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* griglia = new QGridLayout;
    griglia->addWidget(carattere, 0, 0);
    griglia->addWidget(allineamento, 0, 1);
    griglia->addWidget(bordi, 1, 0);
    griglia->addWidget(numeri, 1, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(griglia);
    l->addWidget(m_solaLettura);
    l->addWidget(pulsanti);
}

// A colour as "#rrggbb" text with a button that opens the colour chooser;
// the field's parent is the row that holds both.
QLineEdit* CDialogoFormatoCelle::CampoColore(const QColor& colore, const QString& nome)
{
    auto* riga = new QWidget(this);
    auto* l = new QHBoxLayout(riga);
    l->setContentsMargins(0, 0, 0, 0);
    auto* campo = new QLineEdit(TestoColoreCampo(colore), riga);
    campo->setObjectName(nome);
    campo->setMaxLength(9);
    auto* scegli = new QPushButton(QStringLiteral("…"), riga);
    scegli->setFixedWidth(28);
    l->addWidget(campo);
    l->addWidget(scegli);
    connect(scegli, &QPushButton::clicked, this, [this, campo] {
        QColorDialog dialogo(QColor::fromString(campo->text().trimmed()), this);
        if (EseguiModale(dialogo) == QDialog::Accepted)
            campo->setText(TestoColoreCampo(dialogo.selectedColor()));
    });
    return campo;
}

bool CDialogoFormatoCelle::Leggi(CStileCella& s, QString& errore) const
{
    s.m_font = m_font->currentText().trimmed();
    s.m_dimensione = m_punti->value();
    // Bold as it was unless the box changed (a weight of 600 stays 600).
    const bool eraGrassetto = *m_iniziale.m_peso >= 600;
    if (m_grassetto->isChecked() != eraGrassetto)
        s.m_peso = m_grassetto->isChecked() ? 700 : 400;
    s.m_corsivo = m_corsivo->isChecked();
    s.m_sottolineato = m_sottolineato->isChecked();
    QColor c;
    if (!LeggiColoreCampo(m_colore, c, errore))
        return false;
    s.m_colore = c;
    if (!LeggiColoreCampo(m_sfondo, c, errore))
        return false;
    s.m_sfondo = c;
    s.m_allineamento = static_cast<AllineamentoOrizzontale>(m_orizzontale->currentIndex());
    s.m_allineamentoVerticale = static_cast<AllineamentoVerticale>(m_verticale->currentIndex());
    s.m_aCapo = m_aCapo->isChecked();
    s.m_tipoValore = m_soloNumeri->isChecked() ? TipoValore::Numero : TipoValore::Testo;
    s.m_formato = static_cast<FormatoNumero>(m_formato->currentIndex());
    s.m_decimali = m_decimali->value();
    for (int lato = 0; lato < 4; ++lato) {
        const Bordo& w = m_bordi[lato];
        if (!w.presente->isChecked()) {
            // An absent border stays as it was when it was absent already.
            const auto& prima = m_iniziale.m_bordi[lato];
            const bool eraAssente = !prima || prima->tratto == TrattoBordo::Nessuno || prima->spessore <= 0;
            s.m_bordi[lato] = eraAssente ? prima : CBordo{TrattoBordo::Nessuno, 0, QColor(0, 0, 0)};
            continue;
        }
        CBordo b;
        b.tratto = static_cast<TrattoBordo>(w.tratto->currentIndex() + 1);
        b.spessore = w.spessore->value();
        if (!LeggiColoreCampo(w.colore, b.colore, errore))
            return false;
        s.m_bordi[lato] = b;
    }
    s.m_solaLettura = m_solaLettura->isChecked();
    return true;
}

void CDialogoFormatoCelle::accept()
{
    CStileCella s = m_iniziale;
    QString errore;
    if (!Leggi(s, errore)) {
        MessageBox(errore, windowTitle(), MB_OK | MB_ICONWARNING, this);
        return;
    }
    m_stile = s;
    QDialog::accept();
}
