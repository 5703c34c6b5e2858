/*
 * Passes requests for user interaction on to installed functions, one slot for each kind, and
 * answers by itself while a slot is empty. A message then goes to the warning log, a question
 * counts as cancelled, file and folder dialogs return an empty text, and the colour choice returns
 * false. Setting a function replaces the one before. The slots and the quit flag are plain
 * variables without a lock. A quit request stays noted until it is reset.
 */
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Hooks {

namespace {
MessageFn messageFn;
QuestionFn questionFn;
FileDialogFn openFileFn;
FileDialogFn saveFileFn;
QuitFn quitFn;
FolderDialogFn folderFn;
ColorDialogFn colorFn;
bool quitRequested = false;

// A dialog given no folder opens where desktop programs open theirs, not in the working
// directory of whoever started the program.
QString startFolder(const QString &folder)
{
    // A folder given by the caller is handed on unchecked; only the fallback below is tested for
    // existence.
    if (!folder.isEmpty())
        return folder;
    // The location is only a path, and the folder may not exist on this desktop; the home folder
    // then takes its place.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
} // namespace

void SetMessage(MessageFn fn) { messageFn = std::move(fn); }
void SetQuestion(QuestionFn fn) { questionFn = std::move(fn); }
void SetOpenFile(FileDialogFn fn) { openFileFn = std::move(fn); }
void SetSaveFile(FileDialogFn fn) { saveFileFn = std::move(fn); }
void SetQuit(QuitFn fn) { quitFn = std::move(fn); }
void SetSelectFolder(FolderDialogFn fn) { folderFn = std::move(fn); }
void SetSelectColor(ColorDialogFn fn) { colorFn = std::move(fn); }

void Message(const QString &text, const QString &details)
{
    if (messageFn)
        messageFn(text, details);
    else if (details.isEmpty())
        qWarning().noquote() << text;
    else
        qWarning().noquote() << text << details;
}

int Question(const QString &text, const QString &explanation, const QStringList &buttons,
             const QString &details)
{
    if (questionFn)
        return questionFn(text, explanation, buttons, details);
    qWarning().noquote() << text << explanation;
    return 1; // nobody to ask: cancel
}

QString OpenFile(const QString &title, const QString &folder, const QString &filter)
{
    // The function type is shared with saving, so the suggested name, which opening has no use
    // for, is passed empty.
    return openFileFn ? openFileFn(title, startFolder(folder), QString(), filter) : QString();
}

QString SaveFile(const QString &title, const QString &folder, const QString &suggestedName,
                 const QString &filter)
{
    return saveFileFn ? saveFileFn(title, startFolder(folder), suggestedName, filter)
                      : QString();
}

QString SelectFolder(const QString &title, const QString &folder)
{
    return folderFn ? folderFn(title, startFolder(folder)) : QString();
}

bool SelectColor(const QString &prompt, QColor &farbe)
{
    return colorFn && colorFn(prompt, farbe);
}

void RequestQuit()
{
    // Noted before quitFn runs, so that code called from it already sees the request.
    quitRequested = true;
    if (quitFn)
        quitFn();
    else if (QCoreApplication::instance())
        QCoreApplication::quit();
}

bool QuitRequested() { return quitRequested; }
void ResetQuitRequest() { quitRequested = false; }

} // namespace Hooks
