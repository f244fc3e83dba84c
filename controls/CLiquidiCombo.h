#pragma once
#include "CDAOCombo.h"
#include "CLanguage.h"

// Fluid list of the coil screens and fluid dialogs: values are fluid codes,
// texts the fluid names in the working language (text code x 10 + 50000), or
// in the language table the list was given with ApriLingua. With the
// notification on, a choice of the user tells the parent window that the
// fluid changed (WM_LIQUIDO_CAMBIATO, then WM_LIQUIDO_AGGIORNA).
class CLiquidiCombo : public CDAOCombo {
    Q_OBJECT
public:
    explicit CLiquidiCombo(QWidget* genitore = nullptr);

    void SetNotifica(bool notifica) { m_bNotifica = notifica; }
    bool ApriLingua(const QString& tabella, ADOConn* connessione);

    // Text id of a fluid's name.
    static long TestoFluido(long codice) { return codice * 10 + 50000; }
    // Every fluid of table LIQUID on `connessione` as the choices of a grid's
    // list: "code\tname" a line, by code, the name in `lingua` (the working
    // language when none is given; the stored name where it has none).
    static QString ScelteGriglia(ADOConn* connessione, const CLanguage* lingua = nullptr);

protected:
    QString GetDescVal(const QVariant& valore, int riga, const QString& testo) override;
    void UpdateDescLang(int colonnaTesto, int colonnaId, CRigheLista& records) override;

private:
    void OnSelchange();

    CLanguage m_lingua;
    bool m_bNotifica = false;
};
