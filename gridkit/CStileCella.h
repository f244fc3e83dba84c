#pragma once
#include <QColor>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

enum class AllineamentoOrizzontale : unsigned char { Sinistra, Centro, Destra };
enum class AllineamentoVerticale : unsigned char { Alto, Centro, Basso };

// What a cell is: an edit cell, static text, a header, a push button, a check
// box (value 1 or 0), a drop-down list of choices, or a picture whose file
// path is the cell's value.
enum class TipoControllo : unsigned char { Modifica, Statico, Intestazione, Pulsante, Casella, Elenco, Immagine };

// A cell of kind Numero keeps what is typed or written into it as a number
// and shows it in its number format; a cell of kind Testo keeps text as given.
enum class TipoValore : unsigned char { Testo, Numero };
// Valuta: fixed decimals grouped by thousands with the user's separators, the
// way money is shown everywhere in the program.
enum class FormatoNumero : unsigned char { Generale, Fisso, Scientifico, Percentuale, Valuta };

enum class TrattoBordo : unsigned char { Nessuno, Continuo, Tratteggiato, Punteggiato, Doppio };
enum LatoBordo : int { BORDO_SOPRA = 0, BORDO_SOTTO = 1, BORDO_SINISTRA = 2, BORDO_DESTRA = 3 };

struct CBordo {
    TrattoBordo tratto = TrattoBordo::Continuo;
    int spessore = 1; // grid pixels
    QColor colore = QColor(0, 0, 0);
    friend bool operator==(const CBordo&, const CBordo&) = default;
};

// The look and behaviour of a cell, row, column or table. Every attribute is
// optional: a style holds only what it sets, and the style a cell shows is
// composed from the table's standard style, the header styles, the column's,
// the row's and the cell's own, each setting over the ones before it.
class CStileCella {
public:
    std::optional<QString> m_font;        // family
    std::optional<double> m_dimensione;   // points
    std::optional<int> m_peso;            // 400 normal, 700 bold
    std::optional<bool> m_corsivo;
    std::optional<bool> m_sottolineato;
    std::optional<QColor> m_colore;       // text
    std::optional<QColor> m_sfondo;       // interior
    std::optional<AllineamentoOrizzontale> m_allineamento;
    std::optional<AllineamentoVerticale> m_allineamentoVerticale;
    std::optional<bool> m_aCapo;          // wrap long texts
    std::array<std::optional<CBordo>, 4> m_bordi; // by LatoBordo
    std::optional<TipoValore> m_tipoValore;
    std::optional<FormatoNumero> m_formato;
    std::optional<int> m_decimali;
    std::optional<bool> m_solaLettura;
    std::optional<TipoControllo> m_controllo;
    // Drop-down lists: one choice a line, its columns separated by tabs; the
    // key column is what the cell stores, the text column what it shows.
    std::optional<QString> m_scelte;
    std::optional<int> m_colonnaChiave;
    std::optional<int> m_colonnaTesto;
    std::optional<bool> m_tutteColonne;   // the open list shows every column
    std::optional<QString> m_icona;       // image on a push button's face

    // Attributes set in `sopra` replace those of this style.
    void Unisci(const CStileCella& sopra);
    // The attributes of `dopo` that differ from this style's.
    CStileCella Differenza(const CStileCella& dopo) const;
    bool Vuoto() const;
    std::size_t Hash() const;
    friend bool operator==(const CStileCella&, const CStileCella&) = default;

    // Chainable setters for the common attributes.
    CStileCella& Font(const QString& famiglia, double punti)
    {
        m_font = famiglia;
        m_dimensione = punti;
        return *this;
    }
    CStileCella& Grassetto(bool si = true)
    {
        m_peso = si ? 700 : 400;
        return *this;
    }
    CStileCella& Sfondo(const QColor& c)
    {
        m_sfondo = c;
        return *this;
    }
    CStileCella& Colore(const QColor& c)
    {
        m_colore = c;
        return *this;
    }
    CStileCella& Allinea(AllineamentoOrizzontale a)
    {
        m_allineamento = a;
        return *this;
    }
    CStileCella& Controllo(TipoControllo t)
    {
        m_controllo = t;
        return *this;
    }
    CStileCella& SolaLettura(bool si = true)
    {
        m_solaLettura = si;
        return *this;
    }
    // A drop-down list of `scelte` ("key\ttext" a line): the cell keeps the
    // key, shows the text and takes either typed.
    CStileCella& Elenco(const QString& scelte)
    {
        m_controllo = TipoControllo::Elenco;
        m_scelte = scelte;
        m_colonnaChiave = 0;
        m_colonnaTesto = 1;
        m_tutteColonne = false;
        return *this;
    }
    CStileCella& Numero(FormatoNumero f, int decimali)
    {
        m_tipoValore = TipoValore::Numero;
        m_formato = f;
        m_decimali = decimali;
        return *this;
    }
    CStileCella& Bordi(const CBordo& b)
    {
        m_bordi.fill(b);
        return *this;
    }
    // Money, as every grid and print of the program shows it: two decimals
    // grouped by thousands with the user's separators, right-aligned.
    CStileCella& Denaro()
    {
        return Numero(FormatoNumero::Valuta, 2).Allinea(AllineamentoOrizzontale::Destra);
    }

    // The standard style of a new table: it sets every attribute, so any
    // style composed over it is complete.
    static CStileCella Standard();
};
