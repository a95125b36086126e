#pragma once

namespace quarry {

/// What earlier screens heard of a rewarded video. The service never calls it: its own listener is `ChocolateAds`,
/// so every screen that still carries it gives both calls no effect.
class AdStatusCallback {
public:
    virtual void onVideoAdWatched(int result) = 0;
    virtual void onVideoFailed() = 0;

protected:
    ~AdStatusCallback() = default;
};

}  // namespace quarry
