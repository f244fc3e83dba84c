// Starts the tests' other program (figlio.cpp) and talks to it.
#pragma once
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>

class Figlio {
public:
    explicit Figlio(const QStringList& argomenti)
    {
        m_processo.setProgram(QStringLiteral(DRAVIK_FIGLIO));
        m_processo.setArguments(argomenti);
        m_processo.setProcessChannelMode(QProcess::SeparateChannels);
        m_processo.start();
        EXPECT_TRUE(m_processo.waitForStarted(-1));
    }
    ~Figlio()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.closeWriteChannel();
            // Clean-up only: a child still busy after a while is ended.
            if (!m_processo.waitForFinished(3000)) {
                m_processo.kill();
                m_processo.waitForFinished(-1);
            }
        }
    }
    // The next line the program writes (what it wrote last when it ended
    // first), however long a busy machine takes.
    QString Riga()
    {
        while (!m_processo.canReadLine()) {
            if (!m_processo.waitForReadyRead(-1) && m_processo.state() == QProcess::NotRunning)
                return QString::fromUtf8(m_processo.readAll()).trimmed();
        }
        return QString::fromUtf8(m_processo.readLine()).trimmed();
    }
    qint64 Pid() const { return m_processo.processId(); }
    QStringList TutteLeRighe()
    {
        m_processo.closeWriteChannel();
        m_processo.waitForFinished(-1);
        return QString::fromUtf8(m_processo.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Ends the program as a crash would: no clean-up of any kind.
    void Uccidi()
    {
        ::kill(static_cast<pid_t>(m_processo.processId()), SIGKILL);
        m_processo.waitForFinished(-1);
    }
    // Lets it finish what it does once its input is closed.
    void Chiudi()
    {
        m_processo.closeWriteChannel();
        m_processo.waitForFinished(-1);
    }

private:
    QProcess m_processo;
};
