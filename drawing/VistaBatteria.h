#pragma once
#include "CFoglioDisegno.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

// One view of a coil in model millimetres (x to the right, y upwards), with
// the dimensions it carries. The composer places it on the sheet at the
// drawing's scale; texts and gaps are sized on the sheet.
struct vistaBatteria {
    enum class Lato { SOTTO, SOPRA, SINISTRA, DESTRA };
    using Tratto = CFoglioDisegno::Tratto;

    // Lines and circles as on the sheet, in model millimetres.
    using tratto = CFoglioDisegno::polilinea;
    using tondo = CFoglioDisegno::cerchio;
    // Parallel thin lines across a region, `passo` sheet millimetres apart
    // (fins seen edge on).
    struct campitura {
        QRectF zona;
        double passo = 2.0;
    };
    // A short label at a model point, moved by `scarto` sheet millimetres.
    struct etichetta {
        QString testo;
        QPointF punto;
        int allineamento = 0;
        QPointF scarto;
    };
    // A dimension between two model points, along x (above or below the
    // view) or along y (left or right of it).
    struct quota {
        QPointF a, b;
        Lato lato = Lato::SOTTO;
        QString testo;
        bool mancante = false;
        int tipo = 0; // dimension kind, 0 for an overall size worked out by the drawing
    };
    // An arrow of `lunghezza` sheet millimetres beside the view, pointing
    // right, with its text (the air flow).
    struct freccia {
        QPointF punto;
        double lunghezza = 14.0;
        QString testo;
    };

    // The geometry in drawing order: later elements cover earlier ones.
    using elemento = std::variant<tratto, tondo, campitura>;

    QString titolo;
    std::vector<elemento> elementi;
    std::vector<etichetta> etichette;
    std::vector<quota> quote;
    std::vector<freccia> frecce;

    void Linea(QPointF a, QPointF b, Tratto t) { elementi.emplace_back(tratto{QPolygonF{a, b}, t, false, {}}); }
    void Polilinea(const QPolygonF& p, Tratto t) { elementi.emplace_back(tratto{p, t, false, {}}); }
    void Rettangolo(const QRectF& r, Tratto t, QColor riempimento = {})
    {
        elementi.emplace_back(tratto{QPolygonF(r.normalized()), t, true, riempimento});
    }
    void Poligono(const QPolygonF& p, Tratto t, QColor riempimento = {})
    {
        elementi.emplace_back(tratto{p, t, true, riempimento});
    }
    void Cerchio(QPointF c, double r, Tratto t, QColor riempimento = {})
    {
        elementi.emplace_back(tondo{c, r, t, riempimento});
    }
    void Campitura(const QRectF& zona, double passo) { elementi.emplace_back(campitura{zona, passo}); }

    // The model extent of the geometry (dimensions and labels excluded).
    QRectF Limiti() const;
};
