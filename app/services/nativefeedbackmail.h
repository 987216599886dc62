#pragma once

#include <QString>
#include <QUrl>

// The feedback mail, handed to the desktop's mail program as a "mailto:" address with its subject and body
// (QDesktopServices, whose URL handlers are the seam a test watches). The recipient is the setting
// "FeedbackMailRecipient" (the maker's feedback mailbox unless set). GUI thread.

// "mailto:<recipient>?subject=...&body=...": the subject "Klipzar Feedback" and the body that asks for the user's
// thoughts and ends "<From <displayName> v<version> on <model> with Linux <system version>>", every value
// percent-encoded (spaces as %20, line breaks as %0D%0A).
QUrl nativeFeedbackMailUrl(const QString &version);

// Whether the desktop names a program for "mailto:" addresses (xdg-mime's default handler, asked with a bounded
// wait).
bool nativeMailHandlerAvailable();

// Without a mail program, returns false and shows nothing; otherwise hands the mail to it and returns true, after
// an alert "Send E-mail failed" when the desktop could not start it.
bool nativeComposeFeedbackMail(const char *version);
