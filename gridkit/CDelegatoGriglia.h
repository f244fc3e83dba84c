#pragma once
#include <QPointer>
#include <QStyledItemDelegate>

class CGrigliaWnd;
class QComboBox;

// Paints the grid window's cells through CPittoreCella and gives them their
// editors: a line edit, or a list for drop-down cells, which opens when a
// click or F2 starts it and sets the cell as a choice is picked; a drop-down
// cell typed over gets a line edit, whose text names the choice.
class CDelegatoGriglia : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CDelegatoGriglia(CGrigliaWnd* griglia);

    void paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override;
    QWidget* createEditor(QWidget* genitore, const QStyleOptionViewItem& opzione,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modello, const QModelIndex& indice) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& indice) const override;

    QWidget* Editor() const { return m_editor; }
    // The text the next editor opens with instead of the cell's own.
    void SetTestoIniziale(const QString& testo) { m_testoIniziale = testo; }
    // Whether the last commit was refused.
    bool UltimoRifiutato() const { return m_rifiutato; }
    // Marks a list editor as emptied by the user: its commit clears the cell.
    // A list showing no choice otherwise leaves the cell as it was.
    static void SvuotaElenco(QComboBox& elenco);

private:
    static constexpr const char* SVUOTATO = "svuotatoDallUtente";
    CGrigliaWnd* m_griglia;
    mutable QPointer<QWidget> m_editor;
    mutable QString m_testoIniziale;
    mutable bool m_rifiutato = false;
};
