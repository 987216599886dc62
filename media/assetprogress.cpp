/*
 * Holds the HUD's text and its hide rule, an exact comparison: 0.99 still shows.
 */
#include "media/assetprogress.h"

#include <QCoreApplication>

QString AssetProgress_message()
{
    return QCoreApplication::translate("QObject", "Reading from the library...");
}

bool AssetProgress_hidesHud(double progress)
{
    return progress == -1 || progress == 1;
}
