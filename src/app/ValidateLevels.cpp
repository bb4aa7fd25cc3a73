/*
 * Runs each level file of a folder through LevelReader and prints the faults file by file;
 * validateLevels only reduces checkLevelFiles' count to an exit status.
 */
#include "app/ValidateLevels.h"

#include <vector>

#include "content/LevelFolder.h"
#include "content/LevelReader.h"

int validateLevels(const std::string& dir, std::ostream& out) { return checkLevelFiles(dir, out) == 0 ? 0 : 1; }

size_t checkLevelFiles(const std::string& dir, std::ostream& out) {
    std::vector<LevelSource> sources;
    std::string error;
    if (!readLevelFolder(dir, sources, error)) {
        out << dir << ": " << error << "\n";
        return 1;
    }
    if (sources.empty()) {
        out << dir << ": no level files (*.json)\n";
        return 1;
    }
    // `faults` adds up single faults and `bad` counts files: one file with three faults adds 3 to
    // the first and 1 to the second.
    size_t faults = 0, bad = 0;
    for (const LevelSource& source : sources) {
        const LevelReadResult read = LevelReader::read(source);
        for (const LevelFault& f : read.faults) out << f.format(source.path) << "\n";
        faults += read.faults.size();
        bad += read.ok() ? 0 : 1;
    }
    out << sources.size() << " level files checked, " << bad << " with faults (" << faults << " faults)\n";
    return faults;
}
