#pragma once

// What the Cào hand tells its table: the player asked for one own card, or for all of them.
class CardsetCaoDelegate {
public:
    virtual ~CardsetCaoDelegate() = default;
    virtual void afterFlipCard(int index) = 0;
    virtual void afterFlipAllCard() = 0;
};
