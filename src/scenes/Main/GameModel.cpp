/*
 * Makes game entries that are autoreleased, so a keeper must retain them.
 */
#include "scenes/Main/GameModel.h"

GameModel* GameModel::create(int id, std::string name, int kind) {
    auto* model = new GameModel(id, std::move(name), kind);
    model->autorelease();
    return model;
}
