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

QString SiglaLingua(const QString& lingua)
{
    return lingua.trimmed().left(2).toUpper();
}

QString NomeStampa(const NomeDocumento& nome, const QString& estensione)
{
    QStringList parti;
    for (const QString& parte : {nome.cliente, nome.revisione,
                                 nome.idCalcolo > 0 ? QString::number(nome.idCalcolo) : QString(), nome.tipo,
                                 nome.documento.simplified(), SiglaLingua(nome.lingua)})
        if (!parte.isEmpty())
            parti << parte;
    return NomeFileSicuro(SenzaPrimoPunto(parti.join(QLatin1Char('-'))) + estensione);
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
