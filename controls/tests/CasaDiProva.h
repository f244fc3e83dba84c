#pragma once
// The test process's own home and configuration folders, made before the
// application object: what Qt keeps there by itself (a file dialog's last
// folder and history in QtProject.conf) is then neither shared with the test
// processes running beside it nor written into the user's own.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

class CCasaDiProva {
public:
    CCasaDiProva()
    {
        const QString config = m_cartella.filePath(QStringLiteral("config"));
        QDir().mkpath(config);
        qputenv("HOME", m_cartella.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
    }

    bool Pronta() const { return m_cartella.isValid(); }

private:
    QTemporaryDir m_cartella;
};
