#pragma once

// Hears the buttons of a notice dialog (DialogNotice) with the dialog's own node tag.
class NoticeDelegate {
public:
    virtual void afterTouchYesNoticeDialog(int tag) = 0;
    virtual void afterTouchCLoseNoticeDialog(int tag) = 0;

protected:
    ~NoticeDelegate() = default;
};
