#include "CostruzioneRiga.h"

#include "CParametriGriglia.h"
#include "ColonneMultiCalc.h"
#include "geom.h"

#include <QString>
#include <QStringView>
#include <algorithm>

namespace cd = colonne_dati;

CostruzioneRiga CostruzioneDi(const geom& g)
{
    CostruzioneRiga c;
    c.geometria = g.idGeometria;
    c.tubo = g.tubo.id;
    c.aletta = g.tuboLiscio ? 0 : g.aletta.id;
    c.telaio = g.telaio.id;
    c.collettore = g.collettoreIn.materiale;
    c.liscio = g.tuboLiscio;
    c.spiroidale = !g.tuboLiscio && g.spiroidale;
    return c;
}

std::optional<CostruzioneRiga> LeggiCostruzioneRiga(const CParametriGriglia& dati, int riga)
{
    const auto intero = [&](int colonna) {
        const QString testo = dati.Testo(riga, colonna);
        const QStringView t = QStringView(testo).trimmed();
        // The lists write whole ids: their digits are read at once (a batch reads them by the thousand).
        if (!t.isEmpty() && t.size() <= 9 && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            int v = 0;
            for (const QChar c : t)
                v = v * 10 + (c.unicode() - u'0');
            return v;
        }
        bool ok = false;
        const double v = t.toDouble(&ok);
        return ok ? static_cast<int>(v) : 0;
    };
    CostruzioneRiga c;
    c.geometria = intero(cd::GEOMETRIA);
    if (c.geometria <= 0)
        return std::nullopt;
    c.tubo = intero(cd::TUBO);
    c.aletta = intero(cd::ALETTA);
    c.telaio = intero(cd::TELAIO);
    c.collettore = intero(cd::COLLETTORE);
    c.liscio = intero(cd::TUBO_LISCIO) != 0;
    c.spiroidale = !c.liscio && intero(cd::SPIROIDALE) != 0;
    if (c.liscio)
        c.aletta = 0;
    return c;
}

void ScriviCostruzioneRiga(CParametriGriglia& dati, int riga, const CostruzioneRiga& c)
{
    dati.SetTesto(riga, cd::GEOMETRIA, QString::number(c.geometria));
    dati.SetTesto(riga, cd::TUBO, QString::number(c.tubo));
    dati.SetTesto(riga, cd::ALETTA, QString::number(c.liscio ? 0 : c.aletta));
    dati.SetTesto(riga, cd::TELAIO, QString::number(c.telaio));
    dati.SetTesto(riga, cd::COLLETTORE, QString::number(c.collettore));
    dati.SetTesto(riga, cd::TUBO_LISCIO, c.liscio ? QStringLiteral("1") : QStringLiteral("0"));
    dati.SetTesto(riga, cd::SPIROIDALE, c.spiroidale ? QStringLiteral("1") : QStringLiteral("0"));
}
