#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/content/Asset.h"
#include "engine/content/Node.h"

namespace quarry {

/// The asset of that name; one with default values when it is missing, or is no `T`, which is an error.
template <class T>
AssetPtr<T> GetResourceInstance(std::string_view resourceName) {
    try {
        if (AssetPtr<T> asset = Assets::Find<T>(resourceName)) return asset;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    return std::make_shared<T>();
}

/// The base of a class `T` that has one asset, `settings/<T::kName>`, loaded on first use and kept for the run.
template <class T>
class SettingsAsset : public Asset {
public:
    static constexpr std::string_view kFolder = "settings";

    static T& Instance() { return *Shared(); }
    /// The same, for a field that keeps it.
    static const AssetPtr<T>& Shared() {
        static RunStatic<AssetPtr<T>> instance;
        if (!*instance) *instance = GetResourceInstance<T>(T::kName);
        return *instance;
    }
};

}  // namespace quarry
