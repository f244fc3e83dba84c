#pragma once
#include "Archivi.h"
#include "CProfilo.h"
#include "Fotografia.h"

#include <QApplication>
#include <QLocale>
#include <QTabWidget>

// Each tab of a sheet into a picture, looked at after the run.
inline void FotografaSchede(QWidget& foglio, QTabWidget* schede, const QString& nome, QSize minima)
{
    foglio.resize(foglio.sizeHint().expandedTo(minima));
    foglio.show();
    for (int i = 0; i < schede->count(); ++i) {
        schede->setCurrentIndex(i);
        QApplication::processEvents();
        Fotografa(foglio, QStringLiteral("%1-%2").arg(nome).arg(i));
    }
    schede->setCurrentIndex(0);
}

// The shared controls' fixture (coil, drawing and language databases, the
// working language, message boxes recorded and answered OK) with a copy of
// the calculation database and a configuration of the test's own.
class AmbienteViste : public Archivi {
protected:
    void SetUp() override
    {
        Archivi::SetUp();
        const QString file = File("zoza");
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/zoza.db"), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(m_calcoli.Open(file));
        m_profilo = std::make_unique<CProfilo>(QStringLiteral("JOV"), m_cartella.path());
    }

    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        Archivi::TearDown();
    }

    // The working language by its table name ("Italiano", "English").
    void Lingua(const QString& tabella) { ApriLingua(tabella); }

    ADOConn m_calcoli;
    std::unique_ptr<CProfilo> m_profilo;
};
