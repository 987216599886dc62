#pragma once

#include <QObject>
#include <QString>

// The interface's language: installs the compiled translation of a language code from ":/languages/<code>.qm",
// tells which translation is in effect, and names each language in that language for the language menu.
//
// The state is process-wide (one translator, one current code), so any instance serves; main and the language
// switch each make a short-lived one. GUI thread; a QCoreApplication must exist when a translation is installed.
class MultiLanguage : public QObject
{
    Q_OBJECT

public:
    explicit MultiLanguage(QObject *parent = nullptr);

    // Installs the translation of code, replacing the one installed before: nothing when code is the current
    // language; otherwise the earlier translation is removed (English is then in effect) and the file of code is
    // loaded, where every regional Arabic code ("ar_EG") without a file of its own takes the one of "ar". A code
    // without a file leaves English. Qt's own texts (its dialogs' labels and buttons) come in the same language where
    // the system has Qt's translations.
    void setLanguage(const QString &code);
    // The code of the translation in effect, recognised by the translation of "Classic"; with none installed, the
    // stored preference when it names a language (not "auto" or empty), else "en_US".
    QString currentLanguage() const;
    // The language's name in its own language ("Deutsch"); any other Arabic code is "العربية"; an unknown code is
    // returned as it is.
    static QString languageDisplayText(const QString &code);
    // The reading direction the translation in effect asks for: right to left where it translates
    // "QT_LAYOUT_DIRECTION" (context QObject) as "RTL", else left to right.
    static Qt::LayoutDirection layoutDirection();
};
