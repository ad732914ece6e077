// level-check MAP...: checks level maps as the game reads them and prints, for
// each, the fewest swipes that win and one shortest solution.

#include <iostream>

#include "tools/level-check/LevelChecker.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: level-check MAP...\n"
                     "  prints \"<levelId>: fewest=<n> solution=<NE,SE,...>\" per map and exits\n"
                     "  non-zero when a map cannot be read or won, or when a move-count level\n"
                     "  asks fewer moves for three stars than the fewest that win\n";
        return 2;
    }
    bool passed = true;
    for (int i = 1; i < argc; ++i) {
        const levelcheck::LevelReport report = levelcheck::LevelChecker::CheckFile(argv[i]);
        if (const std::string line = report.Line(); !line.empty()) {
            std::cout << line << "\n";
        }
        for (const std::string& fault : report.faults) {
            std::cerr << "level-check: " << fault << "\n";
        }
        passed = passed && report.Passed();
    }
    std::cout.flush();
    return passed ? 0 : 1;
}
