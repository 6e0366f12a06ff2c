#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefVector.h"

// One player's cards as a card-game message carries them: the hand, the cards of one move, the
// three positions of a Cào hand or the cards shown at the end of a hand.
class CardInfoObj : public MyObj {
public:
    static constexpr int kNoCard = -1;

    // From a CardInfo; one reference, held by the caller.
    static CardInfoObj* create(google::protobuf::Message* message);
    // A Cào hand still face down: three unknown cards and no score yet (-1).
    static CardInfoObj* createCardGameCao(int userId);

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual engine::RefVector<engine::BoxedInt> getListCards() const { return listCards_; }
    virtual void setListCards(const engine::RefVector<engine::BoxedInt>& cards) { listCards_ = cards; }
    virtual int getScore() const { return score_; }
    virtual void setScore(int score) { score_ = score; }
    virtual engine::RefVector<engine::BoxedInt> getListMoveCards() const { return listMoveCards_; }
    virtual void setListMoveCards(const engine::RefVector<engine::BoxedInt>& cards) { listMoveCards_ = cards; }
    virtual engine::RefVector<engine::BoxedInt> getListPairCards() const { return listPairCards_; }
    virtual void setListPairCards(const engine::RefVector<engine::BoxedInt>& cards) { listPairCards_ = cards; }

    // Appends the pair cards behind the cards, so a Ba Đôi hand lays them out with the others.
    void addPairCardToListCard();
    // The first card id; -1 for an empty hand (a Catte record carries one card).
    int getCardID_GameCatte() const;
    // The Mậu Binh row of a reveal step from the thirteen arranged ids: step 0 the front row
    // (positions 10-12), 1 the middle (5-9), 2 the back (0-4); any other step, or a hand too short
    // for the row, gives an empty list.
    engine::RefVector<engine::BoxedInt> getListCard_MB_Chi(int step) const;
    engine::RefVector<engine::BoxedInt> getListCard_MB_ChiOne() const;
    engine::RefVector<engine::BoxedInt> getListCard_MB_ChiTwo() const;
    engine::RefVector<engine::BoxedInt> getListCard_MB_ChiThree() const;
    // The record's line of the game log.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    CardInfoObj() = default;

private:
    engine::RefVector<engine::BoxedInt> cardsAt(size_t first, size_t count) const;

    int userID_ = 0;
    engine::RefVector<engine::BoxedInt> listCards_;
    int score_ = 0;
    engine::RefVector<engine::BoxedInt> listMoveCards_;
    engine::RefVector<engine::BoxedInt> listPairCards_;
};
