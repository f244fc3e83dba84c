#include "CModuleVersion.h"

#include "CPluvinaApp.h"
#include "TestiControlli.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <link.h>

namespace {

// Up to four numbers read in order from a text ("Rel. 6.5.0.5 18-02-2023"
// gives 6.5.0.5; "libx.so.1.2" gives 1.2.0.0).
std::array<uint16_t, 4> Numeri(const QString& testo)
{
    std::array<uint16_t, 4> numeri{};
    const QRegularExpression numero(QStringLiteral("(\\d+)"));
    auto corrispondenze = numero.globalMatch(testo);
    for (size_t i = 0; i < numeri.size() && corrispondenze.hasNext(); ++i)
        numeri[i] = static_cast<uint16_t>(corrispondenze.next().captured(1).toUInt());
    return numeri;
}

// The file of a shared library loaded in the process whose name begins
// with "lib<modulo>.so" or "<modulo>.so".
QString LibreriaCaricata(const QString& modulo)
{
    struct Ricerca {
        QString modulo;
        QString file;
    } ricerca{modulo, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* dati) {
            auto* r = static_cast<Ricerca*>(dati);
            const QString file = QString::fromLocal8Bit(info->dlpi_name);
            const QString nome = QFileInfo(file).fileName();
            if (nome.startsWith(QStringLiteral("lib") + r->modulo + QStringLiteral(".so"), Qt::CaseInsensitive)
                || nome.startsWith(r->modulo + QStringLiteral(".so"), Qt::CaseInsensitive)) {
                r->file = file;
                return 1;
            }
            return 0;
        },
        &ricerca);
    return ricerca.file;
}

} // namespace

bool CModuleVersion::GetFileVersionInfo(const QString& modulo)
{
    m_versione = {};
    m_file.clear();
    for (const char* incorporato : MODULI_INCORPORATI) {
        if (modulo.isEmpty() || modulo.compare(QLatin1String(incorporato), Qt::CaseInsensitive) == 0) {
            m_versione = Numeri(QString::fromLatin1(CPluvinaApp::VERSIONE).section(QLatin1Char(' '), 1, 1));
            m_file = QCoreApplication::applicationFilePath();
            return true;
        }
    }
    const QString file = LibreriaCaricata(modulo);
    if (file.isEmpty())
        return false;
    m_file = file;
    const QString nome = QFileInfo(file).fileName();
    m_versione = Numeri(nome.mid(nome.indexOf(QStringLiteral(".so")) + 3));
    return true;
}

QString CModuleVersion::TestoVersione() const
{
    return TestoControllo(248210, "Version: %1")
        .arg(QStringLiteral("%1.%2.%3.%4").arg(m_versione[0]).arg(m_versione[1]).arg(m_versione[2]).arg(m_versione[3]));
}
