#pragma once

#include <QString>

// The "image://" addresses of the image providers ("ios-asset", "full-scrn", "ios-artwork", "project-cover"). What
// a provider is asked for is a path, a file URL or a library identifier, which may hold anything a file name holds
// ("#", "%", "?", quotes, spaces, a newline): it travels percent-encoded whole, so that the QML engine takes no part
// of it for a part of the address, and every provider decodes what it is handed.
//
// Any thread; plain functions.

// "image://<provider>/<id, percent-encoded but for its slashes>".
QString ImageProviderUrl_Make(const QString &provider, const QString &id);
// The identifier a provider's requestImage was handed, as it was given to ImageProviderUrl_Make.
QString ImageProviderUrl_DecodeId(const QString &requested);
