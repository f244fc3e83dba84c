#pragma once
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// A bitmap of the program: loaded from the program's resources by id or name
// (":/bitmap/<name>.svg" or ".png", each module shipping its own) or from a
// file, and drawn stretched into a rectangle of any painter (screen, printer,
// PDF).
class CDib {
public:
    bool Load(int idRisorsa);
    bool Load(const QString& nomeRisorsa);
    bool LoadFile(const QString& percorso);
    bool IsLoaded() const { return !m_immagine.isNull(); }
    void DeleteObject() { m_immagine = QImage(); }
    QSize GetSize() const { return m_immagine.size(); }
    const QImage& Immagine() const { return m_immagine; }

    // Stretches the bitmap, or its part `origine`, into `destinazione`.
    void Draw(QPainter& painter, const QRect& destinazione, const QRect& origine = {}) const;

    // The path of a program bitmap in the resources, or "" when there is none.
    static QString PercorsoRisorsa(const QString& nomeRisorsa);

private:
    QImage m_immagine;
};
