/*
 * Carries out the commands that move a playtest along: passing time, loading a scene, spawning a
 * template, restarting, allowing a text in the journal and saving a picture. Each handler takes
 * its words from the arguments and acts on the session, and the constants at the end tie it to its
 * usage text. Loading and spawning also play frames, so that the next command meets the result.
 */
#include "engine/content/Content.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "playtest/Command.h"

namespace quarry::playtest {
namespace {

void Wait(Session& session, Arguments& arguments) {
    session.Wait(arguments.Seconds());
}

void Frames(Session& session, Arguments& arguments) {
    // The count goes through the reader for seconds and is then rounded, so 2.6 plays 3 frames.
    session.Frames(RoundToInt(arguments.Seconds()));
}

/// An extra level's file as it stands, whatever the catalogue says of it.
std::optional<std::string> ReadExtraLevel(const std::string& scene) {
    for (const std::string& name : Content::List("online/extra")) {
        // The slash makes the whole last part of the path match: "Arena" finds "pack/Arena" but
        // not "pack/BigArena". The first match wins.
        if (name.ends_with("/" + scene)) return Content::ReadFile(fmt::format("online/extra/{}.yaml", name));
    }
    return std::nullopt;
}

void Load(Session& session, Arguments& arguments) {
    const std::string scene = arguments.Text();
    if (auto yaml = ReadExtraLevel(scene)) {
        // The load is followed frame by frame. The loop also has to stop on a quit, since no frame
        // passes after that and a load still under way would keep it turning forever.
        const SceneLoad load = Scenes::LoadTextInBackground(scene, std::move(*yaml));
        while (!load->done && !session.HasQuit()) session.Frames(1);
        return session.Frames(1);
    }
    Scenes::Load(scene);
    session.Frames(2);  // the first ends with the load, and the second starts what it brought
}

void SpawnTemplate(Session& session, Arguments& arguments) {
    const Handle<Object> original = LoadTemplate(arguments.Text());
    // The command gives only a position, so the rotation comes from the template.
    Spawn(original, arguments.ThreeNumbers(), original->transform().Rotation());
    session.Frames(1);
}

void Restart(Session& session, Arguments& arguments) {
    if (arguments.Empty()) return session.Restart();
    const std::string text = arguments.Text();
    // The date is checked before the restart, so a bad one leaves the current run as it was.
    const auto date = DateTime::Parse(text);
    if (!date) throw Failure("'{}' is not a date such as 2027-03-01T09:00", text);
    session.Restart(date);
}

void Allow(Session& session, Arguments& arguments) {
    session.journal.Allow(arguments.Text());
}

void Shot(Session& session, Arguments& arguments) {
    SavePng(session.Screen().Capture(), arguments.Text());
}

const Command kWait("wait S", Wait, Command::AfterQuit::Works);
const Command kFrames("frames N", Frames, Command::AfterQuit::Works);
const Command kLoad("load SCENE", Load);
const Command kSpawn("spawn TEMPLATE X Y Z", SpawnTemplate);
const Command kRestart("restart [DATE]", Restart, Command::AfterQuit::Works);
const Command kAllow("allow \"TEXT\"", Allow, Command::AfterQuit::Works);
const Command kShot("shot FILE.png", Shot);

}  // namespace
}  // namespace quarry::playtest
