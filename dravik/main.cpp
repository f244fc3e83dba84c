#include "CDravikApp.h"

int main(int argc, char** argv)
{
    CDravikApp app(argc, argv);
    app.InitInstance();
    return 0;
}
