#include "CDelegatoGriglia.h"

#include "CGrigliaWnd.h"
#include "CParametriGriglia.h"
#include "CPittoreCella.h"
#include "UnitaPortata.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

void CDelegatoGriglia::SvuotaElenco(QComboBox& elenco)
{
    elenco.setCurrentIndex(-1);
    elenco.setProperty(SVUOTATO, true);
}

CDelegatoGriglia::CDelegatoGriglia(CGrigliaWnd* griglia) : QStyledItemDelegate(griglia), m_griglia(griglia) {}

void CDelegatoGriglia::paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const
{
    const CParametriGriglia& g = *m_griglia->Parametri();
    const int r = CParametriGriglia::RigaDi(indice);
    const int c = CParametriGriglia::ColonnaDi(indice);
    CPittoreCella::Opzioni o;
    o.premuto = m_griglia->m_premuto == CGrigliaWnd::Cella{r, c};
    CPittoreCella::Disegna(*p, opzione.rect, g.StileCompleto(r, c), g.Valore(r, c), g.TestoMostrato(r, c), o);
    if (opzione.state & QStyle::State_Selected) {
        QColor evidenza = opzione.palette.color(QPalette::Highlight);
        evidenza.setAlpha(70);
        p->fillRect(opzione.rect, evidenza);
    }
    if (m_griglia->CellaCorrente() == CGrigliaWnd::Cella{r, c}) {
        p->save();
        p->setPen(QPen(QColor(0, 0, 0), 2));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(opzione.rect).adjusted(1, 1, -1, -1));
        p->restore();
    }
}

QWidget* CDelegatoGriglia::createEditor(QWidget* genitore, const QStyleOptionViewItem& opzione,
                                        const QModelIndex& indice) const
{
    const CStileCella& s = m_griglia->Parametri()->StileCompleto(CParametriGriglia::RigaDi(indice),
                                                                 CParametriGriglia::ColonnaDi(indice));
    QWidget* editor = nullptr;
    // A list cell typed over takes the name (or code) typed, as any cell takes text; a click, F2 or Alt+Down opens its list.
    if (s.m_controllo == TipoControllo::Elenco && m_griglia->m_apriElenco) {
        auto* elenco = new QComboBox(genitore);
        const int chiave = s.m_colonnaChiave.value_or(0);
        const int testo = s.m_colonnaTesto.value_or(1);
        for (const QString& riga : s.m_scelte.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList colonne = riga.split(QLatin1Char('\t'));
            const QString mostrato = s.m_tutteColonne.value_or(false)
                ? colonne.join(QStringLiteral("  "))
                : colonne.value(testo, colonne.value(0));
            elenco->addItem(mostrato, colonne.value(chiave));
            if (const QString spiegazione = SpiegazioneUnitaPortata(mostrato); !spiegazione.isEmpty())
                elenco->setItemData(elenco->count() - 1, spiegazione, Qt::ToolTipRole);
        }
        // A choice picked is the cell's value at once.
        connect(elenco, &QComboBox::activated, m_griglia, [griglia = m_griglia] { griglia->ConcludiModifica(); });
        editor = elenco;
    } else {
        auto* riga = new QLineEdit(genitore);
        riga->setFrame(false);
        riga->setFont(CPittoreCella::Font(s, riga));
        editor = riga;
    }
    m_editor = editor;
    Q_UNUSED(opzione);
    return editor;
}

void CDelegatoGriglia::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    // The view has put the delegate's key handling on the editor by now;
    // the grid's accelerators go before it.
    editor->removeEventFilter(m_griglia);
    editor->installEventFilter(m_griglia);
    if (auto* elenco = qobject_cast<QComboBox*>(editor)) {
        const int i = elenco->findData(m_griglia->Parametri()->Testo(CParametriGriglia::RigaDi(indice),
                                                                     CParametriGriglia::ColonnaDi(indice)));
        // A value the list does not hold shows no choice: leaving the cell writes no first entry in its place.
        elenco->setCurrentIndex(i);
        // Opened by a click or F2, the list shows its choices.
        if (m_griglia->m_apriElenco)
            QTimer::singleShot(0, elenco, [elenco] {
                if (elenco->isVisible())
                    elenco->showPopup();
            });
        return;
    }
    if (auto* riga = qobject_cast<QLineEdit*>(editor)) {
        if (!m_testoIniziale.isNull()) {
            riga->setText(m_testoIniziale);
            m_testoIniziale = QString();
            return;
        }
        riga->setText(indice.data(Qt::EditRole).toString());
    }
}

void CDelegatoGriglia::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& indice) const
{
    const int r = CParametriGriglia::RigaDi(indice);
    const int c = CParametriGriglia::ColonnaDi(indice);
    QString testo;
    if (auto* elenco = qobject_cast<QComboBox*>(editor)) {
        // No choice shown: the cell keeps what it holds, unless the user emptied it.
        if (elenco->currentIndex() < 0 && !elenco->property(SVUOTATO).toBool()) {
            m_rifiutato = false;
            return;
        }
        testo = elenco->currentData().toString();
    }
    else if (auto* riga = qobject_cast<QLineEdit*>(editor))
        testo = riga->text();
    const CParametriGriglia::Esito esito = m_griglia->Parametri()->ImpostaDaUtente(r, c, testo);
    m_rifiutato = !esito.ok;
    if (!esito.ok)
        m_griglia->RifiutaInserimento(r, c, testo, esito.motivo);
}

void CDelegatoGriglia::destroyEditor(QWidget* editor, const QModelIndex& indice) const
{
    if (m_editor == editor)
        m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, indice);
}
