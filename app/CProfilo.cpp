#include "CProfilo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

CProfilo::CProfilo(const QString& chiaveDitta, const QString& cartellaBase)
    : m_chiave(chiaveDitta)
{
    const QString base = cartellaBase.isEmpty() ? CartellaPredefinita() : cartellaBase;
    m_settings = std::make_unique<QSettings>(
        QDir(base).filePath(chiaveDitta + QStringLiteral("/Pluvina.ini")), QSettings::IniFormat);
}

CProfilo::~CProfilo() = default;

QString CProfilo::CartellaPredefinita()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void CProfilo::CreaDa(const QString& chiaveDitta, const QString& origine, const QString& cartellaBase)
{
    const QDir base(cartellaBase.isEmpty() ? CartellaPredefinita() : cartellaBase);
    const QString file = base.filePath(chiaveDitta + QStringLiteral("/Pluvina.ini"));
    const QString daCopiare = base.filePath(origine + QStringLiteral("/Pluvina.ini"));
    if (QFileInfo::exists(file) || !QFileInfo::exists(daCopiare))
        return;
    base.mkpath(chiaveDitta);
    QFile::copy(daCopiare, file);
}

QString CProfilo::NomeFile() const
{
    const std::lock_guard accesso(m_accesso);
    return m_settings->fileName();
}

void CProfilo::Sincronizza()
{
    const std::lock_guard accesso(m_accesso);
    m_settings->sync();
}

// The stored "section/value" key matching the names without regard to case,
// or an empty text when there is none.
QString CProfilo::ChiaveEsistente(const QString& sezione, const QString& valore) const
{
    for (const QString& gruppo : m_settings->childGroups()) {
        if (gruppo.compare(sezione, Qt::CaseInsensitive) != 0)
            continue;
        m_settings->beginGroup(gruppo);
        const QStringList chiavi = m_settings->childKeys();
        m_settings->endGroup();
        for (const QString& chiave : chiavi) {
            if (chiave.compare(valore, Qt::CaseInsensitive) == 0)
                return gruppo + QLatin1Char('/') + chiave;
        }
    }
    return {};
}

bool CProfilo::Esiste(const QString& sezione, const QString& valore) const
{
    const std::lock_guard accesso(m_accesso);
    return !ChiaveEsistente(sezione, valore).isEmpty();
}

int CProfilo::GetProfileInt(const QString& sezione, const QString& valore, int predefinito) const
{
    const std::lock_guard accesso(m_accesso);
    const QString chiave = ChiaveEsistente(sezione, valore);
    if (chiave.isEmpty())
        return predefinito;
    bool ok = false;
    const int n = m_settings->value(chiave).toString().trimmed().toInt(&ok);
    return ok ? n : predefinito;
}

QString CProfilo::GetProfileString(const QString& sezione, const QString& valore,
                                   const QString& predefinito) const
{
    const std::lock_guard accesso(m_accesso);
    const QString chiave = ChiaveEsistente(sezione, valore);
    return chiave.isEmpty() ? predefinito : m_settings->value(chiave).toString();
}

void CProfilo::WriteProfileInt(const QString& sezione, const QString& valore, int dato)
{
    WriteProfileString(sezione, valore, QString::number(dato));
}

void CProfilo::WriteProfileString(const QString& sezione, const QString& valore, const QString& dato)
{
    const std::lock_guard accesso(m_accesso);
    QString chiave = ChiaveEsistente(sezione, valore);
    if (chiave.isEmpty()) {
        // A new value joins the section's existing spelling, if any.
        QString gruppo = sezione;
        for (const QString& g : m_settings->childGroups()) {
            if (g.compare(sezione, Qt::CaseInsensitive) == 0)
                gruppo = g;
        }
        chiave = gruppo + QLatin1Char('/') + valore;
    }
    m_settings->setValue(chiave, dato);
}
