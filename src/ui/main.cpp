#include "ui/PsycharApp.h"
#include "ui/logic/ProgramInformation.h"

#include <iostream>

int main(int argc, char** argv) {
    if (PrintProgramInformation({argv + 1, argv + argc}, PSYCHAR_VERSION, std::cout))
        return 0;
    CPsycharApp app(argc, argv);
    if (!app.InitInstance())
        return app.GetExitCode();
    return app.exec();
}
