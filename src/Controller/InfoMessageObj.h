#pragma once

#include "Controller/MyObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefVector.h"

class LanguageObj;

// How the screens show a notice: 0 a notice dialog, 1 a toast line, 2 a banner, 3 a yes/no dialog
// whose yes opens the shop; any other value as 0.
using kServerMsgType = int;

// A server notice (posted with the server-message notification), or one the client makes for a toast.
class InfoMessageObj : public MyObj {
public:
    // From a protocol InfoMessage.
    static InfoMessageObj* create(google::protobuf::Message* message);
    // A notice without error codes. Takes over the caller's reference to `text`.
    static InfoMessageObj* create(kServerMsgType type, LanguageObj* text);
    ~InfoMessageObj() override;

    virtual engine::RefVector<engine::BoxedInt> getListErrorCode() const { return listErrorCode_; }
    virtual void setListErrorCode(const engine::RefVector<engine::BoxedInt>& list) { listErrorCode_ = list; }
    virtual kServerMsgType getServerMsgType() const { return serverMsgType_; }
    virtual void setServerMsgType(kServerMsgType type) { serverMsgType_ = type; }
    virtual LanguageObj* getInfo() const { return info_; }
    // Takes over the caller's reference to `text` and releases the text held before.
    virtual void setInfo(LanguageObj* text);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    InfoMessageObj() = default;

private:
    engine::RefVector<engine::BoxedInt> listErrorCode_;
    kServerMsgType serverMsgType_ = 0;
    LanguageObj* info_ = nullptr;
};
