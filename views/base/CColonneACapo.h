#pragma once
#include <QLayout>
#include <QList>
#include <initializer_list>

// The columns of a coil screen side by side, each at its preferred width,
// while the page is wide enough; on a narrower page they break into rows,
// the way that fits the page and keeps the form shortest, so the whole form
// shows without scrolling sideways. Each row of columns is as tall as its
// tallest column.
class CColonneACapo : public QLayout {
public:
    explicit CColonneACapo(QWidget* genitore = nullptr);
    ~CColonneACapo() override;

    // A column built of its own layout.
    void AggiungiColonna(QLayout* colonna);
    // A column of controls side by side, kept together on one row.
    void AggiungiControlli(std::initializer_list<QWidget*> controlli);
    // A column of a caption over its field (and the buttons beside it):
    // the caption and the field move together when the row breaks.
    void AggiungiCampo(QWidget* didascalia, std::initializer_list<QWidget*> campo);

    void addItem(QLayoutItem* elemento) override;
    int count() const override;
    QLayoutItem* itemAt(int indice) const override;
    QLayoutItem* takeAt(int indice) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int larghezza) const override;
    void setGeometry(const QRect& rettangolo) override;

private:
    // Places the columns in `area` (only measures when `disponi` is false)
    // and returns the height they take.
    int Disponi(const QRect& area, bool disponi) const;

    QList<QLayoutItem*> m_elementi;
};
