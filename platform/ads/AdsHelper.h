#pragma once

namespace ads {

// Stand-in for the ads and analytics helper: records the analytics dispatch interval and the
// video-ad preloads, and lets a test report a watched video ad, which reaches the client the way
// the host reports it: the channel answer "videoAdsCompleted". Used on the engine's thread.
class AdsHelper {
public:
    static AdsHelper& shared();

    void setDispatchInterval(int seconds) { dispatchInterval_ = seconds; }
    int dispatchInterval() const { return dispatchInterval_; }
    void preloadVideoAd() { ++preloads_; }
    int preloadCount() const { return preloads_; }

    // For tests: the player watched a video ad to the end.
    void completeVideoAd();

private:
    int dispatchInterval_ = 0;
    int preloads_ = 0;
};

}  // namespace ads
