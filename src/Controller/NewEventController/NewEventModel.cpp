/*
 * Fills a new event model through its setters and returns it with the creation reference, which
 * the caller must release.
 */
#include "Controller/NewEventController/NewEventModel.h"

NewEventModel* NewEventModel::create(const std::string& title, const std::string& image, const std::string& url,
                                     TypeEventButton typeEventButton, const std::string& buttonText) {
    auto* model = new NewEventModel();
    model->setTitle(title);
    model->setImage(image);
    model->setUrl(url);
    model->setTypeEventButton(typeEventButton);
    model->setButtonText(buttonText);
    return model;
}
