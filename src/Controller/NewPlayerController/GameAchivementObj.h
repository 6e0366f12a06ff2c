/*
 * Holds the figures of one player in one game as plain values: results, level, progress, playing
 * time and rank. Objects come from create and are filled through the setters, which store what
 * they are given with no range check. A zero can mean either a count of zero or a value that was
 * never filled in, because the numbers start at zero and no flag tells the two apart.
 */
#pragma once

#include <string>
#include <utility>

#include "Controller/MyObj.h"

// One player's statistics in one game: an entry of a statistics list or of a game's ranking.
class GameAchivementObj : public MyObj {
public:
    // From a GameAchievement; one reference, held by the caller.
    static GameAchivementObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int value) { userID_ = value; }
    virtual std::string getUserName() const { return userName_; }
    // Taken by value and moved, so a caller that passes a temporary pays for no second copy.
    virtual void setUserName(std::string value) { userName_ = std::move(value); }
    virtual int getWin() const { return win_; }
    virtual void setWin(int value) { win_ = value; }
    virtual int getLose() const { return lose_; }
    virtual void setLose(int value) { lose_ = value; }
    virtual int getDraw() const { return draw_; }
    virtual void setDraw(int value) { draw_ = value; }
    virtual int getQuit() const { return quit_; }
    virtual void setQuit(int value) { quit_ = value; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }
    virtual float getExpPercent() const { return expPercent_; }
    virtual void setExpPercent(float value) { expPercent_ = value; }
    // A game id as the server gave it, not checked against the known games.
    virtual int getGameID() const { return gameID_; }
    virtual void setGameID(int value) { gameID_ = value; }
    // In minutes, from the message's timeplaygameinminutes.
    virtual int getTimePlayGame() const { return timePlayGame_; }
    virtual void setTimePlayGame(int value) { timePlayGame_ = value; }
    virtual int getRank() const { return rank_; }
    virtual void setRank(int value) { rank_ = value; }
    virtual std::string getAvatar() const { return avatar_; }
    virtual void setAvatar(std::string value) { avatar_ = std::move(value); }

protected:
    // Protected, so outside code gets its objects on the heap from create, with one reference to
    // release.
    GameAchivementObj() = default;

private:
    int userID_ = 0;
    std::string userName_;
    int win_ = 0;
    int lose_ = 0;
    int draw_ = 0;
    int quit_ = 0;
    int level_ = 0;
    float expPercent_ = 0.0f;
    int gameID_ = 0;
    int timePlayGame_ = 0;
    int rank_ = 0;
    std::string avatar_;
};
