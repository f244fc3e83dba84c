#include "CSceltaDisegno.h"

#include "CArchivioDisegni.h"
#include "CImpaginazione.h"
#include "CPittoreFoglio.h"
#include "CPluvinaApp.h"
#include "CVarselJOV.h"
#include "IdControllo.h"
#include "TestiDisegno.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ID_ELENCO = 1001;
constexpr int ID_ANTEPRIMA = 1251;
} // namespace

// The selected drawing for the current coil, composed for the preview's size.
class CSceltaDisegno::CAnteprima : public QWidget {
public:
    CAnteprima(CVarselJOV& libreria, QWidget* genitore) : QWidget(genitore), m_libreria(libreria)
    {
        setMinimumSize(520, 360);
    }
    void Mostra(int id)
    {
        m_id = id;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (m_id < 0)
            return;
        const QSizeF formato(std::max(160.0, width() / 3.2), std::max(160.0, width() / 3.2) * height() / width());
        CPittoreFoglio::Dipingi(p, m_libreria.FoglioDi(m_id, formato, CImpaginazione::SENZA_CARTIGLIO), rect());
    }

private:
    CVarselJOV& m_libreria;
    int m_id = -1;
};

CSceltaDisegno::CSceltaDisegno(CVarselJOV& libreria, QWidget* genitore)
    : QDialog(genitore), m_libreria(libreria), m_elenco(new QListWidget(this)), m_anteprima(new CAnteprima(libreria, this))
{
    setWindowTitle(libreria.Testo(testiDisegno::SCELTA_DISEGNO));
    ImpostaIdControllo(m_elenco, ID_ELENCO);
    ImpostaIdControllo(m_anteprima, ID_ANTEPRIMA);
    m_elenco->setMinimumWidth(280);

    const geom* g = libreria.Geometria();
    for (const int id : libreria.DisegniCategoria(libreria.Categoria())) {
        const schedaDisegno* s = libreria.Scheda(id);
        if (!s)
            continue;
        const QString nome = QStringLiteral("%1  %2").arg(id).arg(libreria.NomeDisegno(*s));
        auto* voce = new QListWidgetItem(nome, m_elenco);
        voce->setData(Qt::UserRole, id);
        const QStringList motivi =
            g ? CArchivioDisegni::MotiviNonAdatto(*s, *g, [&libreria](long t) { return libreria.Testo(t); })
              : QStringList();
        if (!motivi.isEmpty()) {
            voce->setFlags(voce->flags() & ~Qt::ItemIsEnabled);
            voce->setToolTip(motivi.join(QLatin1Char('\n')));
        }
        if (id == libreria.m_nIdDisegno && motivi.isEmpty())
            m_elenco->setCurrentItem(voce);
    }
    if (!m_elenco->currentItem()) {
        for (int i = 0; i < m_elenco->count(); ++i)
            if (m_elenco->item(i)->flags() & Qt::ItemIsEnabled) {
                m_elenco->setCurrentRow(i);
                break;
            }
    }

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setText(g_language.GetText(310).isEmpty() ? QStringLiteral("OK")
                                                                                       : g_language.GetText(310));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(g_language.GetText(170080).isEmpty()
                                                            ? QStringLiteral("Cancel")
                                                            : g_language.GetText(170080));
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Ok), 1);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Cancel), 2);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_elenco, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* voce) {
        m_anteprima->Mostra(voce ? voce->data(Qt::UserRole).toInt() : -1);
    });
    connect(m_elenco, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    pulsanti->button(QDialogButtonBox::Ok)->setEnabled(m_elenco->currentItem() != nullptr);
    m_anteprima->Mostra(Scelto());

    auto* riga = new QHBoxLayout;
    riga->addWidget(m_elenco);
    riga->addWidget(m_anteprima, 1);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(riga, 1);
    colonna->addWidget(pulsanti);
}

int CSceltaDisegno::Scelto() const
{
    const QListWidgetItem* voce = m_elenco->currentItem();
    return voce && (voce->flags() & Qt::ItemIsEnabled) ? voce->data(Qt::UserRole).toInt() : -1;
}
