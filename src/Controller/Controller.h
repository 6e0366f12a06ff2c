#pragma once

#include <string>
#include <vector>

#include "Utils/PassSafeList.h"
#include "engine/Ref.h"

namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

class SceneBase;

// The second base of every controller: the screens that listen to it, the broadcast of
// notification codes to them, a per-frame update and the one road by which requests leave.
// Engine's thread only.
class Controller : public engine::Ref {
public:
    ~Controller() override;

    virtual bool init();
    virtual void update(float dt);
    // Wraps `payload` (owned from here on, may be null) into the controller's area message with
    // `subCommand` as its command and returns it, owning the payload; null when there is nothing
    // to send (the payload is then released). This base builds nothing.
    virtual google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload);

    // Appends the screen without looking for a duplicate.
    void addNotification(SceneBase* screen);
    // Removes every entry equal to the screen.
    void removeNotification(SceneBase* screen);
    void removeAllNotification();
    // Calls every listed screen's notification in list order, a screen added meanwhile included,
    // then drops the screens that asked to leave. The session's observer hears the code first and
    // may answer it alone. The payload is only lent to them.
    void notification(int code, engine::Ref* payload);
    // The registered screens in list order.
    std::vector<SceneBase*> getScreens() const;

    // `command` is the envelope's msgType, `subCommand` the area command; `payload` is owned from
    // here on. A ping (PING_CMD) goes out without any area message; anything else goes only when
    // createMessage builds its area message, and nothing goes (logged) when it refuses.
    void requestMessage(int command, int subCommand, google::protobuf::Message* payload);
    void sendMessage(google::protobuf::Message* message, int command);

    std::string getTextWithLanguageKey(const char* key) const;

    // The failed-connection text: also what a screen says when the server never answers.
    static constexpr const char* kConnectionFailedKey = "Kết nối với máy chủ thất bại";

protected:
    Controller();

    // The connection notices: 11114 with the lost-connection text; 11115 then 11116 with the
    // failed-connection text.
    void postDisconnected();
    void postConnectionFailed();
    // An awaited answer came without its payload and was dropped: the waits of this controller's
    // area (the locks and the spinner) that it ends end now.
    void postAnswerDropped();

    // Frame time accumulated by subclasses for their timers.
    float elapsedTime = 0.0f;

private:
    void scheduleFrameUpdate();
    // The screens hear `code` from this controller; the waits hear it from `waitsPoster` (null: from
    // every controller).
    void broadcast(int code, engine::Ref* payload, const Controller* waitsPoster);

    PassSafeList<SceneBase> screens_;
};
