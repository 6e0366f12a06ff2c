/*
 * Supplies the wording of analytics events and screens as string literals, so each returned
 * pointer stays valid for the whole run. The texts, not the function names, are what a caller
 * passes on, and the two can differ. Editing a literal changes what gets reported from then on.
 */
#include "Utils/GAMsg.h"

// Find has a category and an action but no label text, unlike Reload below.
const char* GAMsg::Category_FriendScene_Find() { return "Friend Scene Find Button"; }
const char* GAMsg::Action_FriendScene_Find() { return "Click"; }
const char* GAMsg::Category_FriendScene_Reload() { return "Friend Scene Reload Button"; }
const char* GAMsg::Action_FriendScene_Reload() { return "Click"; }
// The label lacks the word Button that the category carries, so the two are not interchangeable.
const char* GAMsg::Text_FriendScene_Reload() { return "Friend Scene Reload"; }
const char* GAMsg::Category_SupportBtn() { return "Support Button"; }
const char* GAMsg::Action_SupportBtn() { return "Click"; }
const char* GAMsg::Text_SupportBtn() { return "Support Button"; }
const char* GAMsg::Category_ShopBtn() { return "Shop Button"; }
const char* GAMsg::Action_ShopBtn() { return "Click"; }
const char* GAMsg::Text_ShopBtn() { return "Shop Button"; }
// Action and label both say Decline: this group words a refusal, not the Click of the button
// groups.
const char* GAMsg::Category_AutoPostFB() { return "AutoPostFB"; }
const char* GAMsg::Action_AutoPostFB() { return "Decline"; }
const char* GAMsg::Text_AutoPostFB() { return "Decline"; }
// The three purchase groups share the action Click and have no label text, so only the category
// tells card, in-app and SMS purchases apart.
const char* GAMsg::Category_ShopScene_PurchaseCard() { return "Purchase Card"; }
const char* GAMsg::Action_ShopScene_PurchaseCard() { return "Click"; }
const char* GAMsg::Category_ShopScene_PurchaseInApp() { return "Purchase InApp"; }
const char* GAMsg::Action_ShopScene_PurchaseInApp() { return "Click"; }
const char* GAMsg::Category_ShopScene_PurchaseSms() { return "Purchase Sms"; }
const char* GAMsg::Action_ShopScene_PurchaseSms() { return "Click"; }
const char* GAMsg::Category_MainSettingBtn() { return "Main Setting Button"; }
const char* GAMsg::Action_MainSettingBtn() { return "Click"; }
const char* GAMsg::Text_MainSettingBtn() { return "Main Setting Button"; }
const char* GAMsg::Category_SelectGame() { return "Select Game"; }
const char* GAMsg::Action_SelectGame() { return "Click"; }
// Here the category names the screen and the action says what was pressed; in the button groups
// the category names the control and the action is just Click.
const char* GAMsg::Category_EventScene_OpenWebBrowserClick() { return "Event Scene"; }
const char* GAMsg::Action_EventScene_OpenWebBrowserClick() { return "Open Web Browser Click"; }
const char* GAMsg::Category_FacebookBtn() { return "Facebook Button"; }
const char* GAMsg::Action_FacebookBtn() { return "Click"; }
const char* GAMsg::Text_FacebookBtn() { return "Facebook Button"; }
const char* GAMsg::Category_GooglePlusBtn() { return "GooglePlus Button"; }
const char* GAMsg::Action_GooglePlusBtn() { return "Click"; }
const char* GAMsg::Text_GooglePlusBtn() { return "GooglePlus Button"; }
const char* GAMsg::Category_GuestBtn() { return "Guest Button"; }
const char* GAMsg::Action_GuestBtn() { return "Click"; }
const char* GAMsg::Text_GuestBtn() { return "Guest Button"; }
// In both avatar groups the label adds the verb: "Free Avatar" is the category, "Use Free Avatar"
// the label.
const char* GAMsg::Category_InfoScene_FreeAvatar() { return "Free Avatar"; }
const char* GAMsg::Action_InfoScene_FreeAvatar() { return "Click"; }
const char* GAMsg::Text_InfoScene_FreeAvatar() { return "Use Free Avatar"; }
const char* GAMsg::Category_InfoScene_FbAvatar() { return "Facebook Avatar"; }
const char* GAMsg::Action_InfoScene_FbAvatar() { return "Click"; }
const char* GAMsg::Text_InfoScene_FbAvatar() { return "Use Facebook Avatar"; }
const char* GAMsg::Scene_LoginScene() { return "Login Scene"; }
const char* GAMsg::Scene_MainMenuScene() { return "Main Menu Scene"; }
const char* GAMsg::Scene_FriendScene() { return "Friend Scene"; }
const char* GAMsg::Scene_RankingScene() { return "Ranking Scene"; }
const char* GAMsg::Scene_ShopScene() { return "Shop Scene"; }
const char* GAMsg::Scene_FreeCoinScene() { return "Free Coin Scene"; }
// The abbreviation in the function name is spelled out in the text, without Vietnamese accents.
const char* GAMsg::Scene_TLMNScene() { return "Tien Len Mien Nam Scene"; }
const char* GAMsg::Scene_MauBinhScene() { return "Mau Binh Scene"; }
const char* GAMsg::Scene_BaiCaoScene() { return "Bai Cao Scene"; }
