#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;

// The progress window of a print job (modeless): what prints where, the
// page being printed and Cancel, which sets g_bAnnullaStampa.
class CPrintStatus : public QDialog {
    Q_OBJECT
public:
    explicit CPrintStatus(QWidget* genitore = nullptr);

    // "Printing <job> ..." and "PRN: <printer> on <port>".
    void Imposta(const QString& lavoro, const QString& stampante, const QString& porta);
    // The page now printing, of `ultima` pages from `prima`.
    void Pagina(int pagina, int prima, int ultima);

    void reject() override;

private:
    QLabel* m_testo;
    QLabel* m_pagina;
    QLabel* m_percento;
    QProgressBar* m_progresso;
};
