#include "ui/PsycharApp.h"

int main(int argc, char** argv) {
    CPsycharApp app(argc, argv);
    if (!app.InitInstance())
        return 1;
    return app.exec();
}
