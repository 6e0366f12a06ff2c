/*
 * Keeps the figures of one play-time reward and turns them into what can be displayed: minutes,
 * gold text, a percentage and picture names. The picture names are stored, not computed on
 * reading, so after setMoney they stay as they were until selectFileIconGame runs again.
 */
#include "scenes/rewards/OnlineGameModel.h"

#include "Utils/Utility.h"
#include "engine/Log.h"

namespace {
// Fractions are cut off twice: 119.9 seconds become 119 and then 1 minute, and anything under 60
// reads 0.
std::string minutesText(float seconds) { return std::to_string(static_cast<int>(seconds) / 60) + " phút"; }
}  // namespace

OnlineGameModel* OnlineGameModel::create(int index, const std::string& gameName, float timeTotal, float timeCompleted,
                                         int money, bool status) {
    auto* model = new OnlineGameModel();
    model->setIndex(index);
    model->setGameName(gameName);
    model->setTimeTotal(timeTotal);
    model->setTimeCompleted(timeCompleted);
    model->setMoney(money);
    model->setStatus(status);
    // Must follow setMoney, since the picture is picked from the stored amount.
    model->selectFileIconGame();
    return model;
}

std::string OnlineGameModel::getTextTimeTotal() const { return minutesText(timeTotal_); }

std::string OnlineGameModel::getTextTimeCompleted() const { return minutesText(timeCompleted_); }

std::string OnlineGameModel::getTextMoney() const { return Utility::convertGold(money_, true); }

float OnlineGameModel::getPercentTime() const {
    // No time needed gives no ratio; the bar stays empty.
    if (timeTotal_ == 0.0f) return 0.0f;
    // The ratio is not capped: 90 of 120 seconds gives 75, and 150 of 120 gives 125.
    const float ratio = timeCompleted_ / timeTotal_;
    engine::Log::format("percent : %f", static_cast<double>(ratio));
    return ratio * 100.0f;
}

void OnlineGameModel::selectFileIconGame() {
    const struct {
        int upTo;
        int picture;
    } steps[] = {{10000, 1}, {20000, 2}, {40000, 3}, {80000, 4}, {150000, 5}, {300000, 6}};
    int picture = 7;
    for (const auto& step : steps) {
        // The first limit that is not exceeded wins, so the table must stay in ascending order.
        // 10000 gets picture 1, 10001 picture 2, and amounts above 300000 keep 7.
        if (money_ <= step.upTo) {
            picture = step.picture;
            break;
        }
    }
    const std::string base = "freemcoin_rollcall_" + std::to_string(picture);
    setFileIconGame(base + ".png");
    setFileIconMaskGame(base + "mask.png");
}
