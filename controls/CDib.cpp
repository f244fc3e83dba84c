#include "CDib.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QString CDib::PercorsoRisorsa(const QString& nomeRisorsa)
{
    for (const char* estensione : {".svg", ".png"}) {
        const QString percorso = QStringLiteral(":/bitmap/") + nomeRisorsa + QLatin1String(estensione);
        if (QFile::exists(percorso))
            return percorso;
    }
    return {};
}

bool CDib::Load(int idRisorsa)
{
    return Load(QString::number(idRisorsa));
}

bool CDib::Load(const QString& nomeRisorsa)
{
    const QString percorso = PercorsoRisorsa(nomeRisorsa);
    if (percorso.isEmpty()) {
        DeleteObject();
        return false;
    }
    return LoadFile(percorso);
}

bool CDib::LoadFile(const QString& percorso)
{
    if (percorso.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer disegno(percorso);
        if (!disegno.isValid()) {
            DeleteObject();
            return false;
        }
        m_immagine = QImage(disegno.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        m_immagine.fill(Qt::transparent);
        QPainter p(&m_immagine);
        disegno.render(&p);
        return true;
    }
    return m_immagine.load(percorso);
}

void CDib::Draw(QPainter& painter, const QRect& destinazione, const QRect& origine) const
{
    if (IsLoaded())
        painter.drawImage(destinazione, m_immagine, origine.isNull() ? m_immagine.rect() : origine);
}
