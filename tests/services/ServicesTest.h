#pragma once

#include "engine/storage/Files.h"
#include "support/InputTest.h"

namespace quarry {

/// The real shell and services, over scenes that hold nothing else.
class ServicesTest : public InputTest {
protected:
    ServicesTest() {
        for (const char* scene : {"Menu", "LevelSelect", "Level2", "Level12", "Tutorial", "WeaponUpgrade"}) {
            WriteContent(fmt::format("scenes/{}.yaml", scene), "objects: {Boot: {base: shell/boot}}");
        }
    }

    /// Lays `changes` over one of the game's settings assets; before the run starts.
    void Configure(const std::string& asset, const std::string& changes) {
        const std::string file = "/settings/" + asset + ".yaml";
        WriteContent("settings/shipped/" + asset + ".yaml", *ReadWholeFile(options.contentFolders.back() + file));
        WriteContent(file, fmt::format("base: shipped/{}\n{}", asset, changes));
    }

    /// A file of the data folder.
    std::string PathOf(const std::string& name) const { return options.dataFolder + "/" + name; }

    void Restart(std::string_view scene = "Menu") {
        Quit();
        Open(scene);
    }
};

}  // namespace quarry
