#pragma once

#include <QString>

class QHostAddress;

// The Wi-Fi transfer's one server of the process (WifiTransferServer), serving the working directory, the folder
// of the local files, on the machine's local network address and port 8080. The address it returns carries the
// server's token; neither is ever logged.
//
// Settings of the group "WifiTransfer" (for tests and special set-ups): "Loopback" (bool, false) binds and shows
// 127.0.0.1 instead of the network address; "Port" (8080; 0 takes any free port); "MaxFileSize" (bytes, 8 GiB).
//
// GUI thread. The server is stopped when the application quits.

// Stops a running server and starts a new one, for project archives only or for all files. Returns its address
// ("http://192.168.1.20:8080/<token>") and keeps the screen awake while it runs; an empty text when no network
// address was found or the port could not be bound. Logs "Web server started" or "Web server start failed".
QString nativeStartWebServer(bool transferArchives);

// Stops the running server (uploads in flight are discarded), logs "Web server stoped" and lets the screen sleep
// again; nothing when none runs.
void nativeStopWebServer();

// Whether a server runs now.
bool nativeWebServerRunning();

// The address the server binds on this machine: the first IPv4 address of a private network on an interface that
// is up (interfaces of containers and virtual machines last); a null address when there is none.
QHostAddress nativeLocalNetworkAddress();
