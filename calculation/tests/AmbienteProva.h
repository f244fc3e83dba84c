#pragma once
#include "CPluvinaApp.h"
#include "Interazione.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

// A started program on its own folders: configuration, home and a working
// folder whose ARCHIVI holds fresh copies of the template databases. Message
// boxes are answered with OK and kept for the test to read.
class CAmbienteProva {
public:
    explicit CAmbienteProva(int ditta = DITTA_JOV, const std::vector<std::pair<QString, QString>>& opzioni = {})
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_lavoro = m_radice.filePath(QStringLiteral("lavoro"));
        const QString config = m_radice.filePath(QStringLiteral("config"));
        QDir().mkpath(config);
        QDir().mkpath(m_radice.filePath(QStringLiteral("home")));
        QDir().mkpath(Archivi());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        qputenv("HOME", m_radice.filePath(QStringLiteral("home")).toUtf8());
        for (const char* db : {"zoza", "batterie", "nimblang", "miscele", "disegni"})
            QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(db)),
                        Archivi() + QStringLiteral("/%1.db").arg(QLatin1String(db)));
        m_precedente = QDir::currentPath();
        QDir::setCurrent(m_lavoro);

        m_argomenti = {QByteArrayLiteral("pluvina"), QByteArray::number(ditta)};
        for (QByteArray& a : m_argomenti)
            m_argv.push_back(a.data());
        m_argc = static_cast<int>(m_argv.size());
        m_app = std::make_unique<CPluvinaApp>(m_argc, m_argv.data());
        // The tests read the figures in the locale they pinned: the program
        // would write them in its configured language from here on.
        const QLocale numeri;
        m_avviato = m_app->InitInstance();
        QLocale::setDefault(numeri);
        // Configuration values "Section/Name" given by the test, written once
        // the program has its configuration.
        for (const auto& [chiave, valore] : opzioni) {
            const qsizetype barra = chiave.indexOf(QLatin1Char('/'));
            m_app->WriteProfileString(chiave.left(barra), chiave.mid(barra + 1), valore);
        }
    }

    ~CAmbienteProva()
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        QDir::setCurrent(m_precedente);
    }

    CAmbienteProva(const CAmbienteProva&) = delete;
    CAmbienteProva& operator=(const CAmbienteProva&) = delete;

    bool Avviato() const { return m_avviato; }
    CPluvinaApp& App() { return *m_app; }
    QString Archivi() const { return m_lavoro + QStringLiteral("/ARCHIVI"); }
    QString Lavoro() const { return m_lavoro; }
    QString Archivio(const QString& nome) const { return Archivi() + QLatin1Char('/') + nome + QStringLiteral(".db"); }

    std::vector<MessaggioMostrato> m_mostrati;
    // The answer to a box of choices: the number of the choice, or -1 for Cancel.
    int m_scelta = -1;
    // The messages shown so far, for a failing check to print.
    std::string Mostrati() const
    {
        QStringList testi;
        for (const auto& m : m_mostrati)
            testi << m.testo;
        return testi.join(QStringLiteral("\n---\n")).toStdString();
    }

private:
    QTemporaryDir m_radice;
    QString m_lavoro, m_precedente;
    std::vector<QByteArray> m_argomenti;
    std::vector<char*> m_argv;
    int m_argc = 0;
    CSostituisciMessaggi m_messaggi{[this](const MessaggioMostrato& m) {
        m_mostrati.push_back(m);
        return m.scelte.isEmpty() ? IDOK : m_scelta >= 0 ? IDSCELTA + m_scelta : IDCANCEL;
    }};
    std::unique_ptr<CPluvinaApp> m_app;
    bool m_avviato = false;
};
