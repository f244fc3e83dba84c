#pragma once
#include <QWidget>

class CDAOCombo;
class CEditHNum;
class QLineEdit;
class QToolButton;
class ADOConn;

// A page of an options sheet. The sheet asks every page that was shown to
// check its fields, then to save them; some pages also save when the user
// leaves them for another tab.
class CPaginaOpzioni : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // True when the fields can be saved; otherwise the page has said why and
    // put the focus on the field.
    virtual bool Valida() { return true; }
    // False when the page could not store what it holds (it has said why).
    virtual bool OnOK() = 0;
    // The user leaves the page for another tab.
    virtual void OnKillActive() {}

    bool Mostrata() const { return m_bMostrata; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool m_bMostrata = false;
};

// A text edit with a browse button beside it that picks a folder, or a file
// of the given filter.
class CCampoPercorso : public QWidget {
    Q_OBJECT
public:
    CCampoPercorso(bool cartella, const QString& filtro, QWidget* genitore = nullptr);

    QLineEdit* Testo() const { return m_testo; }
    QToolButton* Sfoglia() const { return m_sfoglia; }

    // The folder must hold `file`: checked, with `messaggio` when it does
    // not, each time the user has changed it (never while typing) and at
    // Valido. A folder the user has not changed is taken as it is.
    void RichiediFile(const QString& file, const QString& messaggio);
    bool Valido(bool avvisa);

signals:
    // The user left the edit or picked a path with the button.
    void Cambiato();

private:
    QLineEdit* m_testo;
    QToolButton* m_sfoglia;
    QString m_file;
    QString m_messaggio;
    bool m_bCambiato = false;
};

namespace Opzioni {

// A folder as stored: with its final separator.
QString ConSeparatore(const QString& cartella);
// Whether `file` in `cartella` (as configured, relative to the working
// folder) can be opened for reading; a database file "x.mdb" is "x.db".
bool CartellaContiene(const QString& cartella, const QString& file);
// Fills a list with the rows of a query on the connection: value column 0,
// text column 1.
void Riempi(CDAOCombo* elenco, ADOConn* connessione, const QString& sql);
// Reads a number field; false, after telling the user why and putting the
// focus on it, when it holds no number.
bool LeggiCampo(CEditHNum* campo, double& valore);
} // namespace Opzioni
