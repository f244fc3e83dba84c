#pragma once
#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <variant>
#include <vector>

// A composed drawing sheet: what is to be painted, in millimetres of the
// sheet (x to the right, y downwards, origin at the top left corner). It is
// made once and painted on any device at any size.
class CFoglioDisegno {
public:
    // Line kinds of technical drawing; their widths are sheet millimetres.
    enum class Tratto {
        CONTORNO, // visible outline, 0.5
        SOTTILE,  // thin visible line, 0.25
        QUOTA,    // dimension and extension lines, 0.18
        ASSE,     // centre line, dash-dot 0.18
        NASCOSTO, // hidden edge, dashed 0.25
        MANCANTE, // dimension whose value is missing, red
        CORNICE,  // sheet border and title block, 0.7
    };

    struct polilinea {
        QPolygonF punti;
        Tratto tratto = Tratto::CONTORNO;
        bool chiusa = false;
        QColor riempimento; // invalid: not filled
    };

    struct cerchio {
        QPointF centro;
        double raggio = 0.0;
        Tratto tratto = Tratto::SOTTILE;
        QColor riempimento;
    };

    struct testo {
        QString testo;
        QRectF riquadro;        // the text's box on the sheet (rotated texts: the rotated box)
        double altezza = 2.5;   // font size, mm
        bool verticale = false; // reads from bottom to top
        bool grassetto = false;
        bool mancante = false;  // a value that could not be computed: shown in red
        bool sfondo = false;    // painted on a white ground (labels over geometry)
    };

    explicit CFoglioDisegno(QSizeF formato = {420.0, 297.0}) : m_formato(formato) {}

    QSizeF Formato() const { return m_formato; }

    void Linea(QPointF a, QPointF b, Tratto tratto);
    void Polilinea(const QPolygonF& punti, Tratto tratto, bool chiusa = false, QColor riempimento = {});
    void Rettangolo(const QRectF& r, Tratto tratto, QColor riempimento = {});
    void Cerchio(QPointF centro, double raggio, Tratto tratto, QColor riempimento = {});
    // A filled arrow head with its point at `punta`, pointing along `direzione`.
    void Freccia(QPointF punta, QPointF direzione, Tratto tratto);
    // Writes `t` with its box placed by `allineamento` (Qt::Alignment flags)
    // on `ancora`; returns the box.
    QRectF Testo(const QString& t, QPointF ancora, double altezza, int allineamento, bool verticale = false,
                 bool grassetto = false, bool mancante = false, bool sfondo = false);

    // Width and height (mm) of a horizontal text of that font size.
    static QSizeF MisuraTesto(const QString& t, double altezza, bool grassetto = false);

    // Everything on the sheet in painting order: later elements cover earlier ones.
    using elemento = std::variant<polilinea, cerchio, testo>;
    const std::vector<elemento>& Elementi() const { return m_elementi; }
    // The texts of the sheet, in painting order.
    std::vector<testo> Testi() const;

    // The scale the views were drawn at (1 : Scala()), 0 when there are none.
    double Scala() const { return m_scala; }
    void ImpostaScala(double scala) { m_scala = scala; }

private:
    QSizeF m_formato;
    double m_scala = 0.0;
    std::vector<elemento> m_elementi;
};
