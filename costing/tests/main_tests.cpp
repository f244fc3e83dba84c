#include <QCoreApplication>
#include <gtest/gtest.h>

#include "Interazione.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Message boxes of the rules and the database layer are answered, not shown.
    CSostituisciMessaggi messaggi([](const MessaggioMostrato&) { return IDOK; });
    return RUN_ALL_TESTS();
}
