#pragma once

#include <string>

class MessageDelegate;

// The game server's address and the log-in connection. Engine's thread only.
class GlobalService {
public:
    GlobalService() = delete;

    // The port a fresh process starts with, before the splash screen applies the configured one.
    static constexpr int kDefaultPort = 9339;

    // Connects for a log-in: makes the message queues the network delegate, registers the
    // log-in roster of controllers for message delivery and asks the host to connect.
    static void ConnectServer(const std::string& host, int port);
    // Connects again to the stored address; delegate and listeners stay as they are.
    static void ReconnectServer();

    static const std::string& getIP() { return m_ServerIP; }
    static void setIP(const std::string& host) { m_ServerIP = host; }
    static int getPort() { return m_ServerPort; }
    static void setPort(int port) { m_ServerPort = port; }

    static bool getUpdatePayment() { return _bUpdatePayment; }
    static void setUpdatePayment(bool flag) { _bUpdatePayment = flag; }
    static bool getHideGooglePlus() { return _bHideGooglePlus; }
    static void setHideGooglePlus(bool flag) { _bHideGooglePlus = flag; }
    static bool getHideGameCenter() { return _bHideGameCenter; }
    static void setHideGameCenter(bool flag) { _bHideGameCenter = flag; }

    // The address and flags a fresh process starts with.
    static void resetToStart();

    static void AddMessageListener(MessageDelegate* listener);
    static void RemoveMessageListener(MessageDelegate* listener);

    // The display-name and gift-code dialogs call these; nothing is sent.
    static void requestSetDisplayName(const std::string& name) {}
    static void sentGiftCode(const std::string& code) {}

private:
    static std::string m_ServerIP;
    static int m_ServerPort;
    static bool _bUpdatePayment;
    static bool _bHideGooglePlus;
    static bool _bHideGameCenter;
};
