#pragma once

#include <string>

#include "engine/Ref.h"

// The reward for playing a game for a while: the time needed and reached, the amount and the
// picture the amount earns.
class OnlineGameModel : public engine::Ref {
public:
    // One reference, held by the caller (not autoreleased); the pictures follow the money.
    static OnlineGameModel* create(int index, const std::string& gameName, float timeTotal, float timeCompleted,
                                   int money, bool status);

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual std::string getGameName() const { return gameName_; }
    virtual void setGameName(const std::string& name) { gameName_ = name; }
    // Seconds of play needed.
    virtual float getTimeTotal() const { return timeTotal_; }
    virtual void setTimeTotal(float seconds) { timeTotal_ = seconds; }
    // Seconds of play reached.
    virtual float getTimeCompleted() const { return timeCompleted_; }
    virtual void setTimeCompleted(float seconds) { timeCompleted_ = seconds; }
    virtual int getMoney() const { return money_; }
    virtual void setMoney(int money) { money_ = money; }
    virtual std::string getFileIconGame() const { return fileIconGame_; }
    virtual void setFileIconGame(const std::string& frame) { fileIconGame_ = frame; }
    virtual std::string getFileIconMaskGame() const { return fileIconMaskGame_; }
    virtual void setFileIconMaskGame(const std::string& frame) { fileIconMaskGame_ = frame; }
    // Claimed.
    virtual bool getStatus() const { return status_; }
    virtual void setStatus(bool claimed) { status_ = claimed; }

    bool isClaim() const { return status_; }
    bool isCompleted() const { return timeTotal_ == timeCompleted_; }
    // Whole minutes, "%d phút".
    std::string getTextTimeTotal() const;
    std::string getTextTimeCompleted() const;
    std::string getTextMoney() const;
    // The time reached as a percentage of the time needed; 0 when no time is needed.
    float getPercentTime() const;
    // The picture and its mask by the money.
    void selectFileIconGame();

private:
    OnlineGameModel() = default;

    int index_ = 0;
    std::string gameName_;
    float timeTotal_ = 0.0f;
    float timeCompleted_ = 0.0f;
    int money_ = 0;
    std::string fileIconGame_;
    std::string fileIconMaskGame_;
    bool status_ = false;
};
