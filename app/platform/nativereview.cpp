/*
 * A zero-delay timer tied to the application object defers the request to the event loop; the
 * request itself only logs.
 */
#include "app/platform/nativereview.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

void nativeRequestReviewLater()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &nativeRequestReview);
}

void nativeRequestReview()
{
    qDebug("Review prompt skipped; there is no application store here");
}
