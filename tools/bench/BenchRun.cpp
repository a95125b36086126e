#include "bench/BenchRun.h"

#include <stdexcept>

#include "engine/host/Folders.h"
#include "engine/scene/Scenes.h"

namespace quarry {

RunOptions BenchOptions() {
    return {.contentFolders = {FolderBesideProgram("test-content"), FolderBesideProgram("content")}};
}

void OpenObjects(Run& run, std::string_view objects) {
    const SceneLoad load = Scenes::LoadTextInBackground("Bench", "objects:\n  " + std::string(objects));
    while (!load->done) run.Frame();
    if (load->failed) throw std::runtime_error("the benchmark's scene did not open");
    run.Frame();
}

}  // namespace quarry
