#include "app/multilanguage.h"

#include "app/services/usersettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
struct Language
{
    const char *code;
    const char *name;
    const char *classic; // the translation of "Classic" in the context QObject
};

// In the order of the language menu. English has no translation file: the source texts are English.
const Language kLanguages[] = {
    {"ar", "العربية", "كلاسيك"},
    {"de_DE", "Deutsch", "Klassisch"},
    {"en_US", "English", "Classic"},
    {"es_ES", "Español", "Clásico"},
    {"fr_FR", "Français", "Classique"},
    {"it_IT", "Italiano", "Classico"},
    {"ja_JP", "日本語", "クラシック"},
    {"ko_KR", "한국어", "권위 있는"},
    {"pt_BR", "Português", "Clássico"},
    {"ru_RU", "Русский", "Классический"},
    {"zh_CN", "简体中文", "经典"},
    {"zh_TW", "繁體中文", "經典"},
};

// Qt sets the application's direction itself whenever a translation is installed or removed, from this text of its
// own; every translation carries it with the answer it gives "QT_LAYOUT_DIRECTION" of QObject, so that Qt and the
// language switch agree.
const char *const kQtLayoutDirection[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

// The order in which a translation of "Classic" is recognised.
const char *const kRecognitionOrder[] = {"zh_CN", "zh_TW", "ja_JP", "ko_KR", "fr_FR", "de_DE",
                                         "es_ES", "it_IT", "pt_BR", "ru_RU", "ar"};

struct LanguageState
{
    QTranslator translator;
    // Whether the translator is installed. Removing it leaves its texts loaded, so that alone does not tell.
    bool installed = false;
    // Qt's own texts in the same language (the file dialog's labels, the message box's standard buttons), from Qt's
    // translations where the system has them; installed before ours, so that ours win where both have a text.
    QTranslator qtTranslator;
    bool qtInstalled = false;
    QString current = QStringLiteral("en_US");
};

LanguageState &state()
{
    static LanguageState languageState;
    return languageState;
}

const Language *findLanguage(const QString &code)
{
    for (const Language &language : kLanguages) {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}

QString translationFile(const QString &code)
{
    return QStringLiteral(":/languages/%1.qm").arg(code);
}
} // namespace

MultiLanguage::MultiLanguage(QObject *parent)
    : QObject(parent)
{
}

void MultiLanguage::setLanguage(const QString &code)
{
    LanguageState &language = state();
    if (code == language.current)
        return;
    if (language.installed) {
        if (!QCoreApplication::removeTranslator(&language.translator))
            qDebug("Remove old translator failed");
        language.installed = false;
        language.current = QStringLiteral("en_US");
    }
    if (language.qtInstalled) {
        QCoreApplication::removeTranslator(&language.qtTranslator);
        language.qtInstalled = false;
    }

    QString installed = code;
    QString file = translationFile(installed);
    if (!QFileInfo::exists(file) && installed.startsWith(QLatin1String("ar_"))) {
        installed = QStringLiteral("ar");
        file = translationFile(installed);
    }
    if (!QFileInfo::exists(file))
        return;
    if (!language.translator.load(file)) {
        qDebug("Load new translator failed");
        return;
    }
    if (language.qtTranslator.load(QLocale(installed), QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        language.qtInstalled = QCoreApplication::installTranslator(&language.qtTranslator);
    language.installed = QCoreApplication::installTranslator(&language.translator);
    if (!language.installed)
        qDebug("Install new translator failed");
    language.current = installed;
}

QString MultiLanguage::currentLanguage() const
{
    const QString classic = QCoreApplication::translate("QObject", "Classic");
    if (classic == QLatin1String("Classic")) {
        const QString preferred = UserSettings::instance()->language();
        if (!preferred.isEmpty() && preferred != QLatin1String("auto"))
            return preferred;
        return QStringLiteral("en_US");
    }
    for (const char *code : kRecognitionOrder) {
        if (classic == QString::fromUtf8(findLanguage(QLatin1String(code))->classic))
            return QLatin1String(code);
    }
    return QStringLiteral("en_US");
}

QString MultiLanguage::languageDisplayText(const QString &code)
{
    if (const Language *language = findLanguage(code))
        return QString::fromUtf8(language->name);
    if (code.startsWith(QLatin1String("ar")))
        return QString::fromUtf8(findLanguage(QStringLiteral("ar"))->name);
    return code;
}

Qt::LayoutDirection MultiLanguage::layoutDirection()
{
    //: LTR in languages read from left to right, RTL in those read from right to left (Arabic).
    return QCoreApplication::translate("QObject", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL") ? Qt::RightToLeft
                                                                                                 : Qt::LeftToRight;
}
