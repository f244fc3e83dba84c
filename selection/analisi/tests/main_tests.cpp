#include "CasaDiProva.h"

#include <QLocale>
#include <gtest/gtest.h>

// Every test that needs one starts its own application object (the
// program's, with its databases).
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const CCasaDiProva casa;
    if (!casa.Pronta())
        return 1;
    // Numbers read the same on every machine.
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
