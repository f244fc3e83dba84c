#pragma once
#include <QPixmap>
#include <QWidget>

// The window shown while the program starts: the running edition's picture
// with the program's version. It closes by itself after 750 ms, or at the
// user's first key press or mouse click, which it takes for itself, or as
// a modal box shows. There is at most one; it deletes itself once closed.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int DURATA_MS = 750;

    static void AbilitaSplash(bool abilita);
    // Shows the edition's splash when splashes are allowed and none is shown;
    // an edition without a picture shows none.
    static void MostraSplash(int edizione, QWidget* genitore = nullptr);
    // A key or mouse press while a splash is shown closes it and is handled.
    static bool FiltraMessaggio(const QEvent* evento);
    static CSplashWnd* Corrente() { return s_pSplash; }

    // The picture of editions 1, 2 and 3; null for any other.
    static QPixmap Immagine(int edizione);

    ~CSplashWnd() override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    CSplashWnd(int edizione, const QPixmap& immagine, QWidget* genitore);
    void Chiudi();

    int m_nEdizione;
    QPixmap m_immagine;
    QString m_strVersione;
    static CSplashWnd* s_pSplash;
    static bool s_bAbilitato;
};
