#pragma once

// The client's direct calls to the host's bridge class, made synchronously on the engine's thread.
// When no host is installed the call is lost without a report, like a host method that cannot be
// looked up.

// A numbered command: 0 vibrate, 2 call a number, 4 send an SMS.
void sendCMDToAndroid(int command, const char* first, const char* second);
// One outgoing frame; the caller keeps and releases its buffer.
void sendBytes(const unsigned char* bytes, int length);
