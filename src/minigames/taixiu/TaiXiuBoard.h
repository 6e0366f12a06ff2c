#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Widget.h"
#include "minigames/taixiu/TaiXiuStatus.h"

class ChatBoxInfoObj;
class UIMoneyText;

namespace engine {
class Action;
namespace ui {
class Button;
class EditBox;
class ImageView;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// The visible body of the Tài Xỉu window, drawn in code: the main panel (title, tool buttons,
// player counts, the dice frame with totals, my bets, dial, clock and result texts, the side-select
// buttons and the recent-results strip), the betting panel and the chat panel. The window finds
// its elements by tag and drives them; the board handles only its panels' slides and the chat.
class TaiXiuBoard : public engine::Node {
public:
    // Panels.
    static constexpr int kTagChatPanel = 30;
    static constexpr int kTagBettingPanel = 31;
    static constexpr int kTagMainPanel = 32;
    // Main panel.
    static constexpr int kTagGameTitle = 33;
    static constexpr int kTagXiuUserCount = 35;
    static constexpr int kTagDiceFrame = 36;
    static constexpr int kTagHistoryButton = 51;
    static constexpr int kTagTaiUserCount = 53;
    static constexpr int kTagCloseButton = 63;
    static constexpr int kTagResultsList = 65;
    static constexpr int kTagChatButton = 67;
    static constexpr int kTagChartButton = 151;
    // Dice frame.
    static constexpr int kTagTaiCaption = 37;
    static constexpr int kTagTaiMyBet = 38;
    static constexpr int kTagTaiTotalBet = 39;
    static constexpr int kTagXiuCaption = 40;
    static constexpr int kTagXiuMyBet = 41;
    static constexpr int kTagXiuTotalBet = 42;
    static constexpr int kTagRoundClock = 47;
    static constexpr int kTagLoseMoney = 48;
    static constexpr int kTagNextRoundDial = 49;
    static constexpr int kTagDialPointer = 50;
    static constexpr int kTagDialParticle = 1;
    static constexpr int kTagWinMoney = 81;
    static constexpr int kTagResultTotal = 84;
    static constexpr int kTagStatus = 86;
    static constexpr int kTagSession = 87;
    static constexpr int kTagTaiSelect = 88;
    static constexpr int kTagXiuSelect = 89;
    // Betting panel.
    static constexpr int kTagAmountBox = 44;
    static constexpr int kTagAmountText = 100;
    static constexpr int kTagBet = 45;
    static constexpr int kTagCancelBet = 46;
    // The quick bets: the first kFixedQuickBets add fixed amounts, the last three a share of the
    // player's money.
    static constexpr int kFixedQuickBets = 5;
    static constexpr int kTagBetQuarter = 166;
    static constexpr int kTagBetHalf = 167;
    static constexpr int kTagBetAll = 168;
    static constexpr int kQuickBetTags[8] = {55, 60, 61, 62, 162, kTagBetQuarter, kTagBetHalf, kTagBetAll};
    // Chat panel.
    static constexpr int kTagChatSend = 90;
    static constexpr int kChatMaxLength = 300;

    // Once per process: adds the sheets the board draws from.
    static void loadResource();
    // The next loadResource loads the sheets again, e.g. in a test after the frame cache was emptied.
    static void forgetLoadedResource() { isLoaded = false; }
    // Autoreleased; null when it cannot be made.
    static TaiXiuBoard* create();

    ~TaiXiuBoard() override;
    bool init() override;

    void drawBoard();
    void drawBoardForBetting();
    void drawBoardChat();

    void updateNumberUser(int32_t xiu, int32_t tai);
    void updateTotalChipWithEffect(int64_t xiu, int64_t tai);
    void updateTotalChipWithNoEffect(int64_t xiu, int64_t tai);
    void updateMyBetMoneyWithEffect(int64_t xiu, int64_t tai);
    void updateMyBetMoneyOnWithEffect(TaiXiuStatus side, int64_t amount);
    void updateMyBetMoneyWithNoEffect(int64_t xiu, int64_t tai);
    void openBettingBoard();
    void closeBettingBoard();
    void openChatBoard();
    void closeChatBoard();
    void addListChatHistory(std::vector<ChatBoxInfoObj*> lines);
    void addChatContent(const std::string& user, const std::string& message);
    void updateSessionText(const std::string& session);
    void updateSelectText();
    void updateLanguage();
    void resetBtnSelect();
    void selectBtn(int status);
    void disableBtnSelect();
    void disableBtnSelect(int status);
    void animateGameTitle();

    engine::Action* getTitleAnimation() const { return titleAnimation; }
    bool getIsBettingBoardOpen() const { return isBettingBoardOpen; }
    // From the start of the closing slide until the panel opens again.
    bool getIsBettingBoardClosing() const { return isBettingBoardClosing; }
    bool getIsChatBoardOpen() const { return isChatBoardOpen; }
    engine::ui::ListView* getChatListView() const { return chatListView; }
    engine::ui::EditBox* getChatEditBox() const { return chatEditBox; }
    engine::ui::ImageView* getMainPanel() const { return mainPanel; }
    engine::ui::ImageView* getBettingPanel() const { return bettingPanel; }
    engine::ui::ImageView* getChatPanel() const { return chatPanel; }

    std::string getTypeName() const override { return "TaiXiuBoard"; }

private:
    TaiXiuBoard() = default;

    static bool isLoaded;

    void drawMainPanelTools(engine::ui::ImageView* panel);
    void drawDiceFrame(engine::Node* frame);
    void fillPlaceholderResults(engine::ui::ListView* strip);
    void onChatCloseTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onChatSendTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Action* titleAnimation = nullptr;
    engine::ui::Button* betButton = nullptr;
    engine::ui::Button* cancelBetButton = nullptr;
    engine::ui::Text* xiuUserCountText = nullptr;
    engine::ui::Text* taiUserCountText = nullptr;
    UIMoneyText* xiuTotalBetText = nullptr;
    UIMoneyText* taiTotalBetText = nullptr;
    UIMoneyText* xiuMyBetText = nullptr;
    UIMoneyText* taiMyBetText = nullptr;
    engine::ui::Text* sessionText = nullptr;
    bool isBettingBoardOpen = false;
    bool isBettingBoardClosing = false;
    bool isChatBoardOpen = false;
    engine::ui::Button* xiuSelectButton = nullptr;
    engine::ui::Button* taiSelectButton = nullptr;
    engine::ui::EditBox* chatEditBox = nullptr;
    engine::ui::ListView* chatListView = nullptr;
    engine::ui::ImageView* mainPanel = nullptr;
    engine::ui::ImageView* bettingPanel = nullptr;
    engine::ui::ImageView* chatPanel = nullptr;
};
