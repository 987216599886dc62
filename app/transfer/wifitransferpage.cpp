/*
 * Makes the transfer page: one function picks the translated texts for the folder's mode, the
 * other puts them into the HTML template and returns the bytes the server keeps and sends. In the
 * browser the script fills the table from "list" and sends each chosen or dropped file as its own
 * request, without waiting for the one before. The counter pending holds the requests under way;
 * when it falls to 0 the table is read again, and then the state becomes "done".
 */
#include "app/transfer/wifitransferpage.h"

#include "app/services/util.h"

#include <QObject>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The page, with placeholders filled in by wifiTransferPageHtml. The script builds every element from text
// (textContent), never from the server's names as HTML.
const char kPage[] = R"HTML(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<title>@TITLE@</title>
<style>
body { font-family: sans-serif; margin: 0; background: #f4f4f6; color: #222; }
header { background: #1f2023; color: white; padding: 16px 24px; }
header h1 { margin: 0; font-size: 22px; font-weight: normal; }
main { padding: 16px 24px; }
.buttons { margin: 12px 0; }
button, label.button { font-size: 15px; padding: 6px 14px; margin-right: 8px; border: 1px solid #36C8FF;
  background: white; color: #0a84b8; border-radius: 4px; cursor: pointer; display: inline-block; }
#chooser { display: none; }
#status div { padding: 4px 0; overflow-wrap: anywhere; }
#status .failed { color: #c62828; }
table { border-collapse: collapse; width: 100%; background: white; table-layout: fixed; }
td { padding: 8px; border-bottom: 1px solid #e4e4e8; overflow-wrap: anywhere; }
td.size { text-align: right; color: #656565; white-space: nowrap; width: 7em; }
body.dragging main { outline: 3px dashed #36C8FF; outline-offset: -6px; }
</style>
</head>
<body>
<header><h1>@TITLE@</h1></header>
<main>
@PROLOGUE@
<form id="form" method="post" action="upload" enctype="multipart/form-data">
<div class="buttons">
<label class="button" for="chooser">@UPLOAD@</label><input id="chooser" type="file" name="files" multiple accept="@ACCEPT@">
<button id="refresh" type="button">@REFRESH@</button>
</div>
</form>
<div id="status" data-state="idle"></div>
<table id="files"><tbody></tbody></table>
</main>
<script>
"use strict";
const texts = @TEXTS@;
const status = document.getElementById("status");
const chooser = document.getElementById("chooser");
let pending = 0;

function sizeText(bytes) {
  const units = ["bytes", "KB", "MB", "GB"];
  let value = bytes, unit = 0;
  while (value >= 1024 && unit < units.length - 1) { value /= 1024; ++unit; }
  return (unit === 0 ? value : value.toFixed(1)) + " " + units[unit];
}

function refresh() {
  return fetch("list", { cache: "no-store" }).then(r => r.json()).then(files => {
    const body = document.querySelector("#files tbody");
    body.textContent = "";
    for (const file of files) {
      const row = body.insertRow();
      const link = document.createElement("a");
      link.href = "files/" + encodeURIComponent(file.name);
      link.download = file.name;
      link.textContent = file.name;
      row.insertCell().appendChild(link);
      const size = row.insertCell();
      size.className = "size";
      size.textContent = sizeText(file.size);
    }
  });
}

function report(text, failed) {
  const line = document.createElement("div");
  line.textContent = text;
  if (failed)
    line.className = "failed";
  status.appendChild(line);
  return line;
}

function upload(file) {
  ++pending;
  status.dataset.state = "uploading";
  const line = report(texts.uploading.replace("%1", file.name), false);
  const form = new FormData();
  form.append("files", file, file.name);
  const request = new XMLHttpRequest();
  request.open("POST", "upload");
  request.setRequestHeader("Accept", "application/json");
  request.upload.onprogress = e => {
    if (e.lengthComputable)
      line.textContent = texts.uploading.replace("%1", file.name) + " " + Math.floor(100 * e.loaded / e.total) + "%";
  };
  const done = (text, failed) => {
    line.textContent = text;
    line.className = failed ? "failed" : "";
    if (failed)
      status.dataset.failed = text;
    if (--pending === 0)
      refresh().finally(() => { status.dataset.state = "done"; });
  };
  request.onload = () => {
    let answer = {};
    try { answer = JSON.parse(request.responseText); } catch (e) {}
    if (request.status === 200)
      done(texts.uploaded.replace("%1", answer.stored ? answer.stored.join(", ") : file.name), false);
    else
      done(answer.error || texts.failed.replace("%1", file.name), true);
  };
  request.onerror = () => done(texts.failed.replace("%1", file.name), true);
  request.send(form);
}

function uploadAll(files) {
  for (const file of files)
    upload(file);
}

chooser.addEventListener("change", () => { uploadAll(chooser.files); chooser.value = ""; });
document.getElementById("form").addEventListener("submit", e => { e.preventDefault(); uploadAll(chooser.files); });
document.getElementById("refresh").addEventListener("click", () => { refresh(); });
window.addEventListener("dragover", e => { e.preventDefault(); document.body.classList.add("dragging"); });
window.addEventListener("dragleave", () => document.body.classList.remove("dragging"));
window.addEventListener("drop", e => {
  e.preventDefault();
  document.body.classList.remove("dragging");
  uploadAll(e.dataTransfer.files);
});
refresh();
</script>
</body>
</html>
)HTML";

// Turns angle brackets, ampersands and double quotes into entities, so plain text can stand
// between tags or inside a double-quoted attribute.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}
} // namespace

// The display name goes into the title unescaped, because wifiTransferPageHtml escapes the title
// later; escaping here too would show entities to the user. A name "Clip" gives "Clip - Archives"
// or "Clip - Local Files".
WifiTransferPageTexts wifiTransferPageTexts(const QString &displayName, bool archivesOnly)
{
    WifiTransferPageTexts texts;
    //: The upload page's title in the browser; %1 is the application's name.
    texts.title = (archivesOnly ? QObject::tr("%1 - Archives") : QObject::tr("%1 - Local Files")).arg(displayName);
    //: HTML of the upload page a browser shows: keep the tags and the entities (&amp;, &hellip;).
    texts.prologue = QObject::tr("<p>Drag &amp; drop files on this window or use the \"Upload Files&hellip;\" "
                                 "button to upload new files.</p>");
    //: HTML: &hellip; is the ellipsis.
    texts.uploadLabel = QObject::tr("Upload Files&hellip;");
    // Plain text, unlike the two HTML texts above, so it is escaped when the page is filled.
    texts.refreshLabel = QObject::tr("Refresh");
    if (archivesOnly)
        texts.acceptedSuffix = QLatin1Char('.') + Util::archiveProjectFileExtension();
    // For all files the suffix stays empty and the chooser filters nothing. The suffix only guides
    // the chooser: dropped files do not pass through it, and the server checks each name itself.
    return texts;
}

// Fills the placeholders one after another, each replace going over the whole page with what was
// put in before. A text must therefore not contain the name of a placeholder filled later, or that
// would be replaced too.
QByteArray wifiTransferPageHtml(const WifiTransferPageTexts &texts)
{
    // The %1 is left in place for the script, which puts in the file's name or the stored names:
    // "Uploading %1..." becomes "Uploading a.mov... 40%" on the way. The keys must match the names
    // the script reads from texts.
    const QJsonObject scriptTexts{
        {QStringLiteral("uploading"), QObject::tr("Uploading %1...")},
        {QStringLiteral("uploaded"), QObject::tr("Uploaded %1")},
        {QStringLiteral("failed"), QObject::tr("Uploading %1 failed")},
    };
    // The texts go into a script element: "</" must not end it early.
    QString textsJson = QString::fromUtf8(QJsonDocument(scriptTexts).toJson(QJsonDocument::Compact));
    // A backslash before a slash is a valid escape in a script string and reads as the slash
    // alone, so the shown text is unchanged.
    textsJson.replace(QLatin1String("</"), QLatin1String("<\\/"));
    QString page = QString::fromUtf8(kPage);
    // Fills both places, the document's title and the heading.
    page.replace(QLatin1String("@TITLE@"), escaped(texts.title));
    // Put in as it is, since its tags must work; escaped, they would show as text.
    page.replace(QLatin1String("@PROLOGUE@"), texts.prologue);
    page.replace(QLatin1String("@UPLOAD@"), texts.uploadLabel);
    page.replace(QLatin1String("@REFRESH@"), escaped(texts.refreshLabel));
    page.replace(QLatin1String("@ACCEPT@"), escaped(texts.acceptedSuffix));
    // The compact JSON object is itself a script expression, so it stands directly after "const
    // texts =". It is not HTML-escaped, as browsers do not decode entities inside a script
    // element.
    page.replace(QLatin1String("@TEXTS@"), textsJson);
    // UTF-8 matches the charset the page declares and the server's content type.
    return page.toUtf8();
}
