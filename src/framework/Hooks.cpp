#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDebug>

namespace Hooks {

namespace {
MessageFn messageFn;
QuestionFn questionFn;
FileDialogFn openFileFn;
FileDialogFn saveFileFn;
QuitFn quitFn;
bool quitRequested = false;
} // namespace

void SetMessage(MessageFn fn) { messageFn = std::move(fn); }
void SetQuestion(QuestionFn fn) { questionFn = std::move(fn); }
void SetOpenFile(FileDialogFn fn) { openFileFn = std::move(fn); }
void SetSaveFile(FileDialogFn fn) { saveFileFn = std::move(fn); }
void SetQuit(QuitFn fn) { quitFn = std::move(fn); }

void Message(const QString &text)
{
    if (messageFn)
        messageFn(text);
    else
        qWarning().noquote() << text;
}

int Question(const QString &text, const QString &explanation, const QStringList &buttons)
{
    if (questionFn)
        return questionFn(text, explanation, buttons);
    qWarning().noquote() << text << explanation;
    return 1; // nobody to ask: cancel
}

QString OpenFile(const QString &title, const QString &folder, const QString &filter)
{
    return openFileFn ? openFileFn(title, folder, QString(), filter) : QString();
}

QString SaveFile(const QString &title, const QString &folder, const QString &suggestedName,
                 const QString &filter)
{
    return saveFileFn ? saveFileFn(title, folder, suggestedName, filter) : QString();
}

void RequestQuit()
{
    quitRequested = true;
    if (quitFn)
        quitFn();
    else if (QCoreApplication::instance())
        QCoreApplication::quit();
}

bool QuitRequested() { return quitRequested; }
void ResetQuitRequest() { quitRequested = false; }

} // namespace Hooks
