#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "scenes/SceneBase.h"

namespace engine {
class Label;
class Scene;
namespace ui {
class ControlButton;
}  // namespace ui
}  // namespace engine

class NewLayerMyRankRich;
class NewLayerMyRankStrong;
class NewTopGameList;
class NewTopRichList;

// The ranking screen: the richest players by gold, by chips, and the best players of a game picked
// in a chooser, each list beside the player's own place. It asks the player controller for a
// ranking on entry (once the entry transition has finished), on every gold or chip tab and every
// game picked, and shows what 11212, 11213 and 11214 report for the ranking it shows (by the
// answer's kind: gold, chips or a game id); it keeps no ranking of its own.
class NewRankingScene : public SceneBase {
public:
    static constexpr int kTagBack = 0;
    static constexpr int kTagTopGame = 1;
    static constexpr int kTagGold = 2;
    static constexpr int kTagChip = 3;
    static constexpr int kTagGameList = 4;
    static constexpr int kTagRichList = 5;
    static constexpr int kTagChooser = 6;
    static constexpr int kTypeTopGold = 0;
    static constexpr int kTypeTopChip = 1;
    static constexpr const char* kSheet = "Rank/NewRank.plist";
    static constexpr float kBackSlideSeconds = 0.3f;

    static engine::Scene* scene();
    static NewRankingScene* create();
    ~NewRankingScene() override;

    void onEnterTransitionDidFinish() override;
    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;

    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void eventBack();
    void eventTopRich_Gold();
    void eventTopRich_Coin();
    void eventTopGame();
    void createDialogTopGame();
    void onTouchGameCellDialog(int index);
    void setTopGame(bool topPlayers, bool gold);

    engine::Label* getTitle() const { return title_; }
    NewTopRichList* getRichList() const { return richList_; }
    NewTopGameList* getGameList() const { return gameList_; }
    NewLayerMyRankRich* getRichPanel() const { return richPanel_; }
    NewLayerMyRankStrong* getStrongPanel() const { return strongPanel_; }
    engine::ui::ControlButton* getTab(int tag) const;

    std::string getTypeName() const override { return "NewRankingScene"; }

private:
    NewRankingScene();

    void createRemain();
    void createButton();
    engine::ui::ControlButton* createTab(const std::string& caption, const engine::Size& size, int tag);
    void createTopGameList();
    void createTopRichList();
    void showTabActive(engine::ui::ControlButton* tab, bool active);
    void receiveRichRanking(MoneyType type);
    void receiveGameRanking();
    // Whether a ranking of that kind is the one shown; logs when not.
    bool isShown(int typeTop) const;

    engine::Label* title_ = nullptr;
    engine::ui::ControlButton* backButton_ = nullptr;
    engine::ui::ControlButton* goldTab_ = nullptr;
    engine::ui::ControlButton* chipTab_ = nullptr;
    engine::ui::ControlButton* topGameTab_ = nullptr;
    NewTopRichList* richList_ = nullptr;
    NewLayerMyRankRich* richPanel_ = nullptr;
    NewTopGameList* gameList_ = nullptr;
    NewLayerMyRankStrong* strongPanel_ = nullptr;
    int shownTypeTop_ = kTypeTopGold;
};
