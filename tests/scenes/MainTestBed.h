/*
 * Gives main-screen tests a lobby they can drive by hand: the constructor prepares pictures and an
 * empty running scene, then a test logs in, opens the screen, feeds it server answers and inspects
 * what the client sent back. Server answers are protobuf messages passed to the inherited
 * serverSends(), which delivers them through the test host and steps one frame, so their effects
 * can be checked right after the call. Requests travel the other way and are read from the host's
 * record of sent messages. The temporary folder, client harness and clock come from the base class
 * and exist before this constructor runs.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "data.pb.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/TouchInjector.h"
#include "login.pb.h"
#include "player.pb.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenTestBed.h"
#include "support/AcceptedLogIn.h"
#include "support/SpriteSheetFile.h"

// The lobby against a test host on a 960 x 640 screen in English, with the lobby's sheets written
// as files (every frame a known size) and the pictures it loads by file name in the texture cache.
// logIn() plays an accepted log-in of user 4242 "Lan"; openMainScreen() runs the main screen's own
// scene, as the log-in screen does.
class MainTestBed : public ScreenTestBed {
protected:
    static constexpr const char* kMainSheet = "New_Main_Scene/main_scene.plist";
    static constexpr const char* kLayoutSheet = "new_main_scene_res.plist";
    // The English and Vietnamese icon sheets draw the same icons at different sizes, so a test
    // can tell which sheet an icon came from.
    static constexpr float kEnglishIconSize = 200.0f;
    static constexpr float kVietnameseIconSize = 180.0f;

    // The folder joins the search path so that sheets written under relative names such as
    // "New_Main_Scene/main_scene.plist" are found by those same names. Sheets and textures are in
    // place before any screen is built, since layout depends on their sizes.
    MainTestBed() {
        engine::FileUtils::getInstance()->addSearchPath(folder.path(), true);
        writeSheets();
        for (const char* picture : {"Image/Avatar.png", "Image/maskAvatar.png"}) image(picture, 100.0f, 100.0f);
        image("New_Main_Scene/border_avatar.png", 120.0f, 120.0f);
        // An empty scene has to be running first, because openMainScreen() replaces the running
        // scene instead of starting one.
        engine::Scene* start = engine::Scene::create();
        director()->runWithScene(start);
    }

    // The log-in connection and an accepted log-in with these balances.
    void logIn(long long gold = 5000, long long chips = 70) {
        // The connection comes first, as the log-in answer is delivered over it. Gold travels as
        // free money and chips as paid money, here and in sendBalances().
        client.connect();
        serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).freeMoney(gold).paidMoney(chips).message());
    }

    // The main screen's scene replaces the running one; the frame of the change passes.
    NewMainScene* openMainScreen() {
        director()->replaceScene(NewMainScene::scene());
        // The replacement takes effect during a frame, so without this step the search below would
        // still look through the old scene.
        step();
        // scene() returns the scene that wraps the screen, so the screen itself has to be searched
        // for inside it.
        main = engine::NodeQuery::findByType<NewMainScene>(director()->getRunningScene());
        return main;
    }

    // Ids are added in the order given, duplicates included. With an empty list the loop never
    // touches the list field, so the answer goes out with that field unset.
    void sendGameList(const std::vector<int>& ids) {
        PlayerMessage answer;
        answer.set_command(GET_LIST_GAME);
        for (int id : ids) answer.mutable_listgame()->add_gameids(id);
        serverSends(PLAYER_CMD, answer);
    }
    // The answer carries the id of the logged-in user, so it describes the player's own balances.
    void sendBalances(long long gold, long long chips) {
        PlayerMessage answer;
        answer.set_command(GET_MONEY_PLAYER);
        PlayerInfo* player = answer.mutable_playerprofileresponse()->mutable_playerinfo();
        player->set_userid(kMyUserId);
        player->set_username("Lan");
        player->set_free_money(gold);
        player->set_paid_money(chips);
        serverSends(PLAYER_CMD, answer);
    }

    // What the client sent since the last clear.
    std::vector<DravoMessage> sent() { return client.host().sentMessages(); }
    void clearSent() { client.host().clear(); }
    // Picks out player messages with this command, in the order the host recorded them, and
    // returns copies that stay valid after clearSent(). The result is empty when none match.
    std::vector<PlayerMessage> sentPlayerRequests(PlayerCommand command) {
        std::vector<PlayerMessage> found;
        for (const DravoMessage& message : sent()) {
            if (message.has_playermsg() && message.playermsg().command() == command)
                found.push_back(message.playermsg());
        }
        return found;
    }

    // Null both when no scene is running and when the running scene holds no screen of this class.
    template <class Screen>
    static Screen* runningScreen() {
        engine::Scene* running = director()->getRunningScene();
        return running != nullptr ? engine::NodeQuery::findByType<Screen>(running) : nullptr;
    }
    // Only a name and a size are registered, so no picture file is needed on disk.
    static void image(const std::string& file, float width, float height) {
        engine::TextureCache::getInstance()->addTexture(file, engine::Size(width, height));
    }
    // Null until openMainScreen() runs. It isn't updated when another scene takes over, so use
    // runningScreen() after a scene change.
    NewMainScene* main = nullptr;

private:
    using Frames = std::vector<std::pair<std::string, engine::Size>>;

    void sheet(const std::string& plist, const Frames& frames) { folder.write(plist, spriteSheetPlist(frames)); }

    void writeSheets() {
        const engine::Size button(60, 60);
        // The background takes the full 960 x 640. "icon_online_new.png" is also in the main sheet
        // below, at the same 40 x 40, so its size doesn't depend on which sheet supplies it; keep
        // the two equal.
        sheet(kLayoutSheet, {{"bg_main.png", {kWidth, kHeight}},       {"header_left.png", {400, 80}},
                             {"header_right.png", {400, 80}},          {"icon_number_room.png", {40, 40}},
                             {"icon_online_new.png", {40, 40}},        {"new_icon_setting.png", button},
                             {"new_icon_friend.png", button},          {"new_icon_chart.png", button},
                             {"new_icon_event.png", button},           {"btn_prev.png", {50, 80}},
                             {"btn_prev_disable.png", {50, 80}},       {"btn_next.png", {50, 80}},
                             {"btn_next_disable.png", {50, 80}},       {"panel_avatar.png", {300, 100}},
                             {"button_freecoin.png", {200, 90}},       {"button_freecoin_tap.png", {200, 90}},
                             {"button_freecoin_light.png", {200, 90}}, {"button_freecoin_off.png", {200, 90}},
                             {"button_freecoin_f.png", {200, 90}},     {"button_freecoin_r.png", {200, 90}},
                             {"button_freecoin_e1.png", {200, 90}},    {"button_freecoin_e2.png", {200, 90}}});
        sheet(kMainSheet, {{"icon_notify.png", {20, 20}},
                           {"bg_sl.png", {240, 100}},
                           {"line_sl.png", {200, 2}},
                           {"icon_sl_phong.png", {40, 40}},
                           {"icon_online_new.png", {40, 40}},
                           {"logo_game.png", {300, 120}}});
        sheet("New_Icon_Money/new_icon_money.plist", {{"bg_gold.png", {220, 50}},
                                                      {"bg_chip.png", {220, 50}},
                                                      {"icon_gold_new.png", {40, 40}},
                                                      {"icon_chip_new.png", {40, 40}},
                                                      {"btn_add_money.png", {30, 30}}});
        const std::vector<std::string> icons = {
            "ic_game_tl_demla.png",    "ic_game_tlmn.png",       "ic_game_tlnat.png",
            "ic_game_tlnat_demla.png", "ic_game_maubinh.png",    "ic_game_catte.png",
            "ic_game_slotmachine.png", "ic_game_mini_poker.png", "ic_game_three_pair.png"};
        Frames english;
        Frames vietnamese;
        // Both sheets get the same names from one list, so only size tells them apart: an icon 180
        // wide came from the vn sheet, one 200 wide from the en sheet.
        for (const std::string& icon : icons) {
            english.emplace_back(icon, engine::Size(kEnglishIconSize, kEnglishIconSize));
            vietnamese.emplace_back(icon, engine::Size(kVietnameseIconSize, kVietnameseIconSize));
        }
        sheet("New_Icon_Game/en/icon_game_en.plist", english);
        sheet("New_Icon_Game/vn/icon_game_vn.plist", vietnamese);
    }
};
