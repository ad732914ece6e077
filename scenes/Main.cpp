/*
 * Parses the command line and either answers at once, with an error, the usage or the version, or
 * hands the options to the launcher, whose Run() result becomes the exit code.
 */
#include <iostream>

#include "scenes/CommandLine.h"
#include "scenes/GameLauncher.h"
#include "scenes/desktop/DesktopRuns.h"

int main(int argc, char** argv) {
    const scenes::CommandLineResult command = scenes::ParseCommandLine(argc, argv);
    if (!command.Ok()) {
        std::cerr << "plenkor: " << command.error << "\n";
        return scenes::GameLauncher::kUsageError;
    }
    // Tested before the version, so help wins when both are asked for.
    if (command.options.help) {
        std::cout << scenes::CommandLineUsage();
        return 0;
    }
    if (command.options.version) {
        std::cout << "plenkor " << PLENKOR_VERSION << "\n";
        return 0;
    }
    return scenes::GameLauncher(command.options, scenes::MakeDesktopRuns()).Run();
}
