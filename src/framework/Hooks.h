#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

// Calls that must go up to the windows layer (message boxes, questions, file dialogs, quitting,
// progress). gui/app installs the real ones at start-up; tests install scripted ones.
namespace Hooks {

// A message box with an OK button. The details, when there are any, are shown on request:
// what the user need not read but whoever helps may (a database's own words of a failure).
using MessageFn = std::function<void(const QString &text, const QString &details)>;
// A question with up to three buttons; returns the index of the pressed button
// (0 = action, 1 = cancel, 2 = third button). The details as a message's.
using QuestionFn = std::function<int(const QString &text, const QString &explanation,
                                     const QStringList &buttons, const QString &details)>;
// A file dialog; returns the chosen path or an empty text when cancelled.
using FileDialogFn = std::function<QString(const QString &title, const QString &folder,
                                           const QString &suggestedName, const QString &filter)>;
using QuitFn = std::function<void()>;
// A folder chooser; returns the chosen folder or an empty text when cancelled.
using FolderDialogFn = std::function<QString(const QString &title, const QString &folder)>;
// A colour picker starting at farbe; true with the confirmed colour in farbe, false when
// cancelled (farbe unchanged).
using ColorDialogFn = std::function<bool(const QString &prompt, QColor &farbe)>;

void SetMessage(MessageFn fn);
void SetQuestion(QuestionFn fn);
void SetOpenFile(FileDialogFn fn);
void SetSaveFile(FileDialogFn fn);
void SetQuit(QuitFn fn);
void SetSelectFolder(FolderDialogFn fn);
void SetSelectColor(ColorDialogFn fn);

void Message(const QString &text, const QString &details = QString());
int Question(const QString &text, const QString &explanation, const QStringList &buttons,
             const QString &details = QString());
QString OpenFile(const QString &title, const QString &folder, const QString &filter);
QString SaveFile(const QString &title, const QString &folder, const QString &suggestedName,
                 const QString &filter);
QString SelectFolder(const QString &title, const QString &folder);
bool SelectColor(const QString &prompt, QColor &farbe);
// Requests the application's quit. Before the event loop runs the request is remembered,
// so that the start-up sequence can return instead.
void RequestQuit();
bool QuitRequested();
void ResetQuitRequest();

} // namespace Hooks
