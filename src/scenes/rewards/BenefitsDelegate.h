#pragma once

// What a benefit row of the free-coin screen asks for, one operation per kind of benefit.
class BenefitsDelegate {
public:
    virtual ~BenefitsDelegate() = default;

    virtual void onVideoAdsAction() = 0;
    virtual void onInviteFbAction() = 0;
    virtual void onShareFbAction() = 0;
    virtual void onRatingStoreAction() = 0;
};
