#include "VistaBatteria.h"

QRectF vistaBatteria::Limiti() const
{
    QRectF r;
    bool primo = true;
    auto aggiungi = [&](const QRectF& b) {
        r = primo ? b : QRectF(QPointF(std::min(r.left(), b.left()), std::min(r.top(), b.top())),
                               QPointF(std::max(r.right(), b.right()), std::max(r.bottom(), b.bottom())));
        primo = false;
    };
    for (const elemento& e : elementi) {
        if (const auto* t = std::get_if<tratto>(&e))
            aggiungi(t->punti.boundingRect());
        else if (const auto* c = std::get_if<tondo>(&e))
            aggiungi(QRectF(c->centro.x() - c->raggio, c->centro.y() - c->raggio, 2 * c->raggio, 2 * c->raggio));
    }
    return r;
}
