/*
 * Builds a benefit row's data and picks its button caption from the kind.
 */
#include "scenes/rewards/BenefitsModel.h"

BenefitsModel* BenefitsModel::create(const std::string& title, const std::string& description, int reward,
                                     TypeBenefitsFreeCoin kind) {
    // The new object's single reference passes to the caller, who must release it.
    auto* model = new BenefitsModel();
    model->setTitle(title);
    model->setDescription(description);
    model->setReward(reward);
    model->setTypeBenefits(kind);
    return model;
}

std::string BenefitsModel::getNameAction() const {
    switch (kind_) {
        case kBenefits_VideoAds:
            return "Xem";
        case kBenefits_InviteFacebook:
            return "Mời";
        case kBenefits_ShareFacebook:
            return "Share";
        case kBenefits_RatingStore:
            return "Bình chọn";
        // The enum has int as its underlying type, so a cast number such as 7 can arrive here.
        default:
            return "";
    }
}
