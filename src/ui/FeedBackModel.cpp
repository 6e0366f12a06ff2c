/*
 * Builds a feedback model already autoreleased, so a caller that keeps it must retain it.
 */
#include "ui/FeedBackModel.h"

FeedBackModel* FeedBackModel::create(std::string content, std::string imageUrl) {
    auto* model = new FeedBackModel();
    model->content_ = std::move(content);
    model->imageUrl_ = std::move(imageUrl);
    model->autorelease();
    return model;
}
