#include "NomiStampa.h"

#include <QDir>

namespace {

constexpr int MAX_CARATTERI = 200;

QString SenzaPrimoPunto(QString nome)
{
    const qsizetype punto = nome.indexOf(QLatin1Char('.'));
    if (punto >= 0)
        nome.remove(punto, 1);
    return nome;
}

} // namespace

QString TipoPerNome(int tipoCalcolo)
{
    switch (tipoCalcolo) {
    case 2: return QStringLiteral("EVAP");
    case 3: return QStringLiteral("COND");
    case 4: return QStringLiteral("VAP");
    default: return QStringLiteral("MONO");
    }
}

QString NomePdf(int ditta, const QString& cliente, const QString& revisione, int idCalcolo, int tipoCalcolo)
{
    const QString nome = ditta == 1 ? QStringLiteral("Zoza-%1-%2-%3-%4")
                                          .arg(cliente, revisione)
                                          .arg(idCalcolo)
                                          .arg(TipoPerNome(tipoCalcolo))
                                    : QStringLiteral("%1-%2-%3").arg(cliente).arg(idCalcolo).arg(TipoPerNome(tipoCalcolo));
    return NomeFileSicuro(SenzaPrimoPunto(nome) + QStringLiteral(".PDF"));
}

QString NomeRtf(int tipoCalcolo, const QString& revisione, int idCalcolo)
{
    return NomeFileSicuro(
        QStringLiteral("Zoza%1-%2-%3.RTF").arg(TipoPerNome(tipoCalcolo), revisione).arg(idCalcolo));
}

QString NomeFileSicuro(const QString& nome)
{
    static const QString RIFIUTATI = QStringLiteral("/\\:*?\"<>|");
    QString r;
    r.reserve(nome.size());
    for (const QChar c : nome)
        r += c.unicode() < 0x20 || c.unicode() == 0x7f || RIFIUTATI.contains(c) ? QChar(QLatin1Char('#')) : c;
    qsizetype inizio = 0;
    while (inizio < r.size() && (r[inizio] == QLatin1Char('.') || r[inizio].isSpace()))
        ++inizio;
    r = r.mid(inizio);
    while (!r.isEmpty() && r.back().isSpace())
        r.chop(1);
    if (r.size() > MAX_CARATTERI) {
        const qsizetype punto = r.lastIndexOf(QLatin1Char('.'));
        const QString estensione = punto > 0 && r.size() - punto <= 10 ? r.mid(punto) : QString();
        r = r.left(MAX_CARATTERI - estensione.size()) + estensione;
    }
    return r.isEmpty() ? QStringLiteral("Zoza") : r;
}

QString FileInCartella(const QString& cartella, const QString& nome)
{
    return QDir(cartella.isEmpty() ? QStringLiteral(".") : cartella).filePath(NomeFileSicuro(nome));
}
