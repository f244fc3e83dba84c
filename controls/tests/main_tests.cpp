#include "CasaDiProva.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const CCasaDiProva casa;
    if (!casa.Pronta())
        return 1;
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pluvina"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
