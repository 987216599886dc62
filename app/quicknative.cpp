#include "app/quicknative.h"

#include "app/platform/nativedialogs.h"
#include "app/platform/nativewindowfeatures.h"
#include "app/services/util.h"

namespace {
void reportStatusBarTap(void *receiver)
{
    emit static_cast<QuickNative *>(receiver)->statusBarTapped();
}
} // namespace

QuickNative::QuickNative(QObject *parent)
    : QObject(parent)
{
}

void QuickNative::init()
{
    nativeInstallStatusBarTap(&reportStatusBarTap, this);
}

QString QuickNative::inputText(const QString &title, const QString &message, const QString &text,
                               const QString &okText, const QString &cancelText, bool selectAll, bool multiLine)
{
    Q_UNUSED(multiLine)
    char buffer[1024] = {};
    const int result = nativeInputTextModal(title.toUtf8().constData(), message.toUtf8().constData(),
                                            text.toUtf8().constData(), okText.toUtf8().constData(),
                                            cancelText.toUtf8().constData(), selectAll, buffer, sizeof buffer);
    return result == 1 ? QString::fromUtf8(buffer) : QString();
}

void QuickNative::showHideStatusBar(bool show)
{
    nativeShowStatusBar(show);
}

int QuickNative::showMessageDialog(const QString &title, const QString &message, const QString &okText,
                                   const QString &cancelText, const QString &otherText)
{
    return nativeMessageDialogModal(title.toUtf8().constData(), message.toUtf8().constData(),
                                    okText.toUtf8().constData(), cancelText.toUtf8().constData(),
                                    otherText.toUtf8().constData());
}

void QuickNative::keepBacklightOn(bool on)
{
    Util::keepBacklightOn(on);
}

void QuickNative::generateImpactFeedbackMedium()
{
    nativeImpactFeedback(2);
}

void QuickNative::generateImpactFeedbackLight()
{
    nativeImpactFeedback(1);
}

void QuickNative::requestScreenOrientation(int orientation)
{
    nativeRequestOrientation(orientation);
}
