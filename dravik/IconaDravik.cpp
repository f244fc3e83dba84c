#include "IconaDravik.h"

QIcon IconaDravik()
{
    // The resources of a static library are registered by hand.
    static const bool registrate = [] {
        Q_INIT_RESOURCE(dravik);
        return true;
    }();
    (void)registrate;
    return QIcon(QStringLiteral(":/dravik/dravik.svg"));
}
