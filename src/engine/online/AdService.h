#pragma once

#include <functional>
#include <string_view>

namespace quarry {

/// A service that shows advertisements by zone.
class AdService {
public:
    enum class Result { Failed, Skipped, Finished };

    /// The run's. Its advertisements are a placeholder panel.
    static AdService& Get();

    virtual bool IsSupported() const = 0;
    virtual void Initialize(std::string_view appId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(std::string_view zone) const = 0;
    virtual void Show(std::string_view zone, std::function<void(Result)> done) = 0;

protected:
    ~AdService() = default;
};

}  // namespace quarry
