/*
 * A pure interface between an event banner and its screen. BannerFragment picks the operation from
 * its button's tag when a touch ends, and keeps a plain pointer it never deletes, so the
 * implementer must outlive the panel or be unset from it first.
 */
#pragma once

#include <string>

// What an event banner's button asks of the screen that shows it.
class BannerEventDelegate {
public:
    virtual ~BannerEventDelegate() = default;

    virtual void eventShareFB() = 0;
    virtual void eventInviteFB() = 0;
    virtual void eventShop() = 0;
    virtual void eventFanpage() = 0;
    virtual void eventOpenBrowser(std::string url) = 0;
    virtual void eventOpenWebView(std::string url) = 0;
    virtual void eventBoardListTLMN() = 0;
    virtual void eventBoardListMauBinh() = 0;
    virtual void eventBoardListTLNAT() = 0;
    virtual void eventBoardListBaiCao() = 0;
    virtual void eventBoardListCaoRua() = 0;
    virtual void eventBoardListCatte() = 0;
    virtual void eventSlotMachine() = 0;
    virtual void eventMiniPoker() = 0;
    virtual void eventBoardList_TL_DEMLA() = 0;
    virtual void eventBoardList_TL_DEMLA_NAT() = 0;
    virtual void eventBoardList_Close() = 0;
};
