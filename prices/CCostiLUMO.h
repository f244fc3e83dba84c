#pragma once
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class ADOConn;
class CGenGridWnd;
class CParametriGriglia;
class QPushButton;

// The extra-cost lists of the cost-breakdown page: rows of the price
// database's extra-cost table for one calculation key, row kind and operator,
// edited in a grid. OK totals the rows per cost category into m_costi and
// stores the list in one transaction; Cancel stores nothing, so the table
// keeps what it held when the dialog opened.
class CCostiLUMO : public QDialog {
    Q_OBJECT
public:
    static constexpr int VOCI = 150;

    ~CCostiLUMO() override;

    // Loads the list of the key; false (the user told) when it cannot be read.
    bool Apri();
    // "Svuota griglia": the list is emptied (stored only on OK).
    void Svuota();
    void accept() override;

    int m_nIdCalcolo = -1;
    int m_nTipoCalcolo = 1;
    std::array<double, VOCI> m_costi{}; // per cost category, read by the caller after OK

    CParametriGriglia& Griglia() { return *m_parametri; }
    CGenGridWnd* m_grid;
    QPushButton* m_svuota;

protected:
    // A column of the grid: a field of the table; hidden columns carry
    // values the list keeps but does not show.
    struct Colonna {
        const char* campo;
        long titolo; // language text; 0 for none
        int larghezza;
        bool nascosta = false;
        bool categoria = false; // drop-down list of the category codes
    };
    struct Categoria {
        long nome; // language text
        int codice;
    };

    CCostiLUMO(ADOConn* prezzi, int accessLavor, std::vector<Colonna> colonne, std::vector<Categoria> categorie,
               QWidget* genitore);

    // The grid column of a field.
    int ColonnaDi(const char* campo) const;
    // Lines with something typed in them (the trailing empty line is none).
    std::vector<int> RigheUsate() const;
    // Totals the rows into m_costi.
    virtual void Totali() = 0;
    // What OK completes in a row before it is stored.
    virtual void CompletaRiga(int /*riga*/) {}
    // Shown figures that follow the rows.
    virtual void Aggiorna() {}

    ADOConn* m_pPrezzi;

private:
    QVariantList Chiave() const;
    void RigaFinaleVuota();
    bool Salva();

    int m_nAccessLavor;
    std::vector<Colonna> m_colonne;
    std::unique_ptr<CParametriGriglia> m_parametri;
};
