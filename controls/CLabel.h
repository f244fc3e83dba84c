#pragma once
#include <QBasicTimer>
#include <QColor>
#include <QLabel>
#include <QUrl>
#include <functional>

// Static label of the program's dialogs with its own font and colours, an
// optional blinking of its text or background, and a click that opens its
// text when the text is a web or mail address. Each setter returns the label
// so that calls chain: m_lbl.SetTextColor(verde).SetFontBold(true).
class CLabel : public QLabel {
    Q_OBJECT
public:
    enum TipoLampeggio { NESSUNO = 0, TESTO = 1, SFONDO = 2 };

    explicit CLabel(QWidget* genitore = nullptr);

    // A text naming an air flow's unit with its reference letter (Sm³/h,
    // Em³/h...) gets a tooltip saying what the letter means.
    CLabel& SetText(const QString& testo);
    CLabel& SetTextColor(const QColor& colore);
    CLabel& SetBkColor(const QColor& colore);
    CLabel& SetFontName(const QString& nome);
    CLabel& SetFontSize(int punti);
    CLabel& SetFontBold(bool grassetto);
    // Starts (tipo TESTO or SFONDO) or stops (NESSUNO) blinking.
    CLabel& SetLampeggio(TipoLampeggio tipo, int intervalloMs = 500);

    QColor ColoreTesto() const { return m_crTesto; }
    QColor ColoreSfondo() const { return m_crSfondo; }

    // Opens an address with the desktop's handler; tests replace it.
    using Apritore = std::function<bool(const QUrl&)>;
    class CSostituisciApritore {
    public:
        explicit CSostituisciApritore(Apritore apritore);
        ~CSostituisciApritore();
        CSostituisciApritore(const CSostituisciApritore&) = delete;
        CSostituisciApritore& operator=(const CSostituisciApritore&) = delete;

    private:
        Apritore m_precedente;
    };

    // The address a click opens for this text: http, https or mail addresses
    // only, so that a click never starts a program or opens a local file.
    static QUrl IndirizzoDaAprire(const QString& testo);

protected:
    void timerEvent(QTimerEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void Ridisegna();
    void ApplicaColori();

    QColor m_crTesto;
    QColor m_crSfondo;
    QColor m_crLampeggio;
    QFont m_lf;
    bool m_bColoriPropri = false;
    bool m_bStatoLampeggio = false;
    TipoLampeggio m_nTipoLampeggio = NESSUNO;
    QString m_strTesto; // the text that text blinking shows
    QString m_spiegazione; // the tooltip SetText gave the flow unit in the text
    QBasicTimer m_timer;
    bool m_bApplicaInCorso = false;
};
