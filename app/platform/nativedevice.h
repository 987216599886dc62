#pragma once

#include <QString>
#include <QtGlobal>

// Facts about the machine the editor runs on. GUI thread unless said otherwise.

// The hardware name of the system's identification (the machine field of uname, such as x86_64); empty when the
// system does not answer. Any thread.
QString nativeDeviceModel();

// The application's name as the user sees it (the application's display name: "Klipzar"). Needs a
// QGuiApplication.
QString nativeAppDisplayName();

// The version of the system the editor runs on: the Linux kernel's release, such as 6.1.0-18-amd64. Any thread.
QString nativeSystemVersion();

// The interface's system font: its family name into buffer (UTF-8, cut at a character boundary to fit
// bufferSize bytes with the terminating zero); the point size is returned truncated to whole points. Needs a
// QGuiApplication.
int nativeSystemFont(char *buffer, int bufferSize);

// The insets of the key window (the application's focus window, else its first window) that keep content clear of
// notches and rounded corners, in whole points; each pointer may be null. A desktop window has none: all are 0.
void nativeSafeAreaInsets(int *left, int *top, int *right, int *bottom);

// Whether the machine has enough memory for 2160P exports: more than 1024 MB of physical memory. Logs
// "Total physical memory: %.2f MB". Any thread.
bool nativePhysicalMemory();
// The rule itself, for a memory size in bytes.
bool nativeMemoryAllows2160P(quint64 bytes);
