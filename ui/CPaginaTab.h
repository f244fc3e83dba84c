#pragma once
#include <QPointer>
#include <QScrollArea>

// The page a tab shows around its screen. On a wide window the screen fills
// the page as it always did; where the window gives it less room than its
// layout needs, the screen keeps its least size and the page scrolls to the
// rest, so no caption or field is cut. The page goes with its screen: when
// the screen closes itself, the page says so (the tab host then drops its
// tab) and closes too.
class CPaginaTab : public QScrollArea {
    Q_OBJECT
public:
    // Without a screen the page waits for one (ImpostaSchermata).
    explicit CPaginaTab(QWidget* schermata, QWidget* genitore = nullptr);
    ~CPaginaTab() override;

    QWidget* Schermata() const { return m_schermata; }
    void ImpostaSchermata(QWidget* schermata);

signals:
    void SchermataChiusa(CPaginaTab* pagina);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    bool focusNextPrevChild(bool avanti) override;

private:
    void Ridisponi();
    void OnSchermataChiusa();

    QPointer<QWidget> m_schermata;
};
