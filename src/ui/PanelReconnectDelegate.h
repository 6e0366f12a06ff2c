#pragma once

// Hears the reconnect panel give up: the countdown ran out while a delegate was set.
class PanelReconnectDelegate {
public:
    virtual void afterCancleReconnect() = 0;

protected:
    ~PanelReconnectDelegate() = default;
};
