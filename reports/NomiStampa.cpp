#include "NomiStampa.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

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

QString NomeStampa(int ditta, const QString& cliente, const QString& revisione, int idCalcolo,
                   const QString& documento, const QString& estensione)
{
    QStringList parti;
    if (ditta == 1) {
        // A part left empty (no customer, no revision) leaves no empty place between dashes.
        parti << QStringLiteral("Zoza");
        for (const QString& parte : {cliente, revisione})
            if (!parte.isEmpty())
                parti << parte;
    } else if (!cliente.isEmpty())
        parti << cliente;
    if (idCalcolo > 0)
        parti << QString::number(idCalcolo);
    parti << documento;
    return NomeFileSicuro(SenzaPrimoPunto(parti.join(QLatin1Char('-'))) + estensione);
}

QString NomePdf(int ditta, const QString& cliente, const QString& revisione, int idCalcolo, int tipoCalcolo)
{
    return NomeStampa(ditta, cliente, revisione, idCalcolo, TipoPerNome(tipoCalcolo), QStringLiteral(".PDF"));
}

QString NomeRtf(int ditta, const QString& cliente, const QString& revisione, int idCalcolo, int tipoCalcolo)
{
    return NomeStampa(ditta, cliente, revisione, idCalcolo, TipoPerNome(tipoCalcolo), QStringLiteral(".RTF"));
}

QString FileLibero(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return file;
    const QString estensione = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    for (int n = 2;; ++n) {
        const QString altro = info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(estensione));
        if (!QFileInfo::exists(altro))
            return altro;
    }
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
