/*
 * Sets up the benchmarks' runs and opens their scenes from text, playing frames until the
 * background load is done.
 */
#include "bench/BenchRun.h"

#include <stdexcept>

#include "engine/host/Folders.h"
#include "engine/scene/Scenes.h"

namespace quarry {

RunOptions BenchOptions() {
    return {.contentFolders = {FolderBesideProgram("test-content"), FolderBesideProgram("content")}};
}

bool OpenOrRefuseObjects(Run& run, std::string_view objects) {
    // Only the first line is indented here, so later entries in `objects` must bring their own two
    // spaces.
    const SceneLoad load = Scenes::LoadTextInBackground("Bench", "objects:\n  " + std::string(objects));
    while (!load->done) run.Frame();
    if (load->failed) return false;
    run.Frame();
    return true;
}

void OpenObjects(Run& run, std::string_view objects) {
    if (!OpenOrRefuseObjects(run, objects)) throw std::runtime_error("the benchmark's scene did not open");
}

}  // namespace quarry
