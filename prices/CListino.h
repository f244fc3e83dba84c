#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "CPrezzatore.h"
#include "sceltaBatteria.h"

class CParametriGriglia;

// A price list: its lines are rows 1.. of a grid whose column numbers fix
// what each value means (the line record below), so that the screen, the
// report and the .prc files read them alike. Each line holds the coil's
// construction choices, its description, price, quantity, reference, weight,
// volume and the flange, separator and drip-tray parts of the price.
class CListino {
public:
    // Columns of the line record.
    enum Colonna : int {
        RANGHI = 2, TUBI = 3, LUNGHEZZA = 4, PASSO = 5, CIRCUITI = 6, MISURA_IN = 7, MISURA_OUT = 8, TELAIO = 9,
        GEOMETRIA = 10, SPIROIDALE = 11, LISCIO = 12, TUBO = 13, ALETTA = 14, MATERIALE_COLL = 15, TIPO_COLL = 16,
        CIRCUITI_DISTR = 17, /* 17-22 */ COLL_IN = 23, COLL_OUT = 24, DISTRIBUTORI = 25, DIAMETRO_DISTR = 26, /* 26-30 */
        SEPARATORE = 31, MAT_SEPARATORE = 32, IMBALLO = 33, BACINELLA = 34, BAC_INTERMEDIA = 35, CASSA = 36,
        STAGNATURA = 37, SPESSORE = 38, FLANGE = 39, CAT_FLANGIA = 40, MAT_FLANGIA = 41, CONTROFLANGE = 42,
        TESTO_TUBO = 43, DEXT_TUBO = 44, SPES_TUBO = 45, TESTO_ALETTA = 46, SPES_ALETTA = 47, TESTO_COLL = 48,
        DESCRIZIONE = 49, PREZZO = 50, QUANTITA = 51, RIFERIMENTO = 52, TESTO_TELAIO = 53, SPES_TELAIO = 54,
        CODICE = 55, PESO = 56, BAC_PIANA = 57, BAC_ALTRA = 58, FLAG_1 = 60, FLAG_2 = 61, CONFIG_GAS = 62,
        DECAP = 63, CAT_FLANGIA_2 = 66, EXTRA = 67, VOLUME = 68, AUTO_SIZE = 71, FLUIDO = 72, AUTO_SPESSORE = 73,
        PARTE_FLANGE = 74, PARTE_SEPARATORE = 75, PARTE_BACINELLE = 76, CODICE_2 = 77, TIPO_CASSA = 78,
        DIAMETRO_DISTR_6 = 79, // the sixth distributor's diameter position
        MOTIVO = 80,           // why a line has no price
        COLONNE = 80
    };

    CListino();
    ~CListino();
    CListino(const CListino&) = delete;
    CListino& operator=(const CListino&) = delete;

    CParametriGriglia& Griglia() { return *m_griglia; }
    const CParametriGriglia& Griglia() const { return *m_griglia; }
    int Righe() const;

    // Column headers in the working language; `valuta` names the price column.
    void Intestazioni(const QString& valuta);
    // The header of a shown column with the texts of `testo` (a language).
    using Testi = std::function<QString(long)>;
    static QString Intestazione(int colonna, const QString& valuta, const Testi& testo);

    // Writes a priced coil into line `riga` (1..), or appends it with riga 0;
    // the line written.
    int Scrivi(int riga, const sceltaBatteria& s, const esitoPrezzo& e);
    // The construction choices of a line, as Scrivi wrote them.
    sceltaBatteria Leggi(int riga) const;
    // Prices every line again with `p`; the lines that got no price.
    int Ricalcola(CPrezzatore& prezzatore, const parametriPrezzo& p, const ImpostazioniCalcolo& base);
    void Svuota();

    // Quantity times unit price over the lines that have a price; the lines
    // without one are counted apart and add nothing.
    double Totale(int* senzaPrezzo = nullptr) const;
    // The unit price of a line, or nothing when it has none.
    bool Prezzo(int riga, double& prezzo) const;

    // .prc files: a versioned text of the line record. Loading refuses a file
    // that is damaged, of another version or not a price list, and then
    // leaves the list as it was. False with the reason for the user.
    bool Salva(const QString& percorso, QString& errore) const;
    // The list as the user sees it, to a workbook: the shown columns side by
    // side from A, their headers in row 1 in the language of `testo` and
    // line r in row r + 1, numbers as numbers in the screen's format and
    // texts as the screen shows them. False with the reason for the user.
    bool Esporta(const QString& percorso, const QString& valuta, const Testi& testo, QString& errore) const;
    bool Carica(const QString& percorso, QString& errore);

private:
    std::unique_ptr<CParametriGriglia> m_griglia;
};
