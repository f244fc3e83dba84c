#pragma once
#include "CParametriGriglia.h"
#include "Interazione.h"
#include "Messaggi.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QWidget>
#include <tuple>
#include <vector>

// A form that records the private messages its grid sends or posts.
class CFormaProva : public QWidget {
public:
    std::vector<std::tuple<int, WPARAM, LPARAM>> ricevuti;

    std::vector<std::tuple<int, WPARAM, LPARAM>> Di(int messaggio) const
    {
        std::vector<std::tuple<int, WPARAM, LPARAM>> r;
        for (const auto& m : ricevuti)
            if (std::get<0>(m) == messaggio)
                r.push_back(m);
        return r;
    }

protected:
    bool event(QEvent* e) override
    {
        if (const int n = CMessaggio::NumeroDi(e)) {
            auto* m = static_cast<CMessaggio*>(e);
            ricevuti.emplace_back(n, m->wParam(), m->lParam());
            return true;
        }
        return QWidget::event(e);
    }
};

// Records the message boxes shown while it lives, answering OK.
class CMessaggiMostrati {
public:
    CMessaggiMostrati()
        : m_seam([this](const MessaggioMostrato& m) {
            testi.push_back(m.testo);
            return IDOK;
        })
    {
    }
    std::vector<QString> testi;

private:
    CSostituisciMessaggi m_seam;
};

// A grid of `righe` × `colonne` cells, each holding "r,c".
inline void RiempiGriglia(CParametriGriglia& g, int righe, int colonne)
{
    g.SetNumeroColonne(colonne);
    g.SetNumeroRighe(righe);
    for (int r = 1; r <= righe; ++r)
        for (int c = 1; c <= colonne; ++c)
            g.SetTesto(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

// Where the tests leave the pictures a reviewer looks at.
inline QString FileSchermata(const QString& nome)
{
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    return QStringLiteral(PLUVINA_SCREENSHOT_DIR "/") + nome;
}

// The standard output of a program, or "" when it fails or is missing.
inline QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
