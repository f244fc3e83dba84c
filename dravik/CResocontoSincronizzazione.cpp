#include "CResocontoSincronizzazione.h"

namespace {

// Long lists are cut short so that the text still fits a message box.
constexpr qsizetype RIGHE_MASSIME = 25;

void Sezione(QString& testo, const QString& titolo, const QStringList& righe)
{
    if (righe.isEmpty())
        return;
    testo += QStringLiteral("\n%1\n").arg(titolo);
    for (qsizetype i = 0; i < righe.size() && i < RIGHE_MASSIME; ++i)
        testo += QStringLiteral("  - %1\n").arg(righe[i]);
    if (righe.size() > RIGHE_MASSIME)
        testo += QStringLiteral("  ... and %1 more\n").arg(righe.size() - RIGHE_MASSIME);
}

} // namespace

QString CResocontoSincronizzazione::Testo() const
{
    QString testo;
    QStringList problemi;
    for (const CProblema& p : this->problemi) {
        QString voce = p.descrizione;
        for (const QString& riga : p.righe)
            voce += QStringLiteral("\n      ") + riga;
        problemi << voce;
    }
    Sezione(testo, QStringLiteral("Not done:"), problemi);
    Sezione(testo, QStringLiteral("Changes:"), modifiche.isEmpty() ? QStringList{QStringLiteral("none")} : modifiche);
    Sezione(testo, QStringLiteral("Kept (not in the template):"), conservati);
    Sezione(testo, QStringLiteral("Notes:"), avvisi);
    return testo.trimmed();
}
