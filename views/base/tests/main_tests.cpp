#include <gtest/gtest.h>

// Every test starts its own application object.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
