#include "UnitaPortata.h"

#include "CPluvinaApp.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Language texts "%1: standard flow, ...", "%1: normal flow, ...", "%1: actual flow, ...".
constexpr long TESTO_STANDARD = 285000, TESTO_NORMALE = 285010, TESTO_EFFETTIVA = 285020;

} // namespace

QString SpiegazioneUnitaPortata(const QString& testo)
{
    // The reference letter stands right before the volume unit, never inside a word.
    static const QRegularExpression unita(QStringLiteral("(?<![\\p{L}\\d])([SNE])(m³|m3|ft³|CFM)(/[hs])?(?![\\p{L}\\d])"));
    QStringList righe;
    QStringList viste;
    for (auto it = unita.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (viste.contains(m.captured(0)))
            continue;
        viste << m.captured(0);
        const QChar lettera = m.captured(1).at(0);
        const long id = lettera == QLatin1Char('S') ? TESTO_STANDARD
            : lettera == QLatin1Char('N')           ? TESTO_NORMALE
                                                    : TESTO_EFFETTIVA;
        righe << g_language.GetText(id).arg(m.captured(0));
    }
    return righe.join(QLatin1Char('\n'));
}
