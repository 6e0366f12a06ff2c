/*
 * Passes a finished video ad on to the client as a channel message with empty parameters, through
 * one shared helper.
 */
#include "ads/AdsHelper.h"

#include "host/ChannelParams.h"
#include "host/HostLink.h"

namespace ads {

AdsHelper& AdsHelper::shared() {
    static AdsHelper helper;
    return helper;
}

void AdsHelper::completeVideoAd() { host::HostLink::receiveChannelMessage("videoAdsCompleted", host::ChannelParams()); }

}  // namespace ads
