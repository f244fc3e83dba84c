#include "CTestoGrigliaDifferito.h"

#include <QStringList>

namespace {

const QString TESTO = QStringLiteral("text/plain");

} // namespace

CTestoGrigliaDifferito::CTestoGrigliaDifferito(CFileGriglia::Contenuto griglia)
    : CTestoGrigliaDifferito(std::make_shared<const CFileGriglia::Contenuto>(std::move(griglia)))
{
}

CTestoGrigliaDifferito::CTestoGrigliaDifferito(std::shared_ptr<const CFileGriglia::Contenuto> griglia)
    : m_testo(std::async(std::launch::async, [g = std::move(griglia)]() mutable {
        QString testo = Testo(*g);
        // The copy is let go here: the last of its readers frees it off the screen's thread.
        g.reset();
        return testo;
    }))
{
}

// A text never read is still waited for: its thread reads the copy until it ends.
CTestoGrigliaDifferito::~CTestoGrigliaDifferito() = default;

QStringList CTestoGrigliaDifferito::formats() const
{
    return {TESTO};
}

bool CTestoGrigliaDifferito::hasFormat(const QString& tipo) const
{
    return tipo == TESTO;
}

QVariant CTestoGrigliaDifferito::retrieveData(const QString& tipo, QMetaType) const
{
    if (tipo != TESTO)
        return {};
    // Made once: later readers get the same text.
    if (m_testo.valid())
        m_fatto = m_testo.get();
    return m_fatto;
}

QString CTestoGrigliaDifferito::Testo(const CFileGriglia::Contenuto& griglia)
{
    // A grid object of this thread's own shows the cells as the screen's does.
    CParametriGriglia g;
    g.SetDati(griglia.dati);
    g.SetNumerazione(griglia.numeraRighe, griglia.numeraColonne);
    QStringList righe;
    righe.reserve(g.NumeroRighe() + 1);
    for (int r = 0; r <= g.NumeroRighe(); ++r) {
        QStringList celle;
        celle.reserve(g.NumeroColonne());
        for (int c = 1; c <= g.NumeroColonne(); ++c)
            celle << g.TestoMostrato(r, c);
        righe << celle.join(QLatin1Char('\t'));
    }
    return righe.join(QLatin1Char('\n'));
}
