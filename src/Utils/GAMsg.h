/*
 * Declares stateless static functions that each hand out one constant text, so they can be called
 * in any order and from any place. Category, Action and Text functions with the same suffix belong
 * to one event and fit the three parameters of PhoneHelper::sendEventToGA in that order. A Scene
 * text stands alone and fits PhoneHelper::sendSceneToGA.
 */
#pragma once

// The fixed texts of the analytics reports: event categories, actions and labels, and screen names.
// Plain ASCII, never translated.
class GAMsg {
public:
    // With the constructor deleted, an attempt to create an object fails to compile; the functions
    // are reached through the class name.
    GAMsg() = delete;

    // The results are never null, so they convert to std::string directly. They point to literals:
    // do not free them or write through them, and compare contents rather than pointers, because
    // equal texts such as "Click" need not share an address.
    static const char* Category_FriendScene_Find();
    static const char* Action_FriendScene_Find();
    static const char* Category_FriendScene_Reload();
    static const char* Action_FriendScene_Reload();
    static const char* Text_FriendScene_Reload();
    static const char* Category_SupportBtn();
    static const char* Action_SupportBtn();
    static const char* Text_SupportBtn();
    static const char* Category_ShopBtn();
    static const char* Action_ShopBtn();
    static const char* Text_ShopBtn();
    static const char* Category_AutoPostFB();
    static const char* Action_AutoPostFB();
    static const char* Text_AutoPostFB();
    static const char* Category_ShopScene_PurchaseCard();
    static const char* Action_ShopScene_PurchaseCard();
    static const char* Category_ShopScene_PurchaseInApp();
    static const char* Action_ShopScene_PurchaseInApp();
    static const char* Category_ShopScene_PurchaseSms();
    static const char* Action_ShopScene_PurchaseSms();
    static const char* Category_MainSettingBtn();
    static const char* Action_MainSettingBtn();
    static const char* Text_MainSettingBtn();
    // A group without a Text function, like this one, leaves the label for the caller to choose.
    static const char* Category_SelectGame();
    static const char* Action_SelectGame();
    static const char* Category_EventScene_OpenWebBrowserClick();
    static const char* Action_EventScene_OpenWebBrowserClick();
    static const char* Category_FacebookBtn();
    static const char* Action_FacebookBtn();
    static const char* Text_FacebookBtn();
    static const char* Category_GooglePlusBtn();
    static const char* Action_GooglePlusBtn();
    static const char* Text_GooglePlusBtn();
    static const char* Category_GuestBtn();
    static const char* Action_GuestBtn();
    static const char* Text_GuestBtn();
    static const char* Category_InfoScene_FreeAvatar();
    static const char* Action_InfoScene_FreeAvatar();
    static const char* Text_InfoScene_FreeAvatar();
    static const char* Category_InfoScene_FbAvatar();
    static const char* Action_InfoScene_FbAvatar();
    static const char* Text_InfoScene_FbAvatar();

    static const char* Scene_LoginScene();
    static const char* Scene_MainMenuScene();
    static const char* Scene_FriendScene();
    static const char* Scene_RankingScene();
    static const char* Scene_ShopScene();
    static const char* Scene_FreeCoinScene();
    static const char* Scene_TLMNScene();
    static const char* Scene_MauBinhScene();
    static const char* Scene_BaiCaoScene();
};
