#pragma once

#include <string>

#include "engine/Ref.h"

// The kind of a benefit, one per operation of BenefitsDelegate.
enum TypeBenefitsFreeCoin : int {
    kBenefits_VideoAds = 0,
    kBenefits_InviteFacebook = 1,
    kBenefits_ShareFacebook = 2,
    kBenefits_RatingStore = 3,
};

// One benefit row's content: what it offers, its reward and its kind.
class BenefitsModel : public engine::Ref {
public:
    // One reference, held by the caller (not autoreleased).
    static BenefitsModel* create(const std::string& title, const std::string& description, int reward,
                                 TypeBenefitsFreeCoin kind);

    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& title) { title_ = title; }
    virtual std::string getDescription() const { return description_; }
    virtual void setDescription(const std::string& description) { description_ = description; }
    virtual int getReward() const { return reward_; }
    virtual void setReward(int reward) { reward_ = reward; }
    virtual TypeBenefitsFreeCoin getTypeBenefits() const { return kind_; }
    virtual void setTypeBenefits(TypeBenefitsFreeCoin kind) { kind_ = kind; }

    // The caption of the row's button by kind (not translated); "" for an unknown kind.
    std::string getNameAction() const;

private:
    BenefitsModel() = default;

    std::string title_;
    std::string description_;
    int reward_ = 0;
    TypeBenefitsFreeCoin kind_ = kBenefits_VideoAds;
};
