// level-check MAP...: checks level maps as the game reads them and prints, for
// each, the fewest swipes that win and one shortest solution.

#include <iostream>
#include <string>

#include "tools/level-check/LevelChecker.h"

// Checks the maps one at a time in argument order, and a fault in one does not stop the rest.
// Returns 2 when called with no arguments, 1 when a map has a fault, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: level-check [--plan] MAP...\n"
                     "  prints \"<levelId>: fewest=<n> solution=<NE,SE,...>\" per map, then the\n"
                     "  fastest route of a timer level (\"+0.50s\" is a wait before a swipe),\n"
                     "  and what only the level's replay proves; exits non-zero when a map\n"
                     "  cannot be read or won, its star values are out of order, or three\n"
                     "  stars cannot be reached. --plan also prints each best route's swipes by\n"
                     "  frame (60 a second) from the first, for writing a replay\n";
        return 2;
    }
    bool passed = true;
    bool plans = false;
    for (int i = 1; i < argc; ++i) {
        // The flag is read in the same pass as the maps, so it acts only on those after it: for "A
        // --plan B", only B can get a plan line.
        if (std::string(argv[i]) == "--plan") {
            plans = true;
            continue;
        }
        const levelcheck::LevelReport report = levelcheck::LevelChecker::CheckFile(argv[i]);
        if (const std::string line = report.PlanLine(); plans && !line.empty()) {
            std::cout << line << "\n";
        }
        if (const std::string line = report.Line(); !line.empty()) {
            std::cout << line << "\n";
        }
        if (const std::string line = report.RouteLine(); !line.empty()) {
            std::cout << line << "\n";
        }
        for (const std::string& note : report.notes) {
            std::cout << "  note: " << note << "\n";
        }
        // Faults go to standard error, so redirected standard output keeps just the result lines
        // and notes.
        for (const std::string& fault : report.faults) {
            std::cerr << "level-check: " << fault << "\n";
        }
        // Once false this stays false: maps that pass, fail, pass still exit with 1. Notes do not
        // count against a map.
        passed = passed && report.Passed();
    }
    std::cout.flush();
    return passed ? 0 : 1;
}
