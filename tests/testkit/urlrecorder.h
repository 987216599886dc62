#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace KlzTest {

// Stands for the desktop's opener in tests: install it with QDesktopServices::setUrlHandler(scheme, recorder,
// "open") and every URL the code hands to the desktop for that scheme lands in urls instead of starting a program.
// GUI thread.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace KlzTest
