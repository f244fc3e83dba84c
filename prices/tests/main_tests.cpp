#include "CasaDiProva.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const CCasaDiProva casa;
    if (!casa.Pronta())
        return 1;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pluvina"));
    // Numbers read the same on every machine; the tests that need the
    // Italian decimal comma set it themselves.
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
